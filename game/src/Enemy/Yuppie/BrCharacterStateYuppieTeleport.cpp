/*
 * Moves a Yuppie to a destination in two animations: he vanishes where he stands, MoveYuppie
 * places him when that animation ends, and he then reappears. m_Moved and m_Reappeared mark these
 * two moments. The AI state that asked for the teleport normally follows it with a strike or a
 * pose; if nothing replaces this state in time, Update asks for idle.
 */
#include "BrCharacterStateYuppieTeleport.h"

#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrEnemy.h"
#include "BrPlayer.h"
#include "BrYuppie.h"
#include "BrYuppieNames.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrCharacterStateHelpers;

void BrCharacterStateYuppieTeleport::EndTeleportOutCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrCharacterStateYuppieTeleport*>(data)->MoveYuppie();
}

// Only sets a flag for Update. The AI states listen for the end of the same animation and ask for
// the next character state themselves.
void BrCharacterStateYuppieTeleport::EndTeleportInCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrCharacterStateYuppieTeleport*>(data)->m_Reappeared = true;
}

BrCharacterStateYuppieTeleport::BrCharacterStateYuppieTeleport(BrCharacter* character,
                                                               NoxVector3D const& destination)
    : BrCharacterStateYuppieTeleport(character, 0, destination)
{
}

BrCharacterStateYuppieTeleport::BrCharacterStateYuppieTeleport(BrCharacter* character, int priority,
                                                               NoxVector3D const& destination)
    : BrCharacterState(character, priority), m_Destination(destination)
{
}

BrCharacterStateYuppieTeleport::~BrCharacterStateYuppieTeleport() = default;

void BrCharacterStateYuppieTeleport::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* yuppie = CharacterOf(this);
    // The facing is read once, so both animations are queued with the one he has on vanishing;
    // MoveYuppie changes his heading only later.
    const bool mirror = FacesRight(yuppie);
    yuppie->PlaySpriteAnimation(NoxUnicode(BrNames::Yuppie::ANIM_TELEPORT_OUT), mirror, false,
                                NoxUnicode(BrNames::Yuppie::ANIM_TELEPORT_IN), mirror, false);
    if (NoxSpriteAnimationPlayer* player = yuppie->GetSpriteAnimationPlayer())
    {
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_TELEPORT_OUT),
                                          EndTeleportOutCallBack, this);
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_TELEPORT_IN),
                                          EndTeleportInCallBack, this);
    }
    const NoxUnicode special(BrNames::Yuppie::SOUND_SPECIAL);
    // A special sound still playing is cut off before the teleport sound starts.
    if (yuppie->IsBrSoundPlaying(special))
        yuppie->StopBrSound(special);
    yuppie->PlayBrSound(NoxUnicode(BrNames::Yuppie::SOUND_TELEPORT));
}

// Leaves the AI state some time to get its next request accepted before falling back to idle. With
// a FOLLOW_UP_TIME of 0.1 and a dt of 0.04, idle is asked for on the third update after he
// reappears. The time is not reset, so a refused request is repeated at the next update.
void BrCharacterStateYuppieTeleport::Update(float dt)
{
    BrCharacterState::Update(dt);
    if (!m_Reappeared)
        return;
    m_SinceReappeared += dt;
    if (m_SinceReappeared >= FOLLOW_UP_TIME)
    {
        auto* yuppie = static_cast<BrYuppie*>(CharacterOf(this));
        yuppie->RequestCharacterState(new BrCharacterStateIdle(yuppie));
    }
}

// If the state is left before the vanishing animation ends, removing the callback means he is
// never moved.
void BrCharacterStateYuppieTeleport::Exit()
{
    if (NoxSpriteAnimationPlayer* player = CharacterOf(this)->GetSpriteAnimationPlayer())
    {
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_TELEPORT_OUT),
                                             EndTeleportOutCallBack, this);
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Yuppie::ANIM_TELEPORT_IN),
                                             EndTeleportInCallBack, this);
    }
}

// Places him at the destination as it stands now, which the attack state may have changed since
// Enter. The heading is worked out last, because pushing him out of a collision can shift him from
// that spot.
void BrCharacterStateYuppieTeleport::MoveYuppie()
{
    BrCharacter* yuppie = CharacterOf(this);
    yuppie->SetPosition(m_Destination);
    m_Moved = true;
    if (yuppie->GetCollisionBlock())
        BrCharacterStateWalk::PushOut(yuppie);
    // A character that is not a BrEnemy has no closest player to look up, and keeps its heading.
    auto* enemy = dynamic_cast<BrEnemy*>(yuppie);
    BrPlayer* closest = enemy != nullptr ? enemy->ComputeClosestPlayer() : nullptr;
    if (closest == nullptr)
        return;
    NoxVector3D toPlayer = closest->GetPosition() - yuppie->GetPosition();
    // Standing on the player's very spot leaves the heading as it was.
    if (toPlayer.Length() > 0.0f)
    {
        toPlayer.Normalize();
        yuppie->SetDirection(toPlayer);
    }
}
