/*
 * Keeps a grabbed enemy at his grabber's side and answers the blows that arrive during the hold.
 * Enter turns him to the grabber and stops his scrolling, Update draws him to the holding
 * distance, and Exit gives the scrolling flag back. The grabber is read from the enemy each time,
 * so BrEnemy has to set it before this state is entered. HandleMessage deals with the holder's
 * combo itself and reports other attacks to the grabber as an escape.
 */
#include "BrCharacterStateEnemyGrabbed.h"

#include "BrCharacterStateHelpers.h"
#include "BrEnemy.h"
#include "BrEnemyHitReception.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxMessage.h"

namespace
{
constexpr float HOLD_DISTANCE_DEFAULT = 70.0f; // world units: Zerido and Dozi
constexpr float HOLD_DISTANCE_RAZAD = 55.0f;   // world units

// Other attacks that free the held enemy.
constexpr char const* ESCAPE_HITS[] = {
    BrNames::MSG_HIT1,
    BrNames::MSG_HIT2,
    BrNames::MSG_HIT3,
    BrNames::MSG_HIT4,
    BrNames::MSG_HIT_SPECIAL_SOFT,
    BrNames::MSG_HIT_RAZAD_SPECIAL_HARD,
    BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD,
    BrNames::MSG_HIT_SPECIAL_COLLAB,
    BrNames::MSG_HIT_JUMP,
    BrNames::MSG_HIT_VESPA,
};
} // namespace

BrCharacterStateEnemyGrabbed::BrCharacterStateEnemyGrabbed(BrCharacter* owner) : BrCharacterState(owner) {}

BrCharacterStateEnemyGrabbed::BrCharacterStateEnemyGrabbed(BrCharacter* owner, int priority)
    : BrCharacterState(owner, priority)
{
}

BrCharacterStateEnemyGrabbed::~BrCharacterStateEnemyGrabbed() = default;

float BrCharacterStateEnemyGrabbed::GetHoldingDistance(NoxUnicode const& grabberType)
{
    return grabberType == BrNames::HERO_RAZAD ? HOLD_DISTANCE_RAZAD : HOLD_DISTANCE_DEFAULT;
}

BrEnemy* BrCharacterStateEnemyGrabbed::GetEnemy() const
{
    return dynamic_cast<BrEnemy*>(GetCharacter());
}

// Without a grabber, or with both at the same x, the answer is false and the enemy faces left.
bool BrCharacterStateEnemyGrabbed::IsGrabberRight() const
{
    BrEnemy* enemy = GetEnemy();
    BrPlayer* grabber = enemy != nullptr ? enemy->GetGrabber() : nullptr;
    return grabber != nullptr && grabber->GetPosition().GetX() - enemy->GetPosition().GetX() > 0.0f;
}

void BrCharacterStateEnemyGrabbed::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* owner = GetCharacter();
    const bool right = IsGrabberRight();
    owner->SetDirection(NoxVector3D(right ? 1.0f : -1.0f, 0.0f, 0.0f));
    owner->PlaySpriteAnimation(owner->GetType() + BrNames::ANIM_GRABBED_SUFFIX, right, false);
    // The grabber keeps his place in the view as it scrolls: carried by the scroll after the draw has placed
    // him at the grabber's side, the held one lagged a scroll's step behind every frame of it.
    m_WasScrolling = owner->GetIsScrolling();
    owner->SetIsScrolling(false);
}

void BrCharacterStateEnemyGrabbed::Exit()
{
    // Puts back the value Enter saved, so a character that did not scroll before the grab does not
    // start to afterwards.
    GetCharacter()->SetIsScrolling(m_WasScrolling);
}

void BrCharacterStateEnemyGrabbed::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrEnemy* enemy = GetEnemy();
    BrPlayer* grabber = enemy != nullptr ? enemy->GetGrabber() : nullptr;
    // A grabber that is gone holds nothing; the next state requested takes over.
    if (grabber == nullptr)
        return;
    const float distance = GetHoldingDistance(grabber->GetType());
    // The side he stood on before this frame's step, which the draw takes back.
    const float stood = enemy->GetPosition().GetX() - enemy->GetVelocity().GetX() * dt;
    // With the grabber at 100 and the enemy at 105 after a step of 30, he stood at 75, so side is
    // -1 and his place is 100 - 70 = 30. Judged by 105 he would be pulled through to the other
    // side. Equal x counts as the left.
    const float side = grabber->GetPosition().GetX() - stood >= 0.0f ? -1.0f : 1.0f;
    BrCharacterStateHelpers::DrawIn(enemy, grabber->GetPosition() + NoxVector3D(side * distance, 0.0f, 0.0f),
                                    dt);
}

// Takes a hold hit off the enemy and returns true when he has less than 1 hit point left, after
// sending the knock-out. Power at or below toughness costs nothing. The fall is not requested
// here, and the attacker must not be null, which both callers check.
bool BrCharacterStateEnemyGrabbed::TakeHoldHit(BrCharacter* attacker, int hit)
{
    BrEnemy* enemy = GetEnemy();
    const int power = attacker->GetHitPower(static_cast<eBrHits>(hit));
    if (power > enemy->GetCurrentToughness())
        enemy->SetCurrentHitPoints(enemy->GetCurrentHitPoints() - (power - enemy->GetCurrentToughness()));
    if (enemy->GetCurrentHitPoints() >= 1)
        return false;
    BrEnemyHitReception::SendKO(enemy, attacker);
    return true;
}

void BrCharacterStateEnemyGrabbed::HandleMessage(NoxMessage* message)
{
    BrEnemy* enemy = GetEnemy();
    if (enemy == nullptr)
        return;
    NoxUnicode const& name = message->GetMessage();
    auto* attacker = dynamic_cast<BrCharacter*>(message->GetSender());
    if (name == BrNames::MSG_GRAB_COMBO_HIT)
    {
        if (attacker == nullptr)
            return;
        // A knocked-out enemy gets a fall in place of the hurt animation; the impact below is
        // shown in both cases.
        if (TakeHoldHit(attacker, HitHold1))
            BrEnemyHitReception::RequestKnockDown(enemy, 0);
        else
        {
            const bool right = IsGrabberRight();
            enemy->PlaySpriteAnimation(enemy->GetType() + BrNames::ANIM_GRABBED_HURT_SUFFIX, right, false,
                                       enemy->GetType() + BrNames::ANIM_GRABBED_SUFFIX, right, false);
        }
        enemy->PlayHitImpact(attacker, HitHold1);
        return;
    }
    if (name == BrNames::MSG_GRAB_COMBO_FINISH)
    {
        if (attacker == nullptr)
            return;
        TakeHoldHit(attacker, HitHold3);
        enemy->PlayHitImpact(attacker, HitHold3);
        return;
    }
    // These hits cost no hit points here and do not end the state. The grabber is told, and
    // BrEnemy::HandleMessage lets the enemy go when the holder's MSG_FREE comes.
    for (char const* hit : ESCAPE_HITS)
        if (name == hit)
        {
            BrPlayer* grabber = enemy->GetGrabber();
            if (grabber != nullptr)
                enemy->GetWorld().Send(enemy, grabber, BrNames::MSG_ESCAPED);
            return;
        }
}
