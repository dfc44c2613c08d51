#pragma once

#include "NoxUnicode.h"
#include "NoxVector3D.h"

class NoxGameAssetManager;

// Creation parameters of a NoxGameAsset, handed to NoxGameAssetManager::CreateGameAsset.
struct NoxGameAssetDesc
{
    NoxGameAssetDesc();
    NoxGameAssetDesc(NoxGameAssetDesc const& other) = default;
    NoxGameAssetDesc& operator=(NoxGameAssetDesc const& other) = default;
    ~NoxGameAssetDesc();

    NoxGameAssetManager* m_pGameAssetManager; // set by CreateGameAsset; callers leave it
    int m_ID;                                 // 0 asks for an automatic identifier
    NoxUnicode m_Name;
    NoxUnicode m_Type;      // type text by which the game tells objects apart
    NoxVector3D m_Position; // relative to the parent, in world units
    NoxVector3D m_Scale;    // factors
    float m_Rotation;       // degrees about z
    bool m_Render;
    bool m_Enabled;
};
