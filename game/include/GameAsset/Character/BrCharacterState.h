#pragma once

#include "BrGameAssetState.h"

class BrCharacter;

// Base of every state of a character's state machine.
// Minimal stand-in until the characters are built: the owner character and the priority.
class BrCharacterState : public BrGameAssetState
{
public:
    explicit BrCharacterState(BrCharacter* character);
    BrCharacterState(BrCharacter* character, int priority);
    ~BrCharacterState() override;

    BrCharacter* GetCharacter() const;
};
