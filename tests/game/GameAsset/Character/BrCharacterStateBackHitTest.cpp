/*
 * Plays the back hit in a small test application and checks whom it strikes, whom it warns, what
 * it plays and which state follows. BackHitScene sets up a Brawler facing +x in a do-nothing
 * state; a test adds targets and calls Run, which steps the application until the blow asks for
 * its successor. The recording characters and props then show the messages, sounds and warnings
 * that arrived. When Run returns the successor is still pending, so effects that come with leaving
 * the state are checked after Leave.
 */
#include "BrCharacterStateBackHit.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrCharacterTestApplication.h"
#include "BrEnemy.h"
#include "BrObstacle.h"
#include "BrObstacleDesc.h"
#include "NoxSpriteAnimationPlayer.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace
{
// An enemy that notes who warned it of a blow.
class BrWatchfulEnemy : public BrRecordingCharacter<BrEnemy>
{
public:
    // The base method is not called: the warning is noted in place of the enemy's own reaction.
    // There is one entry for each call, so the size of the list also shows a blow that warns
    // twice.
    void WarnOfBlow(BrCharacter const* attacker) override { warnedBy.push_back(attacker); }
    std::vector<BrCharacter const*> warnedBy;
};

// A prop that notes the messages it handles.
class BrMessageNotingProp : public BrObstacle
{
public:
    void HandleMessage(NoxMessage* message) override
    {
        // The name is copied before the base class handles the message, so the record does not
        // depend on what that handling does.
        messages.push_back(message->GetMessage().ToUTF8());
        BrObstacle::HandleMessage(message);
    }
    std::vector<std::string> messages;
};

// Brawler's back hit lands on frame 2; its animation has 4 frames of the given length and does not loop.
struct BackHitScene
{
    // HoldStill only requests the do-nothing state; the step after it lets the hero enter it, so a
    // test starts with a hero at rest and no change of state waiting.
    explicit BackHitScene(float secondsPerFrame = 0.1f, char const* data = BrCharacterTestData()) : app(data)
    {
        hero = app.MakeHero("Brawler", NoxVector3D(0.0f, GROUND_Y, 0.0f));
        HoldStill(hero);
        app.Step();
        // At the default 0.1 s a frame the animation lasts 0.4 s, well within the 20 steps of 0.1
        // s that Run allows.
        app.AddAnimation("Brawler_CoupArriere", 4, secondsPerFrame, false);
        // A test that needs another heading sets it again before Run, because the blow takes its
        // side from the heading it starts with.
        hero->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
    }

    // Inside the scene's band, where the characters' update leaves them.
    static constexpr float GROUND_Y = -200.0f;

    // The enemy comes back with its do-nothing state still pending, as no step is taken here. Its
    // 20 hit points matter, since a target with none is passed over; tests that want other values
    // set them afterwards.
    template <class T = BrTestCharacter> T* Enemy(float x, float y = GROUND_Y)
    {
        T* enemy = app.MakeCharacter<T>("Upright", NoxVector3D(x, y, 0.0f));
        HoldStill(enemy);
        enemy->SetCurrentHitPoints(20);
        return enemy;
    }

    // Runs the back hit until it asks for its follow-up state.
    BrCharacterStateBackHit* Run(BrCharacter* striker)
    {
        // A striker fresh from Enemy still has the do-nothing state waiting. One step lets it in,
        // so that the only change pending after this is the back hit.
        if (striker->GetStateMachine()->GetPendingState() != nullptr)
            app.Step();
        auto* state = new BrCharacterStateBackHit(striker);
        striker->GetStateMachine()->ChangeState(state);
        // Two waits in a row: this one lasts until the back hit has been taken in, the next until
        // the back hit requests a successor. Without the first, the second would stop at once,
        // because the back hit itself is still the pending state. Both give up after 20 steps, or
        // 2 s, so a blow that never ends fails the checks instead of hanging the test.
        for (int i = 0; i < 20 && striker->GetStateMachine()->GetPendingState() != nullptr; ++i)
            app.Step(0.1f);
        for (int i = 0; i < 20 && striker->GetStateMachine()->GetPendingState() == nullptr; ++i)
            app.Step(0.1f);
        return state;
    }

    // Leaves the back hit for the do-nothing state, so that its Exit runs.
    void Leave(BrCharacter* striker)
    {
        // The request is made while the walk or idle state is still pending; the single step then
        // carries out the change of state.
        HoldStill(striker);
        app.Step(0.1f);
    }

    // Works for whatever has a messages list, characters and props alike. Names must match in
    // full.
    template <class T> long Count(T* character, char const* name) const
    {
        return std::count(character->messages.begin(), character->messages.end(), name);
    }

    BrCharacterTestApplication app;
    BrTestHero* hero = nullptr;
};
} // namespace

TEST(BrCharacterBackHit, StrikesTheSideFacedAtTheStartAndTurnsToIt)
{
    BackHitScene scene;
    BrTestCharacter* front = scene.Enemy(50.0f);
    BrTestCharacter* behind = scene.Enemy(-50.0f);
    BrCharacterStateBackHit* state = scene.Run(scene.hero);
    // The two flags differ: GetHitTested tells that the hit frame was reached and targets were
    // looked for, GetHasHit that at least one was struck.
    EXPECT_TRUE(state->GetHasHit());
    EXPECT_TRUE(state->GetHitTested());
    // The follow-up depends on the heading: walking with one, as here, idle when it is zero.
    EXPECT_NE(dynamic_cast<BrCharacterStateWalk*>(scene.hero->GetStateMachine()->GetPendingState()), nullptr);
    // The recorded hit direction has the opposite sign to the side struck: the enemy at +50 is hit
    // and the direction reads -1.
    EXPECT_EQ(scene.hero->GetLastHitDirection().GetX(), -1.0f);
    EXPECT_EQ(scene.Count(front, "HitBack"), 1);
    EXPECT_EQ(scene.Count(behind, "HitBack"), 0);
    EXPECT_EQ(std::count(scene.hero->sounds.begin(), scene.hero->sounds.end(), "play Gen_CoupAVide.wav"), 0);
    EXPECT_EQ(std::count(scene.hero->sounds.begin(), scene.hero->sounds.end(), "play Brawler_AirAttack.wav"),
              1);
    // The heading is read only after Leave, once the state's Exit has run.
    scene.Leave(scene.hero);
    EXPECT_EQ(scene.hero->GetDirection().GetX(), -1.0f);
}

// Each row spoils one condition of an otherwise good target at 50, on the hero's depth, standing,
// with 20 hit points and not invincible. The blow is still tried, so the miss sound is expected
// exactly once.
TEST(BrCharacterBackHit, PassesOverTargetsOutOfReach)
{
    struct Case
    {
        char const* what;
        float x, y;
        float groundOffset;
        int hitPoints;
        bool invincible;
    };
    Case const cases[] = {
        {"behind", -50.0f, 0.0f, 0.0f, 20, false},        {"in the air", 50.0f, 0.0f, 10.0f, 20, false},
        {"invincible", 50.0f, 0.0f, 0.0f, 20, true},      {"knocked out", 50.0f, 0.0f, 0.0f, 0, false},
        {"other depth", 50.0f, -100.0f, 0.0f, 20, false}, {"too far", 160.0f, 0.0f, 0.0f, 20, false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        BackHitScene scene;
        // In this table y 0 stands for the scene's own ground line. The "other depth" row gives
        // -100, which is 100 away from the hero's -200.
        BrTestCharacter* enemy = scene.Enemy(c.x, c.y == 0.0f ? BackHitScene::GROUND_Y : c.y);
        enemy->SetIsScriptPuppet(true); // no knock-down of its own at 0 hit points
        enemy->SetCurrentHitPoints(c.hitPoints);
        enemy->SetGroundOffset(c.groundOffset);
        if (c.invincible)
            enemy->SetInvincible(100.0f, false);
        BrCharacterStateBackHit* state = scene.Run(scene.hero);
        EXPECT_FALSE(state->GetHasHit());
        EXPECT_EQ(scene.Count(enemy, "HitBack"), 0);
        EXPECT_EQ(std::count(scene.hero->sounds.begin(), scene.hero->sounds.end(), "play Gen_CoupAVide.wav"),
                  1);
    }
}

TEST(BrCharacterBackHit, EveryTargetInReachIsStruckAndHeroesOnlyWithFriendlyFire)
{
    for (bool friendlyFire : {false, true})
    {
        BackHitScene scene;
        scene.app.SetFriendlyFire(friendlyFire);
        // Both enemies lie within the range of 150 and the partner stands between them, so the
        // blow must neither stop at the first target nor at a hero it may not hurt.
        BrTestCharacter* first = scene.Enemy(40.0f);
        BrTestCharacter* second = scene.Enemy(120.0f);
        BrTestHero* partner = scene.app.MakeHero("Upright", NoxVector3D(60.0f, BackHitScene::GROUND_Y, 0.0f));
        HoldStill(partner);
        // A struck hero shows his pain.
        scene.app.AddAnimation("Upright_Blessure", 2, 0.1f, true);
        // A target with no hit points is passed over, so he gets 20 and the friendly-fire switch
        // alone decides whether he is struck.
        partner->SetCurrentHitPoints(20);
        scene.Run(scene.hero);
        EXPECT_EQ(scene.Count(first, "HitBack"), 1) << friendlyFire;
        EXPECT_EQ(scene.Count(second, "HitBack"), 1) << friendlyFire;
        EXPECT_EQ(scene.Count(partner, "HitBack"), friendlyFire ? 1 : 0);
    }
}

TEST(BrCharacterBackHit, LongFramesStillStrikeOnTheHitFrame)
{
    // Three animation frames pass in each 0.1 s step; the hit frame is never the frame a step ends on.
    BackHitScene scene(0.03f);
    BrTestCharacter* enemy = scene.Enemy(50.0f);
    // Counting frames from 0, frame 2 lasts from 0.06 to 0.09 s. A 0.1 s step from the start ends
    // in frame 3, and the next one passes the animation's end at 0.12 s.
    BrCharacterStateBackHit* state = scene.Run(scene.hero);
    EXPECT_TRUE(state->GetHasHit());
    EXPECT_EQ(scene.Count(enemy, "HitBack"), 1);
}

TEST(BrCharacterBackHit, HitFrameBeyondTheAnimationMakesNoAttempt)
{
    std::string data = BrCharacterTestData();
    // 30 is the length of the text being replaced. If the data no longer holds exactly this text,
    // find returns npos and replace throws, so the test cannot go on with the old frame.
    data.replace(data.find("<HitBackFrame>2</HitBackFrame>"), 30, "<HitBackFrame>9</HitBackFrame>");
    BackHitScene scene(0.1f, data.c_str());
    BrTestCharacter* enemy = scene.Enemy(50.0f);
    BrCharacterStateBackHit* state = scene.Run(scene.hero);
    // Frame 9 never comes in an animation of 4 frames. This differs from a miss: no targets are
    // looked for, and so no miss sound is played.
    EXPECT_FALSE(state->GetHitTested());
    EXPECT_EQ(scene.Count(enemy, "HitBack"), 0);
    EXPECT_EQ(std::count(scene.hero->sounds.begin(), scene.hero->sounds.end(), "play Gen_CoupAVide.wav"), 0);
}

TEST(BrCharacterBackHit, FacingNeitherWayStrikesTheMinusSideAndEndsIdle)
{
    BackHitScene scene;
    scene.hero->SetDirection(NoxVector3D(0.0f, 0.0f, 0.0f));
    BrTestCharacter* behind = scene.Enemy(-50.0f);
    scene.Run(scene.hero);
    // With no heading the minus side is struck, and again the recorded direction is the opposite
    // one, here +1, with the sprite mirrored.
    EXPECT_EQ(scene.hero->GetLastHitDirection().GetX(), 1.0f);
    EXPECT_TRUE(scene.hero->GetSpriteAnimationPlayer()->GetMirrorX());
    EXPECT_EQ(scene.Count(behind, "HitBack"), 1);
    EXPECT_NE(dynamic_cast<BrCharacterStateIdle*>(scene.hero->GetStateMachine()->GetPendingState()), nullptr);
}

TEST(BrCharacterBackHit, OnlyAHeroWarnsEnemiesAndStopsTheScrolling)
{
    BackHitScene scene;
    auto* watcher = scene.Enemy<BrWatchfulEnemy>(30.0f);
    // Scrolling is switched on first, so that finding it off afterwards shows the blow stopped it.
    scene.app.SetIsScrolling(true);
    scene.Run(scene.hero);
    ASSERT_EQ(watcher->warnedBy.size(), 1u);
    EXPECT_EQ(watcher->warnedBy[0], scene.hero);
    EXPECT_FALSE(scene.app.GetIsScrolling());

    // An enemy's back hit: no cue, no warnings, the scrolling left alone, but it still strikes.
    BackHitScene other;
    BrTestCharacter* striker = other.Enemy(0.0f);
    striker->SetDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
    auto* target = other.Enemy<BrWatchfulEnemy>(50.0f);
    other.app.SetIsScrolling(true);
    // The scene's constructor registers only the Brawler's animation; this striker is of type
    // Upright and needs one under its own name.
    other.app.AddAnimation("Upright_CoupArriere", 4, 0.1f, false);
    other.Run(striker);
    EXPECT_TRUE(target->warnedBy.empty());
    EXPECT_TRUE(other.app.GetIsScrolling());
    EXPECT_TRUE(striker->sounds.empty());
    EXPECT_EQ(other.Count(target, "HitBack"), 1);
}

// Warned as the blow begins: every enemy within the back hit's range (150, between the positions, the
// range itself in reach) whose ground polygon overlaps the hero's in depth, on either side, whatever its
// hit points, height or invincibility. The ground polygons are 15 units deep here.
TEST(BrCharacterBackHit, WarnsEveryEnemyWithinItsRangeOnItsBand)
{
    struct Case
    {
        char const* what;
        float x, dy;
        float groundOffset;
        int hitPoints;
        bool invincible;
        bool warned;
    };
    // The range is measured with the depth included: 149 across and 10 deep gives about 149.3,
    // within 150, while 149.7 and 10 gives about 150.03, just outside. In depth alone, polygons 15
    // deep still touch at an offset of 15 and part at 15.5.
    Case const cases[] = {
        {"in front", 50.0f, 0.0f, 0.0f, 20, false, true},
        {"behind", -50.0f, 0.0f, 0.0f, 20, false, true},
        {"at the range", 150.0f, 0.0f, 0.0f, 20, false, true},
        {"behind at the range", -150.0f, 0.0f, 0.0f, 20, false, true},
        {"just beyond", 150.5f, 0.0f, 0.0f, 20, false, false},
        {"polygons touching in depth", 20.0f, 15.0f, 0.0f, 20, false, true},
        {"polygons apart in depth", 20.0f, 15.5f, 0.0f, 20, false, false},
        {"overlapping in depth, within 150 with the depth", 149.0f, -10.0f, 0.0f, 20, false, true},
        {"overlapping in depth, beyond 150 with the depth", 149.7f, -10.0f, 0.0f, 20, false, false},
        {"in the air", 50.0f, 0.0f, 10.0f, 20, false, true},
        {"knocked out", -50.0f, 0.0f, 0.0f, 0, false, true},
        {"invincible", 50.0f, 0.0f, 0.0f, 20, true, true},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        BackHitScene scene;
        auto* enemy = scene.Enemy<BrWatchfulEnemy>(c.x, BackHitScene::GROUND_Y + c.dy);
        enemy->SetIsScriptPuppet(true); // no knock-down of its own at 0 hit points
        enemy->SetCurrentHitPoints(c.hitPoints);
        enemy->SetGroundOffset(c.groundOffset);
        if (c.invincible)
            enemy->SetInvincible(100.0f, false);
        scene.Run(scene.hero);
        // Makes sure the updates left the enemy at the depth the row asks for; if they had moved
        // it, the row would test another offset.
        ASSERT_EQ(enemy->GetPosition().GetY(), BackHitScene::GROUND_Y + c.dy);
        EXPECT_EQ(enemy->warnedBy.size(), c.warned ? 1u : 0u);
    }
}

TEST(BrCharacterBackHit, ReachesBreakablePropsByTheirNearEdge)
{
    // The three types share one outline and differ in what makes a prop breakable: the Crate has
    // hit points and a second animation, the Wreck has no hit points, the Statue has only one
    // animation.
    char const* const catalogue =
        "<Obstacles>"
        "<Obstacle><Name>Crate</Name><HitPoints>12</HitPoints>"
        "<CollisionZone><XPos>-30</XPos><YPos>-10</YPos><XPos>30</XPos><YPos>-10</YPos>"
        "<XPos>30</XPos><YPos>10</YPos><XPos>-30</XPos><YPos>10</YPos></CollisionZone>"
        "<Animations><Animation>Crate_Intact</Animation><Animation>Crate_Broken</Animation></Animations>"
        "</Obstacle>"
        "<Obstacle><Name>Wreck</Name><HitPoints>0</HitPoints>"
        "<CollisionZone><XPos>-30</XPos><YPos>-10</YPos><XPos>30</XPos><YPos>-10</YPos>"
        "<XPos>30</XPos><YPos>10</YPos><XPos>-30</XPos><YPos>10</YPos></CollisionZone>"
        "<Animations><Animation>Crate_Intact</Animation><Animation>Crate_Broken</Animation></Animations>"
        "</Obstacle>"
        "<Obstacle><Name>Statue</Name><HitPoints>12</HitPoints>"
        "<CollisionZone><XPos>-30</XPos><YPos>-10</YPos><XPos>30</XPos><YPos>-10</YPos>"
        "<XPos>30</XPos><YPos>10</YPos><XPos>-30</XPos><YPos>10</YPos></CollisionZone>"
        "<Animations><Animation>Crate_Intact</Animation></Animations>"
        "</Obstacle>"
        "</Obstacles>";
    struct Case
    {
        char const* type;
        float x;
        bool reached;
    };
    // 60 units wide: the near edge of a prop 170 away is 140 away, within the range of 150.
    Case const cases[] = {{"Crate", 170.0f, true},
                          {"Crate", 190.0f, false},
                          {"Wreck", 170.0f, false},
                          {"Statue", 170.0f, false},
                          {"Crate", -170.0f, false}};
    for (Case const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.type << " at " << c.x);
        BackHitScene scene;
        // The catalogue has to be in the scene's data folder before the prop is created from it by
        // type name.
        testfiles::WriteText(scene.app.data.File("Obstacles.xml"), catalogue);
        for (char const* name : {"Crate_Intact", "Crate_Broken", "Fx_Crate_Debrit_01", "Fx_Crate_Debrit_02",
                                 "Fx_Crate_Debrit_03"})
            scene.app.AddAnimation(name, 1, 0.1f, true);
        BrObstacleDesc desc;
        desc.m_Type = c.type;
        desc.m_Position = NoxVector3D(c.x, BackHitScene::GROUND_Y, 0.0f);
        auto* prop =
            scene.app.GetGameAssetManager()->CreateGameAsset<BrMessageNotingProp, BrObstacleDesc>(&desc);
        scene.app.AddWorldChild(prop);
        // The width matches the outline, -30 to 30. The near edge then lies 30 closer than the
        // position: 140 for the prop at 170, but 160, out of reach, for the one at 190.
        prop->SetWidth(60.0f);
        ASSERT_FLOAT_EQ(prop->GetWidth(), 60.0f);
        BrCharacterStateBackHit* state = scene.Run(scene.hero);
        EXPECT_EQ(state->GetHasHit(), c.reached);
        EXPECT_EQ(scene.Count(prop, "HitBack"), c.reached ? 1 : 0);
    }
}
