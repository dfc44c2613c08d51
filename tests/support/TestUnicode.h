#pragma once

#include "NoxUnicode.h"

#include <string>

// The code units of a text, up to its length.
inline std::u16string Units(NoxUnicode const& text)
{
    std::u16string units;
    for (unsigned int i = 0; i < text.Length(); ++i)
        units += *text[i];
    return units;
}

// A text of exactly these units and its terminator.
inline NoxUnicode TextOf(std::u16string const& units)
{
    NoxUnicode text;
    text.SetSize(static_cast<unsigned int>(units.size()) + 1);
    for (unsigned int i = 0; i < units.size(); ++i)
        *text[i] = units[i];
    *text[static_cast<unsigned int>(units.size())] = u'\0';
    return text;
}
