/*
 * Defines the descriptor's constructor, which adds no set-up of its own.
 */
#include "BrPowerUpDesc.h"

BrPowerUpDesc::BrPowerUpDesc() = default;
