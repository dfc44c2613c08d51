#pragma once

#include "BrCharacterState.h"

// A pose the Sheperd holds until its AI moves on, facing as it did when the pose began.
class BrCharacterStateSheperdPose : public BrCharacterState
{
public:
    BrCharacterStateSheperdPose(BrCharacterStateSheperdPose const&) = delete;
    BrCharacterStateSheperdPose& operator=(BrCharacterStateSheperdPose const&) = delete;
    ~BrCharacterStateSheperdPose() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    // Ends only when the AI state that asked for it says so.
    bool IsHeldByAI() const override { return true; }

protected:
    BrCharacterStateSheperdPose(BrCharacter* owner, int priority, char const* animation);

private:
    char const* m_Animation;
};
