#include "BrFreeFallZone.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateFreeFall.h"
#include "BrCharacterStateHelpers.h"
#include "BrCollisionZone.h"
#include "BrFreeFallZoneDesc.h"
#include "BrGameAssetDesc.h"
#include "BrGameConstants.h"
#include "BrLevelFurnitureTestApplication.h"
#include "BrScene.h"
#include "NoxColorMaterial.h"
#include "NoxGameAssetManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

// The pit reads the end of a fall from the faller's ground offset, which the pit-fall state raises to 1000
// and lowers to 0; these tests move the offset themselves, the pit being updated before the hero.
namespace
{
class BrFreeFallZoneTest : public ::testing::Test
{
protected:
    // A pit over the box from (left, bottom) to (right, top), world units.
    BrFreeFallZone* AddPit(float left, float bottom, float right, float top)
    {
        BrFreeFallZoneDesc desc;
        desc.m_Type = "FreeFallZone";
        BrFreeFallZone* pit = app.Create<BrFreeFallZone>(desc);
        BrCollisionZone* zone = pit->GetPerspectiveCollisionZone();
        zone->AddPoint(NoxVector2D(left, bottom), false);
        zone->AddPoint(NoxVector2D(right, bottom), false);
        zone->AddPoint(NoxVector2D(right, top), false);
        zone->AddPoint(NoxVector2D(left, top), true);
        pit->ComputeVertices();
        app.AddWorldChild(pit);
        return pit;
    }

    BrTestHero* Hero(int lives, NoxVector3D const& position)
    {
        // The looks the shared states show a character.
        for (char const* suffix : {"_MouvBaz", "_Marche", "_Chute", "_KO", "_Relev", "_Blessure", "_Coup1",
                                   "_DuringFreeFallHit", "_AfterFreeFallHit"})
            app.AddAnimation((std::string("Brawler") + suffix).c_str());
        BrTestHero* hero = app.MakeHero("Brawler", position);
        hero->SetCurrentLifeCount(lives);
        hero->SetCurrentHitPoints(40);
        hero->SetCanFreeFall(true); // as heroes are made
        return hero;
    }

    bool IsFreeFalling(BrCharacter* character)
    {
        return dynamic_cast<BrCharacterStateFreeFall*>(character->GetStateMachine()->GetCurrentState()) !=
               nullptr;
    }

    // The pit sends the hero falling, the fall runs and ends.
    void FallAndLand(BrFreeFallZone* pit, BrCharacter* hero)
    {
        StartFalling(pit, hero);
        app.Run(0.3f);
        EXPECT_EQ(pit->GetFallingCharacterCount(), 1u);
        EXPECT_EQ(hero->GetCurrentHitPoints(), 40) << "not before the fall ends";
        hero->SetGroundOffset(0.0f);
        app.Run(0.1f);
    }

    void StartFalling(BrFreeFallZone* pit, BrCharacter* hero)
    {
        app.Run(0.1f);
        ASSERT_EQ(pit->GetFallingCharacterCount(), 1u);
        hero->SetGroundOffset(1000.0f);
        app.Run(0.1f);
        EXPECT_TRUE(IsFreeFalling(hero));
    }

    BrLevelFurnitureTestApplication app;
};
} // namespace

TEST_F(BrFreeFallZoneTest, PitIsAGreenOutlineOnAnInvisibleQuadAtTheMiddleOfItsPolygon)
{
    BrFreeFallZone* pit = AddPit(200.0f, -50.0f, 400.0f, 50.0f);
    EXPECT_EQ(pit->GetPosition().GetX(), 300.0f);
    NoxColor const outline = pit->GetPerspectiveCollisionZone()->GetRenderColor();
    EXPECT_EQ(outline.GetGreen(), 1.0f);
    EXPECT_EQ(outline.GetRed(), 0.0f);
    EXPECT_EQ(outline.GetAlpha(), 0.5f);
}

TEST_F(BrFreeFallZoneTest, HeroWithTwoLivesLosesItsHitPointsAndComesBackAtTheCentreOnceRevived)
{
    BrFreeFallZone* pit = AddPit(200.0f, -50.0f, 400.0f, 50.0f);
    BrTestHero* hero = Hero(2, NoxVector3D(300.0f, 0.0f, 0.0f));
    FallAndLand(pit, hero);
    EXPECT_EQ(hero->GetCurrentHitPoints(), 0);
    EXPECT_EQ(pit->GetFallingCharacterCount(), 0u);
    EXPECT_EQ(pit->GetFallenPlayerCount(), 1u);
    app.Run(0.3f);
    EXPECT_EQ(pit->GetFallenPlayerCount(), 1u) << "waits for the revival";
    hero->SetCurrentHitPoints(40);
    HoldStill(hero); // standing, so that nothing but the pit moves it
    app.Run(0.1f);
    EXPECT_EQ(pit->GetFallenPlayerCount(), 0u);
    EXPECT_EQ(hero->GetPosition().GetX(), 0.0f);
}

TEST_F(BrFreeFallZoneTest, HeroOnItsLastLifeStaysWhereItFell)
{
    BrFreeFallZone* pit = AddPit(200.0f, -50.0f, 400.0f, 50.0f);
    BrTestHero* hero = Hero(1, NoxVector3D(300.0f, 0.0f, 0.0f));
    FallAndLand(pit, hero);
    EXPECT_EQ(hero->GetCurrentHitPoints(), 0);
    EXPECT_EQ(pit->GetFallenPlayerCount(), 0u);
    hero->SetCurrentHitPoints(40);
    app.Run(0.1f);
    EXPECT_EQ(hero->GetPosition().GetX(), 300.0f);
}

TEST_F(BrFreeFallZoneTest, SwallowedHeroIsNotSentFallingAgainWhileItLiesOnThePit)
{
    // The hero's polygon stays on the pit after the fall, as at the front edge of the band.
    BrFreeFallZone* pit = AddPit(200.0f, -50.0f, 400.0f, 50.0f);
    BrTestHero* hero = Hero(2, NoxVector3D(300.0f, 0.0f, 0.0f));
    FallAndLand(pit, hero);
    app.Run(1.0f);
    EXPECT_EQ(pit->GetFallingCharacterCount(), 0u);
    EXPECT_EQ(hero->GetCurrentHitPoints(), 0);
}

TEST_F(BrFreeFallZoneTest, CharactersThatMayNotFallArePushedOutAsByAWall)
{
    BrFreeFallZone* pit = AddPit(200.0f, -50.0f, 400.0f, 50.0f);
    BrTestHero* hero = Hero(2, NoxVector3D(215.0f, 0.0f, 0.0f));
    hero->SetCanFreeFall(false);
    app.Run(0.1f);
    EXPECT_EQ(pit->GetFallingCharacterCount(), 0u);
    EXPECT_LT(hero->GetPosition().GetX(), 215.0f);
    NoxVector3D push;
    EXPECT_FALSE(pit->IsColliding(hero, push) && push.Length() > 0.01f) << "out of the pit again";
}

// In a crowded street the pit asks the world's lookup for those about it instead of walking the world: it
// still sends one standing on it falling, and pushes out one at its edge who may not fall.
TEST_F(BrFreeFallZoneTest, InACrowdedStreetThePitStillMeetsThoseOnIt)
{
    for (int i = 0; i < 100; ++i)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = NoxVector3D(-5000.0f + 100.0f * static_cast<float>(i), 0.0f, 0.0f);
        app.AddWorldChild(app.Create<BrGameAsset>(desc));
    }
    // A long pit: its ends lie far from its middle.
    BrFreeFallZone* pit = AddPit(200.0f, -50.0f, 1400.0f, 50.0f);
    BrTestHero* faller = Hero(2, NoxVector3D(300.0f, 0.0f, 0.0f));
    BrTestHero* walker = Hero(2, NoxVector3D(1385.0f, 0.0f, 0.0f));
    walker->SetCanFreeFall(false);
    StartFalling(pit, faller);
    EXPECT_EQ(pit->GetFallingCharacterCount(), 1u) << "only the one who may fall";
    EXPECT_GT(walker->GetPosition().GetX(), 1385.0f) << "pushed out";
}

// An enemy walking at a hero on the far side of the pit is held at its edge; he walks round it, along the
// edge, instead of walking on the spot against it for ever.
TEST_F(BrFreeFallZoneTest, OneWhoMayNotFallWalkingIntoThePitGoesRoundIt)
{
    struct Case
    {
        float startY, walk; // where he starts beside the pit, his pace (negative: to the left)
    };
    // The street's band and a pit that reaches below it, as in the second street: the way round is above.
    app.GetScene()->SetMinYPos(-330.0f);
    app.GetScene()->SetMaxYPos(-50.0f);
    Case const cases[] = {{-300.0f, -200.0f}, {-320.0f, -200.0f}, {-270.0f, 150.0f}};
    // A pit each, far enough apart that the walkers never meet.
    std::vector<BrTestCharacter*> walkers;
    for (unsigned int i = 0; i < 3; ++i)
    {
        float const offset = 2000.0f * static_cast<float>(i);
        AddPit(offset + 200.0f, -345.0f, offset + 400.0f, -255.0f);
        float const startX = offset + (cases[i].walk < 0.0f ? 460.0f : 140.0f);
        walkers.push_back(app.AddCharacter("Brawler", NoxVector3D(startX, cases[i].startY, 0.0f)));
        walkers.back()->SetCanFreeFall(false);
    }
    for (int frame = 0; frame < 60; ++frame)
    {
        for (unsigned int i = 0; i < 3; ++i)
            walkers[i]->SetVelocity(NoxVector3D(cases[i].walk, 0.0f, 0.0f));
        app.Run(0.1f);
    }
    for (unsigned int i = 0; i < 3; ++i)
    {
        float const x = walkers[i]->GetPosition().GetX() - 2000.0f * static_cast<float>(i);
        EXPECT_TRUE(cases[i].walk < 0.0f ? x < 200.0f : x > 400.0f) << "case " << i << ": at " << x;
        EXPECT_LE(walkers[i]->GetPosition().GetY(), -50.0f) << "case " << i << ": in the street";
    }
}

// One the pit takes falls into it from where he is, whether his flight from a blow carries him over it or he
// steps onto it, at the pace of his flight and his fall: not put high above the view to fall through it
// (the pit's depth was read from his feet up as the street's band held them), nor put back on the street
// once he has fallen; he stays down, his hit points gone.
TEST_F(BrFreeFallZoneTest, OneThePitTakesFallsIntoItFromWhereHeIsAndStaysDown)
{
    app.GetScene()->SetMinYPos(-330.0f);
    app.GetScene()->SetMaxYPos(-50.0f);
    for (char const* suffix : {"_MouvBaz", "_Marche", "_Chute", "_KO", "_Relev", "_Blessure"})
        app.AddAnimation((std::string("Brawler") + suffix).c_str());
    struct Case
    {
        char const* what;
        float x;     // where he starts, the pit from 200 to 400
        bool thrown; // knocked down, thrown rightwards over the pit; else standing on it, free to fall
    };
    Case const cases[] = {{"thrown over it", 150.0f, true}, {"standing on it", 300.0f, false}};
    float const g = BrGameConstants::GRAVITY;
    for (Case const& c : cases)
        for (float const dt : {0.1f, 1.0f / 60.0f})
        {
            SCOPED_TRACE(std::string(c.what) + ", frames of " + std::to_string(dt));
            BrFreeFallZone* pit = AddPit(200.0f, -345.0f, 400.0f, -255.0f);
            BrTestCharacter* faller = app.AddCharacter("Brawler", NoxVector3D(c.x, -300.0f, 0.0f));
            faller->SetCurrentHitPoints(40);
            faller->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
            // Free to fall from the start when he stands on it: else the pit holds him out as by a wall
            // first.
            if (!c.thrown)
                faller->SetCanFreeFall(true);
            app.Run(dt, dt); // standing before the blow
            if (c.thrown)
                faller->GetStateMachine()->ChangeState(new BrCharacterStateFall(faller, 4, false, false));
            bool fell = false;
            float elapsed = 0.0f;
            for (int frame = 0; elapsed < 3.0f; ++frame)
            {
                NoxVector3D const before = faller->GetPosition();
                app.Run(dt, dt);
                elapsed += dt;
                fell = fell || IsFreeFalling(faller);
                // No faster than the flight's launch and the fall's speed so far.
                float const pace = (BrCharacterStateFall::LAUNCH_SPEED + g * elapsed) * dt + 1e-2f;
                EXPECT_LE(BrCharacterStateHelpers::Distance(before, faller->GetPosition()), pace)
                    << "frame " << frame << ": from (" << before.GetX() << ", " << before.GetY() << ") to ("
                    << faller->GetPosition().GetX() << ", " << faller->GetPosition().GetY() << ")";
            }
            EXPECT_TRUE(fell);
            EXPECT_EQ(faller->GetCurrentHitPoints(), 0);
            EXPECT_LT(faller->GetPosition().GetY() - faller->GetGroundOffset(), -1000.0f) << "down the pit";
            faller->DeleteThisGameAsset();
            pit->DeleteThisGameAsset();
            app.Run(dt, dt);
        }
}

// A fall begins inside the pit: one free to fall whose feet reach over its edge while he stands beside it
// stays on the street; one the middle of whose feet is over the hole drops, at either edge.
TEST_F(BrFreeFallZoneTest, TheDropBeginsOnlyWithHisPlaceOverTheHole)
{
    struct Case
    {
        char const* what;
        float edge;   // the pit runs from 200 to 400
        float beyond; // his place past that edge, outward; negative: inside
        bool falls;
    };
    Case const cases[] = {{"beside the left edge, feet over it", 200.0f, 0.5f, false},
                          {"just inside the left edge", 200.0f, -1.0f, true},
                          {"beside the right edge, feet over it", 400.0f, 0.5f, false},
                          {"just inside the right edge", 400.0f, -1.0f, true}};
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        BrFreeFallZone* pit = AddPit(200.0f, -50.0f, 400.0f, 50.0f);
        BrTestHero* hero = Hero(2, NoxVector3D(0.0f, 0.0f, 0.0f));
        HoldStill(hero);
        BrCollisionZone const* feet = hero->GetPerspectiveCollisionZone();
        float const halfFeet = 0.5f * std::fabs(feet->ComputeRightBoundary() - feet->ComputeLeftBoundary());
        ASSERT_GT(halfFeet, 4.0f);
        float const outward = c.edge < 300.0f ? -1.0f : 1.0f;
        // The middle of his feet outside by half their half width (the other half reaches over the hole), or
        // inside by a unit.
        float const past = c.beyond > 0.0f ? c.beyond * halfFeet : c.beyond;
        float const middle = feet->GetCentroid().GetX() - hero->GetPosition().GetX();
        hero->SetPosition(NoxVector3D(c.edge + outward * past - middle, 0.0f, 0.0f));
        hero->RefreshPerspectiveCollisionZone();
        NoxVector3D push;
        ASSERT_TRUE(pit->IsColliding(hero, push)) << "his feet meet the pit";
        app.Run(0.1f);
        EXPECT_EQ(pit->GetFallingCharacterCount(), c.falls ? 1u : 0u);
        EXPECT_EQ(IsFreeFalling(hero), c.falls);
        EXPECT_EQ(hero->GetCurrentHitPoints(), 40);
        hero->DeleteThisGameAsset();
        pit->DeleteThisGameAsset();
        app.Run(0.1f);
    }
}

TEST_F(BrFreeFallZoneTest, DisabledPitSwallowsNobody)
{
    BrFreeFallZone* pit = AddPit(200.0f, -50.0f, 400.0f, 50.0f);
    pit->SetEnabled(false, true);
    BrTestHero* hero = Hero(2, NoxVector3D(300.0f, 0.0f, 0.0f));
    app.Run(0.3f);
    EXPECT_EQ(pit->GetFallingCharacterCount(), 0u);
    EXPECT_FALSE(IsFreeFalling(hero));
}

TEST_F(BrFreeFallZoneTest, CharacterDeletedDuringItsFallLeavesTheListsClean)
{
    BrFreeFallZone* pit = AddPit(200.0f, -50.0f, 400.0f, 50.0f);
    BrTestHero* hero = Hero(2, NoxVector3D(300.0f, 0.0f, 0.0f));
    StartFalling(pit, hero);
    hero->DeleteThisGameAsset();
    app.Run(0.2f);
    EXPECT_EQ(pit->GetFallingCharacterCount(), 0u);
    EXPECT_EQ(pit->GetFallenPlayerCount(), 0u);
}
