#pragma once

#include "BrObstacle.h"
#include "BrObstacleDesc.h"
#include "Character/BrCharacterTestApplication.h"
#include "NoxMessage.h"
#include "NoxSpriteManager.h"
#include "NoxTextureManager.h"
#include "TestFiles.h"

#include <string>
#include <vector>

// The game's application without a window, with sprite services, the character data of the character
// tests and a data folder in which a test writes its own Obstacles.xml.
class BrLevelFurnitureTestApplication : public BrCharacterTestApplication
{
public:
    BrLevelFurnitureTestApplication()
    {
        if (m_pTextureManager == nullptr)
            m_pTextureManager = new NoxTextureManager(m_pRenderer);
        EnableSprites();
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

    // Compares addresses only: the object may be gone.
    bool IsLive(NoxGameAsset const* asset) const
    {
        for (unsigned int i = 0; i < m_pGameAssetManager->GetGameAssetCount(); ++i)
            if (m_pGameAssetManager->GetGameAsset(i) == asset)
                return true;
        return false;
    }

    void WriteData(std::string const& name, std::string const& text) { testfiles::WriteText(data.File(name), text); }

    // An animation of one frame without picture, so that props find their looks.
    void AddAnimation(char const* name) { BrCharacterTestApplication::AddAnimation(name, 1, 0.1f, true); }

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

    // A character of the character tests' data ("Brawler", "Upright", "Quick") under the world root.
    BrTestCharacter* AddCharacter(char const* type, NoxVector3D const& position)
    {
        BrTestCharacter* character = MakeCharacter(type, position);
        HoldStill(character);
        return character;
    }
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
