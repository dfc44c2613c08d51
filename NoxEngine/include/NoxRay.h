#pragma once

#include "NoxVector3D.h"

class NoxAxisAlignedBox;
class NoxMatrix;
class NoxPlane;

// A ray for picking. The direction is kept at unit length by the constructor and SetDirection.
class NoxRay
{
public:
    NoxRay() = default;
    NoxRay(NoxVector3D const& origin, NoxVector3D const& direction);
    NoxRay(NoxRay const&) = default;
    NoxRay& operator=(NoxRay const&) = default;
    virtual ~NoxRay();

    NoxVector3D GetOrigine() const { return m_Origin; }
    void SetOrigine(NoxVector3D const& origin) { m_Origin = origin; }
    NoxVector3D GetDirection() const { return m_Direction; }
    void SetDirection(NoxVector3D const& direction) { m_Direction = direction.NormalizedVector(); }

    // Moves the ray by a 4 x 4 transform; the direction is not normalised again, so scaling changes its
    // length. Raises NoxException for any other size.
    void Transform(NoxMatrix const& matrix);

    // The line of the ray against the plane, in both directions from the origin. False when parallel;
    // the meeting point is written only on success.
    bool IsColliding(NoxPlane const& plane, NoxVector3D& hit);
    // The ray (forward only) against the plane z = 0, inside the box's world extents in x and y.
    // The caller brings the ray into the box's space first.
    bool IsColliding(NoxAxisAlignedBox* box, NoxVector3D& hit) const;

private:
    NoxVector3D m_Origin;
    NoxVector3D m_Direction;
};
