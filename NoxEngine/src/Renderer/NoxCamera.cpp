/*
 * Turns a position, a vertical field of view, a viewport size and two depth limits into the view
 * and projection matrices the renderer draws with. SetPerspective and the copies only store values
 * and recompute the aspect ratio; the matrices are loaded when one of the Activate methods runs.
 * Perspective drawing and picking both take their size from GetHalfHeightAt, so a picked ray
 * matches the drawn picture. The renderer is fetched through the application at each use and may
 * be null.
 */
#include "NoxCamera.h"

#include "NoxApplication.h"
#include "NoxMatrix.h"
#include "NoxPlane.h"
#include "NoxRay.h"
#include "NoxRenderer.h"

#include <cassert>
#include <cmath>

namespace
{
const float kDegreesToRadians = 0.017453292f;
} // namespace

NoxRenderer* NoxCamera::GetRenderer() const
{
    return m_Application != nullptr ? m_Application->GetRenderer() : nullptr;
}

NoxCamera::NoxCamera(NoxApplication* application) : NoxCamera(application, NoxVector3D(0.0f, 0.0f, 0.0f)) {}

NoxCamera::NoxCamera(NoxApplication* application, NoxVector3D const& position)
    : m_Application(application), m_DefaultPosition(position), m_Position(position), m_FOVY(45.0f),
      m_ViewportWidth(0), m_ViewportHeight(0), m_AspectRatio(0.0f), m_FittedAspectRatio(0.0f), m_ZNear(1.0f),
      m_ZFar(2000000.0f)
{
    // With no renderer the viewport stays 0 by 0, and the aspect ratio is not a number until
    // SetPerspective gives a size.
    if (NoxRenderer* renderer = GetRenderer())
    {
        m_ViewportWidth = renderer->GetViewportWidth();
        m_ViewportHeight = renderer->GetViewportHeight();
    }
    UpdateAspectRatio();
}

NoxCamera::NoxCamera(NoxCamera const& other)
    : m_Application(other.m_Application), m_Position(other.m_Position), m_FOVY(other.m_FOVY),
      m_ViewportWidth(other.m_ViewportWidth), m_ViewportHeight(other.m_ViewportHeight), m_AspectRatio(0.0f),
      m_FittedAspectRatio(other.m_FittedAspectRatio), m_ZNear(other.m_ZNear), m_ZFar(other.m_ZFar)
{
    UpdateAspectRatio();
}

NoxCamera& NoxCamera::operator=(NoxCamera const& other)
{
    // m_Application and m_DefaultPosition are not assigned: the target keeps its own.
    m_Position = other.m_Position;
    m_FOVY = other.m_FOVY;
    m_ViewportWidth = other.m_ViewportWidth;
    m_ViewportHeight = other.m_ViewportHeight;
    m_FittedAspectRatio = other.m_FittedAspectRatio;
    m_ZNear = other.m_ZNear;
    m_ZFar = other.m_ZFar;
    UpdateAspectRatio();
    return *this;
}

NoxCamera::~NoxCamera() = default;

void NoxCamera::UpdateAspectRatio()
{
    // The casts keep the fraction: 800 by 600 gives 1.333, where whole-number division would give
    // 1.
    m_AspectRatio = static_cast<float>(m_ViewportWidth) / static_cast<float>(m_ViewportHeight);
}

float NoxCamera::GetHalfHeightAt(float distance) const
{
    const float half = std::tan(m_FOVY * 0.5f * kDegreesToRadians) * distance;
    // A viewport narrower than the fitted ratio gets a taller view, so the fitted width still
    // shows. At 45 degrees and distance 1, half is 0.414; fitted 1.778 on a 1.333 viewport makes
    // it 0.552, and 0.552 * 1.333 equals 0.414 * 1.778. An aspect ratio that is not a number fails
    // the comparisons and leaves half as it is.
    if (m_FittedAspectRatio > 0.0f && m_AspectRatio > 0.0f && m_AspectRatio < m_FittedAspectRatio)
        return half * m_FittedAspectRatio / m_AspectRatio;
    return half;
}

void NoxCamera::SetPerspective(float fovy, unsigned int width, unsigned int height, float zNear, float zFar)
{
    m_FOVY = fovy;
    m_ViewportWidth = width;
    m_ViewportHeight = height;
    m_ZNear = zNear;
    m_ZFar = zFar;
    UpdateAspectRatio();
}

void NoxCamera::ActivatePerspective()
{
    NoxRenderer* renderer = GetRenderer();
    assert(renderer != nullptr && "a camera needs a renderer to activate");
    if (renderer == nullptr)
        return;

    NoxMatrix view = NoxMatrix::CreateIdentity(4);
    // The world moves opposite to the camera. There is no rotation, so the camera looks along
    // negative z.
    view.Translate(NoxVector3D(-m_Position.GetX(), -m_Position.GetY(), -m_Position.GetZ()));
    renderer->LoadMatrix(NOX_VIEW_MATRIX, view);

    const float top = GetHalfHeightAt(m_ZNear);
    const float bottom = -top;
    const float right = top * m_AspectRatio;
    const float left = -right;

    NoxMatrix projection(4, 4);
    projection.Set(1, 1, 2.0f * m_ZNear / (right - left));
    projection.Set(2, 2, 2.0f * m_ZNear / (top - bottom));
    projection.Set(1, 3, (right + left) / (right - left));
    projection.Set(2, 3, (top + bottom) / (top - bottom));
    // Rows three and four map z = -m_ZNear to depth -1 and z = -m_ZFar to 1 after the divide by
    // -z, so the two limits must differ.
    projection.Set(3, 3, (m_ZFar + m_ZNear) / (m_ZNear - m_ZFar));
    projection.Set(3, 4, 2.0f * m_ZFar * m_ZNear / (m_ZNear - m_ZFar));
    projection.Set(4, 3, -1.0f);
    renderer->LoadMatrix(NOX_PROJECTION_MATRIX, projection);
}

void NoxCamera::ActivateOthographic()
{
    NoxRenderer* renderer = GetRenderer();
    assert(renderer != nullptr && "a camera needs a renderer to activate");
    if (renderer == nullptr)
        return;

    renderer->LoadIdentityMatrix(NOX_VIEW_MATRIX);

    const float width = static_cast<float>(m_ViewportWidth);
    const float height = static_cast<float>(m_ViewportHeight);
    NoxMatrix projection(4, 4);
    // One unit is one pixel with the origin in a corner: at width 800, x = 0 lands on -1, 400 on 0
    // and 800 on 1. Depth is -2z - 1, so z from 0 down to -1 is visible.
    projection.Set(1, 1, 2.0f / width);
    projection.Set(2, 2, 2.0f / height);
    projection.Set(3, 3, -2.0f);
    projection.Set(1, 4, -1.0f);
    projection.Set(2, 4, -1.0f);
    projection.Set(3, 4, -1.0f);
    projection.Set(4, 4, 1.0f);
    renderer->LoadMatrix(NOX_PROJECTION_MATRIX, projection);
}

NoxVector3D NoxCamera::ComputePickPosition(NoxVector2D const& screen, NoxPlane const& plane) const
{
    const float halfWidth = static_cast<float>(m_ViewportWidth) * 0.5f;
    const float halfHeight = static_cast<float>(m_ViewportHeight) * 0.5f;
    const float top = GetHalfHeightAt(m_ZNear);

    // The point on the near plane under the screen position, relative to the camera. In 800 by
    // 600, (400, 300) gives x and y of 0, and (800, 600) gives the top right corner, so screen y
    // must grow upwards. As the view never rotates, this is already a world direction.
    NoxVector3D direction(m_AspectRatio * top * (screen.GetX() - halfWidth) / halfWidth,
                          top * (screen.GetY() - halfHeight) / halfHeight, -m_ZNear);
    NoxRay ray(m_Position, direction);
    NoxVector3D hit(0.0f, 0.0f, 0.0f);
    ray.IsColliding(plane, hit);
    return hit;
}
