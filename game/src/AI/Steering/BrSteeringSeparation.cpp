#include "BrSteeringSeparation.h"

#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrEnemy.h"
#include "BrWorld.h"
#include "NoxTStateMachine.h"

#include <cmath>
#include <typeinfo>

namespace
{
bool Standing(BrEnemy const& enemy)
{
    return enemy.GetEnabled() && enemy.GetCurrentHitPoints() > 0 && !enemy.IsKo();
}

// Left to its AI on its feet, before its character's state is looked at.
bool OnItsFeetUnderItsAI(BrEnemy const& enemy)
{
    return Standing(enemy) && enemy.GetIsAIActive() && !enemy.GetIsScriptPuppet() &&
           enemy.GetGroundOffset() == 0.0f;
}

bool IsTurn(NoxTState<NoxGameAsset> const& state)
{
    std::type_info const& kind = typeid(state);
    return kind == typeid(BrCharacterStateIdle) || kind == typeid(BrCharacterStateWalk);
}

// Standing or walking, with nothing else asked for: only the turn between the two may wait.
bool StandsOrWalks(BrEnemy const& enemy)
{
    NoxTStateMachine<NoxGameAsset> const* machine = enemy.GetStateMachine();
    NoxTState<NoxGameAsset> const* pending = machine->GetPendingState();
    NoxTState<NoxGameAsset> const* state = machine->GetCurrentState();
    return state != nullptr && IsTurn(*state) && (pending == nullptr || IsTurn(*pending));
}

// Another of the enemy's class (of kind, its typeid) in the same world (as the band holds), on its feet: one
// the enemy is kept apart from.
bool IsKeptApart(BrEnemy const& enemy, std::type_info const& kind, BrEnemy const* other)
{
    return other != &enemy && typeid(*other) == kind && other->GetParent() == enemy.GetParent() &&
           Standing(*other);
}
} // namespace

NoxVector3D BrSteeringSeparation::Compute(BrEnemy const& enemy)
{
    NoxVector3D const zero(0.0f, 0.0f, 0.0f);
    if (!OnItsFeetUnderItsAI(enemy))
        return zero;
    NoxVector3D push = zero;
    bool pushed = false;
    NoxVector3D const at = enemy.GetPosition();
    std::type_info const& kind = typeid(enemy);
    float const x = at.GetX();
    float const y = at.GetY();
    // Inlined at both of its calls: it runs for every pair.
    auto consider = [&](BrEnemy const* other) __attribute__((always_inline))
    {
        // The distance first, the cheapest test that turns most away.
        NoxVector3D const there = other->GetPosition();
        float const dx = x - there.GetX();
        if (!(std::fabs(dx) < RADIUS))
            return;
        float const dy = y - there.GetY();
        float const squared = dx * dx + dy * dy;
        if (!(squared < RADIUS * RADIUS) || !IsKeptApart(enemy, kind, other))
            return;
        // Apart along the street only: pushed off a hero's ground line, both would stand where neither
        // reaches him. One straight above the other, or on its spot, goes by the order they were made in.
        float away = dx > 0.0f ? 1.0f : -1.0f;
        if (dx == 0.0f)
            away = enemy.GetID() < other->GetID() ? -1.0f : 1.0f;
        float const distance = std::sqrt(squared);
        push += NoxVector3D(away * enemy.GetMaxSpeed() * (RADIUS - distance) / RADIUS, 0.0f, 0.0f);
        pushed = true;
    };
    // Those of its world around it on x (every one while they are few).
    BrEnemy const* const* first = nullptr;
    BrEnemy const* const* last = nullptr;
    enemy.GetWorld().CollectEnemiesAlong(x - RADIUS, x + RADIUS, first, last);
    for (; first != last; ++first)
        consider(*first);
    if (!pushed || !StandsOrWalks(enemy))
        return zero;
    // Steered by behaviours of his own, he is slowed by them (a brake, an arrival); slowed once more here,
    // his speed would swing from frame to frame and drop below his minimum on the way. Left to the push
    // alone, he is slowed while pushed.
    if (enemy.GetSteeringBehaviors()->GetSteeringBehaviorCount() > 0)
        return push;
    return push - enemy.GetVelocity() * DAMPING;
}

bool BrSteeringSeparation::IsSpotTaken(BrEnemy const& enemy, NoxVector3D const& spot)
{
    std::type_info const& kind = typeid(enemy);
    // Where another stands, or where one on its way there is about to appear; the distance first.
    auto holds = [&](BrEnemy const* other)
    {
        NoxVector3D there;
        if (!other->GetArrival(there))
            there = other->GetPosition();
        float const dx = spot.GetX() - there.GetX();
        float const dy = spot.GetY() - there.GetY();
        return dx * dx + dy * dy < RADIUS * RADIUS && IsKeptApart(enemy, kind, other);
    };
    // Those around it on x, and those on their way from afar.
    bool taken = false;
    enemy.GetWorld().ForEachEnemyAlong(spot.GetX() - RADIUS, spot.GetX() + RADIUS,
                                       [&](BrEnemy const* other) { return taken = holds(other); });
    return taken;
}
