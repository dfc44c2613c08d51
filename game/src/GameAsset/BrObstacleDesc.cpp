/*
 * Gives the prop's description its default constructor and sets no values here.
 */
#include "BrObstacleDesc.h"

BrObstacleDesc::BrObstacleDesc() = default;
