#pragma once

#include "BrDialogLineRecorder.h"
#include "BrLocKit.h"
#include "BrScriptTestGame.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

// A scripted scene under test: the language kit of the given entries, the HUD, a profile in the game mode
// and the heroes of the given types at the left, with their controls where asked; each frame the HUD's
// dialog runs with the script. The scene adds its enemies and its script.
class BrScriptScene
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
    static std::string KeyEntries(std::initializer_list<char const*> keys)
    {
        std::string entries;
        for (char const* key : keys)
            entries += std::string("<Entry><ID>") + key + "</ID><Text>" + key + "</Text></Entry>";
        return entries;
    }

    // The characters file is written only when given.
    BrScriptScene(BrGameMode mode, std::vector<char const*> const& types, std::string const& entries,
                  std::string const& characters = "", bool controls = true)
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
            if (controls)
                game.GiveControls(heroes.back());
        }
    }
    ~BrScriptScene() { game.app.SetLocKit(nullptr); }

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
};
