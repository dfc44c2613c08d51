#include "BrCharacterState.h"

#include "BrCharacter.h"

BrCharacterState::BrCharacterState(BrCharacter* character) : BrGameAssetState(character) {}

BrCharacterState::BrCharacterState(BrCharacter* character, int priority) : BrGameAssetState(character, priority) {}

BrCharacterState::~BrCharacterState() = default;

BrCharacter* BrCharacterState::GetCharacter() const
{
    return static_cast<BrCharacter*>(m_pOwner);
}
