#pragma once

#include "NoxVector3D.h"

// Small vector helpers the game's steering behaviours share.
namespace BrSteeringMath
{
// Turned about z by the angle; positive angles turn +x toward +y.
NoxVector3D RotateZ(NoxVector3D const& direction, float degrees);
// acos in degrees, the cosine clamped to -1..1.
float AcosDegrees(float cosine);
// (1, 0, 0) when the heading's x is above 0, else (-1, 0, 0).
NoxVector3D Facing(NoxVector3D const& heading);
} // namespace BrSteeringMath
