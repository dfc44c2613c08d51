/*
 * Helpers for placing actors from scripts: one sets a descriptor to scroll at full rate on both
 * axes, the other uses it to create a Junior and add him to the script's world.
 */
#include "BrScriptActors.h"

#include "BrJunior.h"
#include "BrJuniorDesc.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"

void BrScriptActors::GoWithTheStreet(BrGameAssetDesc& desc)
{
    desc.m_HScrollingSpeedCoef = 1.0f;
    desc.m_VScrollingSpeedCoef = 1.0f;
}

// Returns null when the script has no asset manager, so callers must check.
BrJunior* BrScriptActors::PlaceJunior(BrGameAsset& script, NoxVector3D const& position)
{
    NoxGameAssetManager* manager = script.GetGameAssetManager();
    if (manager == nullptr)
        return nullptr;
    BrJuniorDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = "Junior";
    desc.m_Position = position;
    desc.m_Scale = NoxVector3D(ACTOR_SCALE, ACTOR_SCALE, ACTOR_SCALE);
    desc.m_HasBubble = true;
    GoWithTheStreet(desc);
    BrJunior* junior = manager->CreateGameAsset<BrJunior, BrJuniorDesc>(&desc);
    // Switched off before he joins the world, leaving the script to wake him.
    junior->SetIsAIActive(false);
    script.GetWorld().AddObject(junior);
    return junior;
}
