#pragma once

#include "../World/BrFakeWorld.h"
#include "BrTrigger.h"
#include "BrTriggerDesc.h"

// Triggers of any family placed among the fake world's objects, and the frames that fire them.
namespace BrTriggerTest
{
template <class T = BrTrigger, class TDesc = BrTriggerDesc>
T* AddTrigger(BrFakeWorld& world, NoxVector3D const& position, float depth = 0.0f)
{
    TDesc desc;
    desc.m_Mouse = false;
    desc.m_Position = position;
    desc.m_Depth = depth;
    T* trigger = world.app.GetGameAssetManager()->CreateGameAsset<T, TDesc>(&desc);
    world.app.AddWorldChild(trigger);
    return trigger;
}

// A hero of the fake world's cast standing at that point and depth.
inline BrStateHero* AddHero(BrFakeWorld& world, NoxVector3D const& position, float depth = 0.0f)
{
    BrStateHero* hero = world.AddPlayer("Brute", position);
    hero->SetDepth(depth);
    return hero;
}
} // namespace BrTriggerTest
