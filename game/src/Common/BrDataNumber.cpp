#include "BrDataNumber.h"

#include "NoxDecimalText.h"

#include <charconv>
#include <cstdio>

namespace
{
bool IsBlank(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}
} // namespace

bool BrDataNumber::Parse(NoxUnicode const& text, double& value)
{
    unsigned int bytes = 0;
    char16_t const* first = text.GetDatas(bytes);
    char16_t const* last = first + text.Length();
    while (first < last && IsBlank(*first))
        ++first;
    while (last > first && IsBlank(last[-1]))
        --last;
    // from_chars reads a minus sign but no plus sign.
    if (first < last && *first == u'+')
    {
        ++first;
        if (first < last && *first == u'-')
            return false;
    }
    if (first == last)
        return false;
    double read = 0.0;
    if (!noxdecimal::ReadPlain(first, last, read))
    {
        // A number is written in ASCII: a text with any other letter is none. Narrowed without the encoder
        // (the data checks read thousands).
        std::string narrow(static_cast<size_t>(last - first), '\0');
        for (size_t i = 0; i < narrow.size(); ++i)
        {
            if (first[i] >= 0x80)
                return false;
            narrow[i] = static_cast<char>(first[i]);
        }
        char const* const end = narrow.data() + narrow.size();
        std::from_chars_result const result = std::from_chars(narrow.data(), end, read);
        if (result.ec != std::errc() || result.ptr != end)
            return false;
    }
    value = read;
    return true;
}

std::string BrDataNumber::Found(NoxUnicode const& text)
{
    return text.Length() == 0 ? std::string("nothing") : "'" + text.ToUTF8() + "'";
}

std::string BrDataNumber::Plain(double value)
{
    char text[400];
    std::snprintf(text, sizeof(text), "%.6f", value);
    std::string plain = text;
    if (plain.find('.') != std::string::npos)
    {
        plain.erase(plain.find_last_not_of('0') + 1);
        if (plain.back() == '.')
            plain.pop_back();
    }
    return plain;
}
