#pragma once

#include "BrDataNumber.h"
#include "NoxUnicode.h"

#include <string>

// The numbers a value of the data files may hold, as its reader checks them: the one rule every reader and
// the editor's tool that writes the value share, so that the editor never writes what the game refuses.
class BrDataRange
{
public:
    constexpr BrDataRange(double min, double max, bool whole) : m_Min(min), m_Max(max), m_Whole(whole) {}

    // A place of the data's world, on either axis.
    static BrDataRange const COORDINATE;

    // A finite value from the least to the most, whole when the range asks for it: the rule's one test.
    bool Holds(double value) const;
    // The text read as a number (BrDataNumber::Parse) that Holds; false, value left alone, otherwise.
    bool Read(NoxUnicode const& text, double& value) const;
    // "a whole number from 0 to 2147483647", "a number from -1000000 to 1000000".
    std::string Describe() const;
    // "<what> must be <Describe()>", the one way a message says what a value must be.
    std::string Demand(std::string const& what) const;
    // The value held within the range (the nearest bound); NaN gives the least.
    double Hold(double value) const;

    double GetMin() const { return m_Min; }
    double GetMax() const { return m_Max; }
    bool GetWhole() const { return m_Whole; }

private:
    double m_Min;
    double m_Max;
    bool m_Whole;
};

inline constexpr BrDataRange BrDataRange::COORDINATE{-BrDataNumber::MAX_COORDINATE,
                                                     BrDataNumber::MAX_COORDINATE, false};
