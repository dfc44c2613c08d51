#pragma once

#include "../Application/BrTestApplication.h"
#include "BrCharacter.h"
#include "BrGameAssetDesc.h"
#include "NoxSteeringBehavior.h"
#include "NoxSteeringBehaviors.h"

#include <gtest/gtest.h>

#include <cmath>

// Shared by the AI and steering tests: comparing forces and placing movers.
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

// A game object of type T placed, set in motion and turned by hand; maximum speed 300, minimum 10.
template <class T>
T* Place(BrTestApplication& app, NoxVector3D position, NoxVector3D velocity = Zero,
         NoxVector3D heading = NoxVector3D(-1.0f, 0.0f, 0.0f), float maxSpeed = 300.0f)
{
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    desc.m_Position = position;
    desc.m_MaxSpeed = maxSpeed;
    desc.m_MinSpeed = 10.0f;
    T* asset = app.Create<T>(desc);
    asset->SetVelocity(velocity);
    asset->SetDirection(heading);
    return asset;
}

// Deletes an object as the end of a frame does.
inline void DeleteNow(BrTestApplication& app, NoxGameAsset* asset)
{
    app.GetGameAssetManager()->DeleteGameAsset(asset);
    app.GetGameAssetManager()->CleanUp();
}

// The force of one behaviour on the owner: bound to the owner's set for the call, unbound afterwards.
inline NoxVector3D ForceOn(NoxMovingGameAsset* owner, NoxSteeringBehavior& behavior)
{
    owner->GetSteeringBehaviors()->AddSteeringBehavior(&behavior);
    const NoxVector3D force = behavior.Compute();
    owner->GetSteeringBehaviors()->RemoveSteeringBehavior(&behavior);
    return force;
}
} // namespace BrAITest
