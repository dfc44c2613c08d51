#include "DataProblems.h"

namespace
{
// Past this many, what a fault leaves unchecked is counted rather than named.
constexpr size_t kNamedUnchecked = 8;
} // namespace

void DataProblems::Add(std::string const& text)
{
    if (m_ByMessage.emplace(text, m_Faults.size()).second)
        m_Faults.push_back(Fault{text, {}, {}});
}

size_t DataProblems::Known(std::string const& message) const
{
    auto const found = m_ByMessage.find(message);
    if (found != m_ByMessage.end())
        return found->second;
    // A refusal quoted whole by another is the same fault, whether or not it names its file (an archived
    // picture's damage names the archive and the entry only).
    if (message.empty())
        return m_Faults.size();
    for (auto const& [known, index] : m_ByMessage)
        if (!known.empty() &&
            (known.find(message) != std::string::npos || message.find(known) != std::string::npos))
            return index;
    return m_Faults.size();
}

void DataProblems::Refusal(std::string const& subject, std::string const& message, std::string const& text)
{
    size_t const index = Known(message);
    if (index == m_Faults.size())
        m_Faults.push_back(Fault{text, {}, {}});
    m_ByMessage.emplace(message, index);
    m_BySubject.emplace(subject, index);
    Unchecked(m_Faults[index], subject);
}

void DataProblems::Refusal(std::string const& subject, std::string const& message)
{
    Refusal(subject, message, subject + ": " + message);
}

void DataProblems::LeftUnchecked(std::string const& file, std::string const& what)
{
    auto const found = m_BySubject.find(file);
    if (found != m_BySubject.end())
        Unchecked(m_Faults[found->second], what);
}

void DataProblems::Unchecked(Fault& fault, std::string const& what)
{
    // What the line names already (the refused file itself) is not listed again.
    if (fault.text.find(what) == std::string::npos && fault.listed.insert(what).second)
        fault.unchecked.push_back(what);
}

std::vector<std::string> DataProblems::Lines() const
{
    std::vector<std::string> lines;
    for (Fault const& fault : m_Faults)
    {
        std::string line = fault.text;
        for (size_t i = 0; i < fault.unchecked.size() && i < kNamedUnchecked; ++i)
            line += (i == 0 ? "; left unchecked: " : ", ") + fault.unchecked[i];
        if (fault.unchecked.size() > kNamedUnchecked)
            line += " and " + std::to_string(fault.unchecked.size() - kNamedUnchecked) + " more";
        lines.push_back(line);
    }
    return lines;
}
