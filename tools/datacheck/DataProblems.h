#pragma once

#include <map>
#include <set>
#include <string>
#include <vector>

// What the check tells: one line a fault. A refusal is known by its message: met again, by another reader or
// by another file that reads the refused one (a scene reading a catalogue, any read of an archive whose
// record is damaged), it is not told again, but what it stopped is added to the first line's list of what is
// left unchecked. A message held whole in another's (a reader's refusal that another reader quotes, such as
// a picture's refusal in the refusal of the frame that shows it), whether or not it names its file, is the
// same fault.
class DataProblems
{
public:
    // A fault the check's own rules find, told once however often it is found.
    void Add(std::string const& text);
    // A refusal (an exception's message) met while checking `subject` (a file, or a step such as the game's
    // start check); `text` is the line told when it is first met.
    void Refusal(std::string const& subject, std::string const& message, std::string const& text);
    // The same, told as "<subject>: <message>".
    void Refusal(std::string const& subject, std::string const& message);
    // Whether reading the file was refused (or it is missing): what is read from it is not checked.
    bool Refused(std::string const& file) const { return m_BySubject.count(file) != 0; }
    // Notes what a check leaves unchecked because the file was refused (nothing when it was not).
    void LeftUnchecked(std::string const& file, std::string const& what);

    bool Empty() const { return m_Faults.empty(); }
    // Each fault's line, in the order met, followed by what it leaves unchecked.
    std::vector<std::string> Lines() const;

private:
    struct Fault
    {
        std::string text;
        std::vector<std::string> unchecked;
        std::set<std::string> listed;
    };
    void Unchecked(Fault& fault, std::string const& what);
    // The fault the message was met in before, exactly or quoted; m_Faults.size() when none.
    size_t Known(std::string const& message) const;

    std::vector<Fault> m_Faults;
    std::map<std::string, size_t> m_ByMessage; // a refusal's message, or a fault's text -> its fault
    std::map<std::string, size_t> m_BySubject; // a refused file -> the first fault met reading it
};
