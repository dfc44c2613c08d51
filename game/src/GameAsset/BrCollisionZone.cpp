#include "BrCollisionZone.h"

#include <algorithm>

#include "BrGameAsset.h"

#include "NoxApplication.h"
#include "NoxColorMaterial.h"
#include "NoxException.h"
#include "NoxMaterialShelf.h"
#include "NoxRenderer.h"
#include "NoxVertex.h"

#include <cmath>
#include <cstdio>
#include <limits>

namespace
{
// Larger than any overlap two polygons of a level can have.
constexpr float kNoOverlapYet = 640000.0f; // world units

NoxColor const kDefaultOutline(1.0f, 1.0f, 0.0f, 0.5f);

NoxMaterialShelf* ShelfOf(NoxRenderer* renderer)
{
    NoxApplication* application = renderer != nullptr ? renderer->GetApplication() : nullptr;
    return application != nullptr ? application->GetMaterialShelf() : nullptr;
}
} // namespace

BrCollisionZone::BrCollisionZone()
    : m_Renderer(nullptr), m_Material(nullptr), m_Colour(kDefaultOutline), m_Drawable(false), m_Render(false),
      m_BoundingRadius(0.0f), m_Transformation(NoxMatrix::CreateIdentity(4))
{
}

BrCollisionZone::BrCollisionZone(NoxRenderer* renderer) : BrCollisionZone()
{
    SetRenderer(renderer);
}

BrCollisionZone::BrCollisionZone(BrCollisionZone const& other)
    : m_Points(other.m_Points), m_Own(other.m_Own), m_Renderer(nullptr), m_Material(nullptr),
      m_Colour(kDefaultOutline), m_Drawable(false), m_Render(other.m_Render), m_Centroid(other.m_Centroid),
      m_BoundingRadius(other.m_BoundingRadius), m_Transformation(other.m_Transformation)
{
    if (other.m_Renderer != nullptr)
        SetRenderer(other.m_Renderer);
}

BrCollisionZone& BrCollisionZone::operator=(BrCollisionZone const& other)
{
    if (this == &other)
        return *this;
    m_Points = other.m_Points;
    m_Own = other.m_Own;
    if (other.m_Renderer != nullptr)
    {
        SetRenderer(other.m_Renderer);
    }
    else
    {
        ReleaseMaterial();
        m_Renderer = nullptr;
        m_Drawable = false;
        m_Colour = kDefaultOutline;
    }
    m_BoundingRadius = other.m_BoundingRadius;
    m_Render = other.m_Render;
    m_Transformation = other.m_Transformation;
    m_Centroid = other.m_Centroid;
    Changed();
    return *this;
}

BrCollisionZone::~BrCollisionZone()
{
    ReleaseMaterial();
}

// Points

NoxVector2D BrCollisionZone::Place(NoxVector2D const& point) const
{
    // The point as the column (x, y, 0, 1); entries are stored column by column.
    float const* m = m_Transformation.GetValues();
    return NoxVector2D(m[0] * point.GetX() + m[4] * point.GetY() + m[12],
                       m[1] * point.GetX() + m[5] * point.GetY() + m[13]);
}

bool BrCollisionZone::ComputeOwnPoint(NoxVector2D const& placed, NoxVector2D& own) const
{
    // The inverse of Place: the plane part of the matrix is 2 x 2 plus a translation.
    float const* m = m_Transformation.GetValues();
    float const determinant = m[0] * m[5] - m[4] * m[1];
    if (determinant == 0.0f || !std::isfinite(determinant))
        return false;
    float const x = placed.GetX() - m[12];
    float const y = placed.GetY() - m[13];
    own = NoxVector2D((m[5] * x - m[4] * y) / determinant, (m[0] * y - m[1] * x) / determinant);
    return true;
}

void BrCollisionZone::AddPoint(NoxVector2D const& point, bool recompute)
{
    m_Own.Add(point);
    m_Points.Add(Place(point));
    if (recompute)
        ComputeBoundingRadius();
    Changed();
}

void BrCollisionZone::SetPoint(unsigned int index, NoxVector2D const& point, bool recompute)
{
    m_Points.Set(index, Place(point));
    m_Own.Set(index, point);
    if (recompute)
        ComputeBoundingRadius();
    Changed();
}

NoxVector2D BrCollisionZone::RemovePoint(unsigned int index, bool recompute)
{
    NoxVector2D const removed = m_Points.RemoveIndex(index);
    m_Own.RemoveIndex(index);
    if (recompute)
        ComputeBoundingRadius();
    Changed();
    return removed;
}

void BrCollisionZone::RemoveAllPoints(bool recompute)
{
    m_Points.Clear();
    m_Own.Clear();
    if (recompute)
        ComputeBoundingRadius();
    Changed();
}

NoxVector2D BrCollisionZone::GetPoint(unsigned int index) const
{
    return m_Points[index];
}

NoxVector2D BrCollisionZone::GetEdge(unsigned int index) const
{
    unsigned int const count = m_Points.GetSize();
    if (count < 2)
        return NoxVector2D(0.0f, 0.0f);
    NoxVector2D const& from = m_Points[index];
    NoxVector2D const& to = index + 1 < count ? m_Points[index + 1] : m_Points[0];
    return to - from;
}

// Derived values

NoxVector2D BrCollisionZone::ComputeCentroid(NoxTObjectArray<NoxVector2D> const& points)
{
    unsigned int const count = points.GetSize();
    if (count == 0)
        return NoxVector2D(0.0f, 0.0f);
    if (count == 1)
        return points[0];
    if (count == 2)
        return points[0] + (points[1] - points[0]) / 2.0f;
    float area = 0.0f;
    float sumX = 0.0f;
    float sumY = 0.0f;
    float minX = points[0].GetX(), maxX = minX, minY = points[0].GetY(), maxY = minY;
    for (unsigned int i = 0; i < count; ++i)
    {
        NoxVector2D const& a = points[i];
        NoxVector2D const& b = i + 1 < count ? points[i + 1] : points[0];
        float const c = a.GetX() * b.GetY() - a.GetY() * b.GetX();
        area += c;
        sumX += (a.GetX() + b.GetX()) * c;
        sumY += (a.GetY() + b.GetY()) * c;
        minX = std::fmin(minX, a.GetX());
        maxX = std::fmax(maxX, a.GetX());
        minY = std::fmin(minY, a.GetY());
        maxY = std::fmax(maxY, a.GetY());
    }
    // An area lost in rounding against the size of the polygon counts as none: dividing by it would throw
    // the centroid far away, or to not-a-number when it is exactly 0.
    float const spanX = maxX - minX;
    float const spanY = maxY - minY;
    float const span = std::fmax(spanX, spanY);
    NoxVector2D const middle(minX + spanX / 2.0f, minY + spanY / 2.0f);
    if (!(std::fabs(area) > span * span * 1e-6f))
        return middle;
    NoxVector2D const centroid(sumX / (area * 0.5f * 6.0f), sumY / (area * 0.5f * 6.0f));
    if (!std::isfinite(centroid.GetX()) || !std::isfinite(centroid.GetY()))
        return middle;
    return centroid;
}

void BrCollisionZone::ComputeCentroid()
{
    m_Centroid = ComputeCentroid(m_Points);
    Changed();
}

void BrCollisionZone::Changed() const
{
    if (m_pOwner != nullptr)
        m_pOwner->RefreshOrderKey();
}

void BrCollisionZone::ComputeBoundingRadius()
{
    ComputeCentroid();
    m_BoundingRadius = 0.0f;
    for (unsigned int i = 0; i < m_Points.GetSize(); ++i)
    {
        float const distance = (m_Points[i] - m_Centroid).Length();
        if (distance > m_BoundingRadius)
            m_BoundingRadius = distance;
    }
}

void BrCollisionZone::SetTransformationMatrix(NoxMatrix const& matrix)
{
    if (matrix == m_Transformation)
        return;
    if (matrix.GetRowCount() != 4 || matrix.GetColumnCount() != 4)
        throw NoxException("You tried to transform a collision zone with an invalid matrix", __FILE__,
                           __LINE__);
    m_Transformation = matrix;
    for (unsigned int i = 0; i < m_Own.GetSize(); ++i)
        m_Points[i] = Place(m_Own[i]);
    ComputeBoundingRadius();
}

// Tests and measures

void BrCollisionZone::ProjectToAxis(NoxVector2D const& axis, float& min, float& max) const
{
    min = max = axis.Dot(m_Points[0]);
    for (unsigned int i = 1; i < m_Points.GetSize(); ++i)
    {
        float const d = axis.Dot(m_Points[i]);
        if (d < min)
            min = d;
        else if (d > max)
            max = d;
    }
}

bool BrCollisionZone::IsColliding(BrCollisionZone* other, NoxVector3D& push) const
{
    if (other == nullptr)
        return false;
    unsigned int const countA = m_Points.GetSize();
    unsigned int const countB = other->m_Points.GetSize();
    if (countA == 0 || countB == 0)
        return false;
    if ((other->m_Centroid - m_Centroid).Length() > m_BoundingRadius + other->m_BoundingRadius)
        return false;
    NoxVector3D direction(other->m_Centroid - m_Centroid, 0.0f);
    direction.Normalize();

    float smallest = kNoOverlapYet;
    NoxVector3D pushAxis;
    for (unsigned int i = 0; i < countA + countB; ++i)
    {
        NoxVector2D const edge = i < countA ? GetEdge(i) : other->GetEdge(i - countA);
        // An edge of no length has no normal: it neither separates nor gives the push.
        if (edge.GetX() == 0.0f && edge.GetY() == 0.0f)
            continue;
        NoxVector2D axis(-edge.GetY(), edge.GetX());
        axis.Normalize();
        float minA, maxA, minB, maxB;
        ProjectToAxis(axis, minA, maxA);
        other->ProjectToAxis(axis, minB, maxB);
        float const distance = minA < minB ? minB - maxA : minA - maxB;
        if (distance > 0.0f)
            return false;
        if (std::fabs(distance) < smallest)
        {
            smallest = std::fabs(distance);
            pushAxis = NoxVector3D(axis, 0.0f);
            if (pushAxis.Dot(direction) < 0.0f)
                pushAxis = pushAxis * -1.0f;
        }
    }
    push = pushAxis * smallest;
    return true;
}

float BrCollisionZone::ComputeLeftBoundary() const
{
    if (m_Points.GetSize() == 0)
        return 0.0f;
    float value = m_Points[0].GetX();
    for (unsigned int i = 1; i < m_Points.GetSize(); ++i)
        if (m_Points[i].GetX() > value)
            value = m_Points[i].GetX();
    return value;
}

float BrCollisionZone::ComputeRightBoundary() const
{
    if (m_Points.GetSize() == 0)
        return 0.0f;
    float value = m_Points[0].GetX();
    for (unsigned int i = 1; i < m_Points.GetSize(); ++i)
        if (m_Points[i].GetX() < value)
            value = m_Points[i].GetX();
    return value;
}

float BrCollisionZone::ComputeTopBoundary() const
{
    if (m_Points.GetSize() == 0)
        return 0.0f;
    float value = m_Points[0].GetY();
    for (unsigned int i = 1; i < m_Points.GetSize(); ++i)
        if (m_Points[i].GetY() > value)
            value = m_Points[i].GetY();
    return value;
}

float BrCollisionZone::ComputeBotBoundary() const
{
    if (m_Points.GetSize() == 0)
        return 0.0f;
    float value = m_Points[0].GetY();
    for (unsigned int i = 1; i < m_Points.GetSize(); ++i)
        if (m_Points[i].GetY() < value)
            value = m_Points[i].GetY();
    return value;
}

NoxVector2D BrCollisionZone::ComputeAxisDistance(BrCollisionZone* other) const
{
    NoxVector2D result(0.0f, 0.0f);
    if (other == nullptr || m_Points.GetSize() == 0 || other->m_Points.GetSize() == 0)
        return result;
    if (other->ComputeBotBoundary() > ComputeTopBoundary())
        result.SetY(other->ComputeBotBoundary() - ComputeTopBoundary());
    else if (ComputeBotBoundary() > other->ComputeTopBoundary())
        result.SetY(other->ComputeTopBoundary() - ComputeBotBoundary());
    if (other->ComputeRightBoundary() > ComputeLeftBoundary())
        result.SetX(other->ComputeRightBoundary() - ComputeLeftBoundary());
    else if (ComputeRightBoundary() > other->ComputeLeftBoundary())
        result.SetX(other->ComputeLeftBoundary() - ComputeRightBoundary());
    return result;
}

// Drawing

void BrCollisionZone::ReleaseMaterial()
{
    if (m_Material == nullptr)
        return;
    // The shelf lists the material but the polygon owns it: it goes back through the shelf, which takes it
    // off its list, or is deleted here when no shelf lists it.
    if (NoxMaterialShelf* shelf = ShelfOf(m_Renderer))
        shelf->DeleteMaterial(m_Material);
    delete m_Material;
    m_Material = nullptr;
}

void BrCollisionZone::SetRenderer(NoxRenderer* renderer)
{
    ReleaseMaterial();
    m_Renderer = renderer;
    m_Drawable = false;
    m_Colour = kDefaultOutline;
    NoxMaterialShelf* shelf = ShelfOf(renderer);
    if (shelf == nullptr)
        return;
    NoxMaterialShelf::CheckReady(shelf);
    m_Drawable = true;
}

void BrCollisionZone::SetRenderColor(NoxColor colour)
{
    m_Colour = colour;
    if (m_Material != nullptr)
        m_Material->SetColor(colour);
}

void BrCollisionZone::Render() const
{
    if (!m_Render || !m_Drawable || m_Points.GetSize() == 0)
        return;
    if (m_Material == nullptr)
    {
        NoxMaterialShelf* shelf = ShelfOf(m_Renderer);
        if (shelf == nullptr)
            return;
        m_Material = shelf->CreateColorMaterial();
        m_Material->SetColor(m_Colour);
    }
    m_Material->ActivatePass(0);
    m_Renderer->Begin(NOX_RENDER_LINE_LOOP);
    NoxVertex vertex;
    for (unsigned int i = 0; i < m_Points.GetSize(); ++i)
    {
        vertex.SetPosition(NoxVector3D(m_Points[i], 0.0f));
        m_Renderer->Vertex(&vertex);
    }
    m_Renderer->End();
}

bool BrCollisionZone::ContainsPoint(NoxVector2D const& point) const
{
    // A ray towards +x crosses the outline an odd number of times from inside.
    unsigned int const count = m_Points.GetSize();
    bool inside = false;
    for (unsigned int i = 0, j = count - 1; count >= 3 && i < count; j = i++)
    {
        NoxVector2D const& a = m_Points[i];
        NoxVector2D const& b = m_Points[j];
        if ((a.GetY() > point.GetY()) != (b.GetY() > point.GetY()) &&
            point.GetX() < a.GetX() + (b.GetX() - a.GetX()) * (point.GetY() - a.GetY()) / (b.GetY() - a.GetY()))
            inside = !inside;
    }
    return inside;
}

namespace
{
// Two points closer than this are one point, and a point this near a line lies on it (world units, or a
// prop's own): far above the rounding of stored points (the editor keeps them relative to their object's
// centre, a few millionths of a unit off where they were clicked), far below a click or a nudge (a unit).
constexpr double kShapeTolerance = 0.01;

double Cross(NoxVector2D const& a, NoxVector2D const& b, NoxVector2D const& c)
{
    return (static_cast<double>(b.GetX()) - a.GetX()) * (static_cast<double>(c.GetY()) - a.GetY()) -
           (static_cast<double>(b.GetY()) - a.GetY()) * (static_cast<double>(c.GetX()) - a.GetX());
}

double Distance(NoxVector2D const& a, NoxVector2D const& b)
{
    return std::hypot(static_cast<double>(b.GetX()) - a.GetX(), static_cast<double>(b.GetY()) - a.GetY());
}

// 1 when a, b, c turn left, -1 right, 0 when c lies on the line through a and b (within the tolerance; any
// c for a and b that are one point).
int Turn(NoxVector2D const& a, NoxVector2D const& b, NoxVector2D const& c)
{
    double const length = Distance(a, b);
    if (length <= kShapeTolerance)
        return 0;
    double const off = Cross(a, b, c) / length;
    return (off > kShapeTolerance) - (off < -kShapeTolerance);
}

// The index of the point farthest from the given one.
size_t Farthest(std::vector<NoxVector2D> const& points, NoxVector2D const& from)
{
    size_t farthest = 0;
    for (size_t i = 1; i < points.size(); ++i)
        if (Distance(from, points[i]) > Distance(from, points[farthest]))
            farthest = i;
    return farthest;
}

// All the points within the tolerance of one line (or of one point): the line through two points far
// apart, the point farthest from the first one and the point farthest from that one.
bool OnOneLine(std::vector<NoxVector2D> const& points)
{
    NoxVector2D const& a = points[Farthest(points, points[0])];
    NoxVector2D const& b = points[Farthest(points, a)];
    for (NoxVector2D const& point : points)
        if (Turn(a, b, point) != 0)
            return false;
    return true;
}

// The width of the narrowest band between two parallel lines that holds every point: the least, over the
// sides of the points' convex hull, of the farthest point from that side's line (0 for points on one line).
double Thickness(std::vector<NoxVector2D> const& points)
{
    std::vector<NoxVector2D> sorted = points;
    std::sort(sorted.begin(), sorted.end(),
              [](NoxVector2D const& p, NoxVector2D const& q)
              { return p.GetX() < q.GetX() || (p.GetX() == q.GetX() && p.GetY() < q.GetY()); });
    std::vector<NoxVector2D> hull;
    for (int pass = 0; pass < 2; ++pass)
    {
        size_t const start = hull.size();
        for (NoxVector2D const& point : sorted)
        {
            while (hull.size() >= start + 2 && Cross(hull[hull.size() - 2], hull.back(), point) <= 0.0)
                hull.pop_back();
            hull.push_back(point);
        }
        hull.pop_back(); // the first point of the other pass
        std::reverse(sorted.begin(), sorted.end());
    }
    if (hull.size() < 3)
        return 0.0;
    double thinnest = std::numeric_limits<double>::max();
    for (size_t i = 0; i < hull.size(); ++i)
    {
        NoxVector2D const& a = hull[i];
        NoxVector2D const& b = hull[(i + 1) % hull.size()];
        double const length = Distance(a, b);
        if (length <= 0.0)
            continue;
        double farthest = 0.0;
        for (NoxVector2D const& point : hull)
            farthest = std::max(farthest, std::fabs(Cross(a, b, point)) / length);
        thinnest = std::min(thinnest, farthest);
    }
    return thinnest;
}
} // namespace

std::pair<unsigned int, unsigned int>
BrCollisionZone::FindCrossingSides(std::vector<NoxVector2D> const& points)
{
    // c on the segment a-b, the three on one line (within the tolerance).
    auto const within = [](NoxVector2D const& a, NoxVector2D const& b, NoxVector2D const& c)
    {
        return std::min(a.GetX(), b.GetX()) - kShapeTolerance <= c.GetX() &&
               c.GetX() <= std::max(a.GetX(), b.GetX()) + kShapeTolerance &&
               std::min(a.GetY(), b.GetY()) - kShapeTolerance <= c.GetY() &&
               c.GetY() <= std::max(a.GetY(), b.GetY()) + kShapeTolerance;
    };
    // The two sides cross, or one holds a point of the other.
    auto const meet =
        [&](NoxVector2D const& a, NoxVector2D const& b, NoxVector2D const& c, NoxVector2D const& d)
    {
        int const cda = Turn(c, d, a), cdb = Turn(c, d, b), abc = Turn(a, b, c), abd = Turn(a, b, d);
        return (cda * cdb < 0 && abc * abd < 0) || (cda == 0 && within(c, d, a)) ||
               (cdb == 0 && within(c, d, b)) || (abc == 0 && within(a, b, c)) ||
               (abd == 0 && within(a, b, d));
    };
    size_t const count = points.size();
    for (size_t i = 0; count >= 4 && i < count; ++i)
        for (size_t j = i + 2; j < count; ++j)
        {
            if (i == 0 && j == count - 1)
                continue;
            if (meet(points[i], points[(i + 1) % count], points[j], points[(j + 1) % count]))
                return {static_cast<unsigned int>(i), static_cast<unsigned int>(j)};
        }
    return {0, 0};
}

std::string BrCollisionZone::FindShapeFault(std::vector<NoxVector2D> const& points,
                                            std::string const& polygon)
{
    if (points.empty())
        return std::string();
    // A line (or a point) holds no ground: nothing ever stands in it or meets it.
    if (OnOneLine(points))
        return "the points of the " + polygon +
               " lie on one line: it encloses no ground, and nothing can ever touch it";
    // A side of no length: a corner clicked twice, or the ring closed by its first point again.
    for (size_t j = 1; j < points.size(); ++j)
        for (size_t i = 0; i < j; ++i)
            if (Distance(points[i], points[j]) <= kShapeTolerance)
                return "the point " + std::to_string(j + 1) + " of the " + polygon + " repeats the point " +
                       std::to_string(i + 1) + ": a ground polygon gives each corner once, and its last side " +
                       "closes it by itself";
    // Points added to an old polygon draw one whose sides cross: it encloses no ground the game can use.
    auto const sides = FindCrossingSides(points);
    if (sides.first != sides.second)
        return "the sides " + std::to_string(sides.first + 1) + " and " + std::to_string(sides.second + 1) +
               " of the " + polygon + " cross: a ground polygon goes round its ground once";
    // Clicks a step or two off one row: drawn, the ground is a line nobody can see as ground.
    double const thickness = Thickness(points);
    if (thickness < MIN_THICKNESS)
    {
        char measured[32];
        std::snprintf(measured, sizeof measured, "%.2f", thickness);
        return "the " + polygon + " is " + measured +
               " units thick at its thinnest: a ground polygon is at least " +
               std::to_string(static_cast<int>(MIN_THICKNESS)) + " units thick, or it shows as a line";
    }
    return std::string();
}
