#pragma once

#include "NoxUnicode.h"

// Fills the number place-holder of a language text ("Level %d"). Language files are outside input, so the
// text is never handed to a printf: only the conversions the files use (%d, %i, %u, and %% for a percent
// sign) are known, at most one number is filled in, and a text holding anything else is refused.
class BrLocFormat
{
public:
    // The text with its place-holder replaced by the value, cut to maximum - 1 characters. False, with an
    // empty result, when the text holds another conversion or more than one number.
    static bool FormatNumber(NoxUnicode const& text, unsigned int value, unsigned int maximum, NoxUnicode& out);
};
