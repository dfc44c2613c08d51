#include "BrMenuScreenTestParts.h"

#include "BrButton.h"
#include "BrMainMenuStateCharacterSelectScreen.h"
#include "BrMainMenuStateDisclaimerScreen.h"
#include "BrMainMenuStatePauseScreen.h"
#include "BrMainMenuStatePopup.h"
#include "BrMainMenuStateProfileScreen.h"
#include "BrMenuScreenParts.h"
#include "NoxFont.h"
#include "NoxInputManager.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// The screen handed to the menu, entered and faded in.
template <class Screen> Screen* ShowScreen(BrMenuScreenTestApplication& app, Screen* screen)
{
    app.menu->ChangeScreen(screen, 10000.0f);
    for (int i = 0; i < 10 && app.menu->GetCurrentScreen() != screen; ++i)
    {
        app.FinishFade();
        app.menu->Update(0.0f);
    }
    app.FinishFade();
    app.menu->Update(0.0f);
    return screen;
}

// What a keys line shows, its text (or "none shown": no line, or one hidden), and how high it stands; of a
// line on a strip, whether the strip shows too and what is wrong with their depths: the HUD draws by depth,
// so the line and its strip must lie in front of the box they stand in.
struct Seen
{
    std::string text;
    float y = 0.0f;
    bool strip = false;
    std::string depth;
};
bool IsShownOnHud(BrMainMenuState const& screen, NoxGameAsset const* asset)
{
    return asset != nullptr && asset->GetEnabled() && asset->GetRender() &&
           BrMenuScreenParts::IsOnHud(screen, asset);
}
Seen Shown(BrMainMenuState const& screen, NoxLabel const* line)
{
    Seen seen;
    seen.text = "none shown";
    if (line == nullptr || !line->GetRender() || !BrMenuScreenParts::IsOnHud(screen, line))
        return seen;
    seen.text = line->GetText().ToUTF8();
    seen.y = line->GetPosition().GetY();
    return seen;
}
Seen Shown(BrMainMenuState const& screen, BrMenuScreenParts::KeysLine const& line,
           NoxGameAsset const* box = nullptr)
{
    Seen seen = Shown(screen, line.GetLabel());
    NoxGameAsset const* strip = line.GetBacking();
    seen.strip = IsShownOnHud(screen, strip);
    if (box != nullptr && seen.text != "none shown")
    {
        float const boxDepth = box->GetPosition().GetZ();
        if (line.GetLabel()->GetPosition().GetZ() <= boxDepth)
            seen.depth += " the line lies behind its box;";
        if (strip != nullptr && strip->GetPosition().GetZ() <= boxDepth)
            seen.depth += " the strip lies behind its box;";
    }
    return seen;
}
} // namespace

// Every screen that waits on the player names the keys it takes, player 1's as his map binds them (as the
// continue screen does), on a line under what they choose: the hero choice (and player 2's choice once he
// is in), the pause box and its questions, the start menu's quit question, the profiles' list and its delete
// question, and the notice at the start.
TEST(BrScreenKeysLines, EveryScreenThatWaitsOnThePlayerNamesItsKeys)
{
    struct Row
    {
        char const* what;
        // Shows the screen in the application: what its line shows, and the height of the lowest thing it
        // stands under.
        std::function<Seen(BrMenuScreenTestApplication&, float& under)> show;
        char const* expected;
    };
    // With `join`, player 2 comes in with his start (the keypad's Enter) on the screen.
    auto heroes = [](int players, unsigned int player, bool join = false)
    {
        return [players, player, join](BrMenuScreenTestApplication& app, float& under)
        {
            app.AddMenuAnimations();
            AddKeptAnimations(app, {"Menu_Retour", "Menu_PlayerSelect1", "Menu_Player2Select"});
            for (char const* hero : {"Dozi", "Razad", "Zerido"})
                AddKeptAnimations(app, {(std::string("Menu_Character") + hero + "_EN").c_str()});
            app.menu->SetPlayerCount(players);
            auto* screen = ShowScreen(app, new BrMainMenuStateCharacterSelectScreen(app.menu));
            if (join)
            {
                app.GetInputManager()->NoteDrawing();
                app.menu->ProcessInputEvent(
                    NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_NUMPAD_ENTER, NoxUnicode("")));
            }
            under = screen->GetPortrait(0)->GetPosition().GetY();
            return Shown(*screen, screen->GetKeysLine(player));
        };
    };
    auto pause = [](bool question)
    {
        return [question](BrMenuScreenTestApplication& app, float& under)
        {
            AddKeptAnimations(app, {"HUD_PauseBox", "HUD_BoxChoix", "Menu_BoutonPetit"});
            app.SetPaused(true);
            auto* screen = ShowScreen(app, new BrMainMenuStatePauseScreen(app.menu));
            if (question)
                screen->ReturnToMenu();
            under = screen
                        ->GetButton(question ? BrMainMenuStatePauseScreen::BUTTON_YES
                                             : BrMainMenuStatePauseScreen::BUTTON_QUIT)
                        ->GetPosition()
                        .GetY();
            return Shown(*screen, screen->GetKeysLine(),
                         question ? screen->GetYesNoBox() : screen->GetPauseBox());
        };
    };
    // The list of profiles, at the start (where nothing leads back) or later; under its buttons.
    auto profiles = [](bool start, bool typing)
    {
        return [start, typing](BrMenuScreenTestApplication& app, float& under)
        {
            app.AddMenuAnimations();
            bool const was = g_b_first_menu_display;
            g_b_first_menu_display = start;
            auto* screen = ShowScreen(app, new BrMainMenuStateProfileScreen(app.menu));
            screen->AskDelete(true);
            screen->AskDelete(false);
            if (typing)
                screen->SetIsCreatingProfile(true);
            under = screen->GetSelectButton()->GetPosition().GetY();
            Seen const seen = Shown(*screen, screen->GetKeysLine());
            g_b_first_menu_display = was;
            return seen;
        };
    };
    Row const rows[] = {
        {"hero choice", heroes(1, 1), "Hero: A / D / Play: Return or J / Back: Escape"},
        {"hero choice, player 2 not in", heroes(1, 2), "none shown"},
        {"hero choice, player 2's", heroes(2, 2), "Player 2, hero: Left / Right"},
        {"hero choice, player 2 joins on it", heroes(1, 2, true), "Player 2, hero: Left / Right"},
        {"pause box", pause(false), "Choose: W / S / Confirm: J or Return / Resume: Escape"},
        {"main menu question", pause(true), "Yes: A / No: D / Answer: J or Return / Back: Escape"},
        {"quit question of the start menu",
         [](BrMenuScreenTestApplication& app, float& under)
         {
             app.AddMenuAnimations();
             NoxUnicode const title("Do you really want to quit the game?");
             auto* screen = ShowScreen(
                 app, new BrMainMenuStatePopup(app.menu, &title, nullptr, nullptr, nullptr, nullptr, NoxUnicode()));
             under = screen->GetYesButton()->GetPosition().GetY();
             return Shown(*screen, screen->GetKeysLine());
         },
         "Yes: A / No: D / Answer: J or Return / Back: Escape"},
        {"delete question of the profiles",
         [](BrMenuScreenTestApplication& app, float& under)
         {
             app.AddMenuAnimations();
             auto* screen = ShowScreen(app, new BrMainMenuStateProfileScreen(app.menu));
             screen->AskDelete(true);
             // In the box under the question; the answers stand under the box.
             under = screen->GetQuestion()->GetPosition().GetY();
             return Shown(*screen, screen->GetKeysLine());
         },
         "Yes: A / No: D / Answer: J or Return / Back: Escape"},
        {"profiles at the start, after a question", profiles(true, false),
         "Choose: W / S / Confirm: J or Return"},
        {"profiles later", profiles(false, false), "Choose: W / S / Confirm: J or Return / Back: Escape"},
        {"profiles, a name typed", profiles(false, true), "none shown"},
        {"notice",
         [](BrMenuScreenTestApplication& app, float& under)
         {
             app.AddMenuAnimations();
             auto* screen = ShowScreen(app, new BrMainMenuStateDisclaimerScreen(app.menu));
             under = screen->GetLabels()[0]->GetPosition().GetY();
             return Shown(*screen, screen->GetPrompt());
         },
         "Press Escape, click or press a pad button to continue"},
    };
    for (Row const& row : rows)
    {
        BrMenuScreenTestApplication app;
        app.LoadProfiles();
        app.SetLanguage(LANGUAGE_ENGLISH,
                        {{"LOC01564", "Hero: %s / %s / Play: %s or %s / Back: Escape"},
                         {"LOC01568", "Player 2, hero: %s / %s"},
                         {"LOC01565", "Choose: %s / %s / Confirm: %s or %s / Resume: Escape"},
                         {"LOC01566", "Yes: %s / No: %s / Answer: %s or %s / Back: Escape"},
                         {"LOC01567", "Press Escape, click or press a pad button to continue"},
                         {"LOC01570", "Choose: %s / %s / Confirm: %s or %s"},
                         {"LOC01571", "Choose: %s / %s / Confirm: %s or %s / Back: Escape"},
                         {"LOC01626", "Return"},
                         {"LOC01612", "Left"},
                         {"LOC01613", "Right"}});
        float under = 0.0f;
        Seen const seen = row.show(app, under);
        EXPECT_EQ(seen.text, row.expected) << row.what;
        if (seen.text == row.expected && seen.text != "none shown")
        {
            EXPECT_LT(seen.y, under) << row.what << ": the line stands over what it names the keys of";
        }
        // A line hidden takes its strip with it; the notice's prompt stands on none.
        if (std::string(row.what) != "notice")
        {
            EXPECT_EQ(seen.strip, seen.text != "none shown") << row.what << ": the strip under the line";
        }
        EXPECT_EQ(seen.depth, "") << row.what;
    }
}

// A keys line too wide for its box is broken between its entries ("use: keys"), the longest line as short as
// can be, and never among the keys of one use ("A / D"), even where parting them would give shorter lines.
TEST(BrScreenKeysLines, ALongLineBreaksBetweenItsUsesNeverAmongTheKeysOfOne)
{
    BrMenuScreenTestApplication app;
    NoxFont const* font = app.AddMenuFont();
    float const size = BrMenuScreenParts::KEYS_LINE_SIZE;
    float const advance = (font->GetRealSymbolWidth() + font->GetRealSymbolSpacing()) * size;
    float const glyph = 2.0f * font->GetRealSymbolWidth() * size;
    struct
    {
        char const* text;
        unsigned int characters; // that the width holds
        char const* lines;
    } const cases[] = {
        {"Move: A / D / Jump: J / Hit: K", 40, "Move: A / D / Jump: J / Hit: K"},
        {"Move: A / D / Jump: J / Hit: K", 14, "Move: A / D\nJump: J\nHit: K"},
        {"Move: Left / Right / Up / Down / Hit: K", 30, "Move: Left / Right / Up / Down\nHit: K"},
        {"Choose: W / S / Confirm: J or Return / Resume: Escape", 36,
         "Choose: W / S / Confirm: J or Return\nResume: Escape"},
        {"Yes: A / No: D / Answer: J or Return / Back: Escape", 40,
         "Yes: A / No: D\nAnswer: J or Return / Back: Escape"},
    };
    for (auto const& c : cases)
    {
        float const width = static_cast<float>(c.characters - 1) * advance + glyph + 0.5f * advance;
        EXPECT_EQ(BrMenuScreenParts::LayOutKeys(NoxUnicode(c.text), font, width).ToUTF8(), c.lines)
            << c.text << " in " << c.characters;
    }
}
