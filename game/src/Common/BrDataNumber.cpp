#include "BrDataNumber.h"

#include "NoxDecimalText.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <string>

namespace
{
bool IsBlank(char16_t c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// What a number is written with: digits, a point, a sign and an exponent.
bool IsNumeral(char16_t c)
{
    return IsDigit(c) || c == u'.' || c == u'-' || c == u'+' || c == u'e' || c == u'E';
}

// The power of ten of the first significant digit of a plain number's text (0 for "5", -3 for "0.001", 2 for
// "1e2", the exponent's own digits read as far as they matter); false for a text of no significant digit.
bool PowerOfTen(std::string const& text, long long& power)
{
    size_t i = !text.empty() && (text[0] == '-' || text[0] == '+') ? 1 : 0;
    long long whole = 0; // digits before the point
    long long seen = 0;  // digits up to the first significant one
    bool found = false;
    for (bool point = false;
         i < text.size() && (std::isdigit(static_cast<unsigned char>(text[i])) || (text[i] == '.' && !point));
         ++i)
    {
        if (text[i] == '.')
        {
            point = true;
            continue;
        }
        if (!point)
            ++whole;
        if (!found)
        {
            ++seen;
            found = text[i] != '0';
        }
    }
    if (!found)
        return false;
    power = whole - seen;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E'))
    {
        size_t j = i + 1;
        bool const negative = j < text.size() && text[j] == '-';
        if (j < text.size() && (text[j] == '-' || text[j] == '+'))
            ++j;
        long long exponent = 0;
        for (; j < text.size() && std::isdigit(static_cast<unsigned char>(text[j])); ++j)
            exponent = std::min(exponent * 10 + (text[j] - '0'), 1000000000LL);
        power += negative ? -exponent : exponent;
    }
    return true;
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

std::string BrDataNumber::Flaw(NoxUnicode const& text)
{
    double value = 0.0;
    if (Parse(text, value))
        return std::string();
    unsigned int bytes = 0;
    char16_t const* data = text.GetDatas(bytes);
    unsigned int first = 0;
    unsigned int last = text.Length();
    while (first < last && IsBlank(data[first]))
        ++first;
    while (last > first && IsBlank(data[last - 1]))
        --last;
    std::string plain;
    for (unsigned int i = first; i < last; ++i)
    {
        if (IsNumeral(data[i]))
        {
            plain += static_cast<char>(data[i]);
            continue;
        }
        if (data[i] == u',')
            return "',' is no part of a number: its decimal point is '.', as in 1.5";
        NoxUnicode shown;
        text.SubUnicode(shown, i, 1);
        return "'" + shown.ToUTF8() +
               "' is no part of a number, which is written with decimal digits, a point, a sign and an "
               "exponent (e)";
    }
    // A well-formed number a double cannot hold: the value's rule says why of one too large, not of one too
    // near 0.
    double read = 0.0;
    char const* const end = plain.data() + plain.size();
    char const* const start = !plain.empty() && plain[0] == '+' ? plain.data() + 1 : plain.data();
    std::from_chars_result const result = std::from_chars(start, end, read);
    long long power = 0;
    if (result.ec == std::errc::result_out_of_range && result.ptr == end && PowerOfTen(plain, power) &&
        power < 0)
        return "its number lies nearer 0 than any number but 0 that can be read (about 2.2e-308 is the "
               "nearest): type 0 for none";
    return std::string();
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
