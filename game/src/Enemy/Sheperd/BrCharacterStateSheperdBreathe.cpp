#include "BrCharacterStateSheperdBreathe.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrNames.h"

BrCharacterStateSheperdBreathe::BrCharacterStateSheperdBreathe(BrCharacter* owner) : BrCharacterState(owner) {}

BrCharacterStateSheperdBreathe::BrCharacterStateSheperdBreathe(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority)
{
}

BrCharacterStateSheperdBreathe::~BrCharacterStateSheperdBreathe() = default;

void BrCharacterStateSheperdBreathe::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* owner = GetCharacter();
    owner->PlaySpriteAnimation(NoxUnicode(BrNames::Sheperd::ANIM_BREATHE), BrCharacterStateHelpers::FacesRight(owner), false);
}

void BrCharacterStateSheperdBreathe::Update(float dt)
{
    BrCharacterState::Update(dt);
}
