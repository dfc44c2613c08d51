/*
 * Plays one animation, chosen by whoever creates the state, and leaves the rest to
 * BrCharacterState.
 */
#include "BrCharacterStateSheperdPose.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"

BrCharacterStateSheperdPose::BrCharacterStateSheperdPose(BrCharacter* owner, int priority,
                                                         char const* animation)
    : BrCharacterState(owner, priority), m_Animation(animation)
{
}

BrCharacterStateSheperdPose::~BrCharacterStateSheperdPose() = default;

void BrCharacterStateSheperdPose::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* owner = GetCharacter();
    // The mirror is read once on entry; this state does not choose it again if the owner turns
    // later.
    owner->PlaySpriteAnimation(NoxUnicode(m_Animation), BrCharacterStateHelpers::FacesRight(owner), false);
}

void BrCharacterStateSheperdPose::Update(float dt)
{
    BrCharacterState::Update(dt);
}
