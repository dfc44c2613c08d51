/*
 * Flies characters through the jump state and the hit made from within it, comparing heights,
 * landing times, pushes and blows with values worked out from the jump's parabola. Helpers turn a
 * heading into a launch angle and a speed, and the resulting state is handed to the test world,
 * which runs the entry frame and then steps. Landing leads to walking or standing depending on the
 * character's direction. The jumping hit takes over a flight in progress, so its tests start a
 * jump first and press the hit control afterwards.
 */
#include "BrCharacterStateJump.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateJumpingHit.h"
#include "BrCharacterStateTestWorld.h"
#include "BrCharacterStateWalk.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr float kJumpHeight = 150.0f;
// The same for all three headings, because the vertical part of the launch speed does not depend
// on the angle.
constexpr float kLanding = 0.8527f; // seconds: 2 x sqrt(3301 x 150) / 1650.5

// Launch angle in radians: heading 1 gives 45 degrees, 0 gives 90 (straight up) and -1 gives 135.
float JumpAngle(float headingX)
{
    return ((headingX + 1.0f) * -45.0f + 135.0f) * 0.017453292f;
}

// Chooses the speed whose vertical part is sqrt(3301 x 150), about 703.7, whatever the angle:
// 703.7 at 90 degrees, about 995 at 45. With a fall of 1650.5 per second squared the peak is then
// 150. The sine must not be zero, which holds for the 45 to 135 degrees that JumpAngle gives for
// headings from -1 to 1.
float JumpSpeed(float angle)
{
    const float s = std::sin(angle);
    return std::sqrt(3301.0f * kJumpHeight / (s * s));
}

// Takes the character's present position as the start of the flight, so the character must already
// be placed when this is called.
BrCharacterStateJump* NewJump(BrCharacter* character, float headingX)
{
    const float angle = JumpAngle(headingX);
    return new BrCharacterStateJump(character, character->GetPosition(), JumpSpeed(angle), angle);
}
} // namespace

// Straight up and forwards, at 1/60 s and 0.1 s: the same peak and the same landing time.
TEST(BrCharacterStateJump, PeaksAtTheJumpHeightAndLandsOnItsLine)
{
    for (float dt : {1.0f / 60.0f, 0.1f})
        for (float heading : {0.0f, 1.0f, -1.0f})
        {
            BrStateTestWorld world;
            BrStateFighter* jumper = world.AddCharacter("Brute", NoxVector3D(0, 20, 0), heading);
            world.Enter(jumper, NewJump(jumper, heading), dt);
            EXPECT_EQ(jumper->GetSpriteAnimationPlayer()->GetMirrorX(), heading > 0.0f);
            float peak = jumper->GetGroundOffset();
            // Starts at one frame, since Enter has already flown the first one.
            float elapsed = dt;
            // The 2 s limit ends the loop if the jumper never lands; the checks on the elapsed
            // time then fail instead of the test hanging.
            while (jumper->GetGroundOffset() > 0.0f && elapsed < 2.0f)
            {
                // In flight y is the ground line, 20 here, plus the height above the ground, so
                // the two must move together.
                EXPECT_NEAR(jumper->GetPosition().GetY(), 20.0f + jumper->GetGroundOffset(), 1e-3f);
                peak = std::max(peak, jumper->GetGroundOffset());
                world.Step(dt);
                elapsed += dt;
            }
            // Frames rarely fall on the exact top, at about 0.426 s. At 0.1 s the nearest one, at
            // 0.4 s, samples about 149.4, hence the tolerance of 1.
            EXPECT_NEAR(peak, kJumpHeight, 1.0f) << "dt " << dt << " heading " << heading;
            EXPECT_GT(elapsed, kLanding - 1e-4f) << "dt " << dt;
            // Landing shows at the first frame past 0.8527 s: 0.9 s with frames of 0.1 s, 52
            // frames or about 0.867 s with 1/60 s.
            EXPECT_LE(elapsed, kLanding + dt + 1e-4f) << "dt " << dt;
            EXPECT_EQ(jumper->GetGroundOffset(), 0.0f);
            EXPECT_FLOAT_EQ(jumper->GetPosition().GetY(), 20.0f);
            EXPECT_TRUE(jumper->Played("Gen_Saut.wav"));
            // The landing frame still belongs to the jump; the next state is looked for one frame
            // later.
            world.Step(dt);
            if (heading != 0.0f)
            {
                EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateWalk>(jumper), nullptr) << heading;
            }
            else
            {
                EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(jumper), nullptr) << heading;
            }
        }
}

TEST(BrCharacterStateJump, WithoutHeadingLandsStanding)
{
    BrStateTestWorld world;
    BrStateFighter* jumper = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), 0.0f);
    jumper->SetDirection(NoxVector3D(0, 0, 0));
    world.Enter(jumper, NewJump(jumper, 0.0f), 0.1f);
    // Twenty frames of 0.1 s are 2 s, more than twice the flight, so the limit is not what ends
    // the wait.
    world.StepUntil(0.1f, 20,
                    [&] { return BrStateTestWorld::StateOf<BrCharacterStateJump>(jumper) == nullptr; });
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(jumper), nullptr);
}

// Blocking objects standing on the ground push a blocking jumper back along x, characters too; a raised
// object, a non-blocking one, or a jumper that does not block, pass.
TEST(BrCharacterStateJump, PushOutTable)
{
    struct Case
    {
        char const* what;
        bool character;
        bool blocks;
        // Height of the other object above the ground, not of the jumper.
        float groundOffset;
        bool jumperBlocks;
        bool pushed;
    } const cases[] = {
        {"prop", false, true, 0, true, true},
        {"standing character", true, true, 0, true, true},
        {"raised prop", false, true, 10, true, false},
        {"prop that does not block", false, false, 0, true, false},
        {"jumper that does not block", false, true, 0, false, false},
    };
    for (Case const& c : cases)
    {
        BrStateTestWorld world;
        // Heading 0 jumps straight up, so a change in x can come from the push alone.
        BrStateFighter* jumper = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), 0.0f);
        jumper->SetCollisionBlock(c.jumperBlocks);
        BrGameAsset* other =
            c.character ? static_cast<BrGameAsset*>(world.AddCharacter("Lone", NoxVector3D(45, 0, 0)))
                        : world.AddBlock(NoxVector3D(45, 0, 0), 60, 20);
        other->SetCollisionBlock(c.blocks);
        other->SetGroundOffset(c.groundOffset);
        world.Enter(jumper, NewJump(jumper, 0.0f), 1.0f / 60.0f);
        world.Step(1.0f / 60.0f);
        // The jumper's polygon reaches x 30, the other's starts at 15: 15 units of overlap.
        EXPECT_NEAR(jumper->GetPosition().GetX(), c.pushed ? -15.0f : 0.0f, 1e-3f) << c.what;
    }
}

namespace
{
class BrJumpingHit : public ::testing::Test
{
protected:
    // Starts a vertical jump of a hero that faces right, so x stays at 0 and distances to targets
    // can be read from their positions. The controls are given before the jump so that a later
    // Press reaches the hero.
    BrStateHero* StartJump(float dt)
    {
        BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
        world.GiveControls(hero);
        world.Enter(hero, NewJump(hero, 0.0f), dt);
        return hero;
    }

    BrStateTestWorld world;
};
} // namespace

TEST_F(BrJumpingHit, ContinuesTheFlightWithoutAJumpInHeight)
{
    const float dt = 1.0f / 60.0f;
    BrStateHero* hero = StartJump(dt);
    // With the entry frame this makes ten frames flown, about 0.17 s, well before the top.
    world.Step(dt, 9);
    const float before = hero->GetGroundOffset();
    world.Press(hero, ACTION_HIT);
    world.Step(dt);
    ASSERT_NE(BrStateTestWorld::StateOf<BrCharacterStateJumpingHit>(hero), nullptr);
    // Eleven frames flown: the jump's ten and this one.
    const float angle = JumpAngle(0.0f);
    EXPECT_NEAR(hero->GetGroundOffset(), BrCharacterStateJump::HeightAt(JumpSpeed(angle), angle, 11 * dt),
                1e-2f);
    // Holds because the hero is still rising: about 94 after ten frames, about 101 after eleven. A
    // hit that restarted the flight would show a lower height.
    EXPECT_GT(hero->GetGroundOffset(), before);
    EXPECT_TRUE(hero->Played("Brute_AirAttack.wav"));
    EXPECT_TRUE(hero->GetLastHitDirection() == NoxVector3D(1, 0, 0));
    // A second press does nothing.
    world.Press(hero, ACTION_HIT);
    EXPECT_EQ(hero->GetStateMachine()->GetPendingState(), nullptr);
    world.StepUntil(dt, 120,
                    [&] { return BrStateTestWorld::StateOf<BrCharacterStateJumpingHit>(hero) == nullptr; });
    EXPECT_EQ(hero->GetGroundOffset(), 0.0f);
    EXPECT_FLOAT_EQ(hero->GetPosition().GetY(), 0.0f);
    // The hero walks on although the flight was vertical, since it still faces along x with
    // direction 1.
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateWalk>(hero), nullptr);
}

// Each target at most once, strictly inside the jump hit's range of 120, in the depth band, in front.
TEST_F(BrJumpingHit, StrikesEachTargetInReachOnce)
{
    for (float dt : {1.0f / 60.0f, 0.1f})
    {
        // A fresh world for each frame time, so that blows counted in one round do not carry over
        // into the next.
        BrStateTestWorld local;
        BrStateHero* hero = local.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
        local.GiveControls(hero);
        BrStateFighter* near = local.AddCharacter("Brute", NoxVector3D(60, 0, 0));
        // Half a unit within the range of 120; with the next target exactly on it, the pair pins
        // down that the limit itself is out of reach.
        BrStateFighter* inside = local.AddCharacter("Brute", NoxVector3D(119.5f, 0, 0));
        BrStateFighter* edge = local.AddCharacter("Brute", NoxVector3D(120, 0, 0));
        BrStateFighter* behind = local.AddCharacter("Brute", NoxVector3D(-60, 0, 0));
        BrStateFighter* deep = local.AddCharacter("Brute", NoxVector3D(60, 50, 0));
        BrStateFighter* invincible = local.AddCharacter("Brute", NoxVector3D(70, 0, 0));
        // 100 s outlasts the whole flight, so the protection cannot run out before the attack
        // ends.
        invincible->SetInvincible(100.0f, false);
        local.Enter(hero, NewJump(hero, 0.0f), dt);
        // Pressed right after the entry, so the attack covers nearly the whole flight and has many
        // frames in which it could wrongly strike twice.
        local.Press(hero, ACTION_HIT);
        local.StepUntil(
            dt, 200, [&] { return BrStateTestWorld::StateOf<BrCharacterStateJumpingHit>(hero) == nullptr; });
        local.Step(dt, 2);
        EXPECT_EQ(near->Received("HitJump"), 1) << dt;
        EXPECT_EQ(inside->Received("HitJump"), 1) << dt;
        EXPECT_EQ(edge->Received("HitJump"), 0) << dt;
        EXPECT_EQ(behind->Received("HitJump"), 0) << dt;
        EXPECT_EQ(deep->Received("HitJump"), 0) << dt;
        EXPECT_EQ(invincible->Received("HitJump"), 0) << dt;
    }
}

TEST_F(BrJumpingHit, ListsStruckCharactersByIdentifier)
{
    BrStateHero* hero = StartJump(1.0f / 60.0f);
    BrStateFighter* target = world.AddCharacter("Brute", NoxVector3D(60, 0, 0));
    // Kept aside because the target is deleted later in the test, while the list holds identifiers
    // rather than pointers.
    const int id = target->GetID();
    world.Press(hero, ACTION_HIT);
    // About 0.35 s into the flight: late enough for the blow to have landed, early enough for the
    // attack to be still in the air.
    world.Step(1.0f / 60.0f, 20);
    auto* attack = BrStateTestWorld::StateOf<BrCharacterStateJumpingHit>(hero);
    ASSERT_NE(attack, nullptr);
    ASSERT_EQ(attack->GetHitCharacters().size(), 1u);
    EXPECT_EQ(attack->GetHitCharacters()[0], id);
    // The struck character goes; the attack flies on without touching it.
    world.app.GetGameAssetManager()->DeleteGameAsset(target);
    world.app.GetGameAssetManager()->CleanUp();
    // Brings the flight to about 1.35 s, past the landing at 0.85 s, so the attack must finish
    // with a struck identifier that no longer has a character.
    world.Step(1.0f / 60.0f, 60);
    EXPECT_EQ(BrStateTestWorld::StateOf<BrCharacterStateJumpingHit>(hero), nullptr);
}
