#pragma once

#include "NoxFormatArg.h"

#include <string>

// The engine's printf-like formatter over 16-bit text: %d %i %u %x %X %f %F %s %c and %%, with the flags
// '-', '0', '+' and ' ', a width and a precision. Length modifiers (h, l, ll, z, ...) are accepted and
// ignored because every value arrives with its own type. A directive without a matching value, or one the
// formatter does not know, is copied as written. Numbers are written in the C locale.
class NoxUnicodeFormatter
{
public:
    // Formats at most maximumUnits units; the result is cut there.
    static std::u16string Format(char16_t const* format, size_t formatLength, NoxFormatArg const* args,
                                 size_t argCount, size_t maximumUnits);
};
