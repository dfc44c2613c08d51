/*
 * Keeps a box as local corners plus a position and scale, and derives world corners from them.
 * Containment and collision use the world corners and look at x and y only, while Render draws the
 * local rectangle as an outline. The outline material is borrowed from a shelf on the first Render
 * and given back by the destructor.
 */
#include "NoxAxisAlignedBox.h"

#include "NoxColor.h"
#include "NoxException.h"
#include "NoxMatrix.h"
#include "NoxOutlineMaterial.h"
#include "NoxRenderer.h"
#include "NoxVertex.h"

namespace
{
// Scales first and then moves, axis by axis: position 10, scale 2 and local 3 give 16.
NoxVector3D WorldCorner(NoxVector3D const& position, NoxVector3D const& scale, NoxVector3D const& local)
{
    return NoxVector3D(position.GetX() + scale.GetX() * local.GetX(),
                       position.GetY() + scale.GetY() * local.GetY(),
                       position.GetZ() + scale.GetZ() * local.GetZ());
}
} // namespace

NoxAxisAlignedBox::NoxAxisAlignedBox(NoxRenderer* renderer)
    : m_Renderer(renderer), m_RenderMaterial(nullptr), m_RenderColor(NoxColorMaterial::DefaultColor()),
      m_Scale(1.0f, 1.0f, 1.0f)
{
    outline::CheckShelf(renderer);
}

// Takes over the renderer and the local corners only; scale and colour start at their defaults,
// and the copy borrows its own material when it is first drawn.
NoxAxisAlignedBox::NoxAxisAlignedBox(NoxAxisAlignedBox const& other)
    : m_Renderer(other.m_Renderer), m_RenderMaterial(nullptr),
      m_RenderColor(NoxColorMaterial::DefaultColor()), m_Scale(1.0f, 1.0f, 1.0f)
{
    outline::CheckShelf(m_Renderer);
    SetExtents(other.m_Minimum, other.m_Maximum);
}

NoxAxisAlignedBox::~NoxAxisAlignedBox()
{
    outline::GiveBackMaterial(m_RenderMaterial);
}

NoxAxisAlignedBox& NoxAxisAlignedBox::operator=(NoxAxisAlignedBox const& other)
{
    // Position, scale, colour and renderer stay those of this box, and the world corners are
    // worked out from them.
    SetExtents(other.m_Minimum, other.m_Maximum);
    return *this;
}

void NoxAxisAlignedBox::Reset()
{
    m_Minimum.Set(0.0f, 0.0f, 0.0f);
    m_Maximum.Set(0.0f, 0.0f, 0.0f);
    m_WorldMinimum.Set(0.0f, 0.0f, 0.0f);
    m_WorldMaximum.Set(0.0f, 0.0f, 0.0f);
}

void NoxAxisAlignedBox::CheckCorners(NoxVector3D const& minimum, NoxVector3D const& maximum) const
{
    // Equal corners pass, so a box may be flat on any axis; one axis in the wrong order is enough
    // to throw.
    if (minimum.GetX() > maximum.GetX() || minimum.GetY() > maximum.GetY() || minimum.GetZ() > maximum.GetZ())
        throw NoxException("Max corner must be bigger", __FILE__, __LINE__);
}

void NoxAxisAlignedBox::SetExtents(NoxVector3D const& minimum, NoxVector3D const& maximum)
{
    // Checked before anything is written, so a refused call leaves the box as it was.
    CheckCorners(minimum, maximum);
    m_Minimum = minimum;
    m_Maximum = maximum;
    RefreshWorldMinimum();
    RefreshWorldMaximum();
}

void NoxAxisAlignedBox::SetMinimum(NoxVector3D const& minimum)
{
    // Compared with the present maximum: moving a box from 0..1 to 5..6 by its minimum first
    // throws, as 5 > 1. SetExtents changes both corners at once.
    CheckCorners(minimum, m_Maximum);
    m_Minimum = minimum;
}

void NoxAxisAlignedBox::SetMaximum(NoxVector3D const& maximum)
{
    CheckCorners(m_Minimum, maximum);
    m_Maximum = maximum;
}

void NoxAxisAlignedBox::SetPosition(NoxVector3D const& position)
{
    if (position == m_Position)
        return;
    // The world corners depend on this, so both are refreshed; SetScale does the same.
    m_Position = position;
    RefreshWorldMinimum();
    RefreshWorldMaximum();
}

void NoxAxisAlignedBox::SetScale(NoxVector3D const& scale)
{
    if (scale == m_Scale)
        return;
    m_Scale = scale;
    RefreshWorldMinimum();
    RefreshWorldMaximum();
}

void NoxAxisAlignedBox::RefreshWorldMinimum()
{
    m_WorldMinimum = WorldCorner(m_Position, m_Scale, m_Minimum);
}

void NoxAxisAlignedBox::RefreshWorldMaximum()
{
    m_WorldMaximum = WorldCorner(m_Position, m_Scale, m_Maximum);
}

// Only ever grows the box. Pass false for refresh while adding many points, then refresh with the
// last one, or the world corners lag behind.
void NoxAxisAlignedBox::Merge(NoxVector3D const& point, bool refresh)
{
    m_Maximum.MakeCeil(point);
    m_Minimum.MakeFloor(point);
    if (refresh)
    {
        RefreshWorldMinimum();
        RefreshWorldMaximum();
    }
}

bool NoxAxisAlignedBox::IsNull() const
{
    const NoxVector3D origin(0.0f, 0.0f, 0.0f);
    // Null means both corners at the origin; a box of zero size elsewhere is not null.
    return m_Minimum == origin && m_Maximum == origin;
}

bool NoxAxisAlignedBox::Contains(NoxVector3D const& point) const
{
    // Points on the edge count as inside, and z is ignored.
    return m_WorldMinimum.GetX() <= point.GetX() && point.GetX() <= m_WorldMaximum.GetX() &&
           m_WorldMinimum.GetY() <= point.GetY() && point.GetY() <= m_WorldMaximum.GetY();
}

bool NoxAxisAlignedBox::IsColliding(NoxAxisAlignedBox* other) const
{
    // A null box collides with nothing, even where its position lies inside the other box.
    if (other == nullptr || IsNull() || other->IsNull())
        return false;
    // Two boxes meet when neither ends before the other starts, on x and on y. Touching counts:
    // 0..10 and 10..20 collide.
    return other->m_WorldMinimum.GetX() <= m_WorldMaximum.GetX() &&
           other->m_WorldMinimum.GetY() <= m_WorldMaximum.GetY() &&
           m_WorldMinimum.GetX() <= other->m_WorldMaximum.GetX() &&
           m_WorldMinimum.GetY() <= other->m_WorldMaximum.GetY();
}

void NoxAxisAlignedBox::Transform(NoxMatrix const& matrix)
{
    // Copied because Reset clears the corners that the loop still needs.
    const NoxVector3D low = m_Minimum;
    const NoxVector3D high = m_Maximum;
    Reset();
    for (int corner = 0; corner < 8; ++corner)
    {
        // The three bits of the counter choose low or high for x, y and z: corner 5, binary 101,
        // takes high x, low y and high z.
        NoxVector3D point((corner & 1) ? high.GetX() : low.GetX(), (corner & 2) ? high.GetY() : low.GetY(),
                          (corner & 4) ? high.GetZ() : low.GetZ());
        point.Transform(matrix, true);
        Merge(point, true);
    }
}

void NoxAxisAlignedBox::SetRenderColor(NoxColor const& color)
{
    // Kept even without a material, so that the first Render can apply it.
    m_RenderColor = color;
    if (m_RenderMaterial != nullptr)
        m_RenderMaterial->SetColor(color);
}

void NoxAxisAlignedBox::Render()
{
    if (m_Renderer == nullptr)
        return;
    // Taken on the first drawing only, so boxes that are never drawn hold no material.
    if (m_RenderMaterial == nullptr)
    {
        m_RenderMaterial = outline::TakeMaterial(m_Renderer);
        m_RenderMaterial->SetColor(m_RenderColor);
    }
    // Activation also sends the current model-view matrix, which has to place the outline, as the
    // corners below are local.
    m_RenderMaterial->ActivatePass(0);
    const float z = m_Minimum.GetZ();
    NoxVertex corners[4];
    // The corners go round the rectangle in order, because a line loop joins each to the next and
    // the last to the first; another order would draw crossing lines.
    corners[0].SetPosition(NoxVector3D(m_Minimum.GetX(), m_Maximum.GetY(), z));
    corners[1].SetPosition(NoxVector3D(m_Maximum.GetX(), m_Maximum.GetY(), z));
    corners[2].SetPosition(NoxVector3D(m_Maximum.GetX(), m_Minimum.GetY(), z));
    corners[3].SetPosition(NoxVector3D(m_Minimum.GetX(), m_Minimum.GetY(), z));
    m_Renderer->Begin(NOX_RENDER_LINE_LOOP);
    for (NoxVertex& corner : corners)
        m_Renderer->Vertex(&corner);
    m_Renderer->End();
}
