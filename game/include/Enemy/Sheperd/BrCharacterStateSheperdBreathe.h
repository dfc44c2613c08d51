#pragma once

#include "BrCharacterState.h"

// The Sheperd out of breath after its run, facing as it did when it stopped. Its AI ends it.
class BrCharacterStateSheperdBreathe : public BrCharacterState
{
public:
    explicit BrCharacterStateSheperdBreathe(BrCharacter* owner);
    BrCharacterStateSheperdBreathe(BrCharacter* owner, int priority);
    BrCharacterStateSheperdBreathe(BrCharacterStateSheperdBreathe const&) = delete;
    BrCharacterStateSheperdBreathe& operator=(BrCharacterStateSheperdBreathe const&) = delete;
    ~BrCharacterStateSheperdBreathe() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
