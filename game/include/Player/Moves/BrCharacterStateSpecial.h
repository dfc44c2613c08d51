#pragma once

#include "BrCharacterState.h"
#include "BrHeroMove.h"
#include "NoxVector3D.h"

class BrPlayer;

// The frame the heroes' special attacks share: the hero's controls are off while the special runs, its
// voice and effect sounds play, the stamina is paid, messages and input reaching the state are ignored,
// and a special that lifts the hero gives the line he leapt from as his ground line: the state that takes
// over from it in the air puts him back on it, or knocks him down from there.
class BrCharacterStateSpecial : public BrCharacterState
{
public:
    BrCharacterStateSpecial(BrCharacter* hero, int priority, SPEC_ATT_SND sound);
    BrCharacterStateSpecial(BrCharacterStateSpecial const& other);
    BrCharacterStateSpecial& operator=(BrCharacterStateSpecial const& other);

    void Exit() override;
    bool GetGroundLine(float& y) const override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    BrPlayer* GetHero() const;

protected:
    // Facing rule, special sounds on, controls off; returns true when the hero faces right.
    bool BeginSpecial();
    void PayStamina(int stamina);
    // The ground line of a jumping special, which its landing and the state that takes over from it in
    // the air put the hero back on.
    void SetGroundLine(float y);
    // Every update of the special plays the animation again; the player keeps a running one running.
    void Play(char const* animation);
    void Play(char const* first, char const* next);

    // A leap from the hero's position at a speed (units per second) and angle (radians from +x) under the
    // characters' gravity; a blocking object met on the way freezes the horizontal offset.
    void StartArc(float angle, float speed);
    // Places the hero on the arc at the time in state; true once he has come down below his start (ground
    // offset 0 then, and idle requested).
    bool StepArc(bool clampToView);
    NoxVector3D const& GetStartPosition() const { return m_StartPosition; }
    bool GetIsBlocked() const { return m_IsBlocked; }
    float GetHorizontalOffset() const { return m_HorizontalOffset; }

private:
    SPEC_ATT_SND m_Sound;
    NoxVector3D m_StartPosition;
    float m_LaunchAngle = 0.0f;      // radians
    float m_LaunchSpeed = 0.0f;      // world units per second
    float m_HorizontalOffset = 0.0f; // world units from the start, frozen once blocked
    bool m_IsBlocked = false;
    bool m_HasGroundLine = false;
    float m_GroundY = 0.0f; // world y of the hero's ground line while a jumping special runs
};
