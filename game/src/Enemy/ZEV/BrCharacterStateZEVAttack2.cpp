/*
 * Slides ZEV along the ground and hits the heroes in his path. Enter plays the start animation
 * with the slide to follow, and Update tells the two phases apart by the name of the animation now
 * playing: the cry can sound in either, but hits are sent only in the slide. m_CrySounded and
 * m_HitPlayers carry over from frame to frame, so that neither the cry nor a hero's hit repeats.
 */
#include "BrCharacterStateZEVAttack2.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrWorld.h"
#include "BrZEVNames.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

#include <algorithm>

using namespace BrCharacterStateHelpers;

BrCharacterStateZEVAttack2::BrCharacterStateZEVAttack2(BrCharacter* owner)
    : BrCharacterStateZEVAttack2(owner, 0)
{
}

BrCharacterStateZEVAttack2::BrCharacterStateZEVAttack2(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority), m_CrySounded(false)
{
}

BrCharacterStateZEVAttack2::~BrCharacterStateZEVAttack2() = default;

void BrCharacterStateZEVAttack2::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* zev = CharacterOf(this);
    const bool right = FacesRight(zev);
    zev->PlaySpriteAnimation(NoxUnicode(BrNames::ZEV::ANIM_SLIDE_START), right, false,
                             NoxUnicode(BrNames::ZEV::ANIM_SLIDE), right, false);
    m_CrySounded = false;
}

void BrCharacterStateZEVAttack2::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* zev = CharacterOf(this);
    NoxSpriteAnimationPlayer* animations = zev->GetSpriteAnimationPlayer();
    NoxSpriteAnimation* animation = animations != nullptr ? animations->GetSpriteAnimation() : nullptr;
    if (animation == nullptr)
        return;
    const bool sliding = animation->HasName(NoxUnicode(BrNames::ZEV::ANIM_SLIDE));
    // The cry comes on frame 4 of the start, or at the latest when a long frame has passed into the slide.
    if (!m_CrySounded && (sliding || animations->GetCurrentFrameIndex() >= CRY_FRAME))
    {
        m_CrySounded = true;
        zev->PlayBrSound(NoxUnicode(BrNames::ZEV::SOUND_SLIDE));
    }
    if (!sliding)
        return;
    // Each living hero on the ground on his line within the slide's reach, once.
    BrReach reach = BrEnemyRoster::GroundReach(SLIDE_REACH);
    // The reach is given the list itself, not a copy, so a hero added below is passed over on
    // later frames while the slide still touches him.
    reach.struck = &m_HitPlayers;
    BrWorld& world = zev->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player == nullptr || !reach.Reaches(zev, player))
            continue;
        SendHit(zev, player, BrNames::Hero::MSG_HIT_REDORE_SLIDE);
        m_HitPlayers.push_back(player->GetID());
    }
}

void BrCharacterStateZEVAttack2::Exit()
{
    // Leaving the state cuts the cry short, so that it doesn't sound on into the next one.
    CharacterOf(this)->StopBrSound(NoxUnicode(BrNames::ZEV::SOUND_SLIDE));
}
