#pragma once

#include "NoxColor.h"
#include "NoxMatrix.h"
#include "NoxTObjectArray.h"
#include "NoxVector2D.h"
#include "NoxVector3D.h"

#include <string>
#include <utility>
#include <vector>

class BrGameAsset;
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
    // Fewer points than this enclose no ground: a catalogue's polygon that has points has at least these.
    static constexpr unsigned int MIN_POINTS = 3;
    // Ground thinner than this across (own units, world units at a scale of 1) shows as a line: two steps of
    // the editor's pointer at its opening zoom in the default window, where a pixel is about 2.5 units.
    static constexpr float MIN_THICKNESS = 5.0f;

    // No renderer and no outline material: such a polygon never draws.
    BrCollisionZone();
    // The outline material comes from the renderer's application's material shelf when first drawn.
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
    // The own coordinates that the transformation places at the given point; false (and nothing set) when
    // the transformation flattens the plane (a scale of 0).
    bool ComputeOwnPoint(NoxVector2D const& placed, NoxVector2D& own) const;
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

    // The object whose drawing order follows this polygon's point count and centroid: told of every change
    // (a copy or an assignment keeps its own). Null for none.
    void SetOwner(BrGameAsset* owner) { m_pOwner = owner; }

    // Asks the memory for the point count and the centroid, ahead of the world's ordering.
    void PrefetchOrderData() const
    {
        __builtin_prefetch(&m_Points);
        __builtin_prefetch(&m_Centroid);
    }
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
    // Whether the placed point lies inside the placed polygon (false with fewer than three points).
    bool ContainsPoint(NoxVector2D const& point) const;
    // Extents of the placed points; 0 without points. Left is the largest x and Right the smallest x.
    float ComputeLeftBoundary() const;
    float ComputeRightBoundary() const;
    float ComputeTopBoundary() const;
    float ComputeBotBoundary() const;
    // Signed gap from this polygon's extents to the other's along x and y; 0 where they overlap or touch.
    NoxVector2D ComputeAxisDistance(BrCollisionZone* other) const;

    // Gives the old outline material back; the outline is back to the default colour, its material taken
    // through the new renderer when next drawn. A shelf without renderer raises NoxRendererException, and
    // the polygon never draws.
    void SetRenderer(NoxRenderer* renderer);
    NoxRenderer* GetRenderer() const { return m_Renderer; }
    void SetRender(bool render) { m_Render = render; }
    bool GetRender() const { return m_Render; }
    // Kept for the outline, including one not drawn yet.
    void SetRenderColor(NoxColor colour);
    NoxColor GetRenderColor() const { return m_Colour; }
    // Null until the outline is first drawn, and for a polygon that never draws.
    NoxColorMaterial const* GetOutlineMaterial() const { return m_Material; }
    // The outline as a line loop, in placed coordinates. The first draw takes the material.
    void Render() const;

    // The area-weighted centroid of a closed polygon. A polygon without area (all points on one line)
    // gets the middle of its extents instead of a division by zero.
    static NoxVector2D ComputeCentroid(NoxTObjectArray<NoxVector2D> const& points);
    // Two sides of the closed polygon that are not neighbours and meet (cross or touch), as the indices of
    // their first points, the lower first; {0, 0} when none do. A point less than a hundredth of a unit from
    // a side touches it: stored points are rounded a few millionths off where they were placed.
    static std::pair<unsigned int, unsigned int> FindCrossingSides(std::vector<NoxVector2D> const& points);
    // Why the points are no ground anything can stand on or touch, as the end of a sentence naming the
    // polygon as given ("'CollisionZone'"): all of them on one line (no area), a point given twice (a ring
    // closed by its first point again), or two sides that meet, judged within a hundredth of a unit, as
    // FindCrossingSides; or ground thinner than MIN_THICKNESS across everywhere, which shows as a line. Empty
    // when they go once round an area that thick, and for no points (no polygon); one data rule for every
    // polygon.
    static std::string FindShapeFault(std::vector<NoxVector2D> const& points, std::string const& polygon);

private:
    NoxVector2D Place(NoxVector2D const& point) const;
    void ReleaseMaterial();
    void Changed() const;

    NoxTObjectArray<NoxVector2D> m_Points; // placed
    NoxTObjectArray<NoxVector2D> m_Own;    // as given, same order
    NoxRenderer* m_Renderer;               // not owned
    // Taken from the material shelf of m_Renderer on the first draw, given back by this polygon.
    mutable NoxColorMaterial* m_Material;
    NoxColor m_Colour;
    bool m_Drawable; // m_Renderer has a shelf to take the material from
    bool m_Render;
    NoxVector2D m_Centroid; // placed coordinates
    float m_BoundingRadius; // world units
    NoxMatrix m_Transformation;
    BrGameAsset* m_pOwner = nullptr;
};
