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
        LoadProfiles();
        std::vector<std::pair<std::string, std::string>> texts;
        for (int n : {1216, 1217, 1218, 1219, 1220, 1237, 1238, 1242, 1244, 1245, 1256, 1269,
                      1272, 1306, 1500, 1501, 1502, 1506, 1530, 1531, 1532, 1533, 1534, 1540, 1541, 1542})
            texts.emplace_back(LocKey(n), "T" + std::to_string(n));
        // The arrow keys' words and the pad's names.
        for (int n = 1610; n <= 1649; ++n)
            if (n < 1614 || n > 1633)
                texts.emplace_back(LocKey(n), "T" + std::to_string(n));
        texts.emplace_back("LOC30000", "None");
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
};
