#pragma once

#include "NoxColor.h"
#include "NoxMatrix.h"
#include "NoxVector3D.h"

class NoxColorMaterial;
class NoxRenderer;

// An oriented box: eight corner points moved by a transform, with a point test and a separating-axis
// overlap test in the X-Y plane on the front face. The per-axis limits and the dimension are stored only;
// they do not shape the points. Like the axis-aligned box, it draws with a colour material from the shelf,
// taken on the first draw.
class NoxBox
{
public:
    // Raises NoxRendererException when the material shelf has no renderer yet.
    explicit NoxBox(NoxRenderer* renderer);
    // Copies the renderer, the axes and the per-axis limits; everything else starts at zero, the outline
    // colour at a new material's.
    NoxBox(NoxBox const& other);
    virtual ~NoxBox();
    // Copies the renderer, the axes and the per-axis limits; the outline keeps its colour and material.
    NoxBox& operator=(NoxBox const& other);

    // Unit axes, limits 0, the cube from -1 to 1 as local points, identity transform. Points 0-3 are the
    // front face (z = -1) and 4-7 the back face, each top-left, top-right, bottom-right, bottom-left.
    void Reset();
    // Moves the world points by the matrix, unless it is the one already applied.
    void Transform(NoxMatrix const& matrix);
    void RefreshWorldPoints();

    // Axis 0 to 2; other indices raise NoxException.
    void SetDirectionAxe(unsigned int axis, NoxVector3D const& direction);
    NoxVector3D GetDirectionAxe(unsigned int axis) const;
    float GetDirectionMin(unsigned int axis) const;
    float GetDirectionMax(unsigned int axis) const;
    // Kept for the interface; they change nothing.
    void SetDirectionMin(unsigned int axis, float value, bool refresh);
    void SetDirectionMax(unsigned int axis, float value, bool refresh);
    void SetAxeDimension(unsigned int axis, float dimension);

    void SetDimension(NoxVector3D const& dimension) { m_Dimension = dimension; }
    NoxVector3D GetDimension() const { return m_Dimension; }
    // Position and scale are stored only: they do not move the points.
    void SetPosition(NoxVector3D const& position) { m_Position = position; }
    NoxVector3D GetPoistion() const { return m_Position; }
    void SetScale(NoxVector3D const& scale) { m_Scale = scale; }
    NoxVector3D GetScale() const { return m_Scale; }
    // The outline colour, kept before the first draw too.
    void SetRenderColor(NoxColor const& color);
    NoxColor GetRenderColor() const;

    // Local point 0 to 7; other indices raise NoxException.
    NoxVector3D GetPoint(unsigned int index) const;
    // Edges 0-3 run from world point i to i + 1, edge 4 from point 0 to point 3; others are zero.
    NoxVector3D GetEdge(unsigned int index) const;
    // The extent of the front face's world points along the axis.
    void ProjectToAxis(NoxVector3D const& axis, float& minimum, float& maximum) const;
    // Inside the front face as seen in the X-Y plane.
    bool ContainsWorld(NoxVector3D const& point) const;
    // Separating-axis test on the edge normals of both boxes.
    bool IsCollidingWorld(NoxBox* other) const;

    // The wire frame of the local points. The first draw takes the material.
    void Render();

private:
    static void CheckAxis(unsigned int axis, char const* message);

    NoxRenderer* m_Renderer;
    NoxColorMaterial* m_RenderMaterial; // null until the outline is first drawn
    NoxColor m_RenderColor;
    NoxVector3D m_Axes[3];
    NoxVector3D m_Dimension;
    float m_Minimum[3];
    float m_Maximum[3];
    NoxVector3D m_Position;
    NoxVector3D m_Scale;
    NoxVector3D m_LocalPoints[8];
    NoxVector3D m_WorldPoints[8];
    NoxMatrix m_Transform;
};
