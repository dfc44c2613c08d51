#include "BrCharacterStateSheperdHurt.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrNames.h"

BrCharacterStateSheperdHurt::BrCharacterStateSheperdHurt(BrCharacter* owner) : BrCharacterState(owner) {}

BrCharacterStateSheperdHurt::BrCharacterStateSheperdHurt(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority)
{
}

BrCharacterStateSheperdHurt::~BrCharacterStateSheperdHurt() = default;

void BrCharacterStateSheperdHurt::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* owner = GetCharacter();
    owner->PlaySpriteAnimation(NoxUnicode(BrNames::Sheperd::ANIM_HURT), BrCharacterStateHelpers::FacesRight(owner), false);
}

void BrCharacterStateSheperdHurt::Update(float dt)
{
    BrCharacterState::Update(dt);
}
