#pragma once

#include "BrDialogLineRecorder.h"
#include "BrLocKit.h"
#include "BrScriptTestGame.h"

#include <memory>
#include <string>
#include <vector>

// A boss scene under test: the language kit, the HUD, a profile in the game mode and the heroes of the
// given types at the left with their controls; each frame the HUD's dialog runs with the script. The
// scene adds its boss, then fires the script by the first hero.
template <class Script, class ScriptDesc> class BrBossFight
{
public:
    // The language entries whose texts are their keys themselves, from the first key to the last.
    static std::string KeyEntries(int first, int last)
    {
        std::string entries;
        for (int key = first; key <= last; ++key)
            entries += "<Entry><ID>LOC0" + std::to_string(key) + "</ID><Text>LOC0" + std::to_string(key) +
                       "</Text></Entry>";
        return entries;
    }

    // The characters file is written only when given.
    BrBossFight(BrGameMode mode, std::vector<char const*> const& types, std::string const& entries,
                std::string const& characters = "")
    {
        if (!characters.empty())
            testfiles::WriteText(game.app.data.File("Characters.xml"), characters);
        testfiles::WriteText(game.app.data.File("En.xml"), "<LocKit>" + entries + "</LocKit>");
        kit.reset(new BrLocKit(game.app.GetFileManager()));
        kit->SetCurrentLanguage(LANGUAGE_ENGLISH);
        game.app.SetLocKit(kit.get());
        game.app.GetHud()->Init();
        profile = game.UseProfile(mode);
        for (char const* type : types)
        {
            heroes.push_back(game.AddHero(type, NoxVector3D(-300.0f, -200.0f, 0.0f)));
            game.GiveControls(heroes.back());
        }
    }
    ~BrBossFight() { game.app.SetLocKit(nullptr); }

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

    // The lines noted, in order.
    std::vector<std::string> Lines() const
    {
        std::vector<std::string> out;
        for (auto const& event : game.app.events)
            if (event.second.compare(0, 5, "line ") == 0)
                out.push_back(event.second);
        return out;
    }

    BrScriptTestGame game;
    BrDialogLineRecorder lines{game};
    std::unique_ptr<BrLocKit> kit;
    BrProfile* profile = nullptr;
    std::vector<BrPlayer*> heroes;
    BrScriptRecorder<Script>* script = nullptr;
};
