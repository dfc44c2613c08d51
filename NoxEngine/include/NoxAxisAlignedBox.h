#pragma once

#include "NoxColor.h"
#include "NoxVector3D.h"

class NoxColorMaterial;
class NoxMatrix;
class NoxRenderer;

// Bounding box of meshes and game objects. Local extents plus a position and a scale give the world
// extents, cached so the per-frame tests are a few comparisons. Containment and collision look at X and Y
// only: depth never takes part in overlap. The debug outline is drawn with a colour material from the
// application's material shelf, taken on the first draw and given back with the box; boxes can still only
// be made once the renderer and the shelf are set up.
class NoxAxisAlignedBox
{
public:
    // Raises NoxRendererException when the material shelf has no renderer yet.
    explicit NoxAxisAlignedBox(NoxRenderer* renderer);
    // Same renderer and extents; the outline colour is a new material's, drawn with a material of its own.
    NoxAxisAlignedBox(NoxAxisAlignedBox const& other);
    virtual ~NoxAxisAlignedBox();
    // Takes the other's extents only; position, scale and colour stay.
    NoxAxisAlignedBox& operator=(NoxAxisAlignedBox const& other);

    // All corners back to the origin; position and scale stay.
    void Reset();
    // Raises NoxException "Max corner must be bigger" when minimum exceeds maximum on any axis.
    void SetExtents(NoxVector3D const& minimum, NoxVector3D const& maximum);
    // As SetExtents, but the world corners wait for the next refresh.
    void SetMinimum(NoxVector3D const& minimum);
    void SetMaximum(NoxVector3D const& maximum);

    NoxVector3D GetMinimum() const { return m_Minimum; }
    NoxVector3D GetMaximum() const { return m_Maximum; }
    NoxVector3D GetWorldMinimum() const { return m_WorldMinimum; }
    NoxVector3D GetWorldMaximum() const { return m_WorldMaximum; }
    NoxVector3D GetPosition() const { return m_Position; }
    NoxVector3D GetScale() const { return m_Scale; }
    // Refresh the world corners only when the value really changes.
    void SetPosition(NoxVector3D const& position);
    void SetScale(NoxVector3D const& scale);

    void RefreshWorldMinimum();
    void RefreshWorldMaximum();
    // Grows the local extents to take in the point.
    void Merge(NoxVector3D const& point, bool refresh);

    // A null box (both corners at the origin) never collides.
    bool IsNull() const;
    // Inside the world extents in X and Y, bounds included.
    bool Contains(NoxVector3D const& point) const;
    // Overlap of the world extents in X and Y; touching edges collide.
    bool IsColliding(NoxAxisAlignedBox* other) const;

    // Refits the box around its former corners transformed by the matrix. The result always holds the
    // local origin.
    void Transform(NoxMatrix const& matrix);

    // Kept for the outline, including one not drawn yet.
    void SetRenderColor(NoxColor const& color);
    // The outline at the minimum z, in local coordinates: the caller sets the transform. The first draw
    // takes the material.
    void Render();

private:
    void CheckCorners(NoxVector3D const& minimum, NoxVector3D const& maximum) const;

    NoxRenderer* m_Renderer;
    NoxColorMaterial* m_RenderMaterial; // null until the outline is first drawn
    NoxColor m_RenderColor;
    NoxVector3D m_Minimum;
    NoxVector3D m_Maximum;
    NoxVector3D m_WorldMinimum;
    NoxVector3D m_WorldMaximum;
    NoxVector3D m_Position;
    NoxVector3D m_Scale;
};
