#include "BrCharacterStateBackHit.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateHitTaser.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateJump.h"
#include "BrCharacterStatePickUp.h"
#include "BrCharacterStateTestWorld.h"
#include "BrCharacterStateWalk.h"
#include "BrWeapon.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
constexpr float kFrame = 1.0f / 60.0f;

class BrIdleWalk : public ::testing::Test
{
protected:
    BrWeapon* GiveWeapon(BrCharacter* character, char const* type)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        auto* weapon = world.app.GetGameAssetManager()->CreateGameAsset<BrWeapon, BrGameAssetDesc>(&desc);
        world.app.AddWorldChild(weapon);
        weapon->SetRenderAndEnabled(false);
        character->SetWeaponID(weapon->GetID());
        return weapon;
    }

    template <class S> bool IsIn(BrCharacter* character)
    {
        return BrStateTestWorld::StateOf<S>(character) != nullptr;
    }

    BrStateTestWorld world;
};
} // namespace

TEST_F(BrIdleWalk, IdleShowsTheStandingAnimationAndStopsTheScrolling)
{
    BrStateFighter* enemy = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), 1.0f);
    world.app.SetIsScrolling(true);
    world.Enter(enemy, new BrCharacterStateIdle(enemy), kFrame);
    EXPECT_FALSE(world.app.GetIsScrolling());
    EXPECT_TRUE(BrStateTestWorld::Animation(enemy) == "Brute_MouvBaz");
    EXPECT_TRUE(enemy->GetSpriteAnimationPlayer()->GetMirrorX());
    GiveWeapon(enemy, "Golf");
    world.Step(kFrame);
    EXPECT_TRUE(BrStateTestWorld::Animation(enemy) == "Brute_GolfMouvBaz");
}

TEST_F(BrIdleWalk, VelocityTurnsIdleIntoWalkFromTheNextFrame)
{
    BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(0, 0, 0));
    world.Enter(fighter, new BrCharacterStateIdle(fighter), kFrame);
    fighter->SetVelocity(NoxVector3D(120, 0, 0));
    world.Step(kFrame);
    EXPECT_FLOAT_EQ(fighter->GetPosition().GetX(), 0.0f);
    world.Step(kFrame);
    EXPECT_TRUE(IsIn<BrCharacterStateWalk>(fighter));
    EXPECT_GT(fighter->GetPosition().GetX(), 0.0f);
    EXPECT_TRUE(BrStateTestWorld::Animation(fighter) == "Brute_Marche");
}

// An enemy whose pull comes and goes near his least speed (his brake or arrival cuts a step's speed to
// nothing, the pull brings it back; in a crowd, a step now and then): he goes where his steps take him. The
// idle state that took back every step he made, one frame at rest ending each walk, held him in place
// for good, turning between standing and walking. One who has stood half a second since his walk ended is
// no longer under way: his next step is a first step from rest, taken back.
TEST_F(BrIdleWalk, AnEnemyWhoseSpeedComesAndGoesGoesWhereHisStepsTakeHim)
{
    struct Case
    {
        int restFrames; // after each step
        float dt;
        // Every step after the first carries him. At 5 frames of 0.1 s at rest his next step comes 0.4 s
        // into his standing, kept; at 7, 0.6 s into it, taken back.
        bool kept;
    } const cases[] = {
        {1, kFrame, true}, {1, 0.1f, true},   {2, kFrame, true}, {2, 0.1f, true}, {3, kFrame, true},
        {3, 0.1f, true},   {4, kFrame, true}, {4, 0.1f, true},   {5, 0.1f, true}, {7, 0.1f, false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.restFrames) + " frames at rest after each step, frames of " +
                     std::to_string(c.dt) + " s");
        BrStateFighter* enemy = world.AddCharacter("Brute", NoxVector3D(0, 0, 0));
        int turns = 0;
        bool walking = false;
        int steps = 0;
        for (int frame = 0; frame < 40; ++frame)
        {
            bool const step = frame % (c.restFrames + 1) == 0;
            steps += step ? 1 : 0;
            enemy->SetVelocity(NoxVector3D(step ? 12.0f : 0.0f, 0.0f, 0.0f));
            world.Step(c.dt);
            bool const nowWalking = IsIn<BrCharacterStateWalk>(enemy);
            turns += nowWalking != walking ? 1 : 0;
            walking = nowWalking;
        }
        // The first step, made from rest, is taken back.
        float const carried = c.kept ? static_cast<float>(steps - 1) : 0.0f;
        EXPECT_NEAR(enemy->GetPosition().GetX(), 12.0f * c.dt * carried, 1e-3f);
        // A frame at rest between two steps is part of the walk.
        if (c.restFrames == 1)
        {
            EXPECT_EQ(turns, 1);
        }
    }
}

// A hero walks where the keys send him: his walk ends at the first frame at rest, and from rest his first
// step is taken back, as the back hit's window counts on.
TEST_F(BrIdleWalk, AHeroTurnsBetweenStandingAndWalkingFrameByFrame)
{
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0));
    for (int frame = 0; frame < 6; ++frame)
    {
        SCOPED_TRACE(frame);
        bool const step = frame % 2 == 0;
        hero->SetVelocity(NoxVector3D(step ? -120.0f : 0.0f, 0.0f, 0.0f));
        world.Step(kFrame);
        EXPECT_FLOAT_EQ(hero->GetPosition().GetX(), 0.0f);
        EXPECT_EQ(IsIn<BrCharacterStateWalk>(hero), !step && frame > 0);
    }
}

TEST_F(BrIdleWalk, HiddenOrDisabledIdleCharacterStaysPut)
{
    BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(0, 0, 0));
    world.Enter(fighter, new BrCharacterStateIdle(fighter), kFrame);
    fighter->SetRender(false, true);
    fighter->SetVelocity(NoxVector3D(120, 0, 0));
    world.Step(kFrame, 3);
    EXPECT_TRUE(IsIn<BrCharacterStateIdle>(fighter));
}

// A walk come from standing lets one frame at rest pass (the engine moved him, and may again); one that a
// blow or a jump hands over to, which held him in place, ends at its first frame at rest.
TEST_F(BrIdleWalk, WalkWithoutVelocityStandsWithoutPlayingTheWalk)
{
    struct Case
    {
        char const* before;
        NoxGameAssetState* (*make)(BrCharacter*);
        int framesAtRest; // in the walk, until standing
    } const cases[] = {
        {"standing", [](BrCharacter* c) -> NoxGameAssetState* { return new BrCharacterStateIdle(c); }, 2},
        {"a blow", [](BrCharacter* c) -> NoxGameAssetState* { return new BrCharacterStateHit1(c); }, 1},
        {"a jump",
         [](BrCharacter* c) -> NoxGameAssetState*
         { return new BrCharacterStateJump(c, c->GetPosition(), 700.0f, 1.5707964f); },
         1},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.before);
        BrStateTestWorld local;
        BrStateFighter* fighter = local.AddCharacter("Brute", NoxVector3D(0, 0, 0));
        local.Enter(fighter, c.make(fighter), kFrame);
        local.Enter(fighter, new BrCharacterStateWalk(fighter), kFrame);
        EXPECT_FALSE(BrStateTestWorld::Animation(fighter) == "Brute_Marche");
        local.Step(kFrame, c.framesAtRest - 1);
        EXPECT_TRUE(IsIn<BrCharacterStateWalk>(fighter));
        local.Step(kFrame);
        EXPECT_TRUE(IsIn<BrCharacterStateIdle>(fighter));
        EXPECT_TRUE(BrStateTestWorld::Animation(fighter) == "Brute_MouvBaz");
    }
}

// Each walker shows its own pace: 7 frames a second below the running speed, 11 at it; the animation that
// all characters of the type share keeps its own frame time.
TEST_F(BrIdleWalk, WalkingPaceBelongsToEachCharacter)
{
    BrStateFighter* walker = world.AddCharacter("Brute", NoxVector3D(-300, 0, 0));
    BrStateFighter* runner = world.AddCharacter("Brute", NoxVector3D(300, 0, 0));
    runner->SetMaxSpeed(1000.0f);
    world.Enter(walker, new BrCharacterStateWalk(walker), kFrame);
    world.Enter(runner, new BrCharacterStateWalk(runner), kFrame);
    walker->SetVelocity(NoxVector3D(-447, 0, 0));
    runner->SetVelocity(NoxVector3D(448, 0, 0));
    walker->SetMaxSpeed(1000.0f);
    world.Step(kFrame, 2);
    NoxSpriteAnimation* shared = walker->GetSpriteAnimationPlayer()->GetSpriteAnimation();
    ASSERT_EQ(shared, runner->GetSpriteAnimationPlayer()->GetSpriteAnimation());
    EXPECT_FLOAT_EQ(shared->GetSpeed(), 0.1f);
    EXPECT_NEAR(walker->GetSpriteAnimationPlayer()->GetTimeScale(), 0.1f * 7.0f, 1e-4f);
    EXPECT_NEAR(runner->GetSpriteAnimationPlayer()->GetTimeScale(), 0.1f * 11.0f, 1e-4f);
    // Back to the normal pace once standing.
    walker->SetVelocity(NoxVector3D(0, 0, 0));
    world.Step(kFrame, 3);
    EXPECT_FLOAT_EQ(walker->GetSpriteAnimationPlayer()->GetTimeScale(), 1.0f);
}

// What a walker bumps into: props and walls on the ground stop it; characters, raised props and
// non-blocking objects do not, nor anything for a walker that does not block. A prop put down while he
// walks stops him as well: each frame's push-out reads the world as it is then.
TEST_F(BrIdleWalk, PushOutTable)
{
    struct Case
    {
        char const* what;
        bool character;
        bool blocks;
        float groundOffset;
        bool walkerBlocks;
        bool stopped;
        bool putDownWhileWalking = false;
    } const cases[] = {
        {"prop", false, true, 0, true, true},
        {"character", true, true, 0, true, false},
        {"raised prop", false, true, 5, true, false},
        {"prop that does not block", false, false, 0, true, false},
        {"walker that does not block", false, true, 0, false, false},
        {"prop put down after his first steps", false, true, 0, true, true, true},
    };
    for (Case const& c : cases)
    {
        BrStateTestWorld local;
        BrStateFighter* walker = local.AddCharacter("Brute", NoxVector3D(0, 0, 0), 1.0f);
        walker->SetCollisionBlock(c.walkerBlocks);
        auto const putDown = [&]
        {
            BrGameAsset* other =
                c.character ? static_cast<BrGameAsset*>(local.AddCharacter("Lone", NoxVector3D(100, 0, 0)))
                            : local.AddBlock(NoxVector3D(100, 0, 0), 60, 100);
            other->SetCollisionBlock(c.blocks);
            other->SetGroundOffset(c.groundOffset);
        };
        if (!c.putDownWhileWalking)
            putDown();
        local.Enter(walker, new BrCharacterStateWalk(walker), kFrame);
        walker->SetVelocity(NoxVector3D(150, 0, 0));
        if (c.putDownWhileWalking)
        {
            local.Step(kFrame, 3);
            putDown();
        }
        local.Step(kFrame, 60);
        // The prop's polygon starts at x 70 and the walker's reaches 30 past its x.
        if (c.stopped)
        {
            EXPECT_NEAR(walker->GetPosition().GetX(), 40.0f, 0.01f) << c.what;
        }
        else
        {
            EXPECT_GT(walker->GetPosition().GetX(), 100.0f) << c.what;
        }
    }
}

TEST_F(BrIdleWalk, HeroTurningBackHoldsItsPlaceButStillMovesInDepth)
{
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
    world.Enter(hero, new BrCharacterStateWalk(hero), kFrame);
    hero->SetTurnTime(0.2f);
    hero->SetVelocity(NoxVector3D(-100, 50, 0));
    world.Step(kFrame, 6);
    EXPECT_NEAR(hero->GetPosition().GetX(), 0.0f, 1e-3f);
    EXPECT_GT(hero->GetPosition().GetY(), 1.0f);
    EXPECT_GT(hero->GetScrollingRequestCount(), 0u);
}

// The hit button, standing or walking: soft special, back hit, taser, or the first blow.
TEST_F(BrIdleWalk, HitButtonTable)
{
    struct Case
    {
        char const* what;
        bool special;
        bool backHit;
        char const* weapon;
        int expect; // 0 special, 1 back hit, 2 taser, 3 first blow
    } const cases[] = {
        {"special before back hit", true, true, nullptr, 0},
        {"back hit", false, true, nullptr, 1},
        {"taser", false, false, "Taser", 2},
        {"golf club", false, false, "Golf", 3},
        {"bare hands", false, false, nullptr, 3},
    };
    for (bool walking : {false, true})
        for (Case const& c : cases)
        {
            BrStateTestWorld local;
            BrStateHero* hero = local.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
            local.GiveControls(hero);
            if (walking)
                hero->SetVelocity(NoxVector3D(100, 0, 0));
            local.Enter(hero,
                        walking ? static_cast<NoxGameAssetState*>(new BrCharacterStateWalk(hero))
                                : static_cast<NoxGameAssetState*>(new BrCharacterStateIdle(hero)),
                        kFrame);
            ASSERT_EQ(hero->GetStateMachine()->GetPendingState(), nullptr) << c.what << walking;
            if (c.weapon != nullptr)
            {
                BrGameAssetDesc desc;
                desc.m_Mouse = false;
                desc.m_Type = c.weapon;
                hero->SetWeaponID(local.app.GetGameAssetManager()
                                      ->CreateGameAsset<BrWeapon, BrGameAssetDesc>(&desc)
                                      ->GetID());
            }
            hero->SetRunTime(c.special ? 0.2f : 0.0f);
            hero->SetTurnTime(c.backHit ? 0.2f : 0.0f);
            local.Press(hero, ACTION_HIT);
            NoxTState<NoxGameAsset>* pending = hero->GetStateMachine()->GetPendingState();
            EXPECT_EQ(hero->GetSpecialHitCount(), c.expect == 0 ? 1u : 0u) << c.what << walking;
            EXPECT_EQ(dynamic_cast<BrCharacterStateBackHit*>(pending) != nullptr, c.expect == 1)
                << c.what << walking;
            EXPECT_EQ(dynamic_cast<BrCharacterStateHitTaser*>(pending) != nullptr, c.expect == 2)
                << c.what << walking;
            EXPECT_EQ(dynamic_cast<BrCharacterStateHit1*>(pending) != nullptr, c.expect == 3)
                << c.what << walking;
        }
}

TEST_F(BrIdleWalk, JumpButtonJumpsOnlyWithEmptyHands)
{
    for (bool armed : {false, true})
    {
        BrStateTestWorld local;
        BrStateHero* hero = local.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
        local.GiveControls(hero);
        local.Enter(hero, new BrCharacterStateIdle(hero), kFrame);
        if (armed)
        {
            BrGameAssetDesc desc;
            desc.m_Mouse = false;
            desc.m_Type = "Golf";
            hero->SetWeaponID(
                local.app.GetGameAssetManager()->CreateGameAsset<BrWeapon, BrGameAssetDesc>(&desc)->GetID());
        }
        local.Press(hero, ACTION_JUMP);
        EXPECT_EQ(dynamic_cast<BrCharacterStateJump*>(hero->GetStateMachine()->GetPendingState()) != nullptr,
                  !armed);
    }
}

TEST_F(BrIdleWalk, WalkingHeroDropsItsWeaponWithDownAndTheThirdButton)
{
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
    world.GiveControls(hero);
    BrWeapon* weapon = GiveWeapon(hero, "Golf");
    world.Enter(hero, new BrCharacterStateWalk(hero), kFrame);
    world.Press(hero, ACTION_USE);
    EXPECT_EQ(hero->GetWeaponID(), weapon->GetID());
    world.Hold(hero, ACTION_DOWN, true);
    world.Press(hero, ACTION_USE);
    world.Hold(hero, ACTION_DOWN, false);
    EXPECT_EQ(hero->GetWeaponID(), 0);
    EXPECT_EQ(weapon->GetDropsLeft(), BrWeapon::DROPS - 1);
}

// The co-operative attack: the other hero within 130 units, overlapping in depth, facing the other way.
TEST_F(BrIdleWalk, CollaborativeAttackTable)
{
    struct Case
    {
        char const* what;
        float otherX;
        float otherHeading;
        float otherY;
        bool opens;
    } const cases[] = {
        {"face to face", 100, -1, 0, true},     {"back to back, 129 apart", -129, -1, 0, true},
        {"130 apart", 130, -1, 0, false},       {"same facing", 100, 1, 0, false},
        {"apart in depth", 100, -1, 40, false},
    };
    for (Case const& c : cases)
    {
        BrStateTestWorld local;
        BrStateHero* first = local.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
        BrStateHero* second = local.AddHero("Brute", 1, NoxVector3D(c.otherX, c.otherY, 0), c.otherHeading);
        local.app.RegisterPlayer(first);
        local.app.RegisterPlayer(second);
        local.GiveControls(first);
        local.GiveControls(second);
        local.Enter(first, new BrCharacterStateIdle(first), kFrame);
        local.Enter(second, new BrCharacterStateIdle(second), kFrame);
        local.Press(first, ACTION_USE);
        EXPECT_EQ(first->GetCollaborativeHitTime() > 0.0f, c.opens) << c.what;
        local.Press(second, ACTION_USE);
        EXPECT_EQ(first->GetSpecialHitCount(), c.opens ? 1u : 0u) << c.what;
        EXPECT_EQ(second->GetSpecialHitCount(), c.opens ? 1u : 0u) << c.what;
        if (c.opens)
        {
            EXPECT_EQ(second->GetLastSpecialHit(), static_cast<int>(HitSpecialCollab));
        }
    }
}

TEST_F(BrIdleWalk, NoCollaborativeAttackWhilePickingUp)
{
    BrStateHero* first = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
    BrStateHero* second = world.AddHero("Brute", 1, NoxVector3D(100, 0, 0), -1.0f);
    world.app.RegisterPlayer(first);
    world.app.RegisterPlayer(second);
    world.GiveControls(first);
    world.Enter(first, new BrCharacterStateIdle(first), kFrame);
    BrGameAsset* drink = world.AddBlock(NoxVector3D(0, 0, 0), 10, 10);
    first->GetStateMachine()->ChangeState(new BrCharacterStatePickUp(first, drink));
    world.Press(first, ACTION_USE);
    EXPECT_EQ(first->GetCollaborativeHitTime(), 0.0f);
}
