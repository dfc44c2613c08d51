#include "BrCharacterStateFreeFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateTestWorld.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
BrCharacterStateFreeFall* FreeFallOf(BrCharacter* character)
{
    return BrStateTestWorld::StateOf<BrCharacterStateFreeFall>(character);
}

// Seconds to fall that height: 0.5 x 1650.5 x t^2 = h.
float FallTime(float height)
{
    return std::sqrt(2.0f * height / 1650.5f);
}
} // namespace

TEST(BrCharacterStateFreeFall, FallsTheHeightThenStands)
{
    for (float dt : {1.0f / 60.0f, 0.1f})
        for (float height : {1000.0f, 600.0f})
        {
            BrStateTestWorld world;
            BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(0, 0, 0));
            world.Enter(fighter, new BrCharacterStateFreeFall(fighter, 100, height, false), dt);
            const int frames = world.StepUntil(dt, 200, [&] { return fighter->GetGroundOffset() <= 0.0f; });
            // The offset reaches the ground in the update after FallTime; that update counts too.
            EXPECT_NEAR((frames + 1) * dt, FallTime(height), dt + 1e-3f) << dt << " " << height;
            world.Step(dt);
            EXPECT_EQ(fighter->GetGroundOffset(), 0.0f);
            world.Step(dt);
            EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(fighter), nullptr)
                << dt << " " << height;
        }
}

// The falling hit strikes each character it comes down next to once; characters without hit points,
// invincible ones and those in another depth band are spared.
TEST(BrCharacterStateFreeFall, FallingHitStrikesEachNeighbourOnce)
{
    BrStateTestWorld world;
    BrStateFighter* faller = world.AddCharacter("Faller", NoxVector3D(0, 600, 0));
    BrStateFighter* near = world.AddCharacter("Brute", NoxVector3D(60, 0, 0));
    BrStateFighter* far = world.AddCharacter("Brute", NoxVector3D(160, 0, 0));
    BrStateFighter* down = world.AddCharacter("Brute", NoxVector3D(-60, 0, 0));
    down->SetCurrentHitPoints(0);
    BrStateFighter* invincible = world.AddCharacter("Brute", NoxVector3D(30, 0, 0));
    invincible->SetInvincible(100.0f, false);
    BrStateFighter* deep = world.AddCharacter("Brute", NoxVector3D(0, 50, 0));
    world.Enter(faller, new BrCharacterStateFreeFall(faller, 600.0f, true), 1.0f / 60.0f);
    EXPECT_TRUE(BrStateTestWorld::Animation(faller) == "Faller_DuringFreeFallHit");
    world.StepUntil(1.0f / 60.0f, 200, [&] { return FreeFallOf(faller) == nullptr; });
    world.Step(1.0f / 60.0f, 2);
    EXPECT_EQ(near->Received("HitFall"), 1);
    EXPECT_EQ(far->Received("HitFall"), 0);
    EXPECT_EQ(down->Received("HitFall"), 0);
    EXPECT_EQ(invincible->Received("HitFall"), 0);
    EXPECT_EQ(deep->Received("HitFall"), 0);
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(faller), nullptr);
}

TEST(BrCharacterStateFreeFall, FallingHitWithoutPowerIsAPlainFall)
{
    BrStateTestWorld world;
    BrStateFighter* faller = world.AddCharacter("Brute", NoxVector3D(0, 600, 0));
    BrStateFighter* near = world.AddCharacter("Brute", NoxVector3D(60, 0, 0));
    world.Enter(faller, new BrCharacterStateFreeFall(faller, 600.0f, true), 0.1f);
    EXPECT_FALSE(BrStateTestWorld::Animation(faller) == "Brute_DuringFreeFallHit");
    world.StepUntil(0.1f, 50, [&] { return FreeFallOf(faller) == nullptr; });
    world.Step(0.1f, 2);
    EXPECT_EQ(near->Received("HitFall"), 0);
}

// A pit that keeps meeting the falling character asks for the fall on every update: the fall goes on
// where it is and ends in the same time.
TEST(BrCharacterStateFreeFall, RequestedAgainGoesOnInsteadOfStartingOver)
{
    const float dt = 0.1f;
    BrStateTestWorld world;
    BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(0, 0, 0));
    world.Enter(fighter, new BrCharacterStateFreeFall(fighter, 100, 1000.0f, false), dt);
    int frames = 1;
    while (fighter->GetGroundOffset() > 0.0f && frames < 100)
    {
        fighter->GetStateMachine()->ChangeState(new BrCharacterStateFreeFall(fighter, 100, 1000.0f, false));
        world.Step(dt);
        ++frames;
    }
    EXPECT_LT(frames, 100);
    EXPECT_NEAR(frames * dt, FallTime(1000.0f), 2 * dt);
    // Down by the height, and at most one step's fall more.
    EXPECT_LT(fighter->GetPosition().GetY(), -1000.0f + 1.0f);
    EXPECT_GT(fighter->GetPosition().GetY(), -1000.0f - 200.0f);
}

TEST(BrCharacterStateFreeFall, RequestWhileAnotherStateIsPendingIsDroppedAndThatStateFollows)
{
    BrStateTestWorld world;
    BrStateFighter* fighter = world.AddCharacter("Brute", NoxVector3D(0, 0, 0));
    world.Enter(fighter, new BrCharacterStateFreeFall(fighter, 100, 100.0f, false), 0.1f);
    world.StepUntil(0.1f, 20, [&] { return fighter->GetGroundOffset() <= 0.0f; });
    fighter->GetStateMachine()->ChangeState(new BrCharacterStateIdle(fighter, 5));
    world.Step(0.1f, 2);
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(fighter), nullptr);
    EXPECT_EQ(BrStateTestWorld::StateOf<BrCharacterStateIdle>(fighter)->GetPriority(), 5);
}
