#include "../../Enemy/BrHoldingAIState.h"
#include "../../World/BrFakeWorld.h"

#include "BrCharacterState.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateFatCatJumpHit.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateIvyJumpHit.h"
#include "BrCharacterStateJump.h"
#include "BrCharacterStateJumpingHit.h"
#include "BrCharacterStateRazadSpecialSoft.h"
#include "BrCharacterStateTFoxDodge.h"
#include "BrCharacterStateTestWorld.h"
#include "BrCharacterTestApplication.h"
#include "BrFatCat.h"
#include "BrIvy.h"
#include "BrNames.h"
#include "BrTFoxNames.h"

#include <gtest/gtest.h>

namespace
{
// A state with nothing of its own, to reach the base's cues.
class BrPlainCharacterState : public BrCharacterState
{
public:
    using BrCharacterState::BrCharacterState;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};

using SoundLog = std::vector<std::string>;
} // namespace

TEST(BrCharacterStateCues, PainSoundVoicesHeroesOnlyAndNeverTwiceAtOnce)
{
    BrCharacterTestApplication app;
    BrTestHero* hero = app.MakeHero("Brawler");
    BrTestCharacter* enemy = app.MakeCharacter("Upright");
    BrPlainCharacterState heroState(hero);
    BrPlainCharacterState enemyState(enemy);

    heroState.PlayPainSound(BrCharacterState::PAIN_SND_NO_VOICE);
    EXPECT_EQ(hero->sounds, (SoundLog{"play Gen_Encaisse.wav"}));
    hero->sounds.clear();
    heroState.PlayPainSound(BrCharacterState::PAIN_SND_VOICE);
    heroState.PlayPainSound(BrCharacterState::PAIN_SND_VOICE);
    EXPECT_EQ(hero->sounds,
              (SoundLog{"play Gen_Encaisse.wav", "play Brawler_Encaisse.wav", "play Gen_Encaisse.wav"}));

    enemyState.PlayPainSound(BrCharacterState::PAIN_SND_VOICE);
    enemyState.PlayComboEndSound();
    enemyState.PlayAirAttackSound();
    enemyState.PlaySpecAttackSound(BrCharacterState::SPEC_ATT_SND_HARD, true);
    EXPECT_EQ(enemy->sounds, (SoundLog{"play Gen_Encaisse.wav"}));

    BrPlainCharacterState ownerless(nullptr);
    ownerless.PlayPainSound(BrCharacterState::PAIN_SND_VOICE); // nothing to play through
}

TEST(BrCharacterStateCues, HeroCuesComposeTheTypeText)
{
    BrCharacterTestApplication app;
    BrTestHero* hero = app.MakeHero("Brawler");
    BrPlainCharacterState state(hero);

    state.PlayComboEndSound();
    state.PlayComboEndSound();
    state.PlayAirAttackSound();
    EXPECT_EQ(hero->sounds, (SoundLog{"play Brawler_Combo_2.wav", "play Brawler_AirAttack.wav"}));

    hero->sounds.clear();
    state.PlaySpecAttackSound(BrCharacterState::SPEC_ATT_SND_HARD, false); // nothing playing: nothing stopped
    state.PlaySpecAttackSound(BrCharacterState::SPEC_ATT_SND_HARD, true);
    state.PlaySpecAttackSound(BrCharacterState::SPEC_ATT_SND_SOFT, true);
    state.PlaySpecAttackSound(BrCharacterState::SPEC_ATT_SND_HARD, false);
    EXPECT_EQ(hero->sounds, (SoundLog{"play Brawler_Special2.wav", "play Brawler_Special2_Fx.wav",
                                      "play Brawler_Special1.wav", "play Brawler_Special1_Fx.wav",
                                      "stop Brawler_Special2.wav", "stop Brawler_Special2_Fx.wav"}));

    // A value outside the choices has no suffixes: both names are the type text alone.
    hero->sounds.clear();
    state.PlaySpecAttackSound(static_cast<BrCharacterState::SPEC_ATT_SND>(7), true);
    EXPECT_EQ(hero->sounds, (SoundLog{"play Brawler"}));
}

TEST(BrCharacterStateCues, PriorityAndTimeInState)
{
    BrCharacterTestApplication app;
    BrTestCharacter* character = app.MakeCharacter("Upright");
    BrPlainCharacterState plain(character);
    BrPlainCharacterState urgent(character, 4);
    EXPECT_EQ(plain.GetPriority(), 0);
    EXPECT_EQ(urgent.GetPriority(), 4);
    EXPECT_EQ(plain.GetCharacter(), character);
    plain.Enter();
    plain.Update(0.016f);
    EXPECT_FLOAT_EQ(plain.GetTimeInState(), 0.016f);
    plain.Enter();
    EXPECT_EQ(plain.GetTimeInState(), 0.0f);
}

namespace
{
enum class Flight
{
    KnockDown,
    Jump,
    JumpHit,
    SpecialLeap, // a hero's soft special (Razad's)
    IvyLeap,
    FatCatLeap,
};

// The one who flies: FatCat or Ivy for their leaps (their AI held), else the hero "Brute" with his controls,
// standing at y.
BrCharacter* AddFlier(BrFakeWorld& world, Flight kind, float y)
{
    NoxVector3D const at(0.0f, y, 0.0f);
    if (kind == Flight::IvyLeap || kind == Flight::FatCatLeap)
    {
        BrEnemy* leaper = kind == Flight::IvyLeap
                              ? static_cast<BrEnemy*>(world.AddEnemy<BrIvy>("Ivy", at, 0, 1.0f))
                              : static_cast<BrEnemy*>(world.AddEnemy<BrFatCat>("FatCat", at, 0, 1.0f));
        BrHoldingAIState::Hold(leaper);
        return leaper;
    }
    for (char const* name : {BrNames::Moves::ANIM_RAZAD_SOFT, BrNames::Moves::ANIM_RAZAD_SOFT_END})
        world.MakeAnimation(name, 4, 0.1f, false);
    BrStateHero* hero = world.AddHero("Brute", 0, at, 1.0f);
    world.GiveControls(hero);
    return hero;
}

// The flight of that kind, started from where the flier stands.
void StartFlight(BrStateTestWorld& world, BrCharacter* flier, Flight kind, float dt)
{
    switch (kind)
    {
    case Flight::KnockDown:
        world.Enter(flier, new BrCharacterStateFall(flier, 4, false, false), dt);
        return;
    case Flight::SpecialLeap:
        world.Enter(flier, new BrCharacterStateRazadSpecialSoft(flier), dt);
        return;
    case Flight::IvyLeap:
        world.Enter(flier, new BrCharacterStateIvyJumpHit(flier), dt);
        return;
    case Flight::FatCatLeap:
        world.Enter(flier, new BrCharacterStateFatCatJumpHit(flier), dt);
        return;
    case Flight::Jump:
    case Flight::JumpHit:
        break;
    }
    constexpr float angle = 1.5707964f; // straight up
    world.Enter(flier, new BrCharacterStateJump(flier, flier->GetPosition(), 700.0f, angle), dt);
    if (kind == Flight::JumpHit)
    {
        world.Press(static_cast<BrPlayer*>(flier), ACTION_HIT);
        world.Step(dt);
        ASSERT_NE(BrStateTestWorld::StateOf<BrCharacterStateJumpingHit>(flier), nullptr);
    }
}
} // namespace

// A state that takes over from a flight (a knock-down's, one begun in the air, a jump, a jump hit, a hero's
// special leap, Ivy's or FatCat's leap) puts the character back on the ground line that flight would have
// ended on, as it starts, and he stays there: the TFox's dodge cutting into his fall high up, or any other
// state.
TEST(BrCharacterStateGround, AStateTakingOverFromAFlightPutsTheCharacterBackOnHisGroundLine)
{
    enum class Next
    {
        Plain,
        Dodge, // the TFox's
    };
    struct Case
    {
        char const* what;
        Flight flight;
        float height; // above the ground line as the flight starts
        Next next;
    } const cases[] = {
        {"a dodge in a knock-down", Flight::KnockDown, 0.0f, Next::Dodge},
        {"a dodge in a knock-down begun in the air", Flight::KnockDown, 80.0f, Next::Dodge},
        {"a plain state in a knock-down", Flight::KnockDown, 0.0f, Next::Plain},
        {"a plain state in a jump", Flight::Jump, 0.0f, Next::Plain},
        {"a plain state in a jump hit", Flight::JumpHit, 0.0f, Next::Plain},
        {"a plain state in a special leap", Flight::SpecialLeap, 0.0f, Next::Plain},
        {"a plain state in Ivy's leap", Flight::IvyLeap, 0.0f, Next::Plain},
        {"a plain state in FatCat's leap", Flight::FatCatLeap, 0.0f, Next::Plain},
    };
    for (float dt : {1.0f / 60.0f, 0.1f})
        for (Case const& c : cases)
        {
            BrFakeWorld world{BrFakeWorld::Cast::FatCatAndIvy};
            for (char const* name : {BrNames::TFox::ANIM_DODGE_ENTER, BrNames::TFox::ANIM_DODGE_DURING,
                                     BrNames::TFox::ANIM_DODGE_EXIT})
                world.MakeAnimation(name, 4, 0.1f, std::string(name) == BrNames::TFox::ANIM_DODGE_DURING);
            BrCharacter* flier = AddFlier(world, c.flight, 30.0f + c.height);
            flier->SetGroundOffset(c.height);
            StartFlight(world, flier, c.flight, dt);
            float const high = 30.0f + c.height + 20.0f;
            world.StepUntil(dt, 60, [&] { return flier->GetPosition().GetY() > high; });
            ASSERT_GT(flier->GetPosition().GetY(), high) << c.what;
            NoxGameAssetState* next = nullptr;
            if (c.next == Next::Dodge)
                next = new BrCharacterStateTFoxDodge(flier, 10);
            else
                next = new BrPlainCharacterState(flier, 10);
            world.Enter(flier, next, dt);
            ASSERT_EQ(flier->GetStateMachine()->GetCurrentState(), next) << c.what;
            EXPECT_FLOAT_EQ(flier->GetPosition().GetY(), 30.0f) << c.what << ", " << dt;
            EXPECT_EQ(flier->GetGroundOffset(), 0.0f) << c.what << ", " << dt;
            world.Step(dt, 5);
            EXPECT_FLOAT_EQ(flier->GetPosition().GetY(), 30.0f) << c.what << ", " << dt;
        }
}

// The states that go on from the air keep the height they find: a jump hit flies on, a knock-down and the
// stagger of a hit caught in a jump, a special leap or Ivy's leap fall from there; FatCat, who does not fly
// when knocked down, drops from there.
TEST(BrCharacterStateGround, StatesThatGoOnFromTheAirKeepTheHeight)
{
    float const dt = 1.0f / 60.0f;
    struct Case
    {
        char const* what;
        Flight flight;
    } const cases[] = {
        {"a jump", Flight::Jump},
        {"a special leap", Flight::SpecialLeap},
        {"Ivy's leap", Flight::IvyLeap},
        {"FatCat's leap", Flight::FatCatLeap}};
    for (Case const& c : cases)
        for (bool stagger : {false, true})
        {
            SCOPED_TRACE(std::string(stagger ? "a stagger in " : "a knock-down in ") + c.what);
            BrFakeWorld world{BrFakeWorld::Cast::FatCatAndIvy};
            BrCharacter* flier = AddFlier(world, c.flight, 30.0f);
            StartFlight(world, flier, c.flight, dt);
            world.StepUntil(dt, 60, [&] { return flier->GetGroundOffset() > 50.0f; });
            float const height = flier->GetGroundOffset();
            EXPECT_GT(height, 50.0f);
            if (stagger)
                world.Enter(flier, new BrCharacterStateInPain(flier, 4), dt);
            else
                world.Enter(flier, new BrCharacterStateFall(flier, 4, false, false), dt);
            world.Step(dt);
            BrCharacterStateFall* fall = BrStateTestWorld::StateOf<BrCharacterStateFall>(flier);
            if (fall == nullptr)
            {
                ADD_FAILURE() << "not knocked down";
                continue;
            }
            if (c.flight == Flight::FatCatLeap)
            {
                EXPECT_GT(flier->GetPosition().GetY(), 30.0f + height - 10.0f);
            }
            else
            {
                EXPECT_GT(flier->GetPosition().GetY(), 30.0f + height);
            }
            world.StepUntil(dt, 200, [&] { return fall->GetIsOnGround(); });
            EXPECT_FLOAT_EQ(flier->GetPosition().GetY(), 30.0f);
        }
}
