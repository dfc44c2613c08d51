#include "BrTFox.h"

#include "BrAIStateIdle.h"
#include "BrAIStateTFoxAttack.h"
#include "BrAIStateTFoxDecide.h"
#include "BrAIStateTFoxDodge.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateTFoxDodge.h"
#include "BrCollisionZone.h"
#include "BrEnemyHitReception.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrTFoxDesc.h"
#include "BrWorld.h"
#include "NoxMessage.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <limits>

using namespace BrCharacterStateHelpers;

namespace
{
// Hits a hero starts next to him that he meets with a dodge instead.
bool IsDodgedHit(NoxUnicode const& name)
{
    for (char const* dodged : {BrNames::MSG_HIT_JUMP, BrNames::MSG_HIT_SPECIAL_SOFT,
                               BrNames::MSG_HIT_DOZI_SPECIAL_HARD, BrNames::MSG_HIT_RAZAD_SPECIAL_HARD})
        if (name == dodged)
            return true;
    return false;
}

// The centroid of an object's ground polygon, its position when it has none.
NoxVector3D CentroidOf(BrGameAsset const* asset)
{
    BrCollisionZone* zone = asset->GetPerspectiveCollisionZone();
    if (zone == nullptr || zone->GetPointCount() == 0)
        return asset->GetPosition();
    return NoxVector3D(zone->GetCentroid().GetX(), zone->GetCentroid().GetY(), 0.0f);
}
} // namespace

BrTFox::BrTFox()
    : m_pArriveBehavior(std::make_unique<NoxSteeringBehaviorArrive>()),
      m_pPursuitOffsetBehavior(std::make_unique<BrSteeringBehaviorPursuitOffset>()),
      m_fMustDrink(MUST_DRINK_FULL)
{
}

BrTFox::~BrTFox()
{
    // The steering set outlives the behaviours: it lets go of them first.
    RemoveSteering(m_pArriveBehavior.get());
    RemoveSteering(m_pPursuitOffsetBehavior.get());
}

void BrTFox::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    ResetMustDrink();
    RequestAIState(new BrAIStateIdle(this));
    SetVanishOnDeath(false);
}

void BrTFox::Create(BrTFoxDesc* desc)
{
    Create(static_cast<BrEnemyDesc*>(desc));
}

BrAIState* BrTFox::CreateDecideState()
{
    return new BrAIStateTFoxDecide(this);
}

void BrTFox::Update(float dt)
{
    BrEnemy::Update(dt);
    if (m_fMustDrink >= 0.0f)
        m_fMustDrink -= dt;
}

BrScriptTrigger0302Lustre* BrTFox::ComputeClosestLustre() const
{
    BrWorld& world = GetWorld();
    BrScriptTrigger0302Lustre* closest = nullptr;
    float closestDistance = std::numeric_limits<float>::infinity();
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        auto* trigger = dynamic_cast<BrScriptTrigger0302Lustre*>(world.ObjectAt(i));
        if (trigger == nullptr || trigger->GetHasFallen() || trigger->GetLustre() == nullptr)
            continue;
        const float distance = LengthSquared(trigger->GetLustre()->GetPosition() - GetPosition());
        if (distance < closestDistance)
        {
            closest = trigger;
            closestDistance = distance;
        }
    }
    return closest;
}

NoxVector3D BrTFox::ComputeClosestDrinkPosition() const
{
    BrScriptTrigger0302Lustre* trigger = ComputeClosestLustre();
    if (trigger == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    const NoxVector3D chandelier = CentroidOf(trigger->GetLustre());
    const NoxVector3D own = CentroidOf(this);
    return NoxVector3D(chandelier.GetX(), chandelier.GetY() + (GetPosition().GetY() - own.GetY()), 0.0f);
}

void BrTFox::TryAttack()
{
    BrWorld& world = GetWorld();
    const float reach = GetHitRange(GetCurrentDafaultHit());
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player == nullptr)
            continue;
        if (player->ComputeAxisDistance(this).GetY() == 0.0f &&
            Distance(GetPosition(), player->GetPosition()) < reach)
        {
            RequestAIState(new BrAIStateTFoxAttack(this, ATTACK_PRIORITY));
            return;
        }
    }
}

void BrTFox::WarnOfBlow(BrCharacter const*)
{
    Dodge();
}

void BrTFox::Dodge()
{
    if (!GetEnabled())
        return;
    if (auto* dodge = dynamic_cast<BrCharacterStateTFoxDodge*>(GetStateMachine()->GetCurrentState()))
        dodge->ResetDodgeTime();
    else
        RequestAIState(new BrAIStateTFoxDodge(this, DODGE_PRIORITY));
}

bool BrTFox::HardSpecialsHurt() const
{
    BrWorld& world = GetWorld();
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
        if (dynamic_cast<BrScriptTrigger0302Lustre*>(world.ObjectAt(i)) != nullptr)
            return false;
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player != nullptr && player->GetType() == BrNames::Hero::ZERIDO)
            return false;
    }
    return true;
}

void BrTFox::HandleMessage(NoxMessage* message)
{
    BrEnemy::HandleMessage(message);
    if (!GetEnabled())
        return;
    const bool damage = GetWorld().IsDamageOn();
    const bool vulnerable = damage && !GetInvincible();
    NoxUnicode const& name = message->GetMessage();
    auto* attacker = dynamic_cast<BrPlayer*>(message->GetSender());
    if (attacker != nullptr && IsDodgedHit(name))
    {
        const bool hardSpecial =
            name == BrNames::MSG_HIT_DOZI_SPECIAL_HARD || name == BrNames::MSG_HIT_RAZAD_SPECIAL_HARD;
        if (vulnerable && hardSpecial && HardSpecialsHurt())
            TakeHardSpecial(attacker);
        else if (vulnerable)
            Dodge();
        return;
    }
    if (attacker != nullptr && name == BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD && vulnerable)
        TakeHardSpecial(attacker);
    else if (name == BrNames::MSG_HIT_OBSTACLE_FALL && vulnerable)
        TakeObstacleFall();
}

void BrTFox::TakeHardSpecial(BrCharacter* attacker)
{
    const bool falling = dynamic_cast<BrCharacterStateFall*>(GetStateMachine()->GetCurrentState()) != nullptr;
    NoxVector3D heading = attacker->GetDirection();
    heading.SetX(-heading.GetX());
    SetDirection(heading);
    const int power = attacker->GetHitPower(HitSpecialHard);
    if (power > GetCurrentToughness())
        SetCurrentHitPoints(GetCurrentHitPoints() - (power - GetCurrentToughness()));
    if (!falling)
        BrEnemyHitReception::RequestKnockDown(this, SPECIAL_PRIORITY);
    if (GetCurrentHitPoints() < 1 && !HasSentKO())
    {
        KilledBySpecialHit();
        BrEnemyHitReception::SendKO(this, attacker);
    }
    PlayHitImpact(attacker, HitSpecialHard);
    RequestAIState(new BrAIStateIdle(this, SPECIAL_PRIORITY));
}

void BrTFox::TakeObstacleFall()
{
    if (dynamic_cast<BrCharacterStateFall*>(GetStateMachine()->GetCurrentState()) == nullptr)
    {
        // A fallen prop never heals a tough boss.
        const int loss = std::max(0, BrGameConstants::FIXED_HAZARD_DAMAGE - GetCurrentToughness());
        SetCurrentHitPoints(GetCurrentHitPoints() - loss);
        BrEnemyHitReception::RequestKnockDown(this, SPECIAL_PRIORITY);
    }
    RequestAIState(new BrAIStateIdle(this, SPECIAL_PRIORITY));
}
