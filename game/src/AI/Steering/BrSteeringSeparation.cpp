#include "BrSteeringSeparation.h"

#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrEnemy.h"
#include "BrWorld.h"
#include "NoxTStateMachine.h"

#include <typeinfo>
#include <vector>

namespace
{
bool Standing(BrEnemy const& enemy)
{
    return enemy.GetEnabled() && enemy.GetCurrentHitPoints() > 0 && !enemy.IsKo();
}
} // namespace

bool BrSteeringSeparation::FreeToMove(BrEnemy const& enemy)
{
    if (!Standing(enemy) || !enemy.GetIsAIActive() || enemy.GetIsScriptPuppet() ||
        enemy.GetGroundOffset() != 0.0f)
        return false;
    NoxTState<NoxGameAsset>* state = enemy.GetStateMachine()->GetCurrentState();
    return dynamic_cast<BrCharacterStateIdle*>(state) != nullptr ||
           dynamic_cast<BrCharacterStateWalk*>(state) != nullptr;
}

NoxVector3D BrSteeringSeparation::Compute(BrEnemy const& enemy)
{
    NoxVector3D const zero(0.0f, 0.0f, 0.0f);
    if (!FreeToMove(enemy))
        return zero;
    NoxVector3D push = zero;
    bool pushed = false;
    // Kept from call to call so a frame's pushes allocate nothing; nothing in the loop asks again.
    static std::vector<NoxGameAsset*> candidates;
    float const x = enemy.GetPosition().GetX();
    enemy.GetWorld().CollectInBand(x - RADIUS, x + RADIUS, candidates);
    for (NoxGameAsset* candidate : candidates)
    {
        BrEnemy const* other = KindCast<BrEnemy>(candidate);
        if (other == nullptr || other == &enemy || typeid(*other) != typeid(enemy) || !Standing(*other))
            continue;
        NoxVector3D away = enemy.GetPosition() - other->GetPosition();
        away.SetZ(0.0f);
        float distance = 0.0f;
        if (away != zero)
            distance = away.Normalize();
        if (!(distance < RADIUS))
            continue;
        if (distance == 0.0f)
            away = NoxVector3D(enemy.GetID() > other->GetID() ? 1.0f : -1.0f, 0.0f, 0.0f);
        push += away * (enemy.GetMaxSpeed() * (RADIUS - distance) / RADIUS);
        pushed = true;
    }
    if (!pushed)
        return zero;
    return push - enemy.GetVelocity() * DAMPING;
}
