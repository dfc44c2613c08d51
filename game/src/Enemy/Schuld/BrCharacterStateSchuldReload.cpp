/*
 * Holds him in place while the reload animation plays, then asks for idle. The ammunition and the
 * invincibility are not handled here: BrSchuld::ReloadIfEmpty sets both as soon as the request for
 * this state is accepted, so a reload cut short still leaves the gun full.
 */
#include "BrCharacterStateSchuldReload.h"

#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrSchuld.h"
#include "BrSchuldNames.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

using namespace BrCharacterStateHelpers;

namespace
{
void EndReloadAnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    auto* schuld = static_cast<BrSchuld*>(static_cast<BrCharacterStateSchuldReload*>(data)->GetCharacter());
    schuld->RequestCharacterState(new BrCharacterStateIdle(schuld));
}
} // namespace

BrCharacterStateSchuldReload::BrCharacterStateSchuldReload(BrCharacter* owner) : BrCharacterState(owner) {}

BrCharacterStateSchuldReload::~BrCharacterStateSchuldReload() = default;

void BrCharacterStateSchuldReload::Enter()
{
    BrCharacterState::Enter();
    auto* schuld = static_cast<BrSchuld*>(GetCharacter());
    // Turned before FacesRight picks the side the animation is played on.
    schuld->FaceCentre();
    schuld->PlaySpriteAnimation(NoxUnicode(BrNames::Schuld::ANIM_RELOAD), FacesRight(schuld), false);
    // BrAIStateSchuldShoot listens for the end of the same animation to time the next burst; this
    // callback only deals with the character state.
    schuld->GetSpriteAnimationPlayer()->AddAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_RELOAD),
                                                                  EndReloadAnimCallBack, this);
    schuld->AddSteering(schuld->GetStopBehavior());
}

void BrCharacterStateSchuldReload::Update(float dt)
{
    BrCharacterState::Update(dt);
}

void BrCharacterStateSchuldReload::Exit()
{
    auto* schuld = static_cast<BrSchuld*>(GetCharacter());
    schuld->GetSpriteAnimationPlayer()->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_RELOAD),
                                                                     EndReloadAnimCallBack, this);
    schuld->RemoveSteering(schuld->GetStopBehavior());
}
