#include "BrCharacterStateHit1.h"
#include "BrCharacterStateHit2.h"
#include "BrCollisionZone.h"
#include "BrFreeFallZone.h"
#include "BrFreeFallZoneDesc.h"
#include "BrHelico.h"
#include "BrInvisibleObstacle.h"
#include "BrInvisibleObstacleDesc.h"
#include "BrMissile.h"
#include "BrObstacle.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0501Helico.h"
#include "BrScriptTrigger0502Lift.h"
#include "BrScriptTrigger0502Missile.h"
#include "BrWayPoint.h"
#include "BrWayPointDesc.h"
#include "NoxArrayException.h"
#include "NoxTStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// A recorder that also notes the sounds a script stops ("stop <name>").
template <class T> class BrStoppingRecorder : public BrScriptRecorder<T>
{
public:
    bool StopBrSound(NoxUnicode const& name) override
    {
        this->Game()->Note("stop " + name.ToUTF8());
        this->playing.erase(name.ToUTF8());
        return true;
    }
};

using HelicoPiece = BrScriptRecorder<BrScriptTrigger0501Helico>;
using LiftPiece = BrStoppingRecorder<BrScriptTrigger0502Lift>;
using MissilePiece = BrScriptRecorder<BrScriptTrigger0502Missile>;

constexpr float kFiveStep = BrScriptTestGame::STEP;
constexpr float kWayPointBelow = 125.0f; // a way point's ground point lies this far below it

// The script game with a helicopter entry among its characters.
struct LevelFiveGame
{
    LevelFiveGame()
    {
        testfiles::WriteText(game.app.data.File("Characters.xml"),
                             "<Characters>" + BrStateTestWorld::Entry("Razad", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Dozi", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Helico", 1, 1, 2) + "</Characters>");
    }

    BrHelico* AddHelico()
    {
        return game.AddEnemy<BrHelico>(NoxVector3D(-3000.0f, 400.0f, 0.0f), 80, "Helico");
    }

    BrWayPoint* AddWayPoint(NoxVector3D const& position)
    {
        BrWayPointDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = position;
        auto* point = game.app.GetGameAssetManager()->CreateGameAsset<BrWayPoint, BrWayPointDesc>(&desc);
        game.app.AddWorldChild(point);
        return point;
    }

    template <class T, class TDesc = BrGameAssetDesc> T* AddProp(NoxVector3D const& position)
    {
        TDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = position;
        auto* prop = game.app.GetGameAssetManager()->CreateGameAsset<T, TDesc>(&desc);
        game.app.AddWorldChild(prop);
        return prop;
    }

    int CountMissiles() const
    {
        int n = 0;
        for (unsigned int i = 0; i < game.app.CountObjects(); ++i)
            n += dynamic_cast<BrMissile*>(game.app.ObjectAt(i)) != nullptr ? 1 : 0;
        return n;
    }

    // The hero throws the blow of the state now and holds it.
    static void Punch(BrPlayer* hero, NoxGameAssetState* state)
    {
        hero->GetStateMachine()->Update(0.0f);
        hero->GetStateMachine()->ChangeState(state);
        hero->GetStateMachine()->Update(0.0f);
    }

    BrScriptTestGame game;
};

NoxVector3D const kFar(5000.0f, 0.0f, 0.0f);
} // namespace

// --- The helicopter's pass ---

// The target's side decides the way of the pass (the same x goes left); its ground row is the line of fire.
// Without a target the pass goes left along row 0.
TEST(BrLevelFiveHelicoPassTest, TheTargetsSideAndRowDecideThePass)
{
    struct Case
    {
        char const* name;
        bool target;
        float targetX;
        bool right;
    } const cases[] = {
        {"target right", true, 300.0f, true},
        {"target at the same x", true, 0.0f, false},
        {"target left", true, -300.0f, false},
        {"no target", false, 0.0f, false},
    };
    for (Case const& c : cases)
    {
        LevelFiveGame f;
        BrHelico* helico = f.AddHelico();
        auto* piece = f.game.AddScript<BrScriptTrigger0501Helico, BrScriptTrigger0501HelicoDesc>();
        float row = 0.0f;
        if (c.target)
        {
            BrWayPoint* target = f.AddWayPoint(NoxVector3D(c.targetX, -100.0f, 0.0f));
            piece->SetTarget(target);
            row = -100.0f - kWayPointBelow;
        }
        f.game.AddHero("Razad");
        f.game.Frame(piece);
        EXPECT_EQ(piece->GetHelico(), helico) << c.name;
        EXPECT_TRUE(helico->IsAttacking()) << c.name;
        EXPECT_FLOAT_EQ(helico->GetLineRow(), row) << c.name;
        // A rightward pass enters from the left.
        EXPECT_EQ(helico->GetPosition().GetX() < 0.0f, c.right) << c.name;
    }
}

TEST(BrLevelFiveHelicoPassTest, OnlyTheFirstHelicopterFliesAndOnlyOnce)
{
    LevelFiveGame f;
    BrHelico* first = f.AddHelico();
    BrHelico* second = f.AddHelico();
    auto* piece = f.game.AddScript<BrScriptTrigger0501Helico, BrScriptTrigger0501HelicoDesc>();
    f.game.AddHero("Razad");
    BrPlayer* late = f.game.AddHero("Dozi", kFar);
    f.game.Frame(piece);
    EXPECT_TRUE(first->IsAttacking());
    EXPECT_FALSE(second->IsAttacking());
    // A second hero reaching the zone later orders nothing: the helicopter stays where it has flown.
    first->SetPosition(NoxVector3D(0.0f, 400.0f, 0.0f));
    late->SetPosition(NoxVector3D(0.0f, 0.0f, 0.0f));
    f.game.Frames(piece, 3);
    EXPECT_FLOAT_EQ(first->GetPosition().GetX(), 0.0f);
    EXPECT_FALSE(second->IsAttacking());
}

TEST(BrLevelFiveHelicoPassTest, WithoutAHelicopterOrWithItsTargetGoneNothingFails)
{
    LevelFiveGame f;
    auto* piece = f.game.AddScript<BrScriptTrigger0501Helico, BrScriptTrigger0501HelicoDesc>();
    BrWayPoint* target = f.AddWayPoint(NoxVector3D(300.0f, -100.0f, 0.0f));
    piece->SetTarget(target);
    target->DeleteThisGameAsset();
    f.game.app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(piece->GetTarget(), nullptr);
    f.game.AddHero("Razad");
    f.game.Frame(piece);
    EXPECT_TRUE(piece->GetIsActive());
    EXPECT_EQ(piece->GetHelico(), nullptr);
}

// --- The freight lift ---

namespace
{
// The lift at (0, -200) riding a cabin, a wall and a free-fall zone towards a way point 900 higher; the
// test scrolls the world as the game would, moving what does not ride down at the lift's speed.
struct LiftRide
{
    LiftRide()
    {
        // Made here, not by AddScript, whose own recorder would wrap this one.
        BrScriptTrigger0502LiftDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = NoxVector3D(0.0f, -200.0f, 0.0f);
        piece = f.game.app.GetGameAssetManager()->CreateGameAsset<LiftPiece, BrScriptTrigger0502LiftDesc>(&desc);
        f.game.app.AddWorldChild(piece);
        target = f.AddWayPoint(NoxVector3D(0.0f, 825.0f, 0.0f));
        cabin = f.AddProp<BrGameAsset>(NoxVector3D(0.0f, -120.0f, 0.0f));
        wall = f.AddProp<BrInvisibleObstacle, BrInvisibleObstacleDesc>(NoxVector3D(200.0f, -200.0f, 0.0f));
        wall->SetCollisionBlock(true);
        edge = f.AddProp<BrFreeFallZone, BrFreeFallZoneDesc>(NoxVector3D(-200.0f, -200.0f, 0.0f));
        piece->SetTarget(target);
        // Everything scrolls with the world, as the scene gives it.
        for (BrGameAsset* asset : {static_cast<BrGameAsset*>(piece), static_cast<BrGameAsset*>(target), cabin,
                                   static_cast<BrGameAsset*>(wall), static_cast<BrGameAsset*>(edge)})
            asset->SetVScrollingSpeedCoef(1.0f);
        for (BrGameAsset* rider : {cabin, static_cast<BrGameAsset*>(wall), static_cast<BrGameAsset*>(edge)})
            piece->AddGameAsset(rider);
    }

    void Frame()
    {
        f.game.Frame(piece);
        if (f.game.app.scrollSpeed > 0.0f)
            for (BrGameAsset* asset :
                 {static_cast<BrGameAsset*>(target), cabin, static_cast<BrGameAsset*>(wall),
                  static_cast<BrGameAsset*>(edge), static_cast<BrGameAsset*>(piece)})
                if (asset->GetVScrollingSpeedCoef() != 0.0f)
                    asset->SetPosition(
                        asset->GetPosition() +
                        NoxVector3D(0.0f,
                                    -f.game.app.scrollSpeed * kFiveStep * asset->GetVScrollingSpeedCoef(),
                                    0.0f));
    }

    LevelFiveGame f;
    LiftPiece* piece = nullptr;
    BrWayPoint* target = nullptr;
    BrGameAsset* cabin = nullptr;
    BrInvisibleObstacle* wall = nullptr;
    BrFreeFallZone* edge = nullptr;
};
} // namespace

// Touch to arrival frame by frame: the ride starts with the motor's start sound, the running sound joins a
// frame later, the riders stay on screen; the arrival comes on the first frame the target's ground row is
// at or below the lift (900 units at 100 a second, 12.5 a frame: frame 73), with the stop sound.
TEST(BrLevelFiveLiftTest, TheLiftRidesToItsTargetFrameByFrame)
{
    LiftRide ride;
    EXPECT_FALSE(ride.edge->GetEnabled());
    EXPECT_FALSE(ride.edge->GetIsEnabledInGame());
    ride.f.game.AddHero("Razad", NoxVector3D(0.0f, -200.0f, 0.0f));
    int arrival = -1;
    for (int frame = 1; frame <= 200 && arrival < 0; ++frame)
    {
        ride.Frame();
        if (ride.piece->GetStep() == 1)
        {
            arrival = frame;
        }
        else if (frame > 1)
        {
            ASSERT_EQ(ride.cabin->GetVScrollingSpeedCoef(), 0.0f) << frame;
        }
    }
    EXPECT_EQ(ride.f.game.FrameOf("auto scroll 100"), 1) << ride.f.game.Timeline();
    EXPECT_TRUE(ride.edge->GetEnabled());
    EXPECT_EQ(ride.f.game.FrameOf("sound Monte_Charge_Start.wav"), 1);
    EXPECT_EQ(ride.f.game.FrameOf("sound Monte_Charge.wav"), 2);
    EXPECT_EQ(arrival, 73);
    EXPECT_EQ(ride.f.game.FrameOf("auto scroll off"), arrival);
    EXPECT_EQ(ride.f.game.FrameOf("sound Monte_Charge_Stop.wav"), arrival);
    EXPECT_EQ(ride.f.game.FrameOf("stop Monte_Charge.wav"), arrival);
    // The riders scroll with the world again; the wall opens, the edge stays a fall.
    for (BrGameAsset* rider : {ride.cabin, static_cast<BrGameAsset*>(ride.wall),
                               static_cast<BrGameAsset*>(ride.edge), static_cast<BrGameAsset*>(ride.piece)})
        EXPECT_FLOAT_EQ(rider->GetVScrollingSpeedCoef(), 1.0f);
    EXPECT_FALSE(ride.wall->GetEnabled());
    EXPECT_FALSE(ride.wall->GetCollisionBlock());
    EXPECT_TRUE(ride.edge->GetEnabled());
    ride.f.game.Frames(ride.piece, 20);
    EXPECT_EQ(ride.f.game.Count("sound Monte_Charge_Stop.wav"), 1);
    EXPECT_EQ(ride.f.game.Count("auto scroll off"), 1);
}

// The arrival test counts equality; a running sound that has already ended is not stopped again by the
// arrival, and the stop sound plays all the same.
TEST(BrLevelFiveLiftTest, EqualityArrivesAndTheStopSoundPlaysWhateverTheRunningSound)
{
    for (bool runningStillPlays : {true, false})
    {
        LiftRide ride;
        ride.f.game.AddHero("Razad", NoxVector3D(0.0f, -200.0f, 0.0f));
        ride.Frame();
        ride.Frame();
        if (!runningStillPlays)
            ride.piece->playing.erase("Monte_Charge.wav");
        ride.f.game.Frame(ride.piece); // the ended sound is let go
        int const stopsBefore = ride.f.game.Count("stop Monte_Charge.wav");
        // The target's ground row exactly at the lift's height.
        ride.target->SetPosition(NoxVector3D(0.0f, -200.0f + kWayPointBelow, 0.0f));
        ride.f.game.Frame(ride.piece);
        EXPECT_EQ(ride.piece->GetStep(), 1) << runningStillPlays;
        EXPECT_EQ(ride.f.game.Count("sound Monte_Charge_Stop.wav"), 1) << runningStillPlays;
        EXPECT_EQ(ride.f.game.Count("stop Monte_Charge.wav") - stopsBefore, runningStillPlays ? 1 : 0)
            << ride.f.game.Timeline();
    }
}

// A lift whose target never comes does not scroll for ever: after its time-out it stops as if arrived.
TEST(BrLevelFiveLiftTest, ARideWithoutATargetEndsAfterItsTimeOut)
{
    LiftRide ride;
    ride.piece->SetTarget(nullptr);
    ride.f.game.AddHero("Razad", NoxVector3D(0.0f, -200.0f, 0.0f));
    int const frames = static_cast<int>(BrScriptTrigger0502Lift::RIDE_TIME_OUT / kFiveStep);
    ride.f.game.Frames(ride.piece, frames - 1);
    EXPECT_EQ(ride.piece->GetStep(), 0);
    ride.f.game.Frame(ride.piece);
    EXPECT_EQ(ride.piece->GetStep(), 1);
    EXPECT_EQ(ride.f.game.Count("auto scroll off"), 1);
}

// The riders' list: duplicates are kept and removed one at a time, a removed asset (listed or not) is shown
// and enabled in play, a deleted rider reads null, indexes past the end raise.
TEST(BrLevelFiveLiftTest, TheRidersListKeepsDuplicatesAndForgetsTheDeleted)
{
    LiftRide ride;
    LiftPiece* piece = ride.piece;
    piece->AddGameAsset(ride.cabin);
    EXPECT_EQ(piece->GetGameAssetCount(), 4u);
    piece->RemoveGameAsset(ride.cabin);
    EXPECT_EQ(piece->GetGameAssetCount(), 3u);
    EXPECT_TRUE(piece->IsGameAsset(ride.cabin));
    EXPECT_EQ(piece->GetGameAsset(2), ride.cabin);

    BrGameAsset* stranger = ride.f.AddProp<BrGameAsset>(kFar);
    stranger->SetIsVisibleInGame(false);
    stranger->SetIsEnabledInGame(false);
    piece->RemoveGameAsset(stranger);
    EXPECT_TRUE(stranger->GetIsVisibleInGame());
    EXPECT_TRUE(stranger->GetIsEnabledInGame());

    EXPECT_THROW(piece->GetGameAsset(3), NoxArrayException);
    EXPECT_THROW(piece->SetGameAsset(3, ride.cabin), NoxArrayException);

    ride.wall->DeleteThisGameAsset();
    ride.f.game.app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(piece->GetGameAsset(0), nullptr);
    // The ride skips it.
    ride.f.game.AddHero("Razad", NoxVector3D(0.0f, -200.0f, 0.0f));
    ride.f.game.Frames(piece, 2);
    EXPECT_EQ(piece->GetStep(), 0);
    piece->RemoveAllGameAssets();
    EXPECT_EQ(piece->GetGameAssetCount(), 0u);
}

// A second firing after a reset rides again; its start sounds play only when the lift's own coefficient is
// not 0 at that moment.
TEST(BrLevelFiveLiftTest, AResetRideStartsAgainWithItsSoundsOnlyFromAScrollingLift)
{
    for (bool ownCoefficient : {true, false})
    {
        LiftRide ride;
        BrPlayer* hero = ride.f.game.AddHero("Razad", NoxVector3D(0.0f, -200.0f, 0.0f));
        ride.Frame();
        ride.target->SetPosition(NoxVector3D(0.0f, -200.0f + kWayPointBelow, 0.0f));
        ride.f.game.Frame(ride.piece);
        ASSERT_EQ(ride.piece->GetStep(), 1);
        hero->SetPosition(kFar);
        ride.piece->Reset();
        ride.f.game.Frame(ride.piece);
        ride.piece->SetVScrollingSpeedCoef(ownCoefficient ? 1.0f : 0.0f);
        ride.target->SetPosition(NoxVector3D(0.0f, 825.0f, 0.0f));
        int const startsBefore = ride.f.game.Count("sound Monte_Charge_Start.wav");
        hero->SetPosition(NoxVector3D(0.0f, -200.0f, 0.0f));
        ride.Frame();
        EXPECT_EQ(ride.f.game.Count("auto scroll 100") >= 2, true);
        EXPECT_EQ(ride.f.game.Count("sound Monte_Charge_Start.wav") - startsBefore, ownCoefficient ? 1 : 0)
            << ownCoefficient;
    }
}

namespace
{
// The hero's feet along the street: their left and right edges.
std::pair<float, float> FeetOf(BrPlayer* hero)
{
    BrCollisionZone* ground = hero->GetPerspectiveCollisionZone();
    return {std::min(ground->ComputeLeftBoundary(), ground->ComputeRightBoundary()),
            std::max(ground->ComputeLeftBoundary(), ground->ComputeRightBoundary())};
}
} // namespace

// The cabin leaves once every hero in play stands wholly on its floor (the zone's stretch of the street, here
// -100 to 100) and no enemy is still up on the street, whom the ride would leave hanging in the view; until
// then the world stands still and the motor is silent. Put right, the ride starts in the next frame.
TEST(BrLevelFiveLiftTest, TheCabinLeavesOnlyWithEveryHeroAboardAndTheStreetClear)
{
    enum Enemy
    {
        NONE,
        UP,
        KNOCKED_OUT,
        HIDDEN,
        HELICOPTER,
        ON_THE_ROOF
    };
    struct Case
    {
        char const* name;
        float heroX;   // the first hero, who touches the zone
        float secondX; // a second hero; NAN: none
        Enemy enemy;
        bool leaves;
    } const cases[] = {
        {"a hero on the floor", 0.0f, NAN, NONE, true},
        {"a hero astride the floor's edge", 100.0f, NAN, NONE, false},
        {"two heroes on the floor", -40.0f, 40.0f, NONE, true},
        {"the second hero on the street", 0.0f, 400.0f, NONE, false},
        {"an enemy up on the street", 0.0f, NAN, UP, false},
        {"the street's enemy knocked out", 0.0f, NAN, KNOCKED_OUT, true},
        {"an enemy held back for later", 0.0f, NAN, HIDDEN, true},
        {"the helicopter waiting for the roof's fight", 0.0f, NAN, HELICOPTER, true},
        {"an enemy waiting on the roof, off the street", 0.0f, NAN, ON_THE_ROOF, true},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        LiftRide ride;
        BrPlayer* hero = ride.f.game.AddHero("Razad", NoxVector3D(c.heroX, -200.0f, 0.0f));
        BrPlayer* second =
            std::isnan(c.secondX) ? nullptr : ride.f.game.AddHero("Dozi", NoxVector3D(c.secondX, -200.0f, 0.0f));
        BrEnemy* enemy = nullptr;
        if (c.enemy == HELICOPTER)
            ride.f.AddHelico();
        else if (c.enemy == ON_THE_ROOF)
            enemy = ride.f.game.AddEnemy(NoxVector3D(-400.0f, 700.0f, 0.0f));
        else if (c.enemy != NONE)
            enemy = ride.f.game.AddEnemy(NoxVector3D(-400.0f, -200.0f, 0.0f));
        if (c.enemy == KNOCKED_OUT)
            enemy->SetCurrentHitPoints(0);
        if (c.enemy == HIDDEN)
        {
            enemy->SetRender(false, true);
            enemy->SetEnabled(false, true);
        }
        for (int frame = 0; frame < 3; ++frame)
            ride.Frame();
        EXPECT_TRUE(ride.piece->GetIsActive());
        EXPECT_EQ(ride.piece->IsRiding(), c.leaves);
        EXPECT_EQ(ride.f.game.FrameOf("auto scroll 100"), c.leaves ? 1 : -1) << ride.f.game.Timeline();
        EXPECT_EQ(ride.f.game.FrameOf("sound Monte_Charge_Start.wav"), c.leaves ? 1 : -1);
        EXPECT_FLOAT_EQ(ride.target->GetPosition().GetY(),
                        c.leaves ? 825.0f - 3.0f * BrScriptTrigger0502Lift::SPEED * kFiveStep : 825.0f);
        if (c.leaves)
            continue;
        // Everybody aboard, the street clear: off it goes.
        hero->SetPosition(NoxVector3D(0.0f, -200.0f, 0.0f));
        if (second != nullptr)
            second->SetPosition(NoxVector3D(30.0f, -200.0f, 0.0f));
        if (enemy != nullptr)
            enemy->SetCurrentHitPoints(0);
        ride.Frame();
        EXPECT_TRUE(ride.piece->IsRiding());
        EXPECT_EQ(ride.f.game.FrameOf("auto scroll 100"), 4);
        EXPECT_EQ(ride.f.game.FrameOf("sound Monte_Charge_Start.wav"), 4);
    }
}

// During the ride the cabin holds its riders: a hero walking (or dropped in) off its floor is set back on it,
// whichever side; once arrived, the heroes go where they like.
TEST(BrLevelFiveLiftTest, DuringTheRideTheHeroesStayOnTheCabinsFloor)
{
    LiftRide ride;
    BrPlayer* hero = ride.f.game.AddHero("Razad", NoxVector3D(0.0f, -200.0f, 0.0f));
    ride.Frame();
    ASSERT_TRUE(ride.piece->IsRiding());
    float const width = FeetOf(hero).second - FeetOf(hero).first;
    ASSERT_GT(width, 0.0f);
    ASSERT_LT(width, 200.0f);
    BrPlayer* late = ride.f.game.AddHero("Dozi", NoxVector3D(150.0f, -200.0f, 0.0f));
    struct Step
    {
        float heroX;
        float left; // where the hero's feet begin after the frame
    } const steps[] = {
        {-300.0f, -100.0f},           // walked off on the left
        {-95.0f, -100.0f},            // astride the left edge
        {300.0f, 100.0f - width},     // off on the right
        {0.0f, -0.5f * width},        // on the floor: left alone
    };
    for (Step const& step : steps)
    {
        hero->SetPosition(NoxVector3D(step.heroX, -200.0f, 0.0f));
        ride.Frame();
        ASSERT_EQ(ride.piece->GetStep(), 0) << step.heroX;
        EXPECT_NEAR(FeetOf(hero).first, step.left, 0.01f) << step.heroX;
        EXPECT_NEAR(FeetOf(late).second, 100.0f, 0.01f) << "the hero who dropped in beside him";
    }
    ride.target->SetPosition(NoxVector3D(0.0f, -200.0f + kWayPointBelow, 0.0f));
    ride.Frame();
    ASSERT_EQ(ride.piece->GetStep(), 1);
    hero->SetPosition(NoxVector3D(-300.0f, -200.0f, 0.0f));
    ride.Frame();
    EXPECT_FLOAT_EQ(hero->GetPosition().GetX(), -300.0f);
}

// --- The missile launcher ---

namespace
{
// The launcher at (-380, 0) with the set piece around the origin.
struct LauncherScene
{
    explicit LauncherScene(bool withLauncher = true)
    {
        piece = f.game.AddScript<BrScriptTrigger0502Missile, BrScriptTrigger0502MissileDesc>();
        if (withLauncher)
            launcher = f.AddProp<BrObstacle>(NoxVector3D(-380.0f, 0.0f, 0.0f));
        piece->SetLauncher(launcher);
    }

    LevelFiveGame f;
    MissilePiece* piece = nullptr;
    BrObstacle* launcher = nullptr;
};
} // namespace

// A punch held over many frames fires once; the next missile waits for the reload (6 s, 48 frames), the
// frame that finds it over, and fires in the frame after: frame 51.
TEST(BrLevelFiveMissileTest, APunchFiresOnceAndTheNextWaitsForTheReload)
{
    LauncherScene scene;
    BrPlayer* hero = scene.f.game.AddHero("Razad");
    LevelFiveGame::Punch(hero, new BrCharacterStateHit1(hero));
    std::vector<int> fired;
    for (int frame = 1; frame <= 60; ++frame)
    {
        int const before = scene.f.CountMissiles();
        scene.f.game.Frame(scene.piece);
        if (scene.f.CountMissiles() > before)
            fired.push_back(frame);
    }
    EXPECT_EQ(fired, (std::vector<int>{1, 51}));
    EXPECT_EQ(scene.piece->GetShooter(), hero);
}

// Only a first punch from the zone fires, and the hero of the lower slot is the shooter.
TEST(BrLevelFiveMissileTest, OnlyAFirstPunchFromTheZoneFiresAndTheFirstSlotShoots)
{
    struct Case
    {
        char const* name;
        bool firstPunches, secondPunches, firstInZone, secondInZone;
        int shooter; // -1 none
    } const cases[] = {
        {"both punch", true, true, true, true, 0},
        {"only the second", false, true, true, true, 1},
        {"first out of the zone", true, true, false, true, 1},
        {"walking through", false, false, true, true, -1},
        {"punching outside", true, true, false, false, -1},
    };
    for (Case const& c : cases)
    {
        LauncherScene scene;
        BrPlayer* heroes[] = {scene.f.game.AddHero("Razad", c.firstInZone ? NoxVector3D() : kFar),
                              scene.f.game.AddHero("Dozi", c.secondInZone ? NoxVector3D() : kFar)};
        bool const punches[] = {c.firstPunches, c.secondPunches};
        for (int i = 0; i < 2; ++i)
            LevelFiveGame::Punch(
                heroes[i], punches[i] ? static_cast<NoxGameAssetState*>(new BrCharacterStateHit1(heroes[i]))
                                      : new BrCharacterStateHit2(heroes[i]));
        // A hero out of the zone fires the trigger first for the case of nobody in it.
        if (!c.firstInZone && !c.secondInZone)
            scene.piece->Triggered(heroes[0]);
        scene.f.game.Frames(scene.piece, 2);
        EXPECT_EQ(scene.f.CountMissiles(), c.shooter >= 0 ? 1 : 0) << c.name;
        EXPECT_EQ(scene.piece->GetShooter(), c.shooter >= 0 ? heroes[c.shooter] : nullptr) << c.name;
    }
}

// The missile leaves from the launcher's point and flies diagonally up, to the right only for a point right
// of the launcher (a point at x 0 fires left).
TEST(BrLevelFiveMissileTest, TheMissileFliesUpTowardsTheSideOfTheLaunchersPoint)
{
    struct Case
    {
        float pointX;
        float wayX;
    } const cases[] = {{25.0f, 1.0f}, {0.0f, -1.0f}, {-25.0f, -1.0f}};
    for (Case const& c : cases)
    {
        NoxVector3D const way =
            BrScriptTrigger0502Missile::LaunchDirection(NoxVector3D(c.pointX, 40.0f, 0.0f));
        EXPECT_FLOAT_EQ(way.GetX(), c.wayX) << c.pointX;
        EXPECT_FLOAT_EQ(way.GetY(), 1.0f) << c.pointX;
    }
    LauncherScene scene;
    BrPlayer* hero = scene.f.game.AddHero("Razad");
    LevelFiveGame::Punch(hero, new BrCharacterStateHit1(hero));
    scene.f.game.Frame(scene.piece);
    BrMissile* missile = scene.f.game.app.FindFirst<BrMissile>();
    ASSERT_NE(missile, nullptr);
    // A launcher without a picture has its point at its position.
    EXPECT_FLOAT_EQ(missile->GetPosition().GetX(), -380.0f);
    EXPECT_NEAR(missile->GetFlightDirection().GetX(), -std::sqrt(0.5f), 1e-5f);
    EXPECT_NEAR(missile->GetFlightDirection().GetY(), std::sqrt(0.5f), 1e-5f);
    EXPECT_FLOAT_EQ(missile->GetRemainingRange(), BrScriptTrigger0502Missile::MISSILE_RANGE);
    EXPECT_EQ(missile->GetLauncher(), hero);
}

TEST(BrLevelFiveMissileTest, AResetRestoresTheLauncherAndWaitsForAHeroAgain)
{
    LauncherScene scene;
    BrPlayer* hero = scene.f.game.AddHero("Razad");
    scene.f.game.Frame(scene.piece);
    ASSERT_TRUE(scene.piece->GetIsActive());
    scene.launcher->SetCurrentHitPoints(0.0f);
    scene.launcher->SetEnabled(false, true);
    scene.launcher->SetRender(false, true);
    hero->SetPosition(kFar);
    scene.piece->Reset();
    EXPECT_FLOAT_EQ(scene.launcher->GetCurrentHitPoints(), 10.0f);
    EXPECT_TRUE(scene.launcher->GetEnabled());
    EXPECT_TRUE(scene.launcher->GetRender());
    EXPECT_FALSE(scene.piece->GetIsActive());
    LevelFiveGame::Punch(hero, new BrCharacterStateHit1(hero));
    scene.f.game.Frames(scene.piece, 3);
    EXPECT_EQ(scene.f.CountMissiles(), 0);
}

TEST(BrLevelFiveMissileTest, WithoutALauncherNothingFires)
{
    LauncherScene scene(false);
    BrPlayer* hero = scene.f.game.AddHero("Razad");
    LevelFiveGame::Punch(hero, new BrCharacterStateHit1(hero));
    scene.f.game.Frames(scene.piece, 3);
    EXPECT_TRUE(scene.piece->GetIsActive());
    EXPECT_EQ(scene.f.CountMissiles(), 0);
}
