/*
 * Plays the taser animation and sends one round of shock hits when its hit frame is reached.
 * Update does this while the frames advance; OnAnimationEnded catches up if needed, then asks for
 * walk or idle. Both go through ProcessHitFrame, whose flag stops a second round. Enter keeps a
 * handle to the weapon, and Exit fires that weapon if the character is a player.
 */
#include "BrCharacterStateHitTaser.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrWeapon.h"
#include "BrWorld.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

#include <vector>

using namespace BrCharacterStateHelpers;

BrCharacterStateHitTaser::BrCharacterStateHitTaser(BrCharacter* character)
    : BrCharacterState(character), m_HasHit(false), m_HitFrameDone(false)
{
}

BrCharacterStateHitTaser::~BrCharacterStateHitTaser() = default;

BrWeapon* BrCharacterStateHitTaser::GetWeapon() const
{
    return dynamic_cast<BrWeapon*>(m_Weapon.Get());
}

void BrCharacterStateHitTaser::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* character = CharacterOf(this);
    if (character->GetWeaponID() != 0)
    {
        auto* weapon = dynamic_cast<BrWeapon*>(GetWeaponObject(character));
        if (weapon == nullptr)
        {
            // Nothing to shock with: no animation, no shock, no shot.
            m_HitFrameDone = true;
            RequestState(character, new BrCharacterStateIdle(character));
            return;
        }
        // Exit goes by this handle, not by the character's weapon ID, which may have changed by
        // then.
        m_Weapon = NoxGameAssetHandle(weapon);
    }
    m_AnimName = character->GetType() + "_" + BrNames::ANIM_TASER;
    // Fixes the strike direction on the character and gives the same facing to the animation, so
    // the two agree.
    const bool right = StrikeTowardsHeading(character);
    character->PlaySpriteAnimation(m_AnimName, right, false);
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(m_AnimName, &BrCharacterStateHitTaser::EndAnimCallBack, this);
    m_HasHit = false;
    m_HitFrameDone = false;
    if (dynamic_cast<BrPlayer*>(character) != nullptr)
        character->GetWorld().HoldScrolling();
}

void BrCharacterStateHitTaser::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* character = CharacterOf(this);
    StandStill(character, dt);
    // A negative hit frame turns into a huge unsigned number in the test below, so the animation
    // does not reach it and no shock comes from here.
    NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer();
    // A long frame may step over the active frame: reached and not yet done counts.
    if (player != nullptr && !m_HitFrameDone && !m_HasHit &&
        player->GetCurrentFrameIndex() >= static_cast<unsigned int>(character->GetHitFrame(HitTaser)))
        ProcessHitFrame();
}

void BrCharacterStateHitTaser::ProcessHitFrame()
{
    BrCharacter* attacker = CharacterOf(this);
    attacker->PlayBrSound(BrNames::SOUND_TASER);
    BrReach reach(attacker->GetHitRange(HitTaser));
    reach.groundOnly = true;
    reach.spareHeroes = false;
    reach.props = false;
    std::vector<NoxGameAsset*> targets;
    reach.Collect(attacker, targets);
    for (NoxGameAsset* target : targets)
    {
        SendHit(attacker, target, BrNames::MSG_HIT_TASER);
        m_HasHit = true;
    }
    // Set even when nobody was in reach: a miss uses up the shock too.
    m_HitFrameDone = true;
}

void BrCharacterStateHitTaser::Exit()
{
    BrCharacter* character = CharacterOf(this);
    // The name was kept in Enter so that the same callback can be found again here.
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(m_AnimName, &BrCharacterStateHitTaser::EndAnimCallBack, this);
    // Characters that are not players shock without firing the weapon.
    if (dynamic_cast<BrPlayer*>(character) == nullptr)
        return;
    if (BrWeapon* weapon = GetWeapon())
        weapon->Fire();
}

void BrCharacterStateHitTaser::HandleMessage(NoxMessage*) {}

void BrCharacterStateHitTaser::ProcessInputEvent(NoxInputEvent const&) {}

void BrCharacterStateHitTaser::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrCharacterStateHitTaser*>(state)->OnAnimationEnded();
}

void BrCharacterStateHitTaser::OnAnimationEnded()
{
    BrCharacter* character = CharacterOf(this);
    // Every frame has been passed: an active frame that no update saw shocks now.
    NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer();
    NoxSpriteAnimation* animation = player != nullptr ? player->GetSpriteAnimation() : nullptr;
    // With 8 frames the indexes run from 0 to 7, so a hit frame of 7 can still shock here and one
    // of 8 cannot.
    const int hitFrame = character->GetHitFrame(HitTaser);
    if (!m_HitFrameDone && !m_HasHit && animation != nullptr && hitFrame >= 0 &&
        static_cast<unsigned int>(hitFrame) < animation->GetFrameCount())
        ProcessHitFrame();
    // Headings 1 and -1 both lead to walking; only 0 leads to idle.
    if (character->GetDirection().GetX() != 0.0f)
        RequestState(character, new BrCharacterStateWalk(character));
    else
        RequestState(character, new BrCharacterStateIdle(character));
}
