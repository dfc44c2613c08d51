#include "BrSteeringMath.h"

#include <algorithm>
#include <cmath>

namespace BrSteeringMath
{
NoxVector3D RotateZ(NoxVector3D const& direction, float degrees)
{
    // The same turn as the engine's rotation matrix, without building one every frame.
    const float radians = degrees * 0.0174532924f;
    const float cosine = std::cos(radians);
    const float sine = std::sin(radians);
    return NoxVector3D(cosine * direction.GetX() - sine * direction.GetY(),
                       sine * direction.GetX() + cosine * direction.GetY(), direction.GetZ());
}

float AcosDegrees(float cosine)
{
    return std::acos(std::max(-1.0f, std::min(1.0f, cosine))) * 180.0f / 3.14159265f;
}

NoxVector3D Facing(NoxVector3D const& heading)
{
    return NoxVector3D(heading.GetX() > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f);
}
} // namespace BrSteeringMath
