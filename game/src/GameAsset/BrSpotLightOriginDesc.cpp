/*
 * Gives the lamp end's description its default constructor, setting no values here.
 */
#include "BrSpotLightOriginDesc.h"

BrSpotLightOriginDesc::BrSpotLightOriginDesc() = default;
