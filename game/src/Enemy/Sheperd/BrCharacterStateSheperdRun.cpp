/*
 * Keeps the run animation facing the right way and pushes the Sheperd out of solid objects while
 * he runs. The steering that moves him belongs to the AI state; this state only corrects the
 * position afterwards.
 */
#include "BrCharacterStateSheperdRun.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrFreeFallZone.h"
#include "BrSheperdNames.h"
#include "BrUnjumpableZone.h"
#include "BrWorld.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateSheperdRun::BrCharacterStateSheperdRun(BrCharacter* owner) : BrCharacterState(owner) {}

BrCharacterStateSheperdRun::BrCharacterStateSheperdRun(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority)
{
}

BrCharacterStateSheperdRun::~BrCharacterStateSheperdRun() = default;

void BrCharacterStateSheperdRun::Enter()
{
    BrCharacterState::Enter();
}

void BrCharacterStateSheperdRun::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* owner = GetCharacter();
    // The same animation with the same mirror goes on rather than restarting.
    owner->PlaySpriteAnimation(NoxUnicode(BrNames::Sheperd::ANIM_RUN), FacesRight(owner), false);
    // An owner that does not block collisions is not pushed out of anything either.
    if (!owner->GetCollisionBlock())
        return;
    BrWorld& world = owner->GetWorld();
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        auto* other = dynamic_cast<BrGameAsset*>(world.ObjectAt(i));
        // Zones are passed over here, so running through them never shifts him.
        if (other == nullptr || other == owner || dynamic_cast<BrUnjumpableZone*>(other) != nullptr ||
            dynamic_cast<BrFreeFallZone*>(other) != nullptr)
            continue;
        // Only enabled, blocking objects with a ground offset of exactly zero can push him.
        if (!other->GetEnabled() || !other->GetCollisionBlock() || other->GetGroundOffset() != 0.0f)
            continue;
        NoxVector3D push;
        // IsColliding fills in the push, and subtracting it moves him out. Objects later in the
        // loop are tested against the corrected position.
        if (owner->IsColliding(other, push))
            owner->SetPosition(owner->GetPosition() - push);
    }
}
