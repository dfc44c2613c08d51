#pragma once

#include "BrRootMark.h"
#include "BrWorldGrid.h"

#include <cstdint>
#include <utility>
#include <vector>

class BrEnemy;
class NoxGameAsset;

// The enemies among one world root's direct children, ordered by their x as the world's frame began, so that
// each of many enemies finds those near it on x by a search instead of a walk of the world (the push between
// two of a kind asks once a frame for every enemy). Up to DIRECT_LIMIT enemies are handed back whole, in the
// order they were listed in, without an ordering. The enemies are listed again whenever a child joins or
// leaves the root (a deleted object leaves it, so the list never holds one; the drawing order, which only
// reorders the children, does not list them again), and ordered by x at the first asking of each of the
// world's frames (its owner invalidates the order as the frame begins). Those that moved since are found
// while they moved less than MARGIN; those on their way to a spot (a teleport), who may appear anywhere, are
// listed as the enemies are ordered.
//
// Not the world grid (BrWorldGrid), which serves the reach tests: it files every child, props, zones and
// triggers among them, by its extent in cells 256 units wide, and each query copies into a list, in child
// order and without repeats, every child of the cells it spans. The push asks once per enemy per frame
// for the few of its kind within 40 units: here that is a binary search over the enemies' points on x and
// a range handed back as it lies, without a copy, a sort or a walk past the props. Nor the props' order
// (BrPropsByX), which the drawing order keeps by the edges of their pictures.
class BrEnemiesByX
{
public:
    static constexpr unsigned int DIRECT_LIMIT = 48;     // enemies; up to this many, every one is handed back
    static constexpr float MARGIN = BrWorldGrid::MARGIN; // world units of movement between two orderings

    // The root's enemies whose x, as ordered, lies within [minX - MARGIN, maxX + MARGIN], as [first, last);
    // all of them while they are few; none without a root. Valid until the next asking. Another root than
    // the last one asked about starts the lookup afresh.
    void Near(NoxGameAsset* root, float minX, float maxX, BrEnemy const* const*& first,
              BrEnemy const* const*& last);

    // The root's enemies that were on their way to a spot they are about to appear on (BrEnemy::GetArrival)
    // when they were ordered, as [first, last): with those Near gives, every one that may stand or appear
    // within reach. None while they are few, as Near gives them all, and none without a root. Valid until the
    // next asking. One that sets out after the ordering is found in the next frame, before it can appear.
    void Arriving(NoxGameAsset* root, BrEnemy const* const*& first, BrEnemy const* const*& last);

    // Forces a new ordering at the next asking: a new frame has begun.
    void Invalidate() { m_Ordered = false; }
    // Times the enemies were ordered by x (never while they are few).
    unsigned int GetOrderCount() const { return m_OrderCount; }

private:
    // Follows the root and lists its enemies again when its members changed; false without a root.
    bool Follow(NoxGameAsset* root);
    void List();
    void Order();

    BrRootMark m_RootMark;
    NoxGameAsset* m_pRoot = nullptr;
    bool m_Listed = false;
    uint32_t m_MembersVersion = 0; // the root's when the enemies were listed
    bool m_Ordered = false;
    unsigned int m_OrderCount = 0;
    std::vector<BrEnemy const*> m_Enemies;  // the root's, in child order at the listing
    std::vector<BrEnemy const*> m_ByX;      // the same, by x at the last ordering
    std::vector<float> m_X;                 // their x then, ascending
    std::vector<BrEnemy const*> m_Arriving; // on their way at the last ordering
    // While they are sorted whole.
    std::vector<std::pair<float, BrEnemy const*>> m_Pairs;
};
