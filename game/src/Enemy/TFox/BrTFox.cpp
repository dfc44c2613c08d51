/*
 * Sets up the fox boss, tracks his thirst, finds places to drink and decides which blows he
 * dodges. Time, attacks and dodges all work towards the next drink, and the drink AI state resets
 * it. HandleMessage sorts the hits: those that IsDodgedHit knows normally lead to Dodge and go no
 * further, while the others reach the hit table. Hard specials listed there hurt him only when
 * HardSpecialsHurt allows it.
 */
#include "BrTFox.h"

#include "BrAIStateIdle.h"
#include "BrAIStateTFoxAttack.h"
#include "BrAIStateTFoxDecide.h"
#include "BrAIStateTFoxDodge.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateTFoxDodge.h"
#include "BrCollisionZone.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrTFoxDesc.h"
#include "BrWorld.h"
#include "NoxMessage.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

#include <limits>

using namespace BrCharacterStateHelpers;

namespace
{
// Hits a hero starts next to him that he meets with a dodge instead.
bool IsDodgedHit(NoxUnicode const& name)
{
    // Zerido's hard special is not in this list, so it goes straight to the hit table.
    for (char const* dodged : {BrNames::MSG_HIT_JUMP, BrNames::MSG_HIT_SPECIAL_SOFT,
                               BrNames::MSG_HIT_DOZI_SPECIAL_HARD, BrNames::MSG_HIT_RAZAD_SPECIAL_HARD})
        if (name == dodged)
            return true;
    return false;
}

constexpr BrHitRow HardSpecialRow(char const* message)
{
    // Built in one place so that the heroes' hard specials differ in nothing but their message.
    return BrHitRow::For(message)
        .Attacker(BrHitAttacker::Hero)
        .Guard(BrHitGuard::NotInvincible)
        .Hit(HitSpecialHard)
        .Notice(BrKONotice::Always)
        .Mark(BrKOMark::Special)
        .Reaction(BrHitReaction::KnockDown)
        .Priority(BrTFox::SPECIAL_PRIORITY)
        .CalmsAt(BrTFox::SPECIAL_PRIORITY);
}

// What hurts him: a hard special he does not dodge throws him down, as a fallen prop does.
std::vector<BrHitRow> const& TFoxRows()
{
    using namespace BrNames;
    // The prop's row expects no hero as attacker and follows the topple rule, while the three
    // specials share one setting.
    static const std::vector<BrHitRow> rows = {
        HardSpecialRow(MSG_HIT_ZERIDO_SPECIAL_HARD),
        HardSpecialRow(MSG_HIT_DOZI_SPECIAL_HARD),
        HardSpecialRow(MSG_HIT_RAZAD_SPECIAL_HARD),
        BrHitRow::For(MSG_HIT_OBSTACLE_FALL)
            .Attacker(BrHitAttacker::None)
            .Reaction(BrHitReaction::KnockDown)
            .Priority(BrTFox::SPECIAL_PRIORITY)
            .CalmsAt(BrTFox::SPECIAL_PRIORITY)
            .Rule(BrHitRule::ObstacleTopple),
    };
    return rows;
}

// The centroid of an object's ground polygon, its position when it has none.
NoxVector3D CentroidOf(BrGameAsset const* asset)
{
    BrCollisionZone* zone = asset->GetPerspectiveCollisionZone();
    // A zone without points has no usable centroid, so it is treated like a missing zone.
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
    // Create may run on a fox that has been used before, so the thirst starts afresh here and not
    // only in the constructor.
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
    // Stops once the value is below zero, so a long wait does not push it further and further
    // down.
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
        // Chandeliers that have fallen, and triggers without one, are no place to drink.
        if (trigger == nullptr || trigger->GetHasFallen() || trigger->GetLustre() == nullptr)
            continue;
        // Squared distances give the same order without a root. Starting from infinity lets the
        // first usable chandelier win.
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
    // The drink state checks ComputeClosestLustre first, so it does not walk to this origin when
    // none is left.
    if (trigger == nullptr)
        return NoxVector3D(0.0f, 0.0f, 0.0f);
    const NoxVector3D chandelier = CentroidOf(trigger->GetLustre());
    const NoxVector3D own = CentroidOf(this);
    // Adds the gap between his position and his own centroid in Y, so that his centroid ends level
    // with the chandelier's. With his position at 20, his centroid at 5 and the chandelier's at
    // 100, the target is 100 + (20 - 5) = 115. X gets no such correction.
    return NoxVector3D(chandelier.GetX(), chandelier.GetY() + (GetPosition().GetY() - own.GetY()), 0.0f);
}

void BrTFox::TryAttack()
{
    // The reach is taken from the hit he has currently selected. One player inside it is enough to
    // request the attack.
    if (BrEnemyRoster::FirstPlayerInReach(
            this, BrEnemyRoster::LineReach(GetHitRange(GetCurrentDafaultHit()))) != nullptr)
        RequestAIState(new BrAIStateTFoxAttack(this, ATTACK_PRIORITY));
}

void BrTFox::WarnOfBlow(BrCharacter const*)
{
    // The attacker does not matter; any warning leads to a dodge.
    Dodge();
}

void BrTFox::Dodge()
{
    if (!GetEnabled())
        return;
    // A dodge already under way gets its time back instead of being restarted.
    if (auto* dodge = dynamic_cast<BrCharacterStateTFoxDodge*>(GetStateMachine()->GetCurrentState()))
        dodge->ResetDodgeTime();
    else
        RequestAIState(new BrAIStateTFoxDodge(this, DODGE_PRIORITY));
}

bool BrTFox::HardSpecialsHurt() const
{
    BrWorld& world = GetWorld();
    // A trigger counts here even after its chandelier has fallen, unlike in ComputeClosestLustre.
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
        if (dynamic_cast<BrScriptTrigger0302Lustre*>(world.ObjectAt(i)) != nullptr)
            return false;
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        // A single Zerido among the players is enough to rule it out. Empty player slots are
        // passed over.
        if (player != nullptr && player->GetType() == BrNames::Hero::ZERIDO)
            return false;
    }
    return true;
}

void BrTFox::HandleMessage(NoxMessage* message)
{
    // The base class sees each message first, and the enabled check comes after it because
    // handling may have changed that state.
    BrEnemy::HandleMessage(message);
    if (!GetEnabled())
        return;
    NoxUnicode const& name = message->GetMessage();
    if (dynamic_cast<BrPlayer*>(message->GetSender()) != nullptr && IsDodgedHit(name))
    {
        // Jump hits and soft specials are never hard specials, so HardSpecialsHurt cannot let them
        // through to the table.
        const bool hardSpecial =
            name == BrNames::MSG_HIT_DOZI_SPECIAL_HARD || name == BrNames::MSG_HIT_RAZAD_SPECIAL_HARD;
        // For example, Dozi's hard special goes on to the table when there is neither a chandelier
        // trigger nor Zerido; with either present he dodges it.
        if (!(hardSpecial && HardSpecialsHurt()))
        {
            // When damage is off or he is invincible he does not dodge, but the return below still
            // keeps the hit out of the table.
            if (GetWorld().IsDamageOn() && !GetInvincible())
                Dodge();
            return;
        }
    }
    // Reached by blows outside the dodge list, by messages not sent by a player, and by hard
    // specials that are allowed to hurt.
    BrEnemyHitReception::Handle(this, message, TFoxRows());
}
