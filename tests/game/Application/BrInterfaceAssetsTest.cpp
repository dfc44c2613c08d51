// The pictures and sounds the menus and the HUD name, as the game's build lists them for the start-up check.
#include "BrInterfaceAssets.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

TEST(BrInterfaceAssets, ListsEachWholeNameTheMenusAndTheHudGiveOnceWithItsArea)
{
    std::vector<BrInterfaceAssets::Entry> const& all = BrInterfaceAssets::All();
    for (size_t i = 1; i < all.size(); ++i)
        EXPECT_LT(std::strcmp(all[i - 1].name, all[i].name), 0) << "sorted, each once: " << all[i].name;
    auto const find = [&](char const* name)
    {
        return std::find_if(all.begin(), all.end(),
                            [&](BrInterfaceAssets::Entry const& e)
                            { return std::strcmp(e.name, name) == 0; });
    };
    struct
    {
        char const* name;
        char const* who;
    } const named[] = {
        {"Menu_LogoBrawlers", "the menus show"}, // a constant of BrNames' menu block
        {"HUD_Go", "the HUD shows"},             // of its HUD block
        {"HUD_BarreVie_Fox", "the HUD shows"},   // a table of a Hud/ source
        {"UI_Select.wav", "the menus play"},
        {"Gen_JingleGo.wav", "the HUD plays"},
        {"Jingle_Fin.wav", "the HUD plays"}, // a Hud/ header
    };
    for (auto const& asset : named)
    {
        SCOPED_TRACE(asset.name);
        auto const found = find(asset.name);
        ASSERT_NE(found, all.end());
        EXPECT_EQ(std::string(BrInterfaceAssets::Who(*found)), asset.who);
    }
    // Names the code completes are no whole picture.
    for (char const* prefix : {"HUD_ComboX", "HUD_Dialogue", "Menu_ImageLevel", "Menu_Character", "_MouvBaz"})
        EXPECT_EQ(find(prefix), all.end()) << prefix;
}
