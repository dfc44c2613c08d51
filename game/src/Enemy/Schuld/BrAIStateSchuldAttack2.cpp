/*
 * Runs Schuld's spray attack in phases: a dash to the centre, the spray, a dash to a side point,
 * then at random either straight back to volleys or a reload first. Update ends the two dashes by
 * distance, while animation callbacks end the spray and the reload. All targets pass through
 * Reachable. Enter raises his speed and makes him invincible for the dash, and Exit puts these
 * back, so leaving at any phase restores him.
 */
#include "BrAIStateSchuldAttack2.h"

#include "BrAIStateSchuldAttack1.h"
#include "BrCharacterStateSchuldAttack2.h"
#include "BrCharacterStateSchuldReload.h"
#include "BrSchuld.h"
#include "BrSchuldNames.h"
#include "NoxRandom.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

BrAIStateSchuldAttack2::BrAIStateSchuldAttack2(BrEnemy* owner, NoxVector3D afterTarget)
    : BrAIState(owner), m_AfterTarget(afterTarget), m_Phase(SCHULD_ATTACK2_TO_CENTRE)
{
}

// A copy does not take over the other's progress: it starts at the dash to the centre, with the
// origin as its side point.
BrAIStateSchuldAttack2::BrAIStateSchuldAttack2(BrAIStateSchuldAttack2 const& other)
    : BrAIState(other), m_AfterTarget(0.0f, 0.0f, 0.0f), m_Phase(SCHULD_ATTACK2_TO_CENTRE)
{
}

BrAIStateSchuldAttack2::~BrAIStateSchuldAttack2() = default;

NoxVector3D BrAIStateSchuldAttack2::Reachable(NoxVector3D const& point) const
{
    // The steering target and the arrival test must use the same adjusted point; measured against
    // a raw point outside the band, he might never count as arrived.
    return m_pOwner->KeepInWalkableBand(point);
}

void BrAIStateSchuldAttack2::Enter()
{
    auto* schuld = static_cast<BrSchuld*>(m_pOwner);
    NoxSpriteAnimationPlayer* player = schuld->GetSpriteAnimationPlayer();
    // Registered for the whole state, with this state as data; Exit must remove both with matching
    // arguments.
    player->AddAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_SPRAY), EndShootAnimCallBack, this);
    player->AddAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_RELOAD), EndReloadAnimCallBack, this);
    schuld->AddSteering(schuld->GetArriveBehavior());
    schuld->GetArriveBehavior()->SetTarget(Reachable(Centre()));
    schuld->SetCurrentSpeed(DASH_SPEED_LEVEL);
    schuld->SetInvincible(DASH_INVINCIBILITY, false);
    m_Phase = SCHULD_ATTACK2_TO_CENTRE;
}

void BrAIStateSchuldAttack2::Update(float)
{
    auto* schuld = static_cast<BrSchuld*>(m_pOwner);
    switch (m_Phase)
    {
    case SCHULD_ATTACK2_TO_CENTRE:
        // A spray refused by a change that already waits (his dash coming to rest) is asked for again at
        // the next frame: the phase waits for the spray's end.
        if ((schuld->GetPosition() - Reachable(Centre())).Length() <= REACHED &&
            schuld->RequestCharacterState(new BrCharacterStateSchuldAttack2(schuld)))
        {
            // Dropped only after the spray is accepted, so that until then he keeps steering to
            // the centre and the test is repeated.
            schuld->RemoveSteering(schuld->GetArriveBehavior());
            m_Phase = SCHULD_ATTACK2_SPRAYING;
        }
        break;
    case SCHULD_ATTACK2_TO_SIDE:
        if ((schuld->GetPosition() - Reachable(m_AfterTarget)).Length() <= REACHED)
        {
            // An odd number goes straight to the volleys, an even one asks for a reload. If the
            // reload is refused the phase stays, and the next frame draws again, so he may yet
            // skip it.
            if (NoxRandom::Next() % 2 != 0)
            {
                schuld->RemoveSteering(schuld->GetArriveBehavior());
                schuld->RequestAIState(new BrAIStateSchuldAttack1(schuld));
            }
            else if (schuld->RequestCharacterState(new BrCharacterStateSchuldReload(schuld)))
            {
                schuld->RemoveSteering(schuld->GetArriveBehavior());
                // Replaces the dash's invincibility with the reload's own.
                schuld->SetInvincible(BrSchuld::RELOAD_INVINCIBILITY, false);
                m_Phase = SCHULD_ATTACK2_RELOADING;
            }
        }
        break;
    // Spraying and reloading have nothing to check here; their callbacks move things on.
    default:
        break;
    }
}

void BrAIStateSchuldAttack2::Exit()
{
    auto* schuld = static_cast<BrSchuld*>(m_pOwner);
    NoxSpriteAnimationPlayer* player = schuld->GetSpriteAnimationPlayer();
    player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_SPRAY), EndShootAnimCallBack, this);
    player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_RELOAD), EndReloadAnimCallBack,
                                         this);
    schuld->RemoveSteering(schuld->GetArriveBehavior());
    // The gun is full again however the state ends, even if he skipped the reload or was
    // interrupted.
    schuld->SetAmmo(BrSchuld::FULL_AMMO);
    schuld->SetCurrentSpeed(schuld->GetInitialSpeed());
    // The dash's invincibility ends with the state; a shorter spell set since then stays.
    if (schuld->GetInvincibleTime() > BrSchuld::HIT_SPELL_INVINCIBILITY)
        schuld->SetInvincible(0.0f, false);
}

void BrAIStateSchuldAttack2::EndShootAnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    auto* state = static_cast<BrAIStateSchuldAttack2*>(data);
    BrSchuld* schuld = static_cast<BrSchuld*>(state->m_pOwner);
    // The steering was taken away for the spray, so it is added again before the dash to the side.
    schuld->AddSteering(schuld->GetArriveBehavior());
    schuld->GetArriveBehavior()->SetTarget(state->Reachable(state->m_AfterTarget));
    // Until this is set, Update does not test for the side point, even if he already stands on it.
    state->m_Phase = SCHULD_ATTACK2_TO_SIDE;
}

void BrAIStateSchuldAttack2::EndReloadAnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    BrEnemy* schuld = static_cast<BrAIStateSchuldAttack2*>(data)->m_pOwner;
    // No ammunition is added here, since Exit fills the gun on the way out.
    schuld->RequestAIState(new BrAIStateSchuldAttack1(schuld));
}
