#include "BrWeaponDesc.h"

BrWeaponDesc::BrWeaponDesc()
{
    m_HScrollingSpeedCoef = 1.0f; // moves with the world
    m_VScrollingSpeedCoef = 1.0f; // moves with the world
}
