#pragma once

#include <string>

class NoxUnicode;
class NoxXMLElement;

// Produces the stored form of an element tree: for each element, depth first, "<name>" followed by a line
// feed when the content is empty or one line feed and by the content otherwise, then the children, then
// "</name>" and a line feed. Text is written as UTF-8 with '&', '<' and '>' escaped, whatever its length,
// so every content of a leaf reads back unchanged.
class NoxXMLWriter
{
public:
    static void AppendElement(NoxXMLElement const& element, std::string& out);
    // A name or a content in its stored form (escaped, UTF-8).
    static void AppendText(NoxUnicode const& text, bool isName, std::string& out);

private:
    static void AppendOpening(NoxXMLElement const& element, std::string& out);
    static void AppendClosing(NoxXMLElement const& element, std::string& out);
};
