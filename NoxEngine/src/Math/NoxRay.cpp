/*
 * Intersects a ray with a plane, or with a box lying in the plane z = 0. Both tests solve for the
 * distance t along the direction and write the hit point only when they return true.
 */
#include "NoxRay.h"

#include "NoxAxisAlignedBox.h"
#include "NoxException.h"
#include "NoxMatrix.h"
#include "NoxPlane.h"

NoxRay::NoxRay(NoxVector3D const& origin, NoxVector3D const& direction)
    : m_Origin(origin), m_Direction(direction.NormalizedVector())
{
}

NoxRay::~NoxRay() = default;

void NoxRay::Transform(NoxMatrix const& matrix)
{
    if (matrix.GetRowCount() != 4 || matrix.GetColumnCount() != 4)
        throw NoxException("You tried to transform a ray with an invalid matrix", __FILE__, __LINE__);
    // The origin moves as a point, while the direction ignores translation. The direction is not
    // normalized again, so a scaling matrix changes its length.
    m_Origin.Transform(matrix, true);
    m_Direction.Transform(matrix, false);
}

bool NoxRay::IsColliding(NoxPlane const& plane, NoxVector3D& hit)
{
    NoxVector3D normal = plane.GetNormal();
    float denominator = normal.Dot(m_Direction);
    if (denominator == 0.0f)
        return false;
    // A negative t is accepted here, so a plane behind the origin is hit too.
    float t = -(normal.Dot(m_Origin) + plane.GetDistance()) / denominator;
    hit = m_Origin + m_Direction * t;
    return true;
}

bool NoxRay::IsColliding(NoxAxisAlignedBox* box, NoxVector3D& hit) const
{
    // The plane z = 0 with normal (0, 0, -1): a hit behind the origin does not count.
    float denominator = -m_Direction.GetZ();
    float numerator = -m_Origin.GetZ();
    if (box == nullptr || denominator == 0.0f)
        return false;
    // From (0, 0, 5) looking along (0, 0, -1), this is 5 / 1 = 5 and the hit is (0, 0, 0).
    float t = -numerator / denominator;
    if (t < 0.0f)
        return false;
    NoxVector3D point = m_Origin + m_Direction * t;
    if (!box->Contains(point))
        return false;
    hit = point;
    return true;
}
