/*
 * Defaults for a mentor: bubble on, both scrolling coefficients 1.
 */
#include "BrDozeDesc.h"

#include "BrNames.h"

BrDozeDesc::BrDozeDesc()
{
    m_Type = BrNames::Hero::MENTOR;
    m_HasBubble = true;
    m_HScrollingSpeedCoef = 1.0f;
    m_VScrollingSpeedCoef = 1.0f;
}
