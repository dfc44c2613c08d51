/*
 * Checks numbers, typed or computed, against inclusive bounds and words those bounds for messages.
 */
#include "BrDataRange.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
std::string Show(double value)
{
    char text[32];
    // A whole number prints in full, 2000000 rather than 2e+06; the limit keeps it within the
    // buffer.
    if (value == std::floor(value) && std::fabs(value) < 1.0e15)
        std::snprintf(text, sizeof(text), "%.0f", value);
    else
        std::snprintf(text, sizeof(text), "%g", value);
    return text;
}
} // namespace

bool BrDataRange::Holds(double value) const
{
    return std::isfinite(value) && value >= m_Min && value <= m_Max &&
           (!m_Whole || value == std::floor(value));
}

bool BrDataRange::Read(NoxUnicode const& text, double& value) const
{
    double read = 0.0;
    // On failure the caller's value stays as it was.
    if (!BrDataNumber::Parse(text, read) || !Holds(read))
        return false;
    value = read;
    return true;
}

std::string BrDataRange::Describe() const
{
    return std::string(m_Whole ? "a whole number" : "a number") + " from " + Show(m_Min) + " to " +
           Show(m_Max);
}

std::string BrDataRange::Demand(std::string const& what) const
{
    return what + " must be " + Describe();
}

double BrDataRange::Hold(double value) const
{
    // NaN compares false with both bounds, so std::max and std::min would hand it back.
    if (std::isnan(value))
        return m_Min;
    return std::min(std::max(value, m_Min), m_Max);
}
