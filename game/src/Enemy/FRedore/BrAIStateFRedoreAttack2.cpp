/*
 * Closes in on the hunted hero and then slides along a fixed direction. Enter sets up the pursuit,
 * and Update waits for a hero in reach before it requests the sliding character state. From then
 * on this state moves the enemy itself, first through the wind-up and then, once the animation
 * callback has called StartSlide, through the slide proper. The character state plays the
 * animations and does the striking. Exit takes back the steering and the callback, whichever way
 * the attack ended.
 */
#include "BrAIStateFRedoreAttack2.h"

#include "BrAIStateFRedoreDecide.h"
#include "BrCharacterStateFRedoreAttack2.h"
#include "BrCharacterStateIdle.h"
#include "BrEnemyRoster.h"
#include "BrFRedore.h"
#include "BrFRedoreNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "NoxSpriteAnimationPlayer.h"

BrAIStateFRedoreAttack2::BrAIStateFRedoreAttack2(BrEnemy* owner)
    : BrAIState(owner), m_Started(false), m_Sliding(false), m_SlideCounter(0.0f)
{
}

BrAIStateFRedoreAttack2::~BrAIStateFRedoreAttack2() = default;

BrFRedore* BrAIStateFRedoreAttack2::GetFRedore() const
{
    return static_cast<BrFRedore*>(m_pOwner);
}

void BrAIStateFRedoreAttack2::Enter()
{
    BrFRedore* fredore = GetFRedore();
    // Without a hunted hero there is nobody to close in on: the first update hands back to the decision.
    if (BrPlayer* hunted = BrEnemyRoster::TargetPlayer(fredore))
    {
        BrSteeringBehaviorPursuitOffset* pursuit = fredore->GetPursuitOffsetBehavior();
        pursuit->SetEvader(hunted);
        // The pursuit aims inside the hit range by this margin; aiming at the very edge could
        // leave the hero just outside the reach that Update tests.
        pursuit->SetOffset(fredore->GetHitRange(Hit2) - PURSUIT_INSIDE_REACH);
        fredore->AddSteering(pursuit);
    }
    // The callback holds a plain pointer to this state, so Exit has to withdraw it with the same
    // name, function and pointer.
    if (NoxSpriteAnimationPlayer* player = fredore->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(NoxUnicode(BrNames::FRedore::ANIM_SLIDE_START), EndAnimCallBack,
                                          this);
    m_Started = false;
    m_Sliding = false;
    m_SlideCounter = 0.0f;
}

void BrAIStateFRedoreAttack2::Update(float dt)
{
    BrFRedore* fredore = GetFRedore();
    if (BrEnemyRoster::TargetPlayer(fredore) == nullptr)
    {
        // A slide under way stops with the attack, so that it strikes nobody afterwards.
        if (m_Started)
            fredore->RequestCharacterState(new BrCharacterStateIdle(fredore));
        fredore->RequestAIState(new BrAIStateFRedoreDecide(fredore));
        return;
    }
    if (!m_Started)
    {
        BrPlayer* player = BrEnemyRoster::FirstPlayerInReach(
            fredore, BrEnemyRoster::GroundReach(fredore->GetHitRange(Hit2)));
        // A refused slide (another change waits) is tried again at a later frame.
        if (player == nullptr || !fredore->RequestCharacterState(new BrCharacterStateFRedoreAttack2(fredore)))
            return;
        // With the pursuit and the velocity gone, only Advance drives the attack. The direction
        // set below is not updated later, so a hero who steps aside is not followed.
        fredore->RemoveSteering(fredore->GetPursuitOffsetBehavior());
        fredore->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
        // At distance zero there is no direction to take, and the enemy keeps the way he faces.
        if (BrEnemyRoster::DistanceTo(fredore, player) > 0.0f)
            fredore->SetDirection(BrEnemyRoster::DirectionTo(fredore, player));
        m_Started = true;
        return;
    }
    if (!m_Sliding)
    {
        // Ground covered in the wind-up does not count towards the length of the slide.
        Advance(WIND_UP_SPEED * dt);
        return;
    }
    Advance(SLIDE_SPEED * dt);
    m_SlideCounter += SLIDE_COUNT_RATE * dt;
    // The counter grows at its own rate and does not measure the distance moved. At a rate of 400,
    // for instance, a range of 200 would end the slide just after half a second.
    if (m_SlideCounter > fredore->GetHitRange(Hit2))
    {
        fredore->RequestCharacterState(new BrCharacterStateIdle(fredore));
        fredore->RequestAIState(new BrAIStateFRedoreDecide(fredore));
    }
}

// The whole step goes through the walkable band, so a slanted slide cannot carry the enemy off the
// street.
void BrAIStateFRedoreAttack2::Advance(float distance)
{
    BrFRedore* fredore = GetFRedore();
    fredore->SetPosition(
        fredore->KeepInWalkableBand(fredore->GetPosition() + fredore->GetDirection() * distance));
}

void BrAIStateFRedoreAttack2::Exit()
{
    BrFRedore* fredore = GetFRedore();
    // A started slide has already dropped the pursuit; this covers an exit before the slide began.
    fredore->RemoveSteering(fredore->GetPursuitOffsetBehavior());
    if (NoxSpriteAnimationPlayer* player = fredore->GetSpriteAnimationPlayer())
        player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::FRedore::ANIM_SLIDE_START), EndAnimCallBack,
                                             this);
}

void BrAIStateFRedoreAttack2::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrAIStateFRedoreAttack2*>(state)->StartSlide();
}
