#include "BrCharacterState.h"
#include "BrCharacterTestApplication.h"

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
