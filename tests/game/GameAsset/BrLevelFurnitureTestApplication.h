#pragma once

#include "../Application/BrTestApplication.h"
#include "BrObstacle.h"
#include "BrObstacleDesc.h"
#include "NoxMessage.h"
#include "NoxSpriteManager.h"
#include "NoxTextureManager.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include <string>
#include <vector>

// The game's application without a window, with sprite services and a data folder of the test's own
// (its Obstacles.xml and whatever else a test writes there).
class BrLevelFurnitureTestApplication : public BrTestApplication
{
public:
    BrLevelFurnitureTestApplication()
    {
        m_pTextureManager = new NoxTextureManager(m_pRenderer);
        m_pSpriteManager = new NoxSpriteManager(this);
        m_pFileManager->AddMediaPath(NoxUnicode((data.Path().string() + "/").c_str()));
        // What every character makes for itself: its shadow and its two effects.
        for (char const* name : {"HUD_Ombre", "Fx_Dizzy", "Fx_Berserk", "HUD_!"})
            AddAnimation(name);
    }

    // Frames of at most 0.1 s, each ended as the engine's loop ends it: marked objects are deleted.
    void Run(float seconds, float step = 0.1f)
    {
        for (float left = seconds; left > 1e-6f; left -= step)
        {
            Update(left < step ? left : step);
            m_pGameAssetManager->CleanUp();
        }
    }

    bool IsLive(NoxGameAsset const* asset) const
    {
        return m_pGameAssetManager->GetGameAssetByID(asset->GetID()) == asset;
    }

    void WriteData(std::string const& name, std::string const& text) { testfiles::WriteText(data.File(name), text); }

    // An animation without frames, so that props and effects find their looks.
    void AddAnimation(char const* name) { m_pSpriteManager->CreateAnimation(NoxUnicode(name), 0.1f, true); }

    // A prop of that type under the world root.
    template <class T = BrObstacle> T* AddProp(char const* type, NoxVector3D const& position = NoxVector3D())
    {
        BrObstacleDesc desc;
        desc.m_Type = type;
        desc.m_Position = position;
        T* prop = m_pGameAssetManager->CreateGameAsset<T, BrObstacleDesc>(&desc);
        AddWorldChild(prop);
        return prop;
    }

    TestTempDir data;
};

// A prop that notes the sounds it is asked to play.
class BrSoundNotingObstacle : public BrObstacle
{
public:
    bool PlayBrSound(NoxUnicode const& name) override
    {
        sounds.push_back(name.ToUTF8());
        return true;
    }

    std::vector<std::string> sounds;
};
