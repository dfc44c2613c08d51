#include "BrReach.h"
#include "BrCharacterStateRazadSpecialSoft.h"
#include "BrEnemyRoster.h"
#include "BrView.h"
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

// A hero pushing against the view's edge can neither see nor hit back a foe standing past it: such a foe's
// blow does not reach him, on either edge, while the same blow from within the view does, and the hero's
// own blow still reaches the foe.
TEST(BrReach, AHeroIsOutOfReachOfAFoePastTheViewsEdge)
{
    struct Case
    {
        char const* name;
        float side;        // +1 the right edge, -1 the left
        bool foePastEdge;  // else he stands on the inner side of the hero
        bool heroStrikes;  // else the foe strikes
        bool anyone;       // the reach counts whoever stands there, as an enemy's look along his line does
        bool expected;
    } const cases[] = {
        {"the foe past the right edge strikes", 1.0f, true, false, false, false},
        {"the foe past the left edge strikes", -1.0f, true, false, false, false},
        {"the foe past the edge looks along his line", 1.0f, true, false, true, false},
        {"the foe within the view strikes", 1.0f, false, false, false, true},
        {"the foe within the view looks along his line", -1.0f, false, false, true, true},
        {"the hero strikes the foe past the edge", 1.0f, true, true, false, true},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrHeroMoveScene scene;
        BrCharacter* foe = scene.Target(0.0f);
        float const bound = BrView::BoundX(foe);
        BrCharacter* hero = scene.Hero("Razad", c.side * (bound - 40.0f));
        foe->SetPosition(NoxVector3D(c.side * (c.foePastEdge ? bound + 40.0f : bound - 120.0f),
                                     BrHeroMoveScene::GROUND_Y, 0.0f));
        scene.Step(0.0f);
        BrCharacter* striker = c.heroStrikes ? hero : foe;
        BrCharacter* struck = c.heroStrikes ? foe : hero;
        float const towards = struck->GetPosition().GetX() > striker->GetPosition().GetX() ? 1.0f : -1.0f;
        striker->SetLastHitDirection(NoxVector3D(towards, 0.0f, 0.0f));
        BrReach reach(150.0f);
        reach.warning = c.anyone;
        EXPECT_EQ(reach.Reaches(striker, struck), c.expected);
    }
}

// A hero whose controls a script holds (a street's opening, a conversation) can neither move nor answer: no
// foe's blow reaches him, nor does a foe's look along his line find him. His own blow still reaches the foe,
// and a hero whose own move (a special) has his controls for a moment is reached as one in play.
TEST(BrReach, AHeroAScriptHoldsIsOutOfEveryFoesReach)
{
    struct Case
    {
        char const* name;
        bool held;        // his controls off, standing
        bool ownMove;     // his controls off, taken by his special
        bool heroStrikes; // else the foe strikes
        bool anyone;      // the reach counts whoever stands there, as an enemy's look along his line does
        bool expected;
    } const cases[] = {
        {"the foe strikes a hero in play", false, false, false, false, true},
        {"the foe strikes a held hero", true, false, false, false, false},
        {"the foe looks along his line at a held hero", true, false, false, true, false},
        {"the held hero strikes the foe", true, false, true, false, true},
        {"the foe strikes a hero in his special", false, true, false, false, true},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrHeroMoveScene scene;
        scene.app.AddAnimation("Razad_SpecSoft", 6, 0.1f, false);
        scene.app.AddAnimation("Razad_SpecSoftEnd", 4, 0.1f, false);
        BrCharacter* foe = scene.Target(0.0f);
        BrTestHero* hero = scene.Hero("Razad", 80.0f);
        if (c.ownMove)
            scene.Enter(hero, new BrCharacterStateRazadSpecialSoft(hero));
        if (c.held)
            hero->SetEnableControls(false);
        scene.Step(0.0f);
        ASSERT_EQ(hero->GetEnableControls(), !c.held && !c.ownMove);
        BrCharacter* striker = c.heroStrikes ? static_cast<BrCharacter*>(hero) : foe;
        BrCharacter* struck = c.heroStrikes ? foe : static_cast<BrCharacter*>(hero);
        float const towards = struck->GetPosition().GetX() > striker->GetPosition().GetX() ? 1.0f : -1.0f;
        striker->SetLastHitDirection(NoxVector3D(towards, 0.0f, 0.0f));
        BrReach reach(150.0f);
        reach.warning = c.anyone;
        EXPECT_EQ(reach.Reaches(striker, struck), c.expected);
    }
}
} // namespace
