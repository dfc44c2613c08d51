/*
 * Plays the slide and sends its hit to the heroes within reach, while the matching AI state moves
 * the enemy. Enter queues the wind-up and slide animations and starts the sound, which Exit stops.
 * Update strikes only while the slide animation itself is showing, and the ids in m_Struck keep a
 * hero from being hit twice in one slide.
 */
#include "BrCharacterStateFRedoreAttack2.h"

#include "BrCharacterStateHelpers.h"
#include "BrEnemy.h"
#include "BrEnemyRoster.h"
#include "BrFRedoreNames.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateFRedoreAttack2::BrCharacterStateFRedoreAttack2(BrCharacter* owner)
    : BrCharacterStateFRedoreAttack2(owner, 0)
{
}

BrCharacterStateFRedoreAttack2::BrCharacterStateFRedoreAttack2(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority)
{
}

BrCharacterStateFRedoreAttack2::~BrCharacterStateFRedoreAttack2() = default;

void BrCharacterStateFRedoreAttack2::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* fredore = CharacterOf(this);
    // The facing is read once and given to both animations, so the slide cannot be drawn the other
    // way round from its wind-up.
    const bool right = FacesRight(fredore);
    fredore->PlaySpriteAnimation(NoxUnicode(BrNames::FRedore::ANIM_SLIDE_START), right, false,
                                 NoxUnicode(BrNames::FRedore::ANIM_SLIDE), right, false);
    fredore->PlayBrSound(NoxUnicode(BrNames::FRedore::SOUND_SLIDE));
}

void BrCharacterStateFRedoreAttack2::Update(float dt)
{
    BrCharacterState::Update(dt);
    auto* fredore = static_cast<BrEnemy*>(CharacterOf(this));
    NoxSpriteAnimationPlayer* animations = fredore->GetSpriteAnimationPlayer();
    NoxSpriteAnimation* animation = animations != nullptr ? animations->GetSpriteAnimation() : nullptr;
    // Nobody is struck during the wind-up.
    if (animation == nullptr || !animation->HasName(NoxUnicode(BrNames::FRedore::ANIM_SLIDE)))
        return;
    BrReach reach = BrEnemyRoster::GroundReach(SLIDE_REACH);
    // The reach is given the ids already struck. Update runs every frame, so without them a hero
    // who stays in reach would be hit again and again.
    reach.struck = &m_Struck;
    for (BrPlayer* player : BrEnemyRoster::PlayersInReach(fredore, reach))
    {
        SendHit(fredore, player, BrNames::Hero::MSG_HIT_REDORE_SLIDE);
        m_Struck.push_back(player->GetID());
    }
}

void BrCharacterStateFRedoreAttack2::Exit()
{
    CharacterOf(this)->StopBrSound(NoxUnicode(BrNames::FRedore::SOUND_SLIDE));
}
