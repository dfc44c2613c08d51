#include "NoxRay.h"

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
    m_Origin.Transform(matrix, true);
    m_Direction.Transform(matrix, false);
}

bool NoxRay::IsColliding(NoxPlane const& plane, NoxVector3D& hit)
{
    NoxVector3D normal = plane.GetNormal();
    float denominator = normal.Dot(m_Direction);
    if (denominator == 0.0f)
        return false;
    float t = -(normal.Dot(m_Origin) + plane.GetDistance()) / denominator;
    hit = m_Origin + m_Direction * t;
    return true;
}

