/*
 * Checks how a character takes hazards, loses lives, comes back and is reset. A hazard travels as
 * a message: it is sent, delivered by the message manager, and handled at the start of the
 * character's next update, where a state it requests also becomes current. KO, Resurrect and Reset
 * are called directly without a step afterwards, so the state they ask for is looked up as
 * pending. The test character's lifeChanges list records the old count at each change of lives.
 */
#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateWakeUp.h"
#include "BrCharacterTestApplication.h"
#include "BrFxGenerator.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxMesh.h"
#include "NoxMessageManager.h"

#include <gtest/gtest.h>

namespace
{
// A state asked for with ChangeState waits here until the next update; null means nothing is
// requested.
NoxTState<NoxGameAsset>* Pending(BrCharacter* character)
{
    return character->GetStateMachine()->GetPendingState();
}

// Null until the first update after creation, later the state that is running.
NoxTState<NoxGameAsset>* Current(BrCharacter* character)
{
    return character->GetStateMachine()->GetCurrentState();
}

// A character of the test data standing still in the do-nothing state.
BrTestCharacter* Standing(BrCharacterTestApplication& app, char const* type = "Brawler")
{
    BrTestCharacter* character = app.MakeCharacter(type);
    HoldStill(character);
    // Without this step the requested state would only be pending, and a test could not tell it
    // from one caused by its own action.
    app.Step();
    return character;
}

// Sends without a sender and delivers at once with no time passing. Nothing has happened to the
// character yet on return: the caller has to update it before checking. Each hit that counts costs
// 10 hit points.
void SendHazard(BrCharacterTestApplication& app, BrCharacter* character)
{
    app.GetMessageManager()->SendMessage(nullptr, character, "Hit0202", nullptr, 0);
    app.GetMessageManager()->Update(0.0f);
}

// Puts the character in the state and leaves it open to hazards.
void Enter(BrCharacterTestApplication& app, BrCharacter* character, BrCharacterState* state)
{
    character->GetStateMachine()->ChangeState(state);
    app.Step();
    // Cleared after the step and not before, so that an invincibility given on entering the state
    // is removed too.
    character->SetInvincible(0.0f, false);
}
} // namespace

TEST(BrCharacterHazard, HurtsAndStaggersACharacterOnTheGround)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = Standing(app);
    // Enough to survive the hit, 15 - 10 = 5; with 10 or fewer the character would fall and not
    // stagger.
    character->SetCurrentHitPoints(15);
    unsigned int const effects = app.GetFxGenerator()->GetUsedFxCount();
    SendHazard(app, character);
    app.Step(0.01f);
    EXPECT_EQ(character->GetCurrentHitPoints(), 5);
    EXPECT_TRUE(character->GetInvincible());
    EXPECT_FALSE(character->GetInvincibilityBlinks());
    // The hit gives 0.2 seconds, of which the step has already used 0.01. The second hazard below
    // still falls within the remaining 0.19.
    EXPECT_NEAR(character->GetInvincibleTime(), 0.19f, 1e-5f);
    EXPECT_EQ(app.GetFxGenerator()->GetUsedFxCount(), effects + 1);
    // Messages are handled before the state machine's change: the stagger is current in the same frame.
    ASSERT_NE(dynamic_cast<BrCharacterStateInPain*>(Current(character)), nullptr);
    EXPECT_EQ(Current(character)->GetPriority(), 4);

    // Within the invincibility a second hazard changes nothing.
    SendHazard(app, character);
    app.Step(0.01f);
    EXPECT_EQ(character->GetCurrentHitPoints(), 5);
    EXPECT_EQ(app.GetFxGenerator()->GetUsedFxCount(), effects + 1);
}

TEST(BrCharacterHazard, ReactionDependsOnHitPointsHeightAndState)
{
    // How the character is prepared before the hit. Standing needs nothing further, the other two
    // enter their state through Enter.
    enum class Start
    {
        Standing,
        Falling,
        InPain
    };
    // Fall means that a new fall state is entered, even from a fall; Nothing means that the same
    // state object stays current.
    enum class Expect
    {
        Fall,
        Nothing
    };
    struct Case
    {
        char const* what;
        Start start;
        int hitPoints;
        float groundOffset;
        Expect reaction;
    };
    // Out of hit points leads to a fall unless one is already running. In the air the hit starts a
    // fall in any case, replacing the current one. A character staggering on the ground just loses
    // the points, without a second stagger.
    Case const cases[] = {
        {"out of hit points", Start::Standing, 8, 0.0f, Expect::Fall},
        {"out of hit points while falling", Start::Falling, 8, 0.0f, Expect::Nothing},
        {"in the air", Start::Standing, 50, 20.0f, Expect::Fall},
        {"in the air while falling", Start::Falling, 50, 20.0f, Expect::Fall},
        {"staggering on the ground", Start::InPain, 50, 0.0f, Expect::Nothing},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        BrCharacterTestApplication app;
        BrTestCharacter* character = Standing(app);
        if (c.start == Start::Falling)
            Enter(app, character, new BrCharacterStateFall(character, 4, false, false));
        else if (c.start == Start::InPain)
            Enter(app, character, new BrCharacterStateInPain(character, 4));
        // Kept as a pointer because the type is not enough: a character that falls before and
        // after the hit may or may not have started a new fall.
        NoxTState<NoxGameAsset>* before = Current(character);
        character->SetCurrentHitPoints(c.hitPoints);
        character->SetGroundOffset(c.groundOffset);
        SendHazard(app, character);
        // The message is handled first thing in the update, so a requested state is current after it.
        app.GetWorldRoot()->Update(0.01f);
        // The damage is not cut off at zero: 8 hit points become -2.
        EXPECT_EQ(character->GetCurrentHitPoints(), c.hitPoints - 10);
        // Makes sure no request is left waiting, which would change the state one update later
        // than the check.
        EXPECT_EQ(Pending(character), nullptr);
        if (c.reaction == Expect::Fall)
        {
            EXPECT_NE(Current(character), before);
            ASSERT_NE(dynamic_cast<BrCharacterStateFall*>(Current(character)), nullptr);
            EXPECT_EQ(Current(character)->GetPriority(), 4);
        }
        else
            EXPECT_EQ(Current(character), before);
    }
}

TEST(BrCharacterHazard, IgnoredWhileDamageIsOffOrTheCharacterDisabled)
{
    // The two ways to switch hazards off are tried one at a time, so each has to work without the
    // other.
    for (bool disabled : {false, true})
    {
        BrCharacterTestApplication app;
        BrTestCharacter* character = Standing(app);
        character->SetCurrentHitPoints(30);
        if (disabled)
            character->SetEnabled(false, true);
        else
            app.SetDamageActif(false);
        SendHazard(app, character);
        app.Step(0.01f);
        EXPECT_EQ(character->GetCurrentHitPoints(), 30) << disabled;
        // An ignored hit must not grant invincibility either, or it would shield the character
        // from the next real one.
        EXPECT_FALSE(character->GetInvincible()) << disabled;
        EXPECT_EQ(Pending(character), nullptr) << disabled;
    }
}

TEST(BrCharacterKnockOut, LivesWakeUpAndFalseKnockOuts)
{
    struct Case
    {
        int lives;
        bool falseKO;
        int livesAfter;
        bool wakesUp;
        bool disabled;
    };
    // A real knock-out takes one life, a false one none. The character gets up while a life is
    // left; at 0 it is disabled and stops blocking, though it is still drawn.
    Case const cases[] = {
        {3, false, 2, true, false},
        {2, false, 1, true, false},
        {1, false, 0, false, true},
        {3, true, 3, true, false},
        // A false knock-out on the last life costs nothing, so the character gets up again.
        {1, true, 1, true, false},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.lives << " lives, false KO " << c.falseKO);
        BrCharacterTestApplication app;
        BrTestCharacter* character = Standing(app);
        character->SetCurrentLifeCount(c.lives);
        // Setting the starting lives may add an entry of its own, so the list is emptied to hold
        // only what KO reports.
        character->lifeChanges.clear();
        character->SetFalseKO(c.falseKO);
        // Gives the stars time to run, so that the 0 read after KO shows they were stopped.
        character->ShowStars(5.0f);
        character->KO();
        EXPECT_EQ(character->GetCurrentLifeCount(), c.livesAfter);
        // The false knock-out counts once: KO clears the flag, so the next one costs a life again.
        EXPECT_FALSE(character->GetFalseKO());
        EXPECT_EQ(dynamic_cast<BrCharacterStateWakeUp*>(Pending(character)) != nullptr, c.wakesUp);
        EXPECT_EQ(character->GetStarShowTime(), 0.0f);
        EXPECT_EQ(character->lifeChanges,
                  c.livesAfter != c.lives ? std::vector<int>{c.lives} : std::vector<int>{});
        EXPECT_EQ(!character->GetEnabled(), c.disabled);
        EXPECT_EQ(character->GetCollisionBlock(), !c.disabled);
        EXPECT_TRUE(character->GetRender());
        EXPECT_EQ(character->IsKo(), c.livesAfter == 0);
    }
}

TEST(BrCharacterKnockOut, LifeCountChangesBetweenNonZeroCountsLeaveTheFlagsAlone)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = Standing(app);
    character->SetCurrentLifeCount(2);
    // Disabled by hand with lives left. The change from 2 to 1 must not enable the character, as
    // only reaching or leaving 0 touches the flags.
    character->SetEnabled(false, false);
    character->lifeChanges.clear();
    character->SetCurrentLifeCount(1);
    EXPECT_FALSE(character->GetEnabled());
    character->SetCurrentLifeCount(0);
    character->SetCurrentLifeCount(-1); // already 0: no change, no notice
    // Each entry is the count before the change: 2 for the step to 1, then 1 for the step to 0.
    EXPECT_EQ(character->lifeChanges, (std::vector<int>{2, 1}));
    character->SetCurrentLifeCount(2);
    EXPECT_TRUE(character->GetEnabled());
    EXPECT_TRUE(character->GetCollisionBlock());
}

TEST(BrCharacterKnockOut, ResurrectBringsBackTheInitialCharacterBlinking)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = Standing(app);
    character->SetCurrentLifeCount(1);
    // Weapon and hit points are set to values that differ from the initial ones, so the checks
    // after the revival cannot pass by chance.
    character->SetWeaponID(44);
    character->SetCurrentHitPoints(3);
    character->KO();
    ASSERT_TRUE(character->IsKo());
    character->lifeChanges.clear();
    character->Resurrect();
    EXPECT_EQ(character->GetCurrentLifeCount(), 3);
    // One notice with the old count 0, so the lives go from 0 to 3 in a single change.
    EXPECT_EQ(character->lifeChanges, (std::vector<int>{0}));
    EXPECT_EQ(character->GetCurrentHitPoints(), 40);
    EXPECT_EQ(character->GetCurrentStamina(), 5);
    EXPECT_EQ(character->GetWeaponID(), 0);
    EXPECT_TRUE(character->GetEnabled());
    EXPECT_TRUE(character->GetRender());
    EXPECT_TRUE(character->GetCollisionBlock());
    EXPECT_EQ(character->GetInvincibleTime(), 1000.0f);
    EXPECT_TRUE(character->GetInvincibilityBlinks());
    EXPECT_NE(dynamic_cast<BrCharacterStateWakeUp*>(Pending(character)), nullptr);
}

TEST(BrCharacterKnockOut, ResetLeavesAnOpaqueIdleCharacterWithItsInitialStatistics)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = Standing(app);
    character->SetInvincible(3.0f, true);
    // The blinking gets a moment to run and may change the mesh's alpha. The 3 seconds are far
    // from over, so Reset itself has to end the invincibility and restore the opaque colour.
    app.Step(0.05f);
    character->SetCurrentHitPoints(1);
    character->SetCurrentToughness(0);
    character->SetFalseKO(true);
    character->SetCollisionBlock(false);
    character->Reset();
    EXPECT_FALSE(character->GetInvincible());
    auto* material = dynamic_cast<NoxColoredTextureMaterial*>(character->GetMesh()->GetMaterial());
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetColor().GetAlpha(), 1.0f);
    EXPECT_EQ(character->GetCurrentHitPoints(), 40);
    EXPECT_EQ(character->GetCurrentToughness(), 2);
    EXPECT_TRUE(character->GetCollisionBlock());
    EXPECT_FALSE(character->GetFalseKO());
    // Reset asks for the idle state, not for the wake-up that follows a knock-out or revival.
    EXPECT_NE(dynamic_cast<BrCharacterStateIdle*>(Pending(character)), nullptr);
}
