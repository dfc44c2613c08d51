/*
 * Defines the default constructor, leaving members to their own default initialisation.
 */
#include "BrFreeFallZoneDesc.h"

BrFreeFallZoneDesc::BrFreeFallZoneDesc() = default;
