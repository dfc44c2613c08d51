#pragma once

#include "BrGameAssetState.h"

class BrCharacter;

// Base of every state of a character's state machine: binds the state to its character and a priority,
// keeps the time in state, and plays the voice and sound cues the fighting states share. Cues composed
// from the character's type text are voiced for heroes only.
class BrCharacterState : public BrGameAssetState
{
public:
    enum PAIN_SND_OPT : int
    {
        PAIN_SND_NO_VOICE = 0,
        PAIN_SND_VOICE = 1
    };

    enum SPEC_ATT_SND : int
    {
        SPEC_ATT_SND_SOFT = 0,
        SPEC_ATT_SND_HARD = 1
    };

    explicit BrCharacterState(BrCharacter* character);
    BrCharacterState(BrCharacter* character, int priority);
    BrCharacterState(BrCharacterState const& other) = default;
    BrCharacterState& operator=(BrCharacterState const& other) = default;
    ~BrCharacterState() override;

    void Enter() override;
    void Update(float dt) override;

    // The generic take-hit sound, restarted even when playing; with the voice option a hero also cries,
    // unless its cry still plays.
    virtual void PlayPainSound(PAIN_SND_OPT option);
    virtual void PlayComboEndSound();
    virtual void PlayAirAttackSound();
    // Starts (play true) or stops the hero's special-attack voice and effect sound of that kind.
    virtual void PlaySpecAttackSound(SPEC_ATT_SND choice, bool play);

    // The hero's finisher on a beaten boss answers true; the character's forced knock-down leaves it alone.
    virtual bool IsPlayerBrawling() const { return false; }
    // A state that never ends by itself: only the AI state that asked for it ends it (an enemy's charge, a
    // raised shield). An AI reset to idle stands such a character up again.
    virtual bool IsHeldByAI() const { return false; }

    // The ground line under a character this state carries through the air (a jump, a knock-down's flight):
    // true, with its y. A state that takes over from such a state puts him back on that line as it starts,
    // unless it goes on from the air itself (TakesOverInTheAir).
    virtual bool GetGroundLine(float& y) const;
    // This state starts from the air as it finds the character: it flies on, falls from there, or asks for
    // such a fall.
    virtual bool TakesOverInTheAir() const { return false; }

    BrCharacter* GetCharacter() const;

private:
    // Back on the ground line of the state just left, when that state carried him through the air.
    void BackOnTheGroundLine();
    bool IsHeroOwner() const;
    // Plays the owner's type text followed by the suffix unless that sound already plays.
    void PlayOwnSoundOnce(char const* suffix);
};
