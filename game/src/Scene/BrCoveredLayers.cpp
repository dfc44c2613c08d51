/*
 * Works out which quads of a drawing list need not be drawn, or only in part, because opaque quads
 * drawn later paint over them. Find walks the list from the last quad to the first and keeps a
 * growing list of covers, the pixel rectangles that later quads are sure to paint. Two opposite
 * roundings keep the result on the careful side: MayTouch gives the largest set of pixels a quad
 * could reach, SurelyPainted the smallest it must fill. A quad is dropped or trimmed only where
 * the first lies under the second.
 */
#include "BrCoveredLayers.h"

#include <algorithm>
#include <cmath>

namespace
{
// The corners come from a transform computed apart from the renderer's own: a pixel centre this close to
// an edge may fall either side of it.
constexpr float kMargin = 0.05f;
// Relative difference of depth that the depth test surely sees.
constexpr float kNearer = 1e-3f;

struct Cover
{
    int rect[4]; // x0, y0, x1, y1 inclusive
    // Greater is nearer to the eye. One value stands for the whole rectangle, which is why only
    // flat quads become covers.
    float eyeZ;
};

void Bounds(BrCoveredLayers::Quad const& quad, float& minX, float& minY, float& maxX, float& maxY)
{
    minX = maxX = quad.corners[0];
    minY = maxY = quad.corners[1];
    for (int i = 1; i < 4; ++i)
    {
        minX = std::min(minX, quad.corners[2 * i]);
        maxX = std::max(maxX, quad.corners[2 * i]);
        minY = std::min(minY, quad.corners[2 * i + 1]);
        maxY = std::max(maxY, quad.corners[2 * i + 1]);
    }
}

// Leaves out opaqueBottom and opaqueTop, which SurelyPainted tests itself.
bool Finite(BrCoveredLayers::Quad const& quad)
{
    for (float value : quad.corners)
        if (!std::isfinite(value))
            return false;
    return std::isfinite(quad.eyeZ);
}

// Merges covers of one depth that line up into one: the tiles of a band side by side.
void AddCover(std::vector<Cover>& covers, Cover cover)
{
    bool merged = true;
    // Starts over after each merge, since the grown rectangle may now line up with a cover it
    // missed before. With columns 0..9 and 20..29 stored on the same rows, adding 10..19 joins the
    // first into 0..19 and then the second into 0..29.
    while (merged)
    {
        merged = false;
        for (size_t i = 0; i < covers.size(); ++i)
        {
            Cover const& other = covers[i];
            if (other.eyeZ != cover.eyeZ)
                continue;
            bool const sameRows = other.rect[1] == cover.rect[1] && other.rect[3] == cover.rect[3];
            bool const sameColumns = other.rect[0] == cover.rect[0] && other.rect[2] == cover.rect[2];
            // Ends are inclusive, so columns 0..9 and 10..19 are neighbours with no gap: hence the
            // + 1.
            bool const touchX = cover.rect[0] <= other.rect[2] + 1 && other.rect[0] <= cover.rect[2] + 1;
            bool const touchY = cover.rect[1] <= other.rect[3] + 1 && other.rect[1] <= cover.rect[3] + 1;
            if ((sameRows && touchX) || (sameColumns && touchY))
            {
                cover.rect[0] = std::min(cover.rect[0], other.rect[0]);
                cover.rect[1] = std::min(cover.rect[1], other.rect[1]);
                cover.rect[2] = std::max(cover.rect[2], other.rect[2]);
                cover.rect[3] = std::max(cover.rect[3], other.rect[3]);
                // The erase leaves "other" referring to a different element or none, so its sides
                // are taken before and the loop is left at once.
                covers.erase(covers.begin() + static_cast<long>(i));
                merged = true;
                break;
            }
        }
    }
    covers.push_back(cover);
}
} // namespace

// Rounds outwards. A quad with a corner or depth that is not finite counts as reaching the whole
// target, so it is never dropped as being off it.
bool BrCoveredLayers::MayTouch(Quad const& quad, int width, int height, int rect[4])
{
    if (!Finite(quad))
    {
        rect[0] = rect[1] = 0;
        rect[2] = width - 1;
        rect[3] = height - 1;
        return true;
    }
    float minX, minY, maxX, maxY;
    Bounds(quad, minX, minY, maxX, maxY);
    // A pixel is drawn when its centre (i + 0.5) lies inside.
    rect[0] = std::max(0, static_cast<int>(std::ceil(std::max(minX - 0.5f - kMargin, -1.0f))));
    // With minY 10.52 the centre of row 10, at 10.5, is just outside, yet 10.52 - 0.5 - 0.05 =
    // 9.97 rounds up to 10 and the row counts. The floor of -1 keeps a far negative edge from
    // overflowing the cast.
    rect[1] = std::max(0, static_cast<int>(std::ceil(std::max(minY - 0.5f - kMargin, -1.0f))));
    rect[2] = std::min(width - 1, static_cast<int>(std::floor(std::min(maxX - 0.5f + kMargin, float(width)))));
    rect[3] = std::min(height - 1, static_cast<int>(std::floor(std::min(maxY - 0.5f + kMargin, float(height)))));
    return rect[0] <= rect[2] && rect[1] <= rect[3];
}

// Rounds inwards and returns false whenever full cover is in doubt. The box of a tilted quad holds
// pixels the quad misses, so only upright ones pass.
bool BrCoveredLayers::SurelyPainted(Quad const& quad, int width, int height, int rect[4])
{
    if (!quad.opaque || !quad.flat || !Finite(quad) || !std::isfinite(quad.opaqueBottom) ||
        !std::isfinite(quad.opaqueTop))
        return false;
    float minX, minY, maxX, maxY;
    Bounds(quad, minX, minY, maxX, maxY);
    // Axis-aligned: every corner on the box.
    for (int i = 0; i < 4; ++i)
    {
        float const x = quad.corners[2 * i];
        float const y = quad.corners[2 * i + 1];
        if ((std::fabs(x - minX) > kMargin * 0.1f && std::fabs(x - maxX) > kMargin * 0.1f) ||
            (std::fabs(y - minY) > kMargin * 0.1f && std::fabs(y - maxY) > kMargin * 0.1f))
            return false;
    }
    float const bottom = std::max(minY, quad.opaqueBottom);
    float const top = std::min(maxY, quad.opaqueTop);
    // Pixel centres strictly inside by the margin.
    rect[0] = std::max(0, static_cast<int>(std::floor(std::max(minX + kMargin - 0.5f, -1.0f))) + 1);
    // Floor plus one, not ceil, so a centre exactly on the limit is left out too. With bottom 10.5
    // the sum is 10.05, and row 11 is the first that counts.
    rect[1] = std::max(0, static_cast<int>(std::floor(std::max(bottom + kMargin - 0.5f, -1.0f))) + 1);
    rect[2] = std::min(width - 1, static_cast<int>(std::ceil(std::min(maxX - kMargin - 0.5f, float(width)))) - 1);
    rect[3] = std::min(height - 1, static_cast<int>(std::ceil(std::min(top - kMargin - 0.5f, float(height)))) - 1);
    return rect[0] <= rect[2] && rect[1] <= rect[3];
}

// Returns one plan for each quad at the same index; a plan not written here keeps its default.
std::vector<BrCoveredLayers::Plan> BrCoveredLayers::Find(std::vector<Quad> const& quads, int width, int height)
{
    std::vector<Plan> plans(quads.size());
    if (width <= 0 || height <= 0)
        return plans;
    // From the last drawn back: each quad meets the opaque ones drawn after it.
    std::vector<Cover> covers;
    for (size_t n = quads.size(); n-- > 0;)
    {
        Quad const& quad = quads[n];
        Plan& plan = plans[n];
        if (quad.mayLeaveOut)
        {
            int whole[4];
            if (!MayTouch(quad, width, height, whole))
                plan.draw = Draw::Nothing;
            else if (quad.flat && Finite(quad))
            {
                int rect[4] = {whole[0], whole[1], whole[2], whole[3]};
                bool changed = true;
                bool hidden = false;
                // Trimming by one cover can let another, already passed over, span what remains.
                // Take a quad on 0..9 both ways, cover A on columns 0..4 and rows 0..7, and cover
                // B on all columns and rows 8..9. A cuts nothing at first, B cuts the rows to
                // 0..7, and the second pass lets A cut the columns to 5..9.
                while (changed && !hidden)
                {
                    changed = false;
                    // A quad at -100 is hidden by covers at exactly -100 or at about -99.899 and
                    // above.
                    for (Cover const& cover : covers)
                    {
                        // Only a quad as near or nearer passes the depth test over this one; one only a
                        // rounding nearer might not.
                        if (cover.eyeZ != quad.eyeZ &&
                            cover.eyeZ < quad.eyeZ + kNearer * (1.0f + std::fabs(quad.eyeZ)))
                            continue;
                        int const* c = cover.rect;
                        bool const spansX = c[0] <= rect[0] && c[2] >= rect[2];
                        bool const spansY = c[1] <= rect[1] && c[3] >= rect[3];
                        if (spansX && spansY)
                        {
                            hidden = true;
                            break;
                        }
                        int const before[4] = {rect[0], rect[1], rect[2], rect[3]};
                        // Cuts only from an edge, so that what is left stays one rectangle; a band
                        // across the middle cuts nothing. A cut cannot empty the rectangle, as a
                        // cover reaching both ends was caught as hidden above.
                        if (spansX && c[1] <= rect[1] && c[3] >= rect[1])
                            rect[1] = c[3] + 1;
                        else if (spansX && c[3] >= rect[3] && c[1] <= rect[3])
                            rect[3] = c[1] - 1;
                        else if (spansY && c[0] <= rect[0] && c[2] >= rect[0])
                            rect[0] = c[2] + 1;
                        else if (spansY && c[2] >= rect[2] && c[0] <= rect[2])
                            rect[2] = c[0] - 1;
                        changed = changed || !std::equal(rect, rect + 4, before);
                    }
                }
                if (hidden)
                    plan.draw = Draw::Nothing;
                else if (!std::equal(rect, rect + 4, whole))
                {
                    // The area is x, y, width and height, so inclusive columns 5..9 become x 5 and
                    // width 5.
                    plan.draw = Draw::Part;
                    plan.area[0] = rect[0];
                    plan.area[1] = rect[1];
                    plan.area[2] = rect[2] - rect[0] + 1;
                    plan.area[3] = rect[3] - rect[1] + 1;
                }
            }
        }
        // Added after the quad's own plan, so it cannot hide itself. Even a dropped quad may serve
        // as a cover: whatever hides it is as near or nearer and hides the same pixels of earlier
        // quads.
        int painted[4];
        if (SurelyPainted(quad, width, height, painted))
            AddCover(covers, Cover{{painted[0], painted[1], painted[2], painted[3]}, quad.eyeZ});
    }
    return plans;
}
