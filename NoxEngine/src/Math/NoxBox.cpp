/*
 * Keeps the corners of a box twice, as local points and as world points, and answers containment
 * and overlap questions from the world ones. Transform and RefreshWorldPoints derive the world
 * points from the local ones, so GetEdge, ProjectToAxis, ContainsWorld and IsCollidingWorld
 * describe the box as of the last of those calls. Both tests judge by x and y only. Render draws
 * the local points; it takes the outline material on its first call, and the destructor gives it
 * back.
 */
#include "NoxBox.h"

#include "NoxColor.h"
#include "NoxException.h"
#include "NoxOutlineMaterial.h"
#include "NoxRenderer.h"
#include "NoxVertex.h"

NoxBox::NoxBox(NoxRenderer* renderer)
    : m_Renderer(renderer), m_RenderMaterial(nullptr),
      m_RenderColor(NoxColorMaterial::DefaultColor()), m_Axes{NoxVector3D(1.0f, 0.0f, 0.0f),
                                                              NoxVector3D(0.0f, 1.0f, 0.0f),
                                                              NoxVector3D(0.0f, 0.0f, 1.0f)},
      m_Minimum{0.0f, 0.0f, 0.0f}, m_Maximum{0.0f, 0.0f, 0.0f}, m_Scale(1.0f, 1.0f, 1.0f),
      m_Transform(NoxMatrix::CreateIdentity(4))
{
    // May raise. The destructor does not run then, and nothing is lost, since no material has been
    // taken yet.
    outline::CheckShelf(renderer);
}

// The copy starts without a material and with the default colour. Sharing the pointer would make
// both destructors give back the same material.
NoxBox::NoxBox(NoxBox const& other)
    : m_Renderer(other.m_Renderer), m_RenderMaterial(nullptr),
      m_RenderColor(NoxColorMaterial::DefaultColor()), m_Axes{other.m_Axes[0], other.m_Axes[1],
                                                              other.m_Axes[2]},
      m_Minimum{other.m_Minimum[0], other.m_Minimum[1], other.m_Minimum[2]}, m_Maximum{other.m_Maximum[0],
                                                                                       other.m_Maximum[1],
                                                                                       other.m_Maximum[2]}
{
    outline::CheckShelf(m_Renderer);
}

NoxBox::~NoxBox()
{
    outline::GiveBackMaterial(m_RenderMaterial);
}

// Leaves this box's own material and render colour in place, so a material already taken stays
// with the box that will give it back.
NoxBox& NoxBox::operator=(NoxBox const& other)
{
    m_Renderer = other.m_Renderer;
    for (int i = 0; i < 3; ++i)
    {
        m_Axes[i] = other.m_Axes[i];
        m_Minimum[i] = other.m_Minimum[i];
        m_Maximum[i] = other.m_Maximum[i];
    }
    return *this;
}

void NoxBox::Reset()
{
    m_Axes[0].Set(1.0f, 0.0f, 0.0f);
    m_Axes[1].Set(0.0f, 1.0f, 0.0f);
    m_Axes[2].Set(0.0f, 0.0f, 1.0f);
    for (int i = 0; i < 3; ++i)
    {
        m_Minimum[i] = 0.0f;
        m_Maximum[i] = 0.0f;
    }
    m_LocalPoints[0].Set(-1.0f, 1.0f, -1.0f);
    m_LocalPoints[1].Set(1.0f, 1.0f, -1.0f);
    m_LocalPoints[2].Set(1.0f, -1.0f, -1.0f);
    m_LocalPoints[3].Set(-1.0f, -1.0f, -1.0f);
    m_LocalPoints[4].Set(-1.0f, 1.0f, 1.0f);
    m_LocalPoints[5].Set(1.0f, 1.0f, 1.0f);
    m_LocalPoints[6].Set(1.0f, -1.0f, 1.0f);
    m_LocalPoints[7].Set(-1.0f, -1.0f, 1.0f);
    m_Transform = NoxMatrix::CreateIdentity(4);
}

// Starts from the local points each time, so successive calls replace one another instead of
// adding up: an offset of 2 and then one of 3 along x end at 3, not 5.
void NoxBox::Transform(NoxMatrix const& matrix)
{
    if (matrix == m_Transform)
        return;
    // The corners are staged here because NoxVector3D::Transform raises on a matrix that is not 4
    // x 4; m_WorldPoints and m_Transform then both keep their former values.
    NoxVector3D moved[8];
    for (int i = 0; i < 8; ++i)
    {
        moved[i] = m_LocalPoints[i];
        moved[i].Transform(matrix, true);
    }
    for (int i = 0; i < 8; ++i)
        m_WorldPoints[i] = moved[i];
    m_Transform = matrix;
}

// Transform returns early on an unchanged matrix, so this is the way to bring the world points in
// step after the local points alone have changed.
void NoxBox::RefreshWorldPoints()
{
    for (int i = 0; i < 8; ++i)
    {
        m_WorldPoints[i] = m_LocalPoints[i];
        m_WorldPoints[i].Transform(m_Transform, true);
    }
}

void NoxBox::CheckAxis(unsigned int axis, char const* message)
{
    // The index is unsigned, so a negative argument arrives as a very large number and is refused
    // as well.
    if (axis > 2)
        throw NoxException(message, __FILE__, __LINE__);
}

void NoxBox::SetDirectionAxe(unsigned int axis, NoxVector3D const& direction)
{
    CheckAxis(axis, "You tried to set an invalid direction axe");
    m_Axes[axis] = direction;
}

NoxVector3D NoxBox::GetDirectionAxe(unsigned int axis) const
{
    CheckAxis(axis, "You tried to get an invalid direction axe");
    return m_Axes[axis];
}

float NoxBox::GetDirectionMin(unsigned int axis) const
{
    CheckAxis(axis, "You tried to get an invalid direction min");
    return m_Minimum[axis];
}

float NoxBox::GetDirectionMax(unsigned int axis) const
{
    CheckAxis(axis, "You tried to get an invalid direction max");
    return m_Maximum[axis];
}

void NoxBox::SetDirectionMin(unsigned int, float, bool) {}

void NoxBox::SetDirectionMax(unsigned int, float, bool) {}

void NoxBox::SetAxeDimension(unsigned int axis, float dimension)
{
    CheckAxis(axis, "You tried to set an invalid axe dimension ! ");
    if (axis == 0)
        m_Dimension.SetX(dimension);
    else if (axis == 1)
        m_Dimension.SetY(dimension);
    else
        m_Dimension.SetZ(dimension);
}

void NoxBox::SetRenderColor(NoxColor const& color)
{
    // Kept even without a material, because the first Render applies it. An existing material must
    // be told now, since Render sets the colour only when it takes one.
    m_RenderColor = color;
    if (m_RenderMaterial != nullptr)
        m_RenderMaterial->SetColor(color);
}

NoxColor NoxBox::GetRenderColor() const
{
    return m_RenderColor;
}

NoxVector3D NoxBox::GetPoint(unsigned int index) const
{
    if (index > 7)
        throw NoxException("You tried to get an invalid box point", __FILE__, __LINE__);
    return m_LocalPoints[index];
}

NoxVector3D NoxBox::GetEdge(unsigned int index) const
{
    if (index < 4)
        return m_WorldPoints[index + 1] - m_WorldPoints[index];
    if (index == 4)
        return m_WorldPoints[3] - m_WorldPoints[0];
    // An index above 4 yields a zero vector, where GetPoint would raise.
    return NoxVector3D(0.0f, 0.0f, 0.0f);
}

void NoxBox::ProjectToAxis(NoxVector3D const& axis, float& minimum, float& maximum) const
{
    // Starting from a real projection rather than zero matters: a box lying wholly between 3 and 5
    // on the axis would otherwise report 0 as its minimum.
    minimum = maximum = axis.Dot(m_WorldPoints[0]);
    for (int i = 1; i < 4; ++i)
    {
        float projection = axis.Dot(m_WorldPoints[i]);
        if (projection < minimum)
            minimum = projection;
        if (projection > maximum)
            maximum = projection;
    }
}

bool NoxBox::ContainsWorld(NoxVector3D const& point) const
{
    for (int i = 0; i < 4; ++i)
    {
        NoxVector3D const& start = m_WorldPoints[i];
        NoxVector3D edge = m_WorldPoints[(i + 1) % 4] - start;
        // The edge turned a quarter to the left. Points 0 to 3 run clockwise with y up, so this
        // points out of the box: the top edge (2, 0) gives (0, 2).
        NoxVector3D normal(-edge.GetY(), edge.GetX(), 0.0f);
        NoxVector3D toPoint = point - start;
        normal.Normalize();
        toPoint.Normalize();
        // Positive means beyond this edge. With corners at -1 and 1, the point (0, 2) seen from
        // (-1, 1) is (1, 1), which gives about 0.71 against the top normal. A point on an edge
        // gives 0 and counts as inside.
        if (normal.Dot(toPoint) > 0.0f)
            return false;
    }
    return true;
}

// Separating-axis test: the boxes are apart as soon as their projections leave a gap on one axis
// perpendicular to an edge. The first four axes come from this box, the other four from the other
// one.
bool NoxBox::IsCollidingWorld(NoxBox* other) const
{
    if (other == nullptr)
        return false;
    for (unsigned int i = 0; i < 8; ++i)
    {
        NoxVector3D edge = i < 4 ? GetEdge(i) : other->GetEdge(i - 4);
        NoxVector3D axis(-edge.GetY(), edge.GetX(), 0.0f);
        axis.Normalize();
        float a0, a1, b0, b1;
        ProjectToAxis(axis, a0, a1);
        other->ProjectToAxis(axis, b0, b1);
        // Distance from the end of the lower interval to the start of the upper one: [0, 2] and
        // [3, 5] give 1, so they are apart. Touching intervals give 0 and still count as
        // colliding.
        float gap = a0 <= b0 ? b0 - a1 : a0 - b1;
        if (gap > 0.0f)
            return false;
    }
    return true;
}

void NoxBox::Render()
{
    if (m_Renderer == nullptr)
        return;
    if (m_RenderMaterial == nullptr)
    {
        m_RenderMaterial = outline::TakeMaterial(m_Renderer);
        m_RenderMaterial->SetColor(m_RenderColor);
    }
    m_RenderMaterial->ActivatePass(0);

    struct Run
    {
        NoxRenderMode mode;
        int count;
        int points[4];
    };
    const Run runs[] = {
        {NOX_RENDER_LINE_LOOP, 4, {0, 1, 2, 3}},
        {NOX_RENDER_LINE_STRIP, 4, {0, 3, 7, 4}},
        {NOX_RENDER_LINE_STRIP, 4, {5, 4, 7, 6}},
        {NOX_RENDER_LINES, 4, {1, 5, 6, 2}},
    };
    for (Run const& run : runs)
    {
        m_Renderer->Begin(run.mode);
        for (int i = 0; i < run.count; ++i)
        {
            NoxVertex vertex;
            // Local points go out as they are; m_Transform is not applied here.
            vertex.SetPosition(m_LocalPoints[run.points[i]]);
            m_Renderer->Vertex(&vertex);
        }
        m_Renderer->End();
    }
}
