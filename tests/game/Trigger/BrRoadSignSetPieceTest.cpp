/*
 * Drives a wave trigger on a van roof through its whole life and checks each stage: the list of
 * object ids it holds, the placing of signs and enemies when a hero fires it, the frames it rides,
 * the handover and the save. RoofRide builds a fresh game for each case, and the tests fill the
 * wave by id, call Triggered, then run frames and read the wave's step. Step 0 means the wave is
 * riding, 1 that it is over and 2 that it has handed on. Firing places the objects itself, so a
 * test that needs a sign at a given x moves it after firing, never before.
 */
#include "../GameAsset/Character/BrCharacterStateTestWorld.h"
#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrHud.h"
#include "BrLevelScriptKinds.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrScene.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0202End.h"
#include "BrScriptTrigger0202Spawn.h"
#include "BrScriptTrigger0202Speed.h"
#include "NoxArrayException.h"
#include "NoxRandom.h"
#include "NoxTStateMachine.h"
#include "NoxXMLElement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
using Wave = BrScriptRecorder<BrScriptTrigger0202Spawn>;
using RoadFighter = BrStateRecorder<BrEnemy>;

// Off the roof's band in y: signs are laid out around this point, and firing carries them over to
// the hero's line. A sign at y 660, 60 above the trigger, comes in at -90, which is 60 above the
// hero's -150.
NoxVector3D const kWaveAt(0.0f, 600.0f, 0.0f);

// The van roof: a hero on it, one wave trigger off the band with the HUD ready, and whatever a test adds.
struct RoofRide
{
    // The HUD is initialised before any wave runs, because the arrows and the danger sign that
    // Arrows reads belong to it. The hero stands at x 0, so in these tests a sign's x is also its
    // distance from him.
    RoofRide()
    {
        game.app.GetHud()->Init();
        hero = game.AddHero("Razad", NoxVector3D(0.0f, -150.0f, 0.0f));
        wave = AddWave(kWaveAt);
    }

    // AddScript is asked for the plain trigger class but hands back a pointer that converts to the
    // recorder type Wave. That is what lets the tests ask a wave how often it was triggered.
    Wave* AddWave(NoxVector3D const& position)
    {
        return game.AddScript<BrScriptTrigger0202Spawn, BrScriptTrigger0202SpawnDesc>(position);
    }

    // A sign of that type with a 100 x 40 ground polygon, laid out relative to the wave trigger.
    BrObstacle* AddSign(char const* type, NoxVector3D const& offset, bool jumpable = false)
    {
        // The type is more than a label: the wave picks the arrow to show from it, and a type it
        // has no arrow for shows nothing. The polygon spans x -50 to 50 and y -20 to 20 around the
        // sign's own position, and the contact test depends on that size.
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = kWaveAt + offset;
        auto* sign = game.app.GetGameAssetManager()->CreateGameAsset<BrObstacle, BrGameAssetDesc>(&desc);
        BrCollisionZone* zone = sign->GetPerspectiveCollisionZone();
        zone->AddPoint(NoxVector2D(-50.0f, -20.0f), false);
        zone->AddPoint(NoxVector2D(50.0f, -20.0f), false);
        zone->AddPoint(NoxVector2D(50.0f, 20.0f), false);
        zone->AddPoint(NoxVector2D(-50.0f, 20.0f), true);
        sign->RefreshPerspectiveCollisionZone();
        sign->SetIsJumpable(jumpable);
        // Signs start out blocking, so that finding them not blocking after the wave has fired
        // proves that firing cleared it.
        sign->SetCollisionBlock(true);
        game.app.AddWorldChild(sign);
        return sign;
    }

    // The ground zone is refreshed together with the position. Without that it could still
    // describe the old place when the wave next tests for contact.
    void MoveTo(BrGameAsset* object, float x, float y)
    {
        object->SetPosition(NoxVector3D(x, y, 0.0f));
        object->RefreshPerspectiveCollisionZone();
    }

    // Marks the object for deletion and runs the manager's clean-up at once, so the next frame
    // already has to do without it. Treat the caller's pointer as dead afterwards; a test that
    // goes on checking it for null must clear it itself.
    void Remove(BrGameAsset* object)
    {
        object->DeleteThisGameAsset();
        game.app.GetGameAssetManager()->CleanUp();
    }

    BrHud& Hud() { return *game.app.GetHud(); }
    // The arrows shown, by the first letter of their role: "d"own, "u"p, "j"ump and "!" for the danger sign.
    std::string Arrows()
    {
        // The letters are added in a fixed order, d, u, j, then !, whatever the order of the signs
        // in the wave. Expected strings must keep to it: an up and a down sign together read
        // "du!", never "ud!".
        std::string shown;
        shown += Hud().GetDownArrow()->GetRender() ? "d" : "";
        shown += Hud().GetUpArrow()->GetRender() ? "u" : "";
        shown += Hud().GetJumpArrow()->GetRender() ? "j" : "";
        shown += Hud().GetDanger()->GetRender() ? "!" : "";
        return shown;
    }

    // Hero and wave are plain pointers to objects made through this game; RoofRide does not delete
    // them itself.
    BrScriptTestGame game;
    BrPlayer* hero = nullptr;
    Wave* wave = nullptr;
};

// Adding 7, 3, 7, 9 leaves 7, 3, 9, as the second 7 is ignored. Removing 42, which is not there,
// changes nothing, and removing 3 closes the gap, so 9 moves from index 2 to index 1.
TEST(BrRoadSignSetPieceTest, TheWaveListKeepsEachObjectOnceInOrderAndChecksItsIndexes)
{
    RoofRide ride;
    Wave& wave = *ride.wave;
    for (int id : {7, 3, 7, 9})
        wave.AddGameAsset(id);
    ASSERT_EQ(wave.GetGameAssetCount(), 3u);
    wave.RemoveGameAsset(42);
    wave.RemoveGameAsset(3);
    ASSERT_EQ(wave.GetGameAssetCount(), 2u);
    EXPECT_EQ(wave.GetGameAsset(0), 7);
    EXPECT_EQ(wave.GetGameAsset(1), 9);
    EXPECT_TRUE(wave.IsGameAsset(9));
    EXPECT_FALSE(wave.IsGameAsset(3));
    wave.SetGameAsset(1, 11);
    EXPECT_EQ(wave.GetGameAsset(1), 11);
    // Two ids are left, so index 2, equal to the count, is the first one out of bounds. FAIL
    // stands inside the try so that a call that returns normally is reported too. Reading and
    // writing carry different messages, hence the two blocks.
    try
    {
        wave.GetGameAsset(2);
        FAIL() << "no exception";
    }
    catch (NoxArrayException const& error)
    {
        EXPECT_EQ(std::string(error.GetMessage()),
                  "The index at which you are trying to access an element is out of bounds");
    }
    try
    {
        wave.SetGameAsset(2, 5);
        FAIL() << "no exception";
    }
    catch (NoxArrayException const& error)
    {
        EXPECT_EQ(std::string(error.GetMessage()),
                  "The index at which you are trying to set an element is out of bounds");
    }
    wave.RemoveAllGameAssets();
    EXPECT_EQ(wave.GetGameAssetCount(), 0u);
}

// The sign is built at (300, 660) and must come in at (1300, -90): 1000 further right, off the
// screen, and 750 lower, with its layout offset from the trigger kept. The enemy's place is drawn
// at random, so only a range is checked for it.
TEST(BrRoadSignSetPieceTest, FiringBringsTheSignsInFromTheRightAndTheEnemiesFromTheLeft)
{
    RoofRide ride;
    BrObstacle* sign = ride.AddSign("L22_P2_PancarteBas_01", NoxVector3D(300.0f, 60.0f, 0.0f));
    BrEnemy* enemy = ride.game.AddEnemy(kWaveAt);
    for (BrGameAsset* held : {static_cast<BrGameAsset*>(sign), static_cast<BrGameAsset*>(enemy)})
    {
        // Both are hidden first, so the render and enabled checks after firing show that the wave
        // itself brought them back. IsTriggered must already be true before the wave fires.
        ride.game.app.GetScene()->HideInPlay(held);
        ride.wave->AddGameAsset(held->GetID());
        EXPECT_TRUE(held->IsTriggered());
    }
    ride.wave->Triggered(ride.hero);
    EXPECT_TRUE(sign->GetRender());
    EXPECT_TRUE(sign->GetEnabled());
    EXPECT_TRUE(sign->GetIsVisibleInGame());
    EXPECT_FLOAT_EQ(sign->GetPosition().GetX(), 1300.0f);
    EXPECT_FLOAT_EQ(sign->GetPosition().GetY(), -90.0f);
    EXPECT_FLOAT_EQ(sign->GetHScrollingSpeedCoef(), 1.0f);
    EXPECT_FALSE(sign->GetCollisionBlock());
    EXPECT_TRUE(enemy->GetRender());
    EXPECT_TRUE(enemy->GetEnabled());
    // A walking enemy starts inside the roof's left wall (inner face at -630, the enemy 40 to each side).
    EXPECT_LE(enemy->GetPosition().GetX(), -570.0f);
    EXPECT_GT(enemy->GetPosition().GetX(), -590.0f);
    EXPECT_LE(enemy->GetPosition().GetY(), -20.0f);
    EXPECT_GT(enemy->GetPosition().GetY(), -190.0f);
    // A second firing by a hero changes nothing.
    ride.MoveTo(sign, 500.0f, -90.0f);
    // The sign was put at 500 beforehand, a place firing does not give it, so a second placement
    // would show up as a changed x.
    ride.wave->Triggered(ride.hero);
    EXPECT_FLOAT_EQ(sign->GetPosition().GetX(), 500.0f);
}

// Where each kind of enemy climbs on: one that walls stop just inside the roof's left wall, so that it can
// walk onto the roof; one that rides through walls (the scooter) from off the screen.
TEST(BrRoadSignSetPieceTest, WalkersEnterInsideTheRoofsWallAndRidersFromOffTheScreen)
{
    struct Case
    {
        bool blocks;
        float maxX, minX;
    };
    // The place is a random draw, so each kind is tried with eight seeds against a range that
    // includes maxX but not minX. The walker's lower limit is the wall's inner face plus half his
    // width: -630 + 40 = -590.
    for (Case const& c : {Case{true, -570.0f, -590.0f}, Case{false, -750.0f, -800.0f}})
        for (int seed = 0; seed < 8; ++seed)
        {
            RoofRide ride;
            // Seeded after the ride is built and before the wave fires, so that each seed gives a
            // repeatable draw whatever building the ride has used up.
            NoxRandom::Seed(static_cast<uint32_t>(seed));
            BrEnemy* enemy = ride.game.AddEnemy(kWaveAt);
            enemy->SetCollisionBlock(c.blocks);
            ride.wave->AddGameAsset(enemy->GetID());
            ride.wave->Triggered(ride.hero);
            float const x = enemy->GetPosition().GetX();
            EXPECT_LE(x, c.maxX) << c.blocks << " seed " << seed;
            EXPECT_GT(x, c.minX) << c.blocks << " seed " << seed;
        }
}

// The draw places an enemy's feet on the roof's band: an agent's ground polygon lies 112 units below his
// place, and placed by his place his feet fell below the band for most draws, which moved him up to 117
// units in his first frame in view. Now the band has nothing to move.
TEST(BrRoadSignSetPieceTest, EnemiesClimbOnWithTheirFeetOnTheRoofsBand)
{
    float const minY = -185.0f;
    float const maxY = -60.0f;
    // With depth -112 the polygon runs from 122 to 102 below the enemy's place and its centroid
    // lies 112 below. To have the feet between -185 and -60, his place must then lie between -73
    // and 52, partly above the band. With depth 0 the place and the feet share the same y.
    for (float const depth : {0.0f, -112.0f})
        for (int seed = 0; seed < 8; ++seed)
        {
            SCOPED_TRACE("feet " + std::to_string(depth) + " below, seed " + std::to_string(seed));
            RoofRide ride;
            ride.game.app.GetScene()->SetMinYPos(minY);
            ride.game.app.GetScene()->SetMaxYPos(maxY);
            NoxRandom::Seed(static_cast<uint32_t>(seed));
            BrEnemy* enemy = ride.game.AddEnemy(kWaveAt);
            BrCollisionZone* feet = enemy->GetPerspectiveCollisionZone();
            ASSERT_NE(feet, nullptr);
            feet->AddPoint(NoxVector2D(-30.0f, depth - 10.0f), false);
            feet->AddPoint(NoxVector2D(30.0f, depth - 10.0f), false);
            feet->AddPoint(NoxVector2D(30.0f, depth + 10.0f), false);
            feet->AddPoint(NoxVector2D(-30.0f, depth + 10.0f), true);
            enemy->RefreshPerspectiveCollisionZone();
            enemy->SetCollisionBlock(true);
            ride.wave->AddGameAsset(enemy->GetID());
            ride.wave->Triggered(ride.hero);
            // Firing has just moved the enemy, so his zone is brought up to date before its
            // centroid is read. The 0.01 allows for rounding at the edges of the band.
            enemy->RefreshPerspectiveCollisionZone();
            float const ground = feet->GetCentroid().GetY();
            EXPECT_GE(ground, minY - 0.01f);
            EXPECT_LE(ground, maxY + 0.01f);
            NoxVector3D const placed = enemy->GetPosition();
            enemy->KeepOnWalkingBand();
            EXPECT_FLOAT_EQ(enemy->GetPosition().GetY(), placed.GetY()) << "the band moves him";
        }
}

// A wave leaves its enemies' AI to them: a scooter must keep the state that starts its charge, frame after
// frame, or it never comes on.
TEST(BrRoadSignSetPieceTest, TheWaveLeavesItsEnemiesAIStatesAlone)
{
    RoofRide ride;
    BrEnemy* enemy = ride.game.AddEnemy(kWaveAt);
    ride.wave->AddGameAsset(enemy->GetID());
    ride.wave->Triggered(ride.hero);
    // One frame runs before the state is noted, so the comparison covers only the riding frames
    // that follow and not whatever the first frame sets off. A pending state counts as
    // interference too, as it would replace the current one later.
    ride.game.Frame(ride.wave);
    NoxTStateMachine<BrEnemy>* ai = enemy->GetAIStateMachine();
    auto const* before = ai->GetCurrentState();
    for (int frame = 0; frame < 3; ++frame)
        ride.game.Frame(ride.wave);
    EXPECT_EQ(ai->GetCurrentState(), before);
    EXPECT_EQ(ai->GetPendingState(), nullptr);
}

// The linked trigger fires once per object in the wave, not once per wave: three signs give a
// count of 3. An empty wave gives 0 and must leave the linked trigger inactive.
TEST(BrRoadSignSetPieceTest, TheLinkedSpeedChangeIsFiredOnceForEveryWaveObject)
{
    for (int objects : {0, 1, 3})
    {
        RoofRide ride;
        auto* speed = ride.game.AddScript<BrScriptTrigger0202Speed, BrScriptTrigger0202SpeedDesc>();
        ride.wave->SetSpeedTrigger(speed);
        for (int i = 0; i < objects; ++i)
            ride.wave->AddGameAsset(
                ride.AddSign("L22_P2_PancarteBas_01", NoxVector3D(100.0f * i, 0, 0))->GetID());
        ride.wave->Triggered(ride.hero);
        EXPECT_EQ(speed->GetTriggeredCount(), static_cast<unsigned int>(objects)) << objects;
        EXPECT_EQ(speed->GetIsActive(), objects > 0) << objects;
    }
}

// When each kind of wave is over, and who takes the ride on: the next wave, else the scene's end.
TEST(BrRoadSignSetPieceTest, AWaveIsOverOnceItsSignsHavePassedAndItsEnemiesAreDownThenItHandsOver)
{
    enum class Kind
    {
        EMPTY,
        SIGNS,
        ENEMIES
    };
    enum class Next
    {
        SPAWN,
        END,
        GONE_SPAWN_THEN_END,
        NOTHING
    };
    // Each of the three kinds of wave is run against each of the four followers, twelve rides in
    // all. An empty wave has nothing to wait for and is over in its first frame, while the others
    // stay at step 0 until their object has passed or is down.
    for (Kind kind : {Kind::EMPTY, Kind::SIGNS, Kind::ENEMIES})
        for (Next next : {Next::SPAWN, Next::END, Next::GONE_SPAWN_THEN_END, Next::NOTHING})
        {
            std::string const name = "kind " + std::to_string(static_cast<int>(kind)) + " next " +
                                     std::to_string(static_cast<int>(next));
            RoofRide ride;
            BrGameAsset* held = nullptr;
            if (kind == Kind::SIGNS)
                held = ride.AddSign("L22_P2_PillierTransversal", NoxVector3D(0, 0, 0));
            if (kind == Kind::ENEMIES)
                held = ride.game.AddEnemy(kWaveAt);
            if (held != nullptr)
                ride.wave->AddGameAsset(held->GetID());
            Wave* following = nullptr;
            if (next == Next::SPAWN || next == Next::GONE_SPAWN_THEN_END)
            {
                following = ride.AddWave(NoxVector3D(2000.0f, 600.0f, 0.0f));
                ride.wave->SetNextTrigger(following->GetID());
            }
            BrScriptTrigger0202End* end = nullptr;
            if (next == Next::END || next == Next::GONE_SPAWN_THEN_END)
                end = ride.game.AddScript<BrScriptTrigger0202End, BrScriptTrigger0202EndDesc>();
            // The next wave is removed only after its id was given to the first one, so that wave
            // holds an id that no longer names anything and has to fall back on the scene's end.
            if (next == Next::GONE_SPAWN_THEN_END)
            {
                ride.Remove(following);
                following = nullptr;
            }
            ride.wave->Triggered(ride.hero);
            ride.game.Frame(ride.wave);
            if (kind != Kind::EMPTY)
            {
                EXPECT_EQ(ride.wave->GetStep(), 0) << name;
                // A sign has passed once it is far enough to the left, here x -1000. An enemy
                // counts as down at 0 hit points, though he is still in the wave.
                if (kind == Kind::SIGNS)
                    ride.MoveTo(held, -1000.0f, -150.0f);
                else
                    static_cast<BrEnemy*>(held)->SetCurrentHitPoints(0);
                ride.game.Frame(ride.wave);
            }
            // Ending and handing over take separate frames: at step 1 the follower is still
            // inactive, and the next frame fires it and moves to step 2. With no follower at all
            // the wave reaches step 2 just the same.
            EXPECT_EQ(ride.wave->GetStep(), 1) << name;
            if (following != nullptr)
            {
                EXPECT_FALSE(following->GetIsActive()) << name;
            }
            ride.game.Frame(ride.wave);
            EXPECT_EQ(ride.wave->GetStep(), 2) << name;
            if (following != nullptr)
            {
                EXPECT_TRUE(following->GetIsActive()) << name;
                EXPECT_EQ(following->GetTriggeredCount(), 1u) << name;
            }
            if (end != nullptr)
            {
                EXPECT_TRUE(end->GetIsActive()) << name;
            }
            // Further frames at step 2 must not fire the follower again, so its count stays at 1.
            ride.game.Frames(ride.wave, 3);
            if (following != nullptr)
            {
                EXPECT_EQ(following->GetTriggeredCount(), 1u) << name;
            }
        }
}

TEST(BrRoadSignSetPieceTest, ASignBetweenReachAndThreeThousandShowsItsArrowAndTheDangerSign)
{
    struct Row
    {
        char const* type;
        float x;
        char const* arrows;
    };
    // The band leaves out both ends: 1001 and 2999 show an arrow, 1000 and 3000 do not. The
    // "Caisse" lies well inside it at 2000 and still shows nothing, not even the danger sign,
    // because its type has no arrow.
    Row const rows[] = {
        {"L22_P2_PancarteBas_01", 2000.0f, "u!"},     {"L22_P2_PancarteBas_02", 1001.0f, "u!"},
        {"L22_P2_PancarteHaute_01", 2999.0f, "d!"},   {"L22_P2_PancarteHaute_02", 1500.0f, "d!"},
        {"L22_P2_PillierTransversal", 2500.0f, "j!"}, {"L22_P2_PillierTransversal", 3000.0f, ""},
        {"L22_P2_PancarteBas_01", 1000.0f, ""},       {"Caisse", 2000.0f, ""},
    };
    for (Row const& row : rows)
    {
        RoofRide ride;
        BrObstacle* sign = ride.AddSign(row.type, NoxVector3D(0, 0, 0));
        ride.wave->AddGameAsset(sign->GetID());
        ride.wave->Triggered(ride.hero);
        // Placed after firing, since firing would have overwritten this x with its own.
        ride.MoveTo(sign, row.x, 300.0f);
        ride.game.Frame(ride.wave);
        EXPECT_EQ(ride.Arrows(), row.arrows) << row.type << " at " << row.x;
        // The arrows go as soon as the sign leaves the band.
        ride.MoveTo(sign, 3500.0f, 300.0f);
        ride.game.Frame(ride.wave);
        EXPECT_EQ(ride.Arrows(), "") << row.type;
    }
    // Two signs of different kinds: two arrows, one danger sign.
    RoofRide ride;
    BrObstacle* low = ride.AddSign("L22_P2_PancarteBas_01", NoxVector3D(0, 0, 0));
    BrObstacle* high = ride.AddSign("L22_P2_PancarteHaute_01", NoxVector3D(0, 0, 0));
    ride.wave->AddGameAsset(low->GetID());
    ride.wave->AddGameAsset(high->GetID());
    ride.wave->Triggered(ride.hero);
    ride.MoveTo(low, 1200.0f, 300.0f);
    ride.MoveTo(high, 2200.0f, 300.0f);
    ride.game.Frame(ride.wave);
    EXPECT_EQ(ride.Arrows(), "du!");
}

TEST(BrRoadSignSetPieceTest, ASignInReachHitsEveryCharacterItTouchesUnlessHeJumpsAJumpableOne)
{
    struct Row
    {
        bool jumpable;
        float groundOffset;
        float x;
        int hits; // over two frames
    };
    // A jumpable sign misses only a character more than 5 off the ground: 5.0 is still hit, 5.5 is
    // not. One that is not jumpable hits even at 50. Contact hits again in each frame, hence 2
    // over two frames. At x 400 the sign covers 350 to 450, well clear of the fighter at 0.
    Row const rows[] = {
        {false, 0.0f, 0.0f, 2}, {false, 50.0f, 0.0f, 2}, {true, 0.0f, 0.0f, 2},
        {true, 5.0f, 0.0f, 2},  {true, 5.5f, 0.0f, 0},   {false, 0.0f, 400.0f, 0}, // beside him: no contact
    };
    for (Row const& row : rows)
    {
        RoofRide ride;
        // The fighter is not added to the wave's list, so the hits show that a sign strikes
        // whoever it touches, not just the wave's own objects.
        auto* fighter = ride.game.AddEnemy<RoadFighter>(NoxVector3D(0.0f, -150.0f, 0.0f));
        fighter->RefreshPerspectiveCollisionZone();
        fighter->SetGroundOffset(row.groundOffset);
        BrObstacle* sign = ride.AddSign("L22_P2_PillierTransversal", NoxVector3D(0, 0, 0), row.jumpable);
        ride.wave->AddGameAsset(sign->GetID());
        ride.wave->Triggered(ride.hero);
        ride.MoveTo(sign, row.x, -150.0f);
        ride.game.Frames(ride.wave, 2);
        // Hits travel as messages. The manager has to pass them on and the fighter has to handle
        // them before the recorder can count them.
        ride.game.app.GetMessageManager()->Update(0.0f);
        fighter->HandleFrameMessages();
        EXPECT_EQ(fighter->Received(BrNames::MSG_HAZARD_0202), row.hits)
            << "jumpable " << row.jumpable << " offset " << row.groundOffset << " x " << row.x;
    }
}

// At 2000 and 2500 both signs are still off the screen and silent. The first stays at 0 for six
// frames in all and sounds once, so the count of 2 at the end is one sound for each sign.
TEST(BrRoadSignSetPieceTest, ThePassingSoundPlaysOncePerSignTheFirstTimeItIsOnScreen)
{
    RoofRide ride;
    BrObstacle* first = ride.AddSign("L22_P2_PancarteBas_01", NoxVector3D(0, 0, 0));
    BrObstacle* second = ride.AddSign("L22_P2_PancarteHaute_01", NoxVector3D(0, 0, 0));
    ride.wave->AddGameAsset(first->GetID());
    ride.wave->AddGameAsset(second->GetID());
    ride.wave->Triggered(ride.hero);
    ride.MoveTo(first, 2000.0f, 0.0f);
    ride.MoveTo(second, 2500.0f, 0.0f);
    ride.game.Frame(ride.wave);
    EXPECT_EQ(ride.game.Count("sound Niveau2_PanneauDoppler.wav"), 0);
    ride.MoveTo(first, 0.0f, 0.0f);
    ride.game.Frames(ride.wave, 3);
    EXPECT_EQ(ride.game.Count("sound Niveau2_PanneauDoppler.wav"), 1);
    ride.MoveTo(second, 100.0f, 0.0f);
    ride.game.Frames(ride.wave, 3);
    EXPECT_EQ(ride.game.Count("sound Niveau2_PanneauDoppler.wav"), 2);
    EXPECT_EQ(ride.wave->GetAnnouncedSignCount(), 2u);
}

// A wave object that is gone, before the wave fires or while it rides, is skipped: the wave still ends.
TEST(BrRoadSignSetPieceTest, AWaveObjectThatIsGoneIsSkippedAndTheWaveStillEnds)
{
    for (bool whileRiding : {false, true})
    {
        RoofRide ride;
        BrObstacle* sign = ride.AddSign("L22_P2_PancarteBas_01", NoxVector3D(0, 0, 0));
        BrEnemy* enemy = ride.game.AddEnemy(kWaveAt);
        auto* end = ride.game.AddScript<BrScriptTrigger0202End, BrScriptTrigger0202EndDesc>();
        ride.wave->AddGameAsset(sign->GetID());
        ride.wave->AddGameAsset(enemy->GetID());
        // An id that never named an object, as a broken scene could hold.
        ride.wave->AddGameAsset(987654);
        if (!whileRiding)
        {
            ride.Remove(sign);
            ride.Remove(enemy);
        }
        ride.wave->Triggered(ride.hero);
        ride.game.Frame(ride.wave);
        if (whileRiding)
        {
            EXPECT_EQ(ride.wave->GetStep(), 0);
            ride.Remove(sign);
            ride.Remove(enemy);
        }
        // Three frames are enough in both cases. If the objects were gone before firing, the first
        // frame already finds the wave over and the second hands on. If they went while it rode,
        // the first of these three ends it and the next hands on.
        ride.game.Frames(ride.wave, 3);
        EXPECT_EQ(ride.wave->GetStep(), 2) << whileRiding;
        EXPECT_TRUE(end->GetIsActive()) << whileRiding;
        // The enemy and the sign took themselves out of the wave as they went.
        EXPECT_EQ(ride.wave->GetGameAssetCount(), 1u) << whileRiding;
    }
}

// The wave is written twice, first with its links alive and then after three of the objects are
// removed. The id that names nothing is left out both times, so the list holds two entries, then
// one.
TEST(BrRoadSignSetPieceTest, ASaveWritesOnlyTheWaveObjectsAndLinksThatAreStillThere)
{
    RoofRide ride;
    BrScene& scene = *ride.game.app.GetScene();
    BrLevelScriptKinds::RegisterSceneKinds(scene);
    BrSceneKind const* kind = scene.GetRegistry().Find(NoxUnicode("Trigger"), NoxUnicode("0202Spawn"));
    ASSERT_NE(kind, nullptr);
    BrObstacle* kept = ride.AddSign("L22_P2_PancarteBas_01", NoxVector3D(0, 0, 0));
    BrObstacle* gone = ride.AddSign("L22_P2_PancarteBas_02", NoxVector3D(0, 0, 0));
    Wave* next = ride.AddWave(NoxVector3D(1000.0f, 600.0f, 0.0f));
    auto* speed = ride.game.AddScript<BrScriptTrigger0202Speed, BrScriptTrigger0202SpeedDesc>();
    ride.wave->AddGameAsset(gone->GetID());
    ride.wave->AddGameAsset(kept->GetID());
    ride.wave->AddGameAsset(987654);
    ride.wave->SetNextTrigger(next->GetID());
    ride.wave->SetSpeedTrigger(speed);
    {
        // This element lives in its own block, so the second write starts from an empty one and
        // its child count is not mixed with this one.
        NoxXMLElement element(NoxUnicode("Trigger"), NoxUnicode(""));
        kind->m_Write(scene, ride.wave, element);
        ASSERT_EQ(element.GetChildCount(), 4u);
        EXPECT_EQ(element.GetChild(1)->GetName(), "GameAssets");
        ASSERT_EQ(element.GetChild(1)->GetChildCount(), 2u);
        EXPECT_EQ(element.GetChild(1)->GetChild(0)->GetName(), "Name");
        EXPECT_EQ(element.GetChild(2)->GetContent(), NoxUnicode(next->GetID()));
        EXPECT_EQ(element.GetChild(3)->GetName(), "SpeedTrigger");
        EXPECT_EQ(element.GetChild(3)->GetContent(), NoxUnicode(speed->GetID()));
    }
    ride.Remove(gone);
    ride.Remove(next);
    ride.Remove(speed);
    NoxXMLElement element(NoxUnicode("Trigger"), NoxUnicode(""));
    kind->m_Write(scene, ride.wave, element);
    ASSERT_EQ(element.GetChildCount(), 3u); // no speed trigger left to name
    ASSERT_EQ(element.GetChild(1)->GetChildCount(), 1u);
    EXPECT_EQ(element.GetChild(1)->GetChild(0)->GetContent(), NoxUnicode(kept->GetID()));
    EXPECT_EQ(element.GetChild(2)->GetName(), "NextTrigger");
    // The two lost links are saved differently: the next trigger keeps its element with "0" as
    // content, while the speed trigger's element is left out, which takes the child count from 4
    // to 3.
    EXPECT_EQ(element.GetChild(2)->GetContent(), "0");
    EXPECT_EQ(ride.wave->GetSpeedTrigger(), nullptr);
}
} // namespace
