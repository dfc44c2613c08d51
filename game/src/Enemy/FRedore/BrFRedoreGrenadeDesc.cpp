/*
 * Describes a grenade to create, with no thrower until one is set.
 */
#include "BrFRedoreGrenadeDesc.h"

BrFRedoreGrenadeDesc::BrFRedoreGrenadeDesc() : m_pThrower(nullptr) {}
