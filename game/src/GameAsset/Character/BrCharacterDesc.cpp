/*
 * Gives character descriptions their defaults: no bubble, three-quarter scale on each axis.
 */
#include "BrCharacterDesc.h"

BrCharacterDesc::BrCharacterDesc() : m_HasBubble(false)
{
    m_Scale = NoxVector3D(0.75f, 0.75f, 0.75f); // sprite scale
}

BrCharacterDesc::~BrCharacterDesc() = default;
