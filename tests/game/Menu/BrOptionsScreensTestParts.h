#pragma once

#include "BrMenuScreenTestParts.h"
#include "BrNames.h"
#include "CGameRes.h"
#include "NoxInputManager.h"
#include "NoxKeyboardEvent.h"

#include <string>
#include <utility>
#include <vector>

// The menus' test application with every picture and text the option screens name, five profiles and a
// list of display modes the test sets.
class BrOptionsTestApplication : public BrMenuScreenTestApplication
{
public:
    BrOptionsTestApplication()
    {
        AddMenuAnimations();
        for (char const* name :
             {"Menu_BackGroundZerido", "Menu_BoxProfile", "Menu_BoxProfil", "Menu_BoxControl",
              "Menu_BoxScore", "Menu_Lock", "Menu_Retour", "Menu_FlecheGauche", "Menu_FlecheDroite"})
            AddKeptAnimations(*this, {name});
        for (char const* name : g_icons)
            AddKeptAnimations(*this, {name});
        LoadProfiles();
        std::vector<std::pair<std::string, std::string>> texts;
        for (int n : {1216, 1217, 1218, 1219, 1220, 1237, 1238, 1242, 1244, 1245, 1256, 1269,
                      1272, 1306, 1500, 1501, 1502, 1506, 1530, 1531, 1532, 1533, 1534})
            texts.emplace_back(LocKey(n), "T" + std::to_string(n));
        texts.emplace_back("LOC30000", "None");
        texts.emplace_back("LOC01306", "Your name");
        SetLanguage(LANGUAGE_ENGLISH, texts);
    }

    static std::string LocKey(int n)
    {
        char key[16];
        std::snprintf(key, sizeof key, "LOC%05d", n);
        return key;
    }

    CGameRes& GameRes() { return m_GameRes; }

    // Makes the screen current, as the menu does once the fade is over.
    template <class Screen> Screen* Open(Screen* screen)
    {
        menu->ChangeScreen(screen, 10000.0f);
        Settle();
        return screen;
    }

    void Settle()
    {
        for (int i = 0; i < 10 && menu->IsChangingScreen(); ++i)
        {
            FinishFade();
            menu->Update(0.0f);
        }
        FinishFade();
        menu->Update(0.0f);
    }

    void Key(NoxKey key, char const* text = "", NoxInputEventType type = NOX_EVENT_KEY_DOWN)
    {
        menu->ProcessInputEvent(NoxKeyboardEvent(type, keyboard, key, text));
    }

    static std::vector<char const*> const g_icons;
};

inline std::vector<char const*> const BrOptionsTestApplication::g_icons = {"Achievement_Brawlers",
                                                                           "Achievement_BrawlersEnChef",
                                                                           "Achievement_BrawlersSupreme",
                                                                           "Achievement_DurACuire",
                                                                           "Achievement_EffortGroupe",
                                                                           "Achievement_SainteTrinite",
                                                                           "Achievement_ToBe",
                                                                           "Achievement_NotToBe",
                                                                           "Achievement_ChampionHighScore",
                                                                           "Achievement_Challenger",
                                                                           "Achievement_Survivant",
                                                                           "Achievement_HommePresse",
                                                                           "Achievement_Rocketman",
                                                                           "Achievement_Sprinter",
                                                                           "Achievement_CopainsDabord",
                                                                           "Achievement_CeintureNoire",
                                                                           "Achievement_Archeologue",
                                                                           "Achievement_ArmeFatale",
                                                                           "Achievement_FratBoy",
                                                                           "Achievement_Pouffe",
                                                                           "Achievement_Agent",
                                                                           "Achievement_FatCat",
                                                                           "Achievement_Yuppie",
                                                                           "Achievement_RiotCop",
                                                                           "Achievement_ZEV",
                                                                           "Achievement_L1",
                                                                           "Achievement_L2",
                                                                           "Achievement_L3",
                                                                           "Achievement_L4",
                                                                           "Achievement_L5",
                                                                           "Achievement_L6"};
