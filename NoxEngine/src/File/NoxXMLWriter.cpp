/*
 * Serialises an element tree into a caller's string, appending and never clearing what is already
 * there. The walk writes an opening tag and content on reaching an element, then its children,
 * then the closing tag. Names and contents pass through one escaping UTF-8 encoder, which is
 * stricter for names.
 */
#include "NoxXMLWriter.h"

#include "NoxXMLElement.h"

#include <cstdint>
#include <utility>
#include <vector>

void NoxXMLWriter::AppendElement(NoxXMLElement const& element, std::string& out)
{
    // Each entry pairs an open element with the index of its next child. Keeping this on the heap
    // means deep trees don't consume call stack.
    std::vector<std::pair<NoxXMLElement const*, unsigned int>> pending;
    AppendOpening(element, out);
    pending.emplace_back(&element, 0);
    while (!pending.empty())
    {
        auto& top = pending.back();
        if (top.second < top.first->GetChildCount())
        {
            // The index must advance before the push below, because emplace_back may reallocate
            // the vector and leave top dangling.
            NoxXMLElement const* child = top.first->GetChild(top.second++);
            AppendOpening(*child, out);
            pending.emplace_back(child, 0);
            continue;
        }
        AppendClosing(*top.first, out);
        pending.pop_back();
    }
}

void NoxXMLWriter::AppendOpening(NoxXMLElement const& element, std::string& out)
{
    out += '<';
    AppendText(element.GetName(), true, out);
    out += '>';
    NoxUnicode const& content = element.GetContent();
    unsigned int const length = content.Length();
    // Empty content and a lone line feed produce the same bytes. The length test also guards the
    // read of content[0].
    if (length == 0 || (length == 1 && *content[0] == u'\n'))
        out += '\n';
    else
        AppendText(content, false, out);
}

void NoxXMLWriter::AppendClosing(NoxXMLElement const& element, std::string& out)
{
    out += "</";
    AppendText(element.GetName(), true, out);
    out += ">\n";
}

void NoxXMLWriter::AppendText(NoxUnicode const& text, bool isName, std::string& out)
{
    unsigned int const length = text.Length();
    if (length == 0)
        return;
    char16_t const* units = text[0];
    out.reserve(out.size() + length);
    for (unsigned int i = 0; i < length; ++i)
    {
        uint32_t c = units[i];
        switch (c)
        {
        case u'&':
            out += "&amp;";
            continue;
        case u'<':
            out += "&lt;";
            continue;
        case u'>':
            out += "&gt;";
            continue;
        case u'/':
        case u'?':
        case u'!':
            // A name must not read back as a closing tag, an empty element, a comment or a declaration.
            if (isName && (i == 0 || (c == u'/' && i + 1 == length)))
            {
                // A leading '/' has code 47 and becomes "&#47;"; a '/' inside a name stays as it
                // is.
                out += "&#" + std::to_string(c) + ";";
                continue;
            }
            break;
        default:
            break;
        }
        if (c < 0x80)
        {
            out += static_cast<char>(c);
            continue;
        }
        if (c >= 0xD800 && c <= 0xDBFF && i + 1 < length && units[i + 1] >= 0xDC00 && units[i + 1] <= 0xDFFF)
        {
            // Joins a surrogate pair, and ++i consumes its second unit. D83D DE00 gives 0x1F600,
            // written as F0 9F 98 80.
            c = 0x10000 + ((c - 0xD800) << 10) + (units[++i] - 0xDC00);
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else if (c < 0x800)
        {
            // Two bytes hold up to 11 bits: 0xE9 becomes C3 A9.
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
        else
        {
            // Lone surrogates too, so that any text reads back unit for unit.
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
}
