#include "BrReach.h"
#include "../Player/Moves/BrHeroMoveTestScene.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace
{
constexpr float INF = std::numeric_limits<float>::infinity();

// A target placed from a striker facing right, and the reach options under test.
struct ReachCase
{
    char const* name;
    float dx;      // target x - striker x
    float dy;      // target y - striker y: beyond 15 the ground polygons are dy - 15 apart in depth
    float bandGap; // world units
    bool strict;   // range itself out of reach
    BrReach::Side side;
    bool centroids; // between ground-polygon centres
    float range;    // world units
    bool expected;
    bool strictBand = false; // the tolerance itself is off the band
};

const ReachCase CASES[] = {
    {"same band, in front, within range", 60.0f, 0.0f, 0.0f, false, BrReach::Side::Front, false, 100.0f,
     true},
    {"polygons edge to edge still share the band", 60.0f, 15.0f, 0.0f, false, BrReach::Side::Front, false,
     100.0f, true},
    {"a depth gap of 3 leaves the band", 60.0f, 18.0f, 0.0f, false, BrReach::Side::Front, false, 100.0f,
     false},
    {"a depth gap of 3 is within a tolerance of 5", 60.0f, 18.0f, 5.0f, false, BrReach::Side::Front, false,
     100.0f, true},
    {"a depth gap of 5 is within a tolerance of 5", 20.0f, 20.0f, 5.0f, false, BrReach::Side::Front, false,
     100.0f, true},
    {"a depth gap of 10 is beyond a tolerance of 5", 20.0f, 25.0f, 5.0f, false, BrReach::Side::Front, false,
     100.0f, false},
    {"a depth gap of 5 is beyond a strict tolerance of 5", 20.0f, 20.0f, 5.0f, false, BrReach::Side::Front,
     false, 100.0f, false, true},
    {"a depth gap of 3 is within a strict tolerance of 5", 60.0f, 18.0f, 5.0f, false, BrReach::Side::Front,
     false, 100.0f, true, true},
    {"an infinite tolerance drops the band test", 20.0f, 300.0f, INF, false, BrReach::Side::Front, false,
     400.0f, true},
    {"an infinite tolerance still needs the range", 20.0f, 300.0f, INF, false, BrReach::Side::Front, false,
     100.0f, false},
    {"behind a striker facing right", -60.0f, 0.0f, 0.0f, false, BrReach::Side::Front, false, 100.0f, false},
    {"behind counts for any side", -60.0f, 0.0f, 0.0f, false, BrReach::Side::Any, false, 100.0f, true},
    {"the range itself is in reach", 100.0f, 0.0f, 0.0f, false, BrReach::Side::Front, false, 100.0f, true},
    {"the range itself is out of a strict reach", 100.0f, 0.0f, 0.0f, true, BrReach::Side::Front, false,
     100.0f, false},
    {"centres at the range are in reach", 100.0f, 0.0f, 0.0f, false, BrReach::Side::Front, true, 100.0f,
     true},
    {"centres beyond the range are out of reach", 101.0f, 0.0f, 0.0f, false, BrReach::Side::Front, true,
     100.0f, false},
};

class BrReachOptions : public testing::TestWithParam<ReachCase>
{
};

TEST_P(BrReachOptions, DecidesWhetherTheBlowMeetsTheTarget)
{
    ReachCase const& c = GetParam();
    BrHeroMoveScene scene;
    BrCharacter* striker = scene.Target(0.0f);
    BrCharacter* target = scene.Target(c.dx, BrHeroMoveScene::GROUND_Y + c.dy);
    striker->SetLastHitDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
    scene.Step(0.0f);

    BrReach reach(c.range);
    reach.bandGap = c.bandGap;
    reach.strictBand = c.strictBand;
    reach.strict = c.strict;
    reach.side = c.side;
    reach.betweenCentroids = c.centroids;
    EXPECT_EQ(reach.Reaches(striker, target), c.expected) << c.name;

    std::vector<NoxGameAsset*> met;
    reach.Collect(striker, met);
    EXPECT_EQ(std::count(met.begin(), met.end(), target) == 1, c.expected) << c.name << " (collected)";
}

INSTANTIATE_TEST_SUITE_P(Table, BrReachOptions, testing::ValuesIn(CASES));

TEST(BrReach, StruckIdentifiersArePassedOver)
{
    BrHeroMoveScene scene;
    BrCharacter* striker = scene.Target(0.0f);
    BrCharacter* spared = scene.Target(50.0f);
    BrCharacter* struck = scene.Target(70.0f);
    striker->SetLastHitDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
    scene.Step(0.0f);
    const std::vector<int> passed = {spared->GetID()};
    BrReach reach(100.0f);
    reach.struck = &passed;
    std::vector<NoxGameAsset*> met;
    reach.Collect(striker, met);
    EXPECT_EQ(met, std::vector<NoxGameAsset*>{struck});
}
} // namespace
