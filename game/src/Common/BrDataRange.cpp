#include "BrDataRange.h"

#include "BrDataNumber.h"

#include <algorithm>
#include <cmath>

bool BrDataRange::Holds(double value) const
{
    return BrDataNumber::IsWithin(value, m_Min, m_Max) && (!m_Whole || value == std::floor(value));
}

bool BrDataRange::Read(NoxUnicode const& text, double& value) const
{
    return BrDataNumber::Read(text, m_Min, m_Max, m_Whole, value);
}

std::string BrDataRange::Describe() const
{
    return BrDataNumber::Describe(m_Min, m_Max, m_Whole);
}

double BrDataRange::Hold(double value) const
{
    if (std::isnan(value))
        return m_Min;
    return std::min(std::max(value, m_Min), m_Max);
}
