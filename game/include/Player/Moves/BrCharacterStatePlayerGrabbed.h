#pragma once

#include "BrCharacterState.h"
#include "BrPlayer.h"
#include "NoxGameAssetHandle.h"
#include "NoxTime.h"

// A hero held by an enemy: hidden and disabled (the grabber's animation shows both), scrolling blocked.
// Mashing the hit action (presses at most 0.5 s apart) keeps a struggle going; 2 s of struggle frees him.
// Hits on the held hero are handled here with their own damage rule; "Free" from the grabber releases him,
// "Hit0202" or the loss of all hit points knocks him down. A grab that was never made does not hold him: an
// enemy who does not hold him once his time to begin the hold has passed, or a grabber gone, frees him.
class BrCharacterStatePlayerGrabbed : public BrCharacterState, public BrPlayer::GrabbedMark
{
public:
    BrCharacterStatePlayerGrabbed(BrCharacter* hero, BrCharacter* grabber);
    BrCharacterStatePlayerGrabbed(BrCharacter* hero, int priority, BrCharacter* grabber);
    BrCharacterStatePlayerGrabbed(BrCharacterStatePlayerGrabbed const& other);
    BrCharacterStatePlayerGrabbed& operator=(BrCharacterStatePlayerGrabbed const& other);

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    void Escaped();
    bool GetWasScrollBlock() const { return m_wasScrollBlock; }
    bool GetIsShaking() const { return m_isShaking; }
    float GetEscapeTime() const { return m_escapeTime; }
    BrCharacter* GetGrabber() const;

    static constexpr float PRESS_GAP = 0.5f;    // seconds between presses that keep a struggle going
    static constexpr float ESCAPE_TIME = 2.0f;  // seconds of struggle that free the hero
    static constexpr float NO_GRAB_TIME = 5.0f; // seconds the freed hero cannot be grabbed again
    // Seconds an enemy grabber has to begin his hold; past them, a grabber who does not hold the hero frees
    // him. Longer than the FratBoy's own wait for the hero's answer, after which he lets go with "Free".
    static constexpr float HOLD_START_TIME = 1.5f;

private:
    void Send(char const* name);
    // False once an enemy grabber, given his time to begin, does not hold the hero.
    bool GrabberHolds() const;
    // The first other hero held at the moment, or null.
    BrCharacterStatePlayerGrabbed* FindOtherHeldHero() const;
    void StopStruggleSound();

    NoxGameAssetHandle m_grabber;
    bool m_isShaking = false;
    NoxTime m_lastPressTime;
    float m_escapeTime = 0.0f; // seconds
    bool m_wasScrollBlock = false;
};
