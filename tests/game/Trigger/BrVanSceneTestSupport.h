#pragma once

#include "BrGameAssetDesc.h"
#include "BrScriptTestGame.h"

// Objects of the van's scenes for the script tests: scenery at a depth, the van's body by its type.
inline BrGameAsset* AddSceneObject(BrScriptTestGame& game, char const* type, NoxVector3D const& position,
                                   float depth)
{
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = type;
    desc.m_Position = position;
    desc.m_Depth = depth;
    auto* object = game.app.GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
    game.app.AddWorldChild(object);
    return object;
}

constexpr float SCENERY = -3.0f; // a depth behind the van
