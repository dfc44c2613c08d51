#include "BrCharacterState.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateJump.h"
#include "BrCharacterStateJumpingHit.h"
#include "BrCharacterStateTFoxDodge.h"
#include "BrCharacterStateTestWorld.h"
#include "BrCharacterTestApplication.h"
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
    JumpHit
};

// The hero's flight of that kind, started from a ground line at y 30, lifted by `height` first.
void StartFlight(BrStateTestWorld& world, BrStateHero* hero, Flight kind, float dt)
{
    if (kind == Flight::KnockDown)
    {
        world.Enter(hero, new BrCharacterStateFall(hero, 4, false, false), dt);
        return;
    }
    constexpr float angle = 1.5707964f; // straight up
    world.Enter(hero, new BrCharacterStateJump(hero, hero->GetPosition(), 700.0f, angle), dt);
    if (kind == Flight::JumpHit)
    {
        world.Press(hero, ACTION_HIT);
        world.Step(dt);
        ASSERT_NE(BrStateTestWorld::StateOf<BrCharacterStateJumpingHit>(hero), nullptr);
    }
}
} // namespace

// A state that takes over from a flight (a knock-down's, one begun in the air, a jump, a jump hit) puts the
// character back on the ground line that flight would have ended on, as it starts, and he stays there: the
// TFox's dodge cutting into his fall high up, or any other state.
TEST(BrCharacterStateGround, AStateTakingOverFromAFlightPutsTheCharacterBackOnHisGroundLine)
{
    struct Case
    {
        char const* what;
        Flight flight;
        float height; // above the ground line as the flight starts
        bool dodge;   // the TFox's dodge takes over, else a plain state
    } const cases[] = {
        {"a dodge in a knock-down", Flight::KnockDown, 0.0f, true},
        {"a dodge in a knock-down begun in the air", Flight::KnockDown, 80.0f, true},
        {"a plain state in a knock-down", Flight::KnockDown, 0.0f, false},
        {"a plain state in a jump", Flight::Jump, 0.0f, false},
        {"a plain state in a jump hit", Flight::JumpHit, 0.0f, false},
    };
    for (float dt : {1.0f / 60.0f, 0.1f})
        for (Case const& c : cases)
        {
            BrStateTestWorld world;
            for (char const* name : {BrNames::TFox::ANIM_DODGE_ENTER, BrNames::TFox::ANIM_DODGE_DURING,
                                     BrNames::TFox::ANIM_DODGE_EXIT})
                world.MakeAnimation(name, 4, 0.1f, std::string(name) == BrNames::TFox::ANIM_DODGE_DURING);
            BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 30.0f + c.height, 0), 1.0f);
            world.GiveControls(hero);
            hero->SetGroundOffset(c.height);
            StartFlight(world, hero, c.flight, dt);
            float const high = 30.0f + c.height + 20.0f;
            world.StepUntil(dt, 10, [&] { return hero->GetPosition().GetY() > high; });
            ASSERT_GT(hero->GetPosition().GetY(), high) << c.what;
            NoxGameAssetState* next = nullptr;
            if (c.dodge)
                next = new BrCharacterStateTFoxDodge(hero, 10);
            else
                next = new BrPlainCharacterState(hero, 10);
            world.Enter(hero, next, dt);
            ASSERT_EQ(hero->GetStateMachine()->GetCurrentState(), next) << c.what;
            EXPECT_FLOAT_EQ(hero->GetPosition().GetY(), 30.0f) << c.what << ", " << dt;
            EXPECT_EQ(hero->GetGroundOffset(), 0.0f) << c.what << ", " << dt;
            world.Step(dt, 5);
            EXPECT_FLOAT_EQ(hero->GetPosition().GetY(), 30.0f) << c.what << ", " << dt;
        }
}

// The states that go on from the air keep the height they find: a jump hit flies on, a knock-down and the
// stagger of a hit caught in a jump fall from there.
TEST(BrCharacterStateGround, StatesThatGoOnFromTheAirKeepTheHeight)
{
    float const dt = 1.0f / 60.0f;
    for (bool stagger : {false, true})
    {
        BrStateTestWorld world;
        BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 30.0f, 0), 1.0f);
        world.GiveControls(hero);
        StartFlight(world, hero, Flight::Jump, dt);
        world.Step(dt, 10);
        float const height = hero->GetGroundOffset();
        ASSERT_GT(height, 50.0f);
        if (stagger)
            world.Enter(hero, new BrCharacterStateInPain(hero, 4), dt);
        else
            world.Enter(hero, new BrCharacterStateFall(hero, 4, false, false), dt);
        world.Step(dt);
        BrCharacterStateFall* fall = BrStateTestWorld::StateOf<BrCharacterStateFall>(hero);
        ASSERT_NE(fall, nullptr) << stagger;
        EXPECT_GT(hero->GetPosition().GetY(), 30.0f + height) << stagger;
        world.StepUntil(dt, 200, [&] { return fall->GetIsOnGround(); });
        EXPECT_FLOAT_EQ(hero->GetPosition().GetY(), 30.0f) << stagger;
    }
}
