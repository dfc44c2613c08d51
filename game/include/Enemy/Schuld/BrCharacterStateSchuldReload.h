#pragma once

#include "BrCharacterState.h"

class NoxSpriteAnimationPlayer;

// The Schuld reloads standing still, turned toward the middle of the view, then stands idle. The gun is
// filled by whoever asks for the reload.
class BrCharacterStateSchuldReload : public BrCharacterState
{
public:
    explicit BrCharacterStateSchuldReload(BrCharacter* owner);
    BrCharacterStateSchuldReload(BrCharacterStateSchuldReload const&) = delete;
    BrCharacterStateSchuldReload& operator=(BrCharacterStateSchuldReload const&) = delete;
    ~BrCharacterStateSchuldReload() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
};
