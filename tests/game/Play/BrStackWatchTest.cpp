// The play report's counts of where enemies stand: enemies drawn as one (BrStackWatch): two in play and in
// view within 2 units of each other for over a second, counted once for each time together, by kind; enemies
// that jump (BrJumpWatch) and enemies off the walking band (BrBandWatch).
#include "BrStackWatch.h"
#include "../World/BrFakeWorld.h"
#include "BrBandWatch.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateFreeFall.h"
#include "BrCharacterStateYuppieTeleport.h"
#include "BrCollisionZone.h"
#include "BrFreeFallZone.h"
#include "BrFreeFallZoneDesc.h"
#include "BrJumpWatch.h"
#include "BrPitWatch.h"
#include "BrTFox.h"
#include "BrYuppie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

TEST(BrStackWatch, TwoInViewOnOneSpotForOverASecondAreOneStackOfTheirKind)
{
    struct Case
    {
        char const* name;
        char const* second; // the type beside a Yuppie at the origin
        float apart;        // world units along the street
        float seconds;      // of game, together
        bool secondInView;
        bool secondDown;    // no hit points left
        bool partedAndBack; // the same time again after a frame apart
        std::string summary;
    };
    float const dt = BrFakeWorld::FRAME60;
    Case const cases[] = {
        {"one spot for 1.2 s", "Yuppie", 0.0f, 1.2f, true, false, false, "1 stacks (Yuppie 1)"},
        {"1.5 units apart", "Yuppie", 1.5f, 1.2f, true, false, false, "1 stacks (Yuppie 1)"},
        {"2.5 units apart", "Yuppie", 2.5f, 1.2f, true, false, false, "0 stacks"},
        {"0.9 s only", "Yuppie", 0.0f, 0.9f, true, false, false, "0 stacks"},
        {"3 s: still one", "Yuppie", 0.0f, 3.0f, true, false, false, "1 stacks (Yuppie 1)"},
        {"one out of view", "Yuppie", 0.0f, 1.2f, false, false, false, "0 stacks"},
        {"one knocked out", "Yuppie", 0.0f, 1.2f, true, true, false, "0 stacks"},
        {"two kinds", "TFox", 0.0f, 1.2f, true, false, false, "1 stacks (TFox+Yuppie 1)"},
        {"twice, parted between", "Yuppie", 0.0f, 1.2f, true, false, true, "2 stacks (Yuppie 2)"},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world{BrFakeWorld::Cast::YuppieAndTFox};
        BrEnemy* yuppie = world.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(0.0f, -50.0f, 0.0f));
        NoxVector3D const beside(c.apart, -50.0f, 0.0f);
        BrEnemy* other = std::string(c.second) == "TFox"
                             ? static_cast<BrEnemy*>(world.AddEnemy<BrTFox>("TFox", beside))
                             : world.AddEnemy<BrYuppie>("Yuppie", beside);
        if (c.secondDown)
            other->SetCurrentHitPoints(0);
        std::vector<BrEnemy*> const enemies{yuppie, other};
        BrStackWatch watch;
        auto inView = [&](BrEnemy const* enemy) { return enemy != other || c.secondInView; };
        int lines = 0;
        auto together = [&]
        {
            for (int frame = 0; frame < static_cast<int>(c.seconds / dt + 0.5f); ++frame)
                lines += static_cast<int>(watch.Frame(enemies, dt, inView).size());
        };
        together();
        if (c.partedAndBack)
        {
            other->SetPosition(NoxVector3D(100.0f, -50.0f, 0.0f));
            watch.Frame(enemies, dt, inView);
            other->SetPosition(beside);
            together();
        }
        EXPECT_EQ(watch.Summary(), c.summary);
        EXPECT_EQ(lines, watch.Count()) << "a line for each stack";
    }
}

// A jump, as the screen shows it: the drawn place (raised in a flight) moved farther in one frame than the
// fastest flight (or the enemy's own top speed) goes in it, or, knocked down at both ends of the frame, than
// his flight goes at either end (424 units a second along the street), the scroll of the layer he stands on
// aside; counted by type while in play and in view at either end of the frame.
TEST(BrJumpWatch, FartherInAFrameThanAnyStateMovesAnEnemysPictureIsAJumpOfHisKind)
{
    float const dt = 0.1f;
    float const fastest = BrJumpWatch::kFastestFlight * dt; // 95 units
    struct Case
    {
        char const* name;
        float step;         // along x in the frame
        float depth;        // along y on the ground in the frame
        float layer;        // how far the layer he stands on scrolled in the frame, along x
        float heightBefore; // raised off the ground (a flight) at the frame's start, his picture with it
        float heightAfter;  // and at its end
        bool inViewBefore;
        bool inViewAfter;
        bool puppet;
        bool teleport; // the Yuppie's teleport, which places him by design
        bool falling;  // knocked down and thrown at both ends of the frame
        std::string summary;
    } const cases[] = {
        {"a flight's step", fastest - 2.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, true, false, false, false, "0 jumps"},
        {"a jump across the street", 306.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, true, false, false, false,
         "1 jumps (Yuppie 1, farthest 306)"},
        {"just past the fastest", fastest + 5.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, true, false, false, false,
         "1 jumps (Yuppie 1, farthest 100)"},
        {"carried by his layer's scroll", fastest + 40.0f, 0.0f, 45.0f, 0.0f, 0.0f, true, true, false, false, false,
         "0 jumps"},
        {"a road's scroll under a layer that keeps still", 104.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, true, false, false,
         false, "1 jumps (Yuppie 1, farthest 104)"},
        {"held still while his layer scrolls", 0.0f, 0.0f, -fastest - 5.0f, 0.0f, 0.0f, true, true, false, false,
         false, "1 jumps (Yuppie 1, farthest 100)"},
        {"down the street's depth at once", 0.0f, -104.0f, 0.0f, 0.0f, 0.0f, true, true, false, false, false,
         "1 jumps (Yuppie 1, farthest 104)"},
        {"risen in a leap at its pace", 10.0f, 0.0f, 0.0f, 0.0f, 90.0f, true, true, false, false, false, "0 jumps"},
        {"down from a leap's top at once", 0.0f, 0.0f, 0.0f, 153.0f, 0.0f, true, true, false, false, false,
         "1 jumps (Yuppie 1, farthest 153)"},
        {"into the view", 306.0f, 0.0f, 0.0f, 0.0f, 0.0f, false, true, false, false, false,
         "1 jumps (Yuppie 1, farthest 306)"},
        {"out of view at both ends", 306.0f, 0.0f, 0.0f, 0.0f, 0.0f, false, false, false, false, false, "0 jumps"},
        {"a script's puppet", 306.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, true, true, false, false, "0 jumps"},
        {"a teleport", 306.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, true, false, true, false, "0 jumps"},
        {"a fall's run", 42.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, true, false, false, true, "0 jumps"},
        {"a fall's rise", 42.0f, 0.0f, 0.0f, 0.0f, 42.0f, true, true, false, false, true, "0 jumps"},
        {"a faller snapped out of a prop", 71.0f, 0.0f, 0.0f, 0.0f, 0.0f, true, true, false, false, true,
         "1 jumps (Yuppie 1, farthest 71)"},
        {"a faller put down on the ground at once", 0.0f, 0.0f, 0.0f, 60.0f, 0.0f, true, true, false, false, true,
         "1 jumps (Yuppie 1, farthest 60)"},
        {"a faller carried by his layer's scroll", 80.0f, 0.0f, 40.0f, 0.0f, 0.0f, true, true, false, false, true,
         "0 jumps"},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world{BrFakeWorld::Cast::YuppieAndTFox};
        BrEnemy* yuppie = world.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(0.0f, -50.0f, 0.0f));
        yuppie->SetIsScriptPuppet(c.puppet);
        if (c.falling)
        {
            yuppie->SetFlyOnFall(true);
            yuppie->GetStateMachine()->ChangeState(new BrCharacterStateFall(yuppie, 1000, false, false));
            yuppie->GetStateMachine()->Update(0.0f);
        }
        std::vector<BrEnemy*> const enemies{yuppie};
        BrJumpWatch watch;
        bool inView = c.inViewBefore;
        auto shown = [&](BrEnemy const*) { return inView; };
        NoxVector3D layer(0.0f, 0.0f, 0.0f);
        auto layerStep = [&](BrEnemy const*) { return layer; };
        yuppie->SetGroundOffset(c.heightBefore);
        yuppie->SetPosition(NoxVector3D(0.0f, -50.0f + c.heightBefore, 0.0f));
        EXPECT_TRUE(watch.Frame(enemies, dt, layerStep, shown).empty()) << "the first frame seen";
        EXPECT_TRUE(watch.Frame(enemies, dt, layerStep, shown).empty()) << "a frame standing";
        inView = c.inViewAfter;
        layer = NoxVector3D(c.layer, 0.0f, 0.0f);
        if (c.teleport)
        {
            yuppie->GetStateMachine()->ChangeState(
                new BrCharacterStateYuppieTeleport(yuppie, NoxVector3D(c.step, -50.0f, 0.0f)));
            yuppie->GetStateMachine()->Update(0.0f);
        }
        yuppie->SetGroundOffset(c.heightAfter);
        yuppie->SetPosition(NoxVector3D(c.step, -50.0f + c.depth + c.heightAfter, 0.0f));
        std::vector<std::string> const lines = watch.Frame(enemies, dt, layerStep, shown);
        EXPECT_EQ(watch.Summary(), c.summary);
        EXPECT_EQ(static_cast<int>(lines.size()), watch.Count()) << "a line for each jump";
    }
}

// A fall from a height speeds up as gravity has it, past any flight's launch, and is no jump; a picture put
// down from the same height at once is one.
TEST(BrJumpWatch, AFallFromAHeightGoesAtGravitysPace)
{
    float const dt = 0.1f;
    for (bool const atOnce : {false, true})
    {
        SCOPED_TRACE(atOnce ? "put down at once" : "falling");
        BrFakeWorld world{BrFakeWorld::Cast::YuppieAndTFox};
        BrEnemy* yuppie = world.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(0.0f, -50.0f, 0.0f));
        yuppie->GetStateMachine()->ChangeState(new BrCharacterStateFreeFall(yuppie, 600.0f, false));
        yuppie->GetStateMachine()->Update(0.0f);
        std::vector<BrEnemy*> const enemies{yuppie};
        BrJumpWatch watch;
        auto shown = [](BrEnemy const*) { return true; };
        auto still = [](BrEnemy const*) { return NoxVector3D(0.0f, 0.0f, 0.0f); };
        float fastestStep = 0.0f;
        for (int frame = 0; frame < 12 && yuppie->GetGroundOffset() > 0.0f; ++frame)
        {
            float const y = yuppie->GetPosition().GetY();
            watch.Frame(enemies, dt, still, shown);
            if (atOnce && frame == 3)
            {
                yuppie->SetPosition(NoxVector3D(0.0f, y - yuppie->GetGroundOffset(), 0.0f));
                yuppie->SetGroundOffset(0.0f);
                break;
            }
            yuppie->GetStateMachine()->Update(dt);
            fastestStep = std::max(fastestStep, y - yuppie->GetPosition().GetY());
        }
        watch.Frame(enemies, dt, still, shown);
        if (!atOnce)
        {
            EXPECT_GT(fastestStep, BrJumpWatch::kFastestFlight * dt) << "gravity outruns a flight's launch";
        }
        EXPECT_EQ(watch.Count(), atOnce ? 1 : 0) << watch.Summary();
    }
}

// Drops from the air, frame by frame as the game makes them: a fall from a height, and a knock-down that
// does not throw (he crumples, and drops from where the blow caught him), go at gravity's pace, which
// outruns any flight's launch, and are no jumps; a picture put lower than gravity has brought him by then is
// one, even within a flight's pace.
TEST(BrJumpWatch, DropsFromTheAirGoAtGravitysPaceAndNoFaster)
{
    float const dt = 0.1f;
    struct Case
    {
        char const* what;
        bool crumples; // a knock-down that does not throw; else a fall from a height
        float height;  // world units above his ground line at the start
        int cut;       // the frame in which his picture is put lower by hand instead, -1 for none
        float drop;    // by so much; at most down to his ground line
        int jumps;
    } const cases[] = {
        {"a fall from 2000 units", false, 2000.0f, -1, 0.0f, 0},
        {"a fall 60 units lower in its second frame", false, 600.0f, 1, 60.0f, 1},
        {"a crumple caught 600 units up", true, 600.0f, -1, 0.0f, 0},
        {"a crumple caught 600 units up, put down at once", true, 600.0f, 2, 1000.0f, 1},
        {"a crumple 60 units lower in its second frame", true, 600.0f, 1, 60.0f, 1},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        BrFakeWorld world{BrFakeWorld::Cast::YuppieAndTFox};
        BrEnemy* yuppie = world.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(0.0f, -50.0f + c.height, 0.0f));
        yuppie->SetGroundOffset(c.height);
        if (c.crumples)
        {
            yuppie->SetFlyOnFall(false);
            yuppie->GetStateMachine()->ChangeState(new BrCharacterStateFall(yuppie, 1000, false, false));
        }
        else
        {
            yuppie->SetPosition(NoxVector3D(0.0f, -50.0f, 0.0f));
            yuppie->SetGroundOffset(0.0f);
            yuppie->GetStateMachine()->ChangeState(new BrCharacterStateFreeFall(yuppie, c.height, false));
        }
        yuppie->GetStateMachine()->Update(0.0f);
        std::vector<BrEnemy*> const enemies{yuppie};
        BrJumpWatch watch;
        auto shown = [](BrEnemy const*) { return true; };
        auto still = [](BrEnemy const*) { return NoxVector3D(0.0f, 0.0f, 0.0f); };
        float fastestStep = 0.0f;
        for (int frame = 0; frame < 40 && yuppie->GetGroundOffset() > 0.0f; ++frame)
        {
            watch.Frame(enemies, dt, still, shown);
            float const y = yuppie->GetPosition().GetY();
            if (frame == c.cut)
            {
                float const drop = std::min(c.drop, yuppie->GetGroundOffset());
                yuppie->SetPosition(NoxVector3D(0.0f, y - drop, 0.0f));
                yuppie->SetGroundOffset(yuppie->GetGroundOffset() - drop);
                watch.Frame(enemies, dt, still, shown);
                break;
            }
            yuppie->GetStateMachine()->Update(dt);
            fastestStep = std::max(fastestStep, y - yuppie->GetPosition().GetY());
        }
        watch.Frame(enemies, dt, still, shown);
        if (c.cut < 0)
        {
            EXPECT_GT(fastestStep, BrJumpWatch::kFastestFlight * dt) << "gravity outruns a flight's launch";
        }
        EXPECT_EQ(watch.Count(), c.jumps) << watch.Summary();
    }
}

// Off the band: in play and in view with the feet above or below the band; each stretch of frames so is an
// episode of the enemy's type, with its seconds and the farthest off.
TEST(BrBandWatch, FeetOffTheWalkingBandInViewAreEpisodesOfTheirKindWithTheFarthest)
{
    float const dt = 0.1f;
    float const minY = -200.0f;
    float const maxY = 0.0f;
    struct Case
    {
        char const* name;
        std::vector<float> feet; // the feet's y, frame by frame
        bool inView;
        bool down;
        std::string summary;
    } const cases[] = {
        {"on the band", {-200.0f, -100.0f, 0.0f}, true, false, "0 off the band"},
        {"a rounding off its edge", {-200.3f, 0.4f}, true, false, "0 off the band"},
        {"below for two frames",
         {-150.0f, -273.3f, -260.0f, -150.0f},
         true,
         false,
         "1 off the band (Yuppie 1 for 0.2 s, farthest 73.3)"},
        {"above, back, above",
         {5.0f, -10.0f, 12.0f},
         true,
         false,
         "2 off the band (Yuppie 2 for 0.2 s, farthest 12.0)"},
        {"out of view", {-273.3f}, false, false, "0 off the band"},
        {"knocked out", {-273.3f}, true, true, "0 off the band"},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world{BrFakeWorld::Cast::YuppieAndTFox};
        BrEnemy* yuppie = world.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(0.0f, -50.0f, 0.0f));
        if (c.down)
            yuppie->SetCurrentHitPoints(0);
        std::vector<BrEnemy*> const enemies{yuppie};
        BrBandWatch watch;
        int lines = 0;
        for (float feet : c.feet)
            lines +=
                static_cast<int>(watch
                                     .Frame(
                                         enemies, dt, minY, maxY, [&](BrEnemy const*) { return c.inView; },
                                         [&](BrEnemy const*) { return feet; })
                                     .size());
        EXPECT_EQ(watch.Summary(), c.summary);
        EXPECT_EQ(lines, watch.Episodes()) << "a line for each episode";
    }
}

// Down a pit is what a pit did: one it sends falling through it, from where he stood on it or from a flight
// over it, is down a pit, and while he falls through it he is no enemy off the walking band; one his spawn
// drops from the sky falls from a height too, and is not down a pit (before, every fall from a height was).
TEST(BrPitWatch, OnlyOneAPitSendsFallingThroughItIsDownAPit)
{
    float const dt = 0.05f;
    float const minY = -330.0f;
    float const maxY = -50.0f;
    enum class How
    {
        Stands,  // free to fall, on the pit
        Thrown,  // knocked down, thrown rightwards over it
        Dropped, // dropped from 600 units up beside it, as a spawn drops enemies
    };
    struct Case
    {
        char const* what;
        float x; // the pit runs from 200 to 400
        How how;
        bool down;
    } const cases[] = {
        {"standing on the pit", 300.0f, How::Stands, true},
        {"thrown over the pit", 150.0f, How::Thrown, true},
        {"dropped from the sky beside it", -300.0f, How::Dropped, false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        BrFakeWorld world{BrFakeWorld::Cast::YuppieAndTFox};
        BrFreeFallZoneDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = "FreeFallZone";
        BrFreeFallZone* pit = world.app.Create<BrFreeFallZone>(desc);
        BrCollisionZone* zone = pit->GetPerspectiveCollisionZone();
        zone->AddPoint(NoxVector2D(200.0f, -345.0f), false);
        zone->AddPoint(NoxVector2D(400.0f, -345.0f), false);
        zone->AddPoint(NoxVector2D(400.0f, -255.0f), false);
        zone->AddPoint(NoxVector2D(200.0f, -255.0f), true);
        pit->ComputeVertices();
        world.app.AddWorldChild(pit);
        BrEnemy* yuppie = world.AddEnemy<BrYuppie>("Yuppie", NoxVector3D(c.x, -300.0f, 0.0f), 0, -1.0f);
        yuppie->SetCurrentHitPoints(40);
        if (c.how == How::Stands)
            yuppie->SetCanFreeFall(true);
        else if (c.how == How::Thrown)
        {
            yuppie->SetFlyOnFall(true);
            yuppie->GetStateMachine()->ChangeState(new BrCharacterStateFall(yuppie, 4, false, false));
        }
        else
            yuppie->GetStateMachine()->ChangeState(new BrCharacterStateFreeFall(yuppie, 600.0f, false));
        std::vector<BrEnemy*> const enemies{yuppie};
        BrPitWatch pits;
        BrBandWatch band;
        bool fellThroughIt = false;
        for (int frame = 0; frame < 60; ++frame)
        {
            world.Step(dt);
            pits.Frame(world.app, enemies);
            fellThroughIt = fellThroughIt || pit->IsFalling(yuppie);
            band.Frame(
                enemies, dt, minY, maxY, [&](BrEnemy const* enemy) { return !pits.Falls(enemy); },
                [](BrEnemy const* enemy)
                { return enemy->GetPerspectiveCollisionZone()->GetCentroid().GetY(); });
        }
        EXPECT_EQ(fellThroughIt, c.down);
        EXPECT_EQ(pits.WentDown(yuppie->GetID()), c.down);
        if (c.down)
        {
            EXPECT_EQ(band.Summary(), "0 off the band");
        }
    }
}
