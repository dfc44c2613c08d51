#include "BrGoWatch.h"

#include "../Enemy/BrEnemyTestSupport.h"
#include "BrHud.h"
#include "BrHudGo.h"
#include "BrScrollBlocker.h"
#include "BrScrollBlockerDesc.h"

#include <gtest/gtest.h>

using BrEnemyTest::Enemy;

namespace
{
NoxVector3D const kHeroesGoRight(-1.0f, 0.0f, 0.0f); // the world's scrolling when the heroes go right

BrScrollBlocker* AddBlocker(BrTestApplication& app, char const* type, float x)
{
    BrScrollBlockerDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = type;
    desc.m_Position = NoxVector3D(x, 0.0f, 0.0f);
    auto* blocker = app.Create<BrScrollBlocker>(desc);
    app.AddWorldChild(blocker);
    return blocker;
}

// Level 1's first street: its end far on the right, its start just left of the view; both wait for nobody.
void Street(BrTestApplication& app)
{
    AddBlocker(app, "RightScrollBlocker", 7400.0f);
    AddBlocker(app, "LeftScrollBlocker", -700.0f);
}

Enemy* AddEnemy(BrFakeWorld& world, float x, int hitPoints = 20)
{
    Enemy* enemy = BrEnemyTest::MakeEnemy(world, NoxVector3D(x, -200.0f, 0.0f), hitPoints);
    enemy->SetIsAIActive(false);
    return enemy;
}

// The heroes stand still unless a case walks them on.
class BrGoWatchStreet : public ::testing::Test
{
protected:
    BrGoWatchStreet()
    {
        app.GetHud()->Init(); // the Go arrows
    }

    BrHudGo* Right() const { return app.GetHud()->GetRightGo(); }
    BrHudGo* Left() const { return app.GetHud()->GetLeftGo(); }

    BrFakeWorld world;
    BrTestApplication& app = world.app;
};
} // namespace

// Level 1's first street: its blockers wait for nobody, and after the first wave the arrow never showed.
TEST_F(BrGoWatchStreet, AnEmptyStreetWithTheWayOpenShowsTheArrowAfterAMoment)
{
    Street(app);
    app.RunFor(BrGoWatch::QUIET_TIME - 0.5f);
    EXPECT_FALSE(Right()->GetShown()) << "not at once: the heroes may be moving on already";
    app.RunFor(1.0f);
    EXPECT_TRUE(Right()->GetShown());
    EXPECT_FALSE(Left()->GetShown()) << "the way on is the street's end, on the right";
}

TEST_F(BrGoWatchStreet, WhoIsLeftToFightHoldsTheArrowBack)
{
    struct Case
    {
        char const* name;
        float x;
        int hitPoints;
        bool arrow;
    };
    Case const cases[] = {
        {"an enemy in the view", 300.0f, 20, false},
        {"one thrown just past the edge", -700.0f, 20, false},
        {"one down in the view", 300.0f, 0, true},
        {"the next wave placed far ahead", 2000.0f, 20, true},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local;
        local.app.GetHud()->Init();
        Street(local.app);
        AddEnemy(local, c.x, c.hitPoints);
        local.app.RunFor(BrGoWatch::QUIET_TIME + 0.5f);
        EXPECT_EQ(local.app.GetHud()->GetRightGo()->GetShown(), c.arrow);
    }
}

TEST_F(BrGoWatchStreet, TheArrowItShowedHidesWhenAnEnemyComesIntoTheFight)
{
    Street(app);
    app.RunFor(BrGoWatch::QUIET_TIME + 0.5f);
    ASSERT_TRUE(Right()->GetShown());
    AddEnemy(world, 500.0f);
    app.RunFor(0.1f);
    EXPECT_FALSE(Right()->GetShown());
}

TEST_F(BrGoWatchStreet, HeroesMovingOnGetNoArrowAndStoppingBringsIt)
{
    Street(app);
    for (int frame = 0; frame < 40; ++frame)
    {
        app.SetScrollingDirection(kHeroesGoRight);
        app.SetIsScrolling(true);
        app.Update(0.1f);
    }
    EXPECT_FALSE(Right()->GetShown());
    app.SetIsScrolling(false);
    app.RunFor(BrGoWatch::QUIET_TIME + 0.5f);
    EXPECT_TRUE(Right()->GetShown());
}

TEST_F(BrGoWatchStreet, NoArrowWhileTheWayOnIsShut)
{
    struct Case
    {
        char const* name;
        void (*shut)(BrTestApplication&, BrScrollBlocker* gate);
    };
    Case const cases[] = {
        {"a blocker with its enemy up stands in the view", [](BrTestApplication&, BrScrollBlocker*) {}},
        {"the scrolling is locked (a held hero, a script)",
         [](BrTestApplication& a, BrScrollBlocker* gate) {
             gate->SetPosition(NoxVector3D(3000.0f, 0.0f, 0.0f));
             a.LockScrolling(true);
         }},
        {"every hero's controls are off (a script plays a scene)",
         [](BrTestApplication& a, BrScrollBlocker* gate) {
             gate->SetPosition(NoxVector3D(3000.0f, 0.0f, 0.0f));
             for (unsigned int i = 0; i < a.CountPlayers(); ++i)
                 a.PlayerAt(i)->SetEnableControls(false);
         }},
        {"the world scrolls by itself",
         [](BrTestApplication& a, BrScrollBlocker* gate) {
             gate->SetPosition(NoxVector3D(3000.0f, 0.0f, 0.0f));
             a.SetAutoScroll(true);
         }},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local;
        local.app.GetHud()->Init();
        Street(local.app);
        local.AddPlayer("Razad", NoxVector3D(0.0f, -200.0f, 0.0f))->SetEnableControls(true);
        BrScrollBlocker* gate = AddBlocker(local.app, "RightScrollBlocker", 600.0f);
        // Its enemy is out of sight: the fight is not over, the way on is shut.
        gate->AddEnemy(AddEnemy(local, -3000.0f)->GetID());
        c.shut(local.app, gate);
        local.app.RunFor(BrGoWatch::QUIET_TIME + 0.5f);
        EXPECT_FALSE(local.app.GetHud()->GetRightGo()->GetShown());
        EXPECT_FALSE(local.app.GetHud()->GetLeftGo()->GetShown());
    }
}

// A scene that runs left (its end placed farthest on the left) points its arrow left.
TEST_F(BrGoWatchStreet, AStreetThatRunsLeftShowsTheLeftArrow)
{
    AddBlocker(app, "RightScrollBlocker", 700.0f);
    AddBlocker(app, "LeftScrollBlocker", -3300.0f);
    EXPECT_EQ(BrGoWatch::WayOn(app), -1);
    app.RunFor(BrGoWatch::QUIET_TIME + 0.5f);
    EXPECT_TRUE(Left()->GetShown());
    EXPECT_FALSE(Right()->GetShown());
}

// A room of one screen (an arena, a scene that moves on by its script) has no way on to point at.
TEST_F(BrGoWatchStreet, AOneScreenRoomNeverShowsTheArrow)
{
    AddBlocker(app, "LeftScrollBlocker", -660.0f);
    AddBlocker(app, "RightScrollBlocker", 660.0f);
    app.RunFor(BrGoWatch::QUIET_TIME * 3.0f);
    EXPECT_FALSE(Right()->GetShown());
    EXPECT_FALSE(Left()->GetShown());
}

// A blocker whose own enemies are down while others of its section still fight in view: its arrow waits
// for them, hides when one comes back into the fight, and goes for good once the view has moved on.
TEST_F(BrGoWatchStreet, ABlockersReleaseShowsItsArrowOnlyOnceNobodyIsLeftToFight)
{
    Street(app);
    BrScrollBlocker* gate = AddBlocker(app, "RightScrollBlocker", 600.0f);
    Enemy* linked = AddEnemy(world, 200.0f);
    Enemy* straggler = AddEnemy(world, -300.0f);
    gate->AddEnemy(linked->GetID());
    app.RunFor(0.5f);
    linked->SetCurrentHitPoints(0);
    app.RunFor(0.1f);
    ASSERT_TRUE(gate->GetAllEnemiesDown());
    EXPECT_TRUE(Right()->IsReleaseArrow());
    for (int frame = 0; frame < 30; ++frame)
    {
        app.Update(0.1f);
        ASSERT_FALSE(Right()->GetShown()) << "frame " << frame << ": an enemy still fights in the view";
    }
    EXPECT_EQ(Right()->GetJingleCount(), 0u);

    straggler->SetCurrentHitPoints(0);
    app.Update(0.1f);
    EXPECT_TRUE(Right()->GetShown()) << "at once, as a release shows it";

    Enemy* late = AddEnemy(world, 400.0f);
    app.Update(0.1f);
    EXPECT_FALSE(Right()->GetShown());
    late->SetCurrentHitPoints(0);
    app.Update(0.1f);
    EXPECT_TRUE(Right()->GetShown());

    // Moved on past the arrow's distance: a later fight and its end bring no release arrow back.
    app.SetScrollOffset(NoxVector3D(-BrHudGo::HIDE_DISTANCE - 50.0f, 0.0f, 0.0f));
    app.Update(0.1f);
    EXPECT_FALSE(Right()->GetShown());
    EXPECT_FALSE(Right()->IsReleaseArrow());
}

// Street 2 of level 1: the enemy the heroes brought in on their way, still out of sight, waits to come in
// and the fight is not over; one frozen where it stands (a script holds it) or left far ahead by no
// section is met by moving on.
TEST_F(BrGoWatchStreet, AnEnemyOfTheSectionStillComingInHoldsTheArrowBack)
{
    struct Case
    {
        char const* name;
        bool listed;  // by the blocker ahead, which still waits for it
        bool hunting; // its AI on
        bool arrow;
    };
    Case const cases[] = {
        {"brought in, coming from past the view", true, true, false},
        {"listed but frozen", true, false, true},
        {"hunting but of no section", false, true, true},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld local;
        local.app.GetHud()->Init();
        Street(local.app);
        BrScrollBlocker* ahead = AddBlocker(local.app, "RightScrollBlocker", 1500.0f);
        Enemy* coming = AddEnemy(local, 1100.0f);
        coming->SetIsAIActive(c.hunting);
        if (c.listed)
            ahead->AddEnemy(coming->GetID());
        local.app.RunFor(BrGoWatch::QUIET_TIME + 0.5f);
        EXPECT_EQ(local.app.GetHud()->GetRightGo()->GetShown(), c.arrow);
    }
}
