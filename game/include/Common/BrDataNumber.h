#pragma once

#include "NoxUnicode.h"

#include <string>

// Numbers of the game's data files checked against the range the game can use them in, so that a value a
// modder got wrong is refused when the file is read rather than met as a broken game.
class BrDataNumber
{
public:
    // Farthest a position of the data may lie from the origin, on either axis (world units): far beyond any
    // level, and far below where single-precision steps grow coarse.
    static constexpr double MAX_COORDINATE = 1.0e6;

    // The text read whole (blanks around it allowed, nothing else) as a number from min to max, a whole
    // number when whole is set. False for an empty text, text that is not a number, NaN, infinity or a
    // number out of the range; value is then left alone.
    static bool Read(NoxUnicode const& text, double min, double max, bool whole, double& value);
    // A finite value from min to max (false for NaN).
    static bool IsWithin(double value, double min, double max);
    // What the file must give, for messages: "a whole number from 1 to 1000000", "a number from 0.1 to 10".
    static std::string Describe(double min, double max, bool whole);
    // The value as a person types it, for messages: up to six decimals, no trailing zeros, no exponent.
    static std::string Plain(double value);
    // The text as a message quotes what was found: "'nan'", or "nothing" when it is empty.
    static std::string Found(NoxUnicode const& text);
};
