#pragma once

#include "NoxGameAssetHandle.h"

#include <vector>

class BrGameAsset;
class BrWorld;

// The endless scenery behind the van and the van's shake, shared by the van's two scenes. The scene's
// backdrop is cut into slices of the x axis (segments); once the segment on screen has passed the screen's
// left edge, the next one takes its place and another populated segment, drawn at random, is laid out
// behind it, so a few screens of scenery pass for ever. Objects are held by handle: one deleted since is
// left out.
class BrVanScenery
{
public:
    static constexpr int SEGMENT_COUNT = 10;
    static constexpr float SEGMENT_WIDTH = 1280.0f; // world units
    static constexpr float SCREEN_LEFT = -640.0f;   // world x of the screen's left edge
    static constexpr float SCENERY_DEPTH = -2.0f;   // objects below it are scenery
    static constexpr char const* ANCHOR_TYPE = "L22_P4_Tunnel";
    static constexpr float SHAKE_PULSE = 18.849556f; // radians per second: three shakes a second

    // The segment of an object at x, or -1 outside the recorded ones.
    static int SegmentOf(float x);

    // Empty tables, segment 0 on screen and 1 after it, the shake clock at 0.
    void Clear();
    // Records a scenery object in its segment (the segment's anchor when of the anchor type; a later one
    // replaces it); false when its x lies outside the recorded segments.
    bool Record(BrGameAsset* object);
    unsigned int CountRecords(int segment) const;
    int GetCurrent() const { return m_Current; }
    int GetNext() const { return m_Next; }

    // This frame's vertical offset of the shake, drawn from the play's random source (size below 1).
    float NextShake(float dt);
    // Moves the first of the world's objects of that type whose height plus the offset stays within
    // [minY, maxY] by the offset, and the scene's walkable band with it; null when none may move.
    static BrGameAsset* MoveVan(BrWorld const& world, char const* type, float offset, float minY, float maxY);

    // Switches to the next segment once the current one has left the screen and lays out a new one after
    // it. With fewer than two populated segments there is nothing to alternate with: the scenery then
    // passes once and the recycling rests.
    void Recycle();

private:
    struct Element
    {
        NoxGameAssetHandle object;
        float offset; // world units from the segment's origin
    };

    bool IsOffScreen(int segment) const;
    // The x of the segment's anchor, or of its origin when it has none; false for an empty segment.
    bool FindAnchorX(int segment, float& x) const;

    std::vector<Element> m_Segments[SEGMENT_COUNT];
    NoxGameAssetHandle m_Anchors[SEGMENT_COUNT];
    int m_Current = 0;
    int m_Next = 1;
    float m_ShakeClock = 0.0f; // seconds
    bool m_Resting = false;
};
