/*
 * Writes one number into a text that may hold a single %d, %i or %u, with %% for a percent sign.
 * Any other conversion, or a second number, makes it return false with an empty result.
 */
#include "BrLocFormat.h"

#include <string>

bool BrLocFormat::FormatNumber(NoxUnicode const& text, unsigned int value, unsigned int maximum, NoxUnicode& out)
{
    // Emptied before the text is read, so text and out must be different objects.
    out = NoxUnicode();
    unsigned int byteCount = 0;
    char16_t const* units = text.GetDatas(byteCount);
    unsigned int const length = text.Length();
    NoxUnicode result;
    bool filled = false;
    unsigned int start = 0; // first unit not copied yet
    for (unsigned int i = 0; i < length; ++i)
    {
        if (units[i] != u'%')
            continue;
        NoxUnicode piece;
        if (i > start && text.SubUnicode(piece, start, i - start))
            result += piece;
        // A '%' that ends the text gets a zero here and is refused below.
        char16_t const conversion = i + 1 < length ? units[i + 1] : u'\0';
        if (conversion == u'%')
            result += "%";
        else if ((conversion == u'd' || conversion == u'i' || conversion == u'u') && !filled)
        {
            result += std::to_string(value).c_str();
            filled = true;
        }
        else
            return false;
        // Steps over the conversion character, so the second sign of "%%" does not open a new one.
        // In "Score %d!" the '%' is at 6 and copying resumes at 8.
        ++i;
        start = i + 1;
    }
    NoxUnicode rest;
    if (length > start && text.SubUnicode(rest, start, length - start))
        result += rest;
    // Zero means no limit. With a maximum of 8, seven characters pass untouched and eight are
    // already passed to Trunk.
    if (maximum > 0 && result.Length() + 1 > maximum)
        result.Trunk(maximum);
    out = result;
    return true;
}
