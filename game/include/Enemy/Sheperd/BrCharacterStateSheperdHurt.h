#pragma once

#include "BrCharacterState.h"

// The Sheperd hurt by its own punch, facing as it did when the pain began. Its AI ends it.
class BrCharacterStateSheperdHurt : public BrCharacterState
{
public:
    explicit BrCharacterStateSheperdHurt(BrCharacter* owner);
    BrCharacterStateSheperdHurt(BrCharacter* owner, int priority);
    BrCharacterStateSheperdHurt(BrCharacterStateSheperdHurt const&) = delete;
    BrCharacterStateSheperdHurt& operator=(BrCharacterStateSheperdHurt const&) = delete;
    ~BrCharacterStateSheperdHurt() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
