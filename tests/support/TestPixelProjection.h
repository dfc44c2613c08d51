#pragma once

#include "NoxMatrix.h"

// A projection that makes drawing units window pixels: x from 0 to the width, y from 0 to the height
// (as the HUD lays things out), z 0 at the near plane.
inline NoxMatrix PixelProjection(float width, float height)
{
    NoxMatrix projection(4, 4);
    projection.Set(1, 1, 2.0f / width);
    projection.Set(2, 2, 2.0f / height);
    projection.Set(3, 3, -2.0f);
    projection.Set(1, 4, -1.0f);
    projection.Set(2, 4, -1.0f);
    projection.Set(3, 4, -1.0f);
    projection.Set(4, 4, 1.0f);
    return projection;
}
