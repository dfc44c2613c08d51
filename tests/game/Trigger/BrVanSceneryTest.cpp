/*
 * Checks the table that makes a few pieces of scenery pass the van endlessly. Objects are recorded
 * into segments by their x; when the current segment has left the screen, Recycle makes the next
 * one current, draws a new next one and lays it out behind the current one's anchor. The tests
 * move the objects by hand in place of the scrolling road and then call Recycle. Where chance
 * plays a part, a second random source with the same seed repeats the draws, so the number and
 * order of draws matter. The van's shake and its move within a band are tested at the end.
 */
#include "BrVanScenery.h"
#include "BrVanSceneTestSupport.h"
#include "NoxRandom.h"
#include "NoxRandomSource.h"

#include <cmath>
#include <gtest/gtest.h>

namespace
{
TEST(BrVanSceneryTest, AnObjectBelongsToTheSegmentOfItsX)
{
    struct Row
    {
        float x;
        int segment; // -1: not recorded
    };
    // The rows agree with (x + 640) / 1280 cut toward zero: 639 gives 0.999 and so 0, 640 gives 1,
    // and 12160 gives 10, past the last segment. Cutting toward zero also makes segment 0 wider to
    // the left: -1919 gives -0.999 and still counts as 0, while -1920 gives -1 and is refused.
    Row const rows[] = {{-1000.0f, 0}, {-1919.0f, 0}, {-1920.0f, -1}, {-5000.0f, -1}, {0.0f, 0},
                        {639.0f, 0},   {640.0f, 1},   {1280.0f, 1},   {12159.0f, 9},  {12160.0f, -1}};
    for (Row const& row : rows)
        EXPECT_EQ(BrVanScenery::SegmentOf(row.x), row.segment) << row.x;
}

class BrVanSceneryRecycleTest : public ::testing::Test
{
protected:
    // Only x matters for the segment; the height of 50 is the same for all objects, so a test can
    // tell whether a layout changed it.
    BrGameAsset* Add(char const* type, float x)
    {
        return AddSceneObject(game, type, NoxVector3D(x, 50.0f, 0.0f), SCENERY);
    }
    // For objects that must be accepted; a test that expects a refusal calls Add and Record
    // itself.
    BrGameAsset* Record(char const* type, float x)
    {
        BrGameAsset* object = Add(type, x);
        EXPECT_TRUE(scenery.Record(object));
        return object;
    }

    BrScriptTestGame game;
    BrVanScenery scenery;
};

// x -1000 falls into segment 0, 1280 and 1500 into segment 1, and 12160 lies one unit too far to
// be taken. With these two segments populated, 0 starts as the current one and 1 as the next.
TEST_F(BrVanSceneryRecycleTest, RecordsKeepTheirOffsetAndTheLastTunnelAnchorsItsSegment)
{
    scenery.Clear();
    Record("Lamp", -1000.0f);
    Record(BrVanScenery::ANCHOR_TYPE, 1280.0f);
    Record("Lamp", 1500.0f);
    EXPECT_FALSE(scenery.Record(Add("Lamp", 12160.0f)));
    EXPECT_EQ(scenery.CountRecords(0), 1u);
    EXPECT_EQ(scenery.CountRecords(1), 2u);
    EXPECT_EQ(scenery.GetCurrent(), 0);
    EXPECT_EQ(scenery.GetNext(), 1);
}

TEST_F(BrVanSceneryRecycleTest, ASegmentStaysOnScreenWhileAnObjectsRightEdgeHasNotPassedTheEdge)
{
    scenery.Clear();
    BrGameAsset* lamp = Record("Lamp", 0.0f);
    Record(BrVanScenery::ANCHOR_TYPE, 1280.0f);
    float const halfWidth = 0.5f * lamp->GetWidth();
    // The position is the object's middle, so its right edge lies half a width further right: here
    // exactly at -640, the screen's left edge, and one unit beyond it in the second move.
    lamp->SetPosition(NoxVector3D(-640.0f - halfWidth, 50.0f, 0.0f));
    scenery.Recycle();
    EXPECT_EQ(scenery.GetCurrent(), 0) << "a right edge exactly at the screen's edge keeps it";
    lamp->SetPosition(NoxVector3D(-641.0f - halfWidth, 50.0f, 0.0f));
    scenery.Recycle();
    EXPECT_EQ(scenery.GetCurrent(), 1);
}

// With two populated segments the draw has a single candidate, so they must swap roles at each
// turn, whatever the seed.
TEST_F(BrVanSceneryRecycleTest, TwoPopulatedSegmentsAlternateEachLaidOutAfterTheOthersAnchor)
{
    NoxRandom::Seed(11);
    scenery.Clear();
    BrGameAsset* tunnels[2] = {Record(BrVanScenery::ANCHOR_TYPE, 0.0f),
                               Record(BrVanScenery::ANCHOR_TYPE, 1280.0f)};
    BrGameAsset* lamps[2] = {Record("Lamp", 300.0f), Record("Lamp", 1280.0f + 200.0f)};
    for (int turn = 0; turn < 6; ++turn)
    {
        int const leaving = scenery.GetCurrent();
        int const coming = 1 - leaving;
        // The whole leaving segment goes far off screen, because one object still in view would
        // keep it current. The coming anchor stands at 100, so the layout has to follow where the
        // anchor is now and not where it was recorded.
        tunnels[leaving]->SetPosition(NoxVector3D(-3000.0f, 50.0f, 0.0f));
        lamps[leaving]->SetPosition(NoxVector3D(-3000.0f, 50.0f, 0.0f));
        tunnels[coming]->SetPosition(NoxVector3D(100.0f, 50.0f, 0.0f));
        scenery.Recycle();
        ASSERT_EQ(scenery.GetCurrent(), coming) << "turn " << turn;
        ASSERT_EQ(scenery.GetNext(), leaving);
        EXPECT_FLOAT_EQ(tunnels[leaving]->GetPosition().GetX(), 100.0f + 1280.0f);
        // The distance to the anchor at recording: 300 - 0 in segment 0 and 1480 - 1280 in segment
        // 1. Segment 0 leaving thus puts its lamp at 100 + 1280 + 300 = 1680, segment 1 at 1580.
        float const lampOffset = leaving == 0 ? 300.0f : 200.0f;
        EXPECT_FLOAT_EQ(lamps[leaving]->GetPosition().GetX(), 100.0f + 1280.0f + lampOffset);
        EXPECT_FLOAT_EQ(lamps[leaving]->GetPosition().GetY(), 50.0f) << "the object keeps its height";
    }
}

// The next segment is drawn from the seeded random source among the populated ones, never the new current.
TEST_F(BrVanSceneryRecycleTest, TheNextSegmentIsADrawAmongTheOtherPopulatedSegments)
{
    scenery.Clear();
    std::vector<BrGameAsset*> objects;
    for (int segment : {0, 1, 3, 7})
        objects.push_back(Record(BrVanScenery::ANCHOR_TYPE, segment * 1280.0f));
    // Both sources start from the same seed after the recording, and each turn takes one draw from
    // each. A further draw inside Recycle would put them out of step and fail the later turns.
    NoxRandom::Seed(5);
    NoxRandomSource draws(5);
    std::set<int> drawn;
    for (int turn = 0; turn < 40; ++turn)
    {
        int const coming = scenery.GetNext();
        for (BrGameAsset* object : objects)
            object->SetPosition(NoxVector3D(-5000.0f, 50.0f, 0.0f));
        // Entries 0 to 3 of the objects belong to segments 0, 1, 3 and 7, hence the mapping from
        // segment to index.
        objects[coming == 0   ? 0
                : coming == 1 ? 1
                : coming == 3 ? 2
                              : 3]
            ->SetPosition(NoxVector3D(0.0f, 50.0f, 0.0f));
        scenery.Recycle();
        ASSERT_EQ(scenery.GetCurrent(), coming);
        std::vector<int> candidates;
        for (int segment : {0, 1, 3, 7})
            if (segment != coming)
                candidates.push_back(segment);
        // The candidates stand in ascending order without the new current segment. If 1 has just
        // come in, they are 0, 3 and 7, and a draw with remainder 2 picks 7.
        EXPECT_EQ(scenery.GetNext(), candidates[draws.Next() % static_cast<int>(candidates.size())]) << turn;
        drawn.insert(scenery.GetNext());
        // Keep the current one on screen for the next turn's move.
        objects[coming == 0   ? 0
                : coming == 1 ? 1
                : coming == 3 ? 2
                              : 3]
            ->SetPosition(NoxVector3D(0.0f, 50.0f, 0.0f));
    }
    // Over the 40 turns each populated segment must have been drawn at least once.
    EXPECT_EQ(drawn.size(), 4u);
}

// Fewer than two populated segments once hung the game in an endless draw: the scenery passes once.
TEST_F(BrVanSceneryRecycleTest, FewerThanTwoPopulatedSegmentsNeverHang)
{
    struct Row
    {
        char const* what;
        std::vector<float> xs;
    };
    Row const rows[] = {
        {"no scenery", {}}, {"one segment", {0.0f, 300.0f}}, {"one later segment", {2560.0f}}};
    for (Row const& row : rows)
    {
        scenery.Clear();
        std::vector<BrGameAsset*> objects;
        for (float x : row.xs)
            objects.push_back(Record(BrVanScenery::ANCHOR_TYPE, x));
        // Twenty frames of 500 units carry even the object at 2560 to -7440, far off screen, so
        // Recycle also runs with nothing left in view.
        for (int frame = 0; frame < 20; ++frame)
        {
            for (BrGameAsset* object : objects)
                object->SetPosition(NoxVector3D(object->GetPosition().GetX() - 500.0f, 50.0f, 0.0f));
            scenery.Recycle();
        }
        // There is no value to compare: the row passes when its loop comes to an end.
        SUCCEED() << row.what;
    }
}

// The same lamp is recorded before and after the Clear; an entry left over from the first time
// would make the count 2.
TEST_F(BrVanSceneryRecycleTest, AClearedTableRecordsAfreshWithoutDuplicates)
{
    scenery.Clear();
    BrGameAsset* lamp = Record("Lamp", 0.0f);
    scenery.Clear();
    scenery.Record(lamp);
    EXPECT_EQ(scenery.CountRecords(0), 1u);
}

TEST_F(BrVanSceneryRecycleTest, TheShakeIsASineOfThreeCyclesASecondScaledByADraw)
{
    scenery.Clear();
    NoxRandom::Seed(3);
    NoxRandomSource draws(3);
    float clock = 0.0f;
    for (int frame = 0; frame < 30; ++frame)
    {
        clock += 0.125f;
        // The draw modulo 100 gives a factor from 0 to 0.99: a draw of 250 halves the sine. The
        // result therefore stays below 1 in size, and each call uses exactly one draw.
        float const expected =
            std::sin(clock * BrVanScenery::SHAKE_PULSE) * static_cast<float>(draws.Next() % 100) / 100.0f;
        float const shake = scenery.NextShake(0.125f);
        EXPECT_FLOAT_EQ(shake, expected) << frame;
        EXPECT_LT(std::fabs(shake), 1.0f);
    }
}

TEST_F(BrVanSceneryRecycleTest, OnlyAVanThatStaysInItsBandMovesAndTheWalkableBandFollowsIt)
{
    game.app.GetScene()->SetMinYPos(-300.0f);
    game.app.GetScene()->SetMaxYPos(100.0f);
    // Both vans have the same type, so only the height after the step tells them apart: 9.5 + 0.75
    // = 10.25 leaves the band that ends at 10, while 5 + 0.75 = 5.75 stays in it.
    BrGameAsset* outside = AddSceneObject(game, "Van", NoxVector3D(0.0f, 9.5f, 0.0f), 0.0f);
    BrGameAsset* inside = AddSceneObject(game, "Van", NoxVector3D(0.0f, 5.0f, 0.0f), 0.0f);
    EXPECT_EQ(BrVanScenery::MoveVan(game.app, "Van", 0.75f, -10.0f, 10.0f), inside);
    EXPECT_FLOAT_EQ(outside->GetPosition().GetY(), 9.5f);
    EXPECT_FLOAT_EQ(inside->GetPosition().GetY(), 5.75f);
    EXPECT_FLOAT_EQ(game.app.GetScene()->GetMinYPos(), -299.25f);
    EXPECT_FLOAT_EQ(game.app.GetScene()->GetMaxYPos(), 100.75f);
    // From 10 a step of 0.5 takes either van out of the band, so none is returned and the walkable
    // limits keep their values.
    inside->SetPosition(NoxVector3D(0.0f, 10.0f, 0.0f));
    outside->SetPosition(NoxVector3D(0.0f, 10.0f, 0.0f));
    EXPECT_EQ(BrVanScenery::MoveVan(game.app, "Van", 0.5f, -10.0f, 10.0f), nullptr);
    EXPECT_FLOAT_EQ(game.app.GetScene()->GetMinYPos(), -299.25f);
    EXPECT_NE(BrVanScenery::MoveVan(game.app, "Van", -20.0f + 10.0f, -10.0f, 10.0f), nullptr)
        << "the band's lower end is inside it";
}
} // namespace
