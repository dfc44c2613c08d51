#pragma once

#include "NoxMovingGameAsset.h"
#include "NoxSteeringBehavior.h"
#include "NoxSteeringBehaviors.h"

#include <gtest/gtest.h>

#include <cmath>

// Shared by the AI and steering tests: comparing forces. Movers are placed in a fake world
// (BrFakeWorld::Place).
namespace BrAITest
{
inline ::testing::AssertionResult Near(NoxVector3D actual, NoxVector3D expected, float tolerance = 1e-2f)
{
    if (std::fabs(actual.GetX() - expected.GetX()) <= tolerance &&
        std::fabs(actual.GetY() - expected.GetY()) <= tolerance &&
        std::fabs(actual.GetZ() - expected.GetZ()) <= tolerance)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " instead of " << expected.ToString();
}

inline const NoxVector3D Zero(0.0f, 0.0f, 0.0f);

// The force of one behaviour on the owner: bound to the owner's set for the call, unbound afterwards.
inline NoxVector3D ForceOn(NoxMovingGameAsset* owner, NoxSteeringBehavior& behavior)
{
    owner->GetSteeringBehaviors()->AddSteeringBehavior(&behavior);
    const NoxVector3D force = behavior.Compute();
    owner->GetSteeringBehaviors()->RemoveSteeringBehavior(&behavior);
    return force;
}
} // namespace BrAITest
