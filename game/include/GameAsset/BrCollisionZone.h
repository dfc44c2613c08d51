#pragma once

#include "NoxColor.h"
#include "NoxMatrix.h"
#include "NoxTObjectArray.h"
#include "NoxVector2D.h"
#include "NoxVector3D.h"

class NoxColorMaterial;
class NoxRenderer;

// The convex polygon on which contacts between level objects are decided: an object's footprint on the
// ground band. Points are given in the polygon's own coordinates and read back placed under its
// transformation (world x and y for a ground polygon). Either winding is accepted.
//
// The own coordinates are kept beside the placed points, so a new transformation re-places them from the
// originals: a singular transformation (a scale of 0) collapses the placed points only until the next one.
class BrCollisionZone
{
public:
    // No renderer and no outline material: such a polygon never draws.
    BrCollisionZone();
    // Makes the outline material through the renderer's application's material shelf.
    explicit BrCollisionZone(NoxRenderer* renderer);
    // The copy draws in the default colour; a copy of a polygon without renderer has none either.
    BrCollisionZone(BrCollisionZone const& other);
    BrCollisionZone& operator=(BrCollisionZone const& other);
    virtual ~BrCollisionZone();

    // Points in own coordinates. With recompute false the centroid and radius are left as they were, so a
    // caller adding several points passes true only for the last.
    void AddPoint(NoxVector2D const& point, bool recompute);
    // NoxArrayException for an index outside the points.
    void SetPoint(unsigned int index, NoxVector2D const& point, bool recompute);
    // Returns the removed point as placed.
    NoxVector2D RemovePoint(unsigned int index, bool recompute);
    void RemoveAllPoints(bool recompute);
    // Placed coordinates.
    NoxVector2D GetPoint(unsigned int index) const;
    // Own coordinates, as given; NoxArrayException for an index outside the points.
    NoxVector2D GetOwnPoint(unsigned int index) const { return m_Own[index]; }
    unsigned int GetPointCount() const { return m_Points.GetSize(); }
    unsigned int GetEdgeCount() const { return m_Points.GetSize(); }
    // From point index to the next, the last joining the first; (0, 0) with fewer than two points.
    NoxVector2D GetEdge(unsigned int index) const;

    void ComputeCentroid();
    // The centroid first, then the largest distance from it to a point.
    void ComputeBoundingRadius();
    NoxVector2D GetCentroid() const { return m_Centroid; }
    float GetBoundingRadius() const { return m_BoundingRadius; }
    // Re-places every point under the matrix (4 x 4); nothing when it equals the current one exactly.
    void SetTransformationMatrix(NoxMatrix const& matrix);
    NoxMatrix const& GetTransformationMatrix() const { return m_Transformation; }

    // Asks the memory for the points, ahead of a refresh or a test.
    void PrefetchPoints() const
    {
        __builtin_prefetch(m_Points.GetData());
        __builtin_prefetch(m_Own.GetData());
    }

    // Smallest and largest dot product of the (unnormalised) axis with the placed points.
    void ProjectToAxis(NoxVector2D const& axis, float& min, float& max) const;
    // Separating-axis test. On true, push lies along the axis of least overlap, as long as that overlap,
    // pointing from this polygon towards the other: moving the other by push separates them. On false push
    // is left untouched.
    bool IsColliding(BrCollisionZone* other, NoxVector3D& push) const;
    // Extents of the placed points; 0 without points. Left is the largest x and Right the smallest x.
    float ComputeLeftBoundary() const;
    float ComputeRightBoundary() const;
    float ComputeTopBoundary() const;
    float ComputeBotBoundary() const;
    // Signed gap from this polygon's extents to the other's along x and y; 0 where they overlap or touch.
    NoxVector2D ComputeAxisDistance(BrCollisionZone* other) const;

    // Gives the old outline material back and makes a new one of the default colour. A shelf without
    // renderer raises NoxRendererException, and the polygon is left without material.
    void SetRenderer(NoxRenderer* renderer);
    NoxRenderer* GetRenderer() const { return m_Renderer; }
    void SetRender(bool render) { m_Render = render; }
    bool GetRender() const { return m_Render; }
    void SetRenderColor(NoxColor colour);
    // Null when the polygon has no outline material.
    NoxColorMaterial const* GetOutlineMaterial() const { return m_Material; }
    // The outline as a line loop, in placed coordinates.
    void Render() const;

    // The area-weighted centroid of a closed polygon. A polygon without area (all points on one line)
    // gets the middle of its extents instead of a division by zero.
    static NoxVector2D ComputeCentroid(NoxTObjectArray<NoxVector2D> const& points);

private:
    NoxVector2D Place(NoxVector2D const& point) const;
    void ReleaseMaterial();

    NoxTObjectArray<NoxVector2D> m_Points; // placed
    NoxTObjectArray<NoxVector2D> m_Own;    // as given, same order
    NoxRenderer* m_Renderer;               // not owned
    NoxColorMaterial* m_Material;          // taken from the material shelf, given back by this polygon
    bool m_Render;
    NoxVector2D m_Centroid; // placed coordinates
    float m_BoundingRadius; // world units
    NoxMatrix m_Transformation;
};
