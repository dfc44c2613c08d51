#include "BrDataNumber.h"

#include <charconv>
#include <cmath>
#include <cstdio>

namespace
{
bool IsBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

std::string Show(double value)
{
    char text[32];
    if (value == std::floor(value) && std::fabs(value) < 1.0e15)
        std::snprintf(text, sizeof(text), "%.0f", value);
    else
        std::snprintf(text, sizeof(text), "%g", value);
    return text;
}
} // namespace

bool BrDataNumber::Read(NoxUnicode const& text, double min, double max, bool whole, double& value)
{
    // A number is written in ASCII: a text with any other letter is none. Narrowed in place, without the
    // encoder (the data checks read thousands).
    unsigned int const length = text.Length();
    unsigned int bytes = 0;
    char16_t const* units = text.GetDatas(bytes);
    std::string narrow(length, '\0');
    for (unsigned int i = 0; i < length; ++i)
    {
        if (units[i] >= 0x80)
            return false;
        narrow[i] = static_cast<char>(units[i]);
    }
    char const* first = narrow.data();
    char const* last = first + narrow.size();
    while (first < last && IsBlank(*first))
        ++first;
    while (last > first && IsBlank(last[-1]))
        --last;
    // from_chars reads a minus sign but no plus sign.
    if (first < last && *first == '+')
    {
        ++first;
        if (first < last && *first == '-')
            return false;
    }
    double read = 0.0;
    std::from_chars_result const result = std::from_chars(first, last, read);
    if (first == last || result.ec != std::errc() || result.ptr != last)
        return false;
    if (!IsWithin(read, min, max) || (whole && read != std::floor(read)))
        return false;
    value = read;
    return true;
}

bool BrDataNumber::IsWithin(double value, double min, double max)
{
    return std::isfinite(value) && value >= min && value <= max;
}

std::string BrDataNumber::Describe(double min, double max, bool whole)
{
    return std::string(whole ? "a whole number" : "a number") + " from " + Show(min) + " to " + Show(max);
}

std::string BrDataNumber::Found(NoxUnicode const& text)
{
    return text.Length() == 0 ? std::string("nothing") : "'" + text.ToUTF8() + "'";
}
