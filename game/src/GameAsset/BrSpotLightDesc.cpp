/*
 * Sets the description's colour to opaque black until another is given.
 */
#include "BrSpotLightDesc.h"

BrSpotLightDesc::BrSpotLightDesc() : m_Color(0.0f, 0.0f, 0.0f, 1.0f) {}
