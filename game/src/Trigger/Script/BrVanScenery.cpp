/*
 * Keeps the scenery around a van moving endlessly by reusing a few fixed segments of objects.
 * Record files objects into segments by their x, with their offset from the segment's base; once
 * the current segment has left the screen on the left, Recycle makes the next one current and
 * places a randomly drawn one behind it. Clear must come before a new recording, as it empties the
 * segments and restarts the order at 0 and 1. NextShake and MoveVan serve the van's own jolts.
 */
#include "BrVanScenery.h"

#include "BrGameAsset.h"
#include "BrScene.h"
#include "BrWorld.h"
#include "NoxRandom.h"

#include <cmath>
#include <cstdio>

int BrVanScenery::SegmentOf(float x)
{
    // Truncation goes toward zero, so an x less than one segment left of the screen edge still
    // lands in segment 0: -0.4 becomes 0, while -1.2 becomes -1 and is refused. The range is
    // tested before the cast to int.
    float const index = std::trunc((x - SCREEN_LEFT) / SEGMENT_WIDTH);
    return index >= 0.0f && index < static_cast<float>(SEGMENT_COUNT) ? static_cast<int>(index) : -1;
}

void BrVanScenery::Clear()
{
    for (int i = 0; i < SEGMENT_COUNT; ++i)
    {
        m_Segments[i].clear();
        m_Anchors[i] = NoxGameAssetHandle();
    }
    m_Current = 0;
    m_Next = 1;
    m_ShakeClock = 0.0f;
    m_Resting = false;
}

bool BrVanScenery::Record(BrGameAsset* object)
{
    float const x = object->GetPosition().GetX();
    int const segment = SegmentOf(x);
    if (segment < 0)
        return false;
    // Segment 0 has its base at x 0, segment 2 at twice the width; Recycle adds the offset to a
    // new base.
    float const offset = x - static_cast<float>(segment) * SEGMENT_WIDTH;
    m_Segments[segment].push_back(Element{NoxGameAssetHandle(object), offset});
    if (object->GetType() == ANCHOR_TYPE)
        m_Anchors[segment] = NoxGameAssetHandle(object);
    return true;
}

unsigned int BrVanScenery::CountRecords(int segment) const
{
    return segment >= 0 && segment < SEGMENT_COUNT ? static_cast<unsigned int>(m_Segments[segment].size())
                                                   : 0;
}

float BrVanScenery::NextShake(float dt)
{
    m_ShakeClock += dt;
    // The sine gives direction and swing, and a random number of hundredths scales it, so the
    // result stays below 1 in size.
    return std::sin(m_ShakeClock * SHAKE_PULSE) * static_cast<float>(NoxRandom::Next() % 100) / 100.0f;
}

BrGameAsset* BrVanScenery::MoveVan(BrWorld const& world, char const* type, float offset, float minY,
                                   float maxY)
{
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        auto* body = dynamic_cast<BrGameAsset*>(world.ObjectAt(i));
        if (body == nullptr || body->GetType() != type)
            continue;
        NoxVector3D position = body->GetPosition();
        float const y = position.GetY() + offset;
        // A body that the step would carry out of the range is passed over and the search goes on;
        // null means that nothing moved.
        if (y < minY || y > maxY)
            continue;
        position.SetY(y);
        body->SetPosition(position);
        if (BrScene* scene = world.CurrentScene())
        {
            // The scene's vertical limits shift by the same amount, so they keep their place
            // relative to the van.
            scene->SetMinYPos(scene->GetMinYPos() + offset);
            scene->SetMaxYPos(scene->GetMaxYPos() + offset);
        }
        return body;
    }
    return nullptr;
}

bool BrVanScenery::IsOffScreen(int segment) const
{
    // Objects that no longer exist are ignored, so a segment with none left counts as off screen.
    for (Element const& element : m_Segments[segment])
        if (BrGameAsset const* object = element.object.GetAs<BrGameAsset>())
            if (object->GetPosition().GetX() + 0.5f * object->GetWidth() >= SCREEN_LEFT)
                return false;
    return true;
}

bool BrVanScenery::FindAnchorX(int segment, float& x) const
{
    if (BrGameAsset const* anchor = m_Anchors[segment].GetAs<BrGameAsset>())
    {
        x = anchor->GetPosition().GetX();
        return true;
    }
    for (Element const& element : m_Segments[segment])
        if (BrGameAsset const* object = element.object.GetAs<BrGameAsset>())
        {
            // Any surviving object gives the base back once its recorded offset is taken away.
            x = object->GetPosition().GetX() - element.offset;
            return true;
        }
    return false;
}

void BrVanScenery::Recycle()
{
    if (m_Resting || !IsOffScreen(m_Current))
        return;
    // The draw is made among the populated segments other than the new current one, so that it always ends.
    int const current = m_Next;
    int candidates[SEGMENT_COUNT];
    int count = 0;
    for (int i = 0; i < SEGMENT_COUNT; ++i)
        if (i != current && !m_Segments[i].empty())
            candidates[count++] = i;
    if (count == 0)
    {
        std::fprintf(stderr, "Van scenery: fewer than two populated segments; the scenery is not recycled\n");
        // Nothing but Clear ends the rest, so the message is printed once and not at each call.
        m_Resting = true;
        return;
    }
    int const left = m_Current;
    m_Current = current;
    // The segment that has just left is among the candidates; with only two populated it comes
    // straight back.
    m_Next = candidates[NoxRandom::Next() % count];
    // A current segment without anchor or objects stands where it would follow the one that left.
    float anchorX = 0.0f;
    if (!FindAnchorX(m_Current, anchorX) && FindAnchorX(left, anchorX))
        anchorX += SEGMENT_WIDTH;
    // The drawn segment goes one width after the current one. Heights are kept, and objects that
    // are gone are skipped.
    for (Element const& element : m_Segments[m_Next])
        if (BrGameAsset* object = element.object.GetAs<BrGameAsset>())
            object->SetPosition(
                NoxVector3D(anchorX + SEGMENT_WIDTH + element.offset, object->GetPosition().GetY(), 0.0f));
}
