#pragma once

#include "BrScriptScene.h"

#include <string>
#include <vector>

// A boss scene under test: a scripted scene whose heroes have their controls. The scene adds its boss,
// then fires the script by the first hero.
template <class Script, class ScriptDesc> class BrBossFight : public BrScriptScene
{
public:
    // The characters file is written only when given.
    BrBossFight(BrGameMode mode, std::vector<char const*> const& types, std::string const& entries,
                std::string const& characters = "")
        : BrScriptScene(mode, types, entries, characters)
    {
    }

    template <class Boss, class BossDesc> Boss* AddBoss(char const* type, NoxVector3D const& position)
    {
        BossDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = position;
        Boss* boss = game.app.GetGameAssetManager()->template CreateGameAsset<Boss, BossDesc>(&desc);
        game.app.AddWorldChild(boss);
        return boss;
    }
    void Fire()
    {
        script = game.template AddScript<Script, ScriptDesc>();
        script->Triggered(heroes[0]);
    }

    BrScriptRecorder<Script>* script = nullptr;
};
