/*
 * Drives a hero who holds an enemy and strikes him in a chain of up to three blows. Enter plays
 * the grab animation with the combo queued behind it; the callbacks pause between the two and, at
 * the end of each combo pass, send a hit and decide whether the chain goes on. The hold ends by a
 * release, a jump, the finishing blow, a hit on the hero or the loss of the enemy. The flags
 * m_released and m_finished record how, so that Exit knows whether the enemy must still be freed.
 */
#include "BrCharacterStatePlayerGrab.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrEnemy.h"
#include "BrHeroMove.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorPlayerInput.h"
#include "BrWorld.h"
#include "NoxMessage.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorStop.h"
#include "NoxSteeringBehaviors.h"

using namespace BrNames::Moves;

namespace
{
// Lets the held enemy go; nothing once he is gone.
void SendFree(BrPlayer* hero, BrEnemy* enemy)
{
    if (enemy != nullptr)
        hero->GetWorld().Send(hero, enemy, MSG_FREE);
}
} // namespace

BrCharacterStatePlayerGrab::BrCharacterStatePlayerGrab(BrCharacter* hero) : BrCharacterState(hero) {}

BrCharacterStatePlayerGrab::BrCharacterStatePlayerGrab(BrCharacterStatePlayerGrab const& other)
    : BrCharacterState(other)
{
}

BrCharacterStatePlayerGrab& BrCharacterStatePlayerGrab::operator=(BrCharacterStatePlayerGrab const& other)
{
    BrCharacterState::operator=(other);
    return *this;
}

BrPlayer* BrCharacterStatePlayerGrab::GetHero() const
{
    return dynamic_cast<BrPlayer*>(GetCharacter());
}

void BrCharacterStatePlayerGrab::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* hero = GetCharacter();
    // Both names are kept in members because Exit must remove the callbacks under the same names
    // they were added with.
    m_grabAnimName = hero->GetType() + ANIM_CHOP;
    m_comboAnimName = hero->GetType() + ANIM_COMBO_CHOP;
    const bool right = BrCharacterStateHelpers::StrikeTowardsHeading(hero);
    hero->PlaySpriteAnimation(m_grabAnimName, right, false, m_comboAnimName, right, false);
    if (NoxSpriteAnimationPlayer* player = hero->GetSpriteAnimationPlayer())
    {
        player->AddAnimationEndedCallback(m_grabAnimName, &EndGrabAnim, this);
        player->AddAnimationEndedCallback(m_comboAnimName, &EndComboAnim, this);
    }
    if (BrPlayer* player = GetHero())
    {
        NoxSteeringBehaviors* steering = player->GetSteeringBehaviors();
        if (steering != nullptr)
        {
            // Swaps the player's steering for the stop behavior, so that input does not walk him
            // about while he holds someone. Exit swaps them back.
            if (player->GetPlayerInputBehavior() != nullptr)
                steering->RemoveSteeringBehavior(player->GetPlayerInputBehavior());
            steering->AddSteeringBehavior(player->GetStopBehavior());
        }
    }
    hero->GetWorld().HoldScrolling();
    m_comboHitCount = 0;
    m_activateCombo = false;
    m_released = false;
    m_finished = false;
    hero->PlayBrSound(NoxUnicode(SOUND_GRAB));
}

void BrCharacterStatePlayerGrab::Update(float dt)
{
    BrCharacterState::Update(dt);
    // An enemy deleted, or let go while the hero waited, leaves nothing to hold.
    BrPlayer* hero = GetHero();
    if (hero != nullptr && (hero->GetGrabbedEnemy() == nullptr || m_released))
        BrCharacterStateHelpers::RequestIdle(hero);
}

void BrCharacterStatePlayerGrab::ProcessInputEvent(NoxInputEvent const& event)
{
    BrPlayer* hero = GetHero();
    if (hero == nullptr)
        return;
    if (BrHeroMove::ControlledActionInEvent(hero, event, ACTION_HIT) != 0.0f)
    {
        NoxSpriteAnimationPlayer* player = hero->GetSpriteAnimationPlayer();
        // The player stands paused only after the grab animation has ended, so this press starts
        // the first combo pass. A press at any other time is remembered in m_activateCombo and
        // read when the pass ends.
        if (m_comboHitCount == 0 && player != nullptr && !player->GetIsPlaying())
        {
            player->SetIsPlaying(true);
            m_comboHitCount = 1;
        }
        else
            m_activateCombo = true;
    }
    if (BrHeroMove::ControlledActionInEvent(hero, event, ACTION_JUMP) != 0.0f)
    {
        // Freed and marked before the jump, so that Exit does not send a second MSG_FREE when the
        // state is left.
        SendFree(hero, hero->GetGrabbedEnemy());
        m_released = true;
        hero->Jump();
    }
}

// Counts the finished pass and lands its blow. The first press sets the count to 1, so the first
// two passes raise it to 2 and 3 and send ordinary hits, and the third raises it to 4 and sends
// the finishing one.
void BrCharacterStatePlayerGrab::OnComboPassEnd()
{
    BrPlayer* hero = GetHero();
    if (hero == nullptr)
        return;
    BrEnemy* enemy = hero->GetGrabbedEnemy();
    ++m_comboHitCount;
    if (m_comboHitCount <= 3)
    {
        hero->PlayBrSound(NoxUnicode(BrNames::Hero::SOUND_HIT));
        PlayAirAttackSound();
        BrCharacterStateHelpers::SendHit(hero, enemy, BrNames::MSG_GRAB_COMBO_HIT);
        // No press came during this pass, so the chain breaks here and the enemy goes free.
        if (!m_activateCombo)
            Release();
    }
    else
    {
        hero->PlayBrSound(hero->GetType() + BrNames::Hero::SOUND_COMBO_SUFFIX);
        BrCharacterStateHelpers::SendHit(hero, enemy, MSG_GRAB_COMBO_FINISH);
        // Tells Exit that the finishing blow has ended the hold, so no MSG_FREE follows it.
        m_finished = true;
        BrCharacterStateHelpers::RequestIdle(hero);
    }
    // Cleared after each pass: one press, or many in the same pass, buys one more blow.
    m_activateCombo = false;
}

// Expects a hero to exist, which OnComboPassEnd has checked before it calls this.
void BrCharacterStatePlayerGrab::Release()
{
    BrPlayer* hero = GetHero();
    SendFree(hero, hero->GetGrabbedEnemy());
    m_released = true;
    BrCharacterStateHelpers::RequestIdle(hero);
}

void BrCharacterStatePlayerGrab::HandleMessage(NoxMessage* message)
{
    BrPlayer* hero = GetHero();
    if (hero == nullptr)
        return;
    NoxUnicode const& name = message->GetMessage();
    // Also used to tell the held enemy's own messages apart: MSG_KO or MSG_ESCAPED from another
    // sender does not end the hold.
    BrEnemy* enemy = hero->GetGrabbedEnemy();
    if (BrGameAsset::IsHitMessage(name))
    {
        // The hero's own damage handling decides his reaction; if it ignores the hit, the freed enemy
        // leaves nothing to hold and Update asks for idle.
        SendFree(hero, enemy);
        m_released = true;
    }
    else if ((name == BrNames::MSG_KO || name == MSG_ESCAPED) && enemy != nullptr &&
             message->GetSender() == enemy)
        BrCharacterStateHelpers::RequestIdle(hero);
}

void BrCharacterStatePlayerGrab::Exit()
{
    BrPlayer* hero = GetHero();
    if (hero != nullptr)
    {
        // Whatever took the hero (a stronger state, a script), the enemy does not stay held by nobody.
        if (!m_released && !m_finished)
            SendFree(hero, hero->GetGrabbedEnemy());
        // Must come after the MSG_FREE above, which still needs to know whom the hero held.
        hero->SetGrabbedEnemy(nullptr);
        NoxSteeringBehaviors* steering = hero->GetSteeringBehaviors();
        if (steering != nullptr)
        {
            if (hero->GetPlayerInputBehavior() != nullptr)
                steering->AddSteeringBehavior(hero->GetPlayerInputBehavior());
            steering->RemoveSteeringBehavior(hero->GetStopBehavior());
        }
    }
    if (NoxSpriteAnimationPlayer* player = GetCharacter()->GetSpriteAnimationPlayer())
    {
        // EndGrabAnim may have left the player paused, and without this the next state's animation
        // could stand still.
        player->SetIsPlaying(true);
        player->RemoveAnimationEndedCallback(m_grabAnimName, &EndGrabAnim, this);
        player->RemoveAnimationEndedCallback(m_comboAnimName, &EndComboAnim, this);
    }
}

void BrCharacterStatePlayerGrab::EndGrabAnim(NoxSpriteAnimationPlayer* player, void*)
{
    // Holds the queued combo animation back until ProcessInputEvent sees a hit press.
    player->SetIsPlaying(false);
}

void BrCharacterStatePlayerGrab::EndComboAnim(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrCharacterStatePlayerGrab*>(data)->OnComboPassEnd();
}
