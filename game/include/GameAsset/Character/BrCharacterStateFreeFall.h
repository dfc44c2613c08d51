#pragma once

#include "BrCharacterState.h"
#include "NoxVector3D.h"

#include <vector>

class BrCharacter;
class NoxSpriteAnimationPlayer;

// A vertical fall under gravity from a height down to the ground (pits, enemies dropped from the sky):
// the character sinks while its ground polygon stays where the fall ends, and then stands. As a falling
// hit it strikes the characters it comes down next to ("HitFall"), each once, and plays a landing
// animation first. A fall requested again while one is under way goes on from where it is.
class BrCharacterStateFreeFall : public BrCharacterState
{
public:
    BrCharacterStateFreeFall(BrCharacter* character, int priority, float height, bool hitOnFall);
    BrCharacterStateFreeFall(BrCharacter* character, float height, bool hitOnFall);
    BrCharacterStateFreeFall(BrCharacterStateFreeFall const&) = delete;
    BrCharacterStateFreeFall& operator=(BrCharacterStateFreeFall const&) = delete;
    ~BrCharacterStateFreeFall() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;
    // It falls from where it finds the character.
    bool TakesOverInTheAir() const override { return true; }

    // Seconds fallen, counting the falls this one continues.
    float GetFallTime() const;
    bool GetHasLanded() const { return m_HasLanded; }
    std::vector<int> const& GetHitCharacters() const { return m_HitCharacters; }

    static void EndAnimCallBack(NoxSpriteAnimationPlayer* player, void* state);

private:
    bool IsFallingHit() const;
    void StrikeNearby();

    NoxVector3D m_StartPosition;
    bool m_HitOnFall;
    float m_FallHeight; // world units
    float m_TimeBefore; // seconds fallen by the fall this one continues
    bool m_HasLanded;
    // By identifier: a struck character may be deleted during the fall.
    std::vector<int> m_HitCharacters;
};
