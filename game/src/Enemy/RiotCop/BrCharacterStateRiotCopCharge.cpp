/*
 * Carries out the body's part of a charge: animation, sound, blows and collisions. Each Update
 * first strikes whoever is in reach, then pushes the cop out of solid objects if he blocks
 * collisions himself. The list of characters already struck is shared by Strike and WasHit and
 * starts empty on Enter. Movement itself is not set here, apart from the push.
 */
#include "BrCharacterStateRiotCopCharge.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrReach.h"
#include "BrRiotCopNames.h"
#include "BrUnjumpableZone.h"
#include "NoxSpriteAnimationPlayer.h"

#include <algorithm>

using namespace BrCharacterStateHelpers;

BrCharacterStateRiotCopCharge::BrCharacterStateRiotCopCharge(BrCharacter* owner, NoxVector3D const& direction)
    : BrCharacterState(owner), m_vChargeDirection(direction)
{
}

BrCharacterStateRiotCopCharge::BrCharacterStateRiotCopCharge(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority)
{
}

BrCharacterStateRiotCopCharge::~BrCharacterStateRiotCopCharge() = default;

void BrCharacterStateRiotCopCharge::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* cop = CharacterOf(this);
    cop->PlayBrSound(NoxUnicode(BrNames::RiotCop::SOUND_CHARGE));
    // Only the sign of x picks the side; an x of exactly 0 plays as facing left.
    cop->PlaySpriteAnimation(NoxUnicode(BrNames::RiotCop::ANIM_CHARGE), m_vChargeDirection.GetX() > 0.0f,
                             false);
    // Registered with this state as its data, so Exit has to remove it with the same three values.
    if (NoxSpriteAnimationPlayer* player = cop->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::RiotCop::ANIM_CHARGE), &OnEndAnimCharge, this);
    // Emptied on entry, so a new charge can strike those hit by an earlier one.
    m_HitCharacters.clear();
}

void BrCharacterStateRiotCopCharge::OnEndAnimCharge(NoxSpriteAnimationPlayer*, void* state)
{
    if (state == nullptr)
        return;
    // The sound stops with the animation even if the state goes on; Exit stops it as well, for a
    // charge cut short.
    if (BrCharacter* cop = CharacterOf(static_cast<BrCharacterStateRiotCopCharge*>(state)))
        cop->StopBrSound(NoxUnicode(BrNames::RiotCop::SOUND_CHARGE));
}

void BrCharacterStateRiotCopCharge::Update(float dt)
{
    BrCharacterState::Update(dt);
    Strike();
    // With his collision block off he runs through obstacles, yet still strikes.
    if (CharacterOf(this)->GetCollisionBlock())
        PushOut();
}

bool BrCharacterStateRiotCopCharge::WasHit(NoxGameAsset const* character) const
{
    // Each handle is resolved and compared by address, so it is the object itself that counts.
    return std::any_of(m_HitCharacters.begin(), m_HitCharacters.end(),
                       [character](NoxGameAssetHandle const& hit) { return hit.Get() == character; });
}

void BrCharacterStateRiotCopCharge::Strike()
{
    BrCharacter* cop = CharacterOf(this);
    // Whoever stands on his line near him, standing, lying or in the air, once per charge.
    std::vector<NoxGameAsset*> struck;
    // The reach is gathered anew each frame, so a hero beside him turns up many frames running;
    // the list keeps him from being hit each time.
    BrEnemyRoster::LineReach(cop->GetHitRange(Hit2)).Collect(cop, struck);
    for (NoxGameAsset* target : struck)
    {
        if (WasHit(target))
            continue;
        SendHit(cop, target, BrNames::MSG_HIT_RIOT_CHARGE);
        // Noted whatever the target makes of the message, so a blow that had no effect is not
        // repeated either.
        m_HitCharacters.emplace_back(target);
    }
}

void BrCharacterStateRiotCopCharge::PushOut()
{
    BrCharacter* cop = CharacterOf(this);
    const float x = cop->GetPosition().GetX();
    const float span = cop->GetWidth();
    std::vector<NoxGameAsset*> candidates;
    // Looks one body width to each side: at x 200 with a width of 60, the band runs from 140 to
    // 260.
    CollectWorldChildren(cop, x - span, x + span, candidates);
    for (NoxGameAsset* child : candidates)
    {
        auto* object = dynamic_cast<BrGameAsset*>(child);
        if (object == nullptr || object == cop || dynamic_cast<BrUnjumpableZone*>(object) != nullptr)
            continue;
        // Objects that are disabled, do not block or are off the ground do not hold him up.
        if (!object->GetEnabled() || !object->GetCollisionBlock() || object->GetGroundOffset() != 0.0f)
            continue;
        NoxVector3D push;
        // The push is applied at once, so the next object is tested against the corrected position
        // and pushes add up in list order.
        if (cop->IsColliding(object, push))
            cop->SetPosition(cop->GetPosition() - push);
    }
}

void BrCharacterStateRiotCopCharge::Exit()
{
    BrCharacter* cop = CharacterOf(this);
    // The owner may already be gone when the state ends, and then there is nothing to undo.
    if (cop == nullptr)
        return;
    if (NoxSpriteAnimationPlayer* player = cop->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::RiotCop::ANIM_CHARGE), &OnEndAnimCharge,
                                             this);
    cop->StopBrSound(NoxUnicode(BrNames::RiotCop::SOUND_CHARGE));
}
