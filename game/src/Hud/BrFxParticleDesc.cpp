/*
 * Defines the particle descriptor's default constructor, with no code of its own.
 */
#include "BrFxParticleDesc.h"

BrFxParticleDesc::BrFxParticleDesc() = default;
