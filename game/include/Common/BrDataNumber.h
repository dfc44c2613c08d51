#pragma once

#include "NoxUnicode.h"

#include <string>

// Numbers of the game's data files as their text gives them. What a value may hold is its BrDataRange, the
// one rule its reader and the editor's tool that writes it share.
class BrDataNumber
{
public:
    // Farthest a position of the data may lie from the origin, on either axis (world units): far beyond any
    // level, and far below where single-precision steps grow coarse.
    static constexpr double MAX_COORDINATE = 1.0e6;

    // The text read whole (blanks around it allowed, nothing else) as a number: digits with a point, a sign
    // in front, an exponent. False for an empty text, text that is no number and a number beyond a double;
    // value is then left alone. NaN and infinity are read as such (no range holds them).
    static bool Parse(NoxUnicode const& text, double& value);
    // Why Parse refuses the text, when the reason is not the one of every refused text ("no number", which a
    // value's rule says with what it takes): a character no number is written with ("',' is no part of a
    // number: ..."), or a number nearer 0 than a double can hold but 0. Empty otherwise.
    static std::string Flaw(NoxUnicode const& text);
    // The value as a person types it, for messages: up to six decimals, no trailing zeros, no exponent.
    static std::string Plain(double value);
    // The text as a message quotes what was found: "'nan'", or "nothing" when it is empty.
    static std::string Found(NoxUnicode const& text);
};
