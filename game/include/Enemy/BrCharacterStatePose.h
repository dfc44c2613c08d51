#pragma once

#include "BrCharacterState.h"

// A pose an enemy holds until its AI moves on: its animation played facing the way the enemy faced when the
// pose began, and a sound, if it has one, at the start. Each pose is a subclass that names the two.
class BrCharacterStatePose : public BrCharacterState
{
public:
    BrCharacterStatePose(BrCharacterStatePose const&) = delete;
    BrCharacterStatePose& operator=(BrCharacterStatePose const&) = delete;
    ~BrCharacterStatePose() override;

    void Enter() override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    // Ends only when the AI state that asked for it says so.
    bool IsHeldByAI() const override { return true; }

protected:
    BrCharacterStatePose(BrCharacter* owner, int priority, char const* animation,
                         char const* sound = nullptr);

private:
    char const* m_Animation;
    char const* m_Sound; // null for a silent pose
};
