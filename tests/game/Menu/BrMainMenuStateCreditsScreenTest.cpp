/*
 * Checks the credits screen: where its lines start, how they scroll, repeat and cope with empty or
 * very long texts, and how the player leaves. A test usually loads the texts with SetCredits, then
 * calls Enter, because entering already fills the lines from the current language. Lines then
 * gives a snapshot sorted by height, from which entries are counted down from the top. Movement is
 * driven by frames of fixed length, so the expected heights follow from 64 units a second. Leaving
 * is seen as a pending screen on the menu, without running the switch.
 */
#include "BrMenuScreenTestParts.h"

#include "BrButton.h"
#include "BrMainMenuStateCreditsScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace
{
// The position in this list gives the number in the text, so LOC01512 is "C6" although its key is
// out of numeric sequence.
char const* const kCreditKeysInOrder[] = {"LOC01258", "LOC01259", "LOC01260", "LOC01261", "LOC01262", "LOC01263",
                                          "LOC01512", "LOC01264", "LOC01265", "LOC01266", "LOC01510", "LOC01511"};

class BrCreditsScreen : public ::testing::Test
{
protected:
    BrCreditsScreen()
    {
        AddKeptAnimations(app, {"Menu_BackgroundSimple", "Menu_BoxProfile", "Menu_LogoBrawlers", "Menu_Retour"});
    }

    // Every credit key gets "C<n>", except those the test gives a text of its own.
    void SetCredits(std::vector<std::pair<std::string, std::string>> const& special = {})
    {
        std::vector<std::pair<std::string, std::string>> texts;
        int n = 0;
        for (char const* key : kCreditKeysInOrder)
        {
            // The number advances for a replaced key too, so the others keep theirs: with LOC01258
            // blank, LOC01259 is still "C1".
            std::string text = "C" + std::to_string(n++);
            for (auto const& s : special)
                if (s.first == key)
                    text = s.second;
            texts.emplace_back(key, text);
        }
        // The title is not a credit entry, so it is added after the loop and takes no number.
        texts.emplace_back("LOC01257", "CREDITS");
        app.SetLanguage(LANGUAGE_ENGLISH, texts);
    }

    BrMainMenuStateCreditsScreen* Enter()
    {
        auto* screen = new BrMainMenuStateCreditsScreen(app.menu);
        app.menu->ChangeScreen(screen, 1000.0f);
        app.FinishFade();
        // This update makes the switch, and its zero time leaves the lines unmoved, so tests can
        // expect -340 exactly.
        app.menu->Update(0.0f);
        EXPECT_EQ(app.menu->GetCurrentScreen(), screen);
        return screen;
    }

    // The texts of the lines from the lowest up.
    static std::vector<std::pair<float, std::string>> Lines(BrMainMenuStateCreditsScreen const& screen)
    {
        std::vector<std::pair<float, std::string>> lines;
        for (unsigned int i = 0; i < BrMainMenuStateCreditsScreen::LINE_COUNT; ++i)
            lines.emplace_back(screen.GetLine(i)->GetPosition().GetY(), screen.GetLine(i)->GetText().ToUTF8());
        // Pairs sort by height first, so back() is the highest line and lines[size - 1 - k] is the
        // one k places below it.
        std::sort(lines.begin(), lines.end());
        return lines;
    }

    BrMenuScreenTestApplication app;
};
} // namespace

TEST_F(BrCreditsScreen, TheFirstEntryStartsJustBelowTheBandAndTheLinesFollowSixtyFourApart)
{
    SetCredits({{"LOC01259", "Design\nTeam"}});
    BrMainMenuStateCreditsScreen* screen = Enter();
    EXPECT_EQ(screen->GetTitle()->GetText(), "CREDITS");
    auto const lines = Lines(*screen);
    // The highest line holds entry 0, at -340 exactly: not drawn until it rises above.
    EXPECT_FLOAT_EQ(lines.back().first, -340.0f);
    EXPECT_EQ(lines.back().second, "C0");
    EXPECT_EQ(lines[lines.size() - 2].second, "");
    // Entries 0 to 2 take one line each, so entry 3, whose key is LOC01259, starts three lines
    // below the top. Its second half comes right under it.
    EXPECT_EQ(lines[lines.size() - 4].second, "Design");
    EXPECT_EQ(lines[lines.size() - 5].second, "Team") << "a text of two lines takes two labels";
    for (size_t i = 1; i < lines.size(); ++i)
        EXPECT_FLOAT_EQ(lines[i].first - lines[i - 1].first, 64.0f);
    for (unsigned int i = 0; i < BrMainMenuStateCreditsScreen::LINE_COUNT; ++i)
        EXPECT_FALSE(screen->GetLine(i)->GetRender());
}

TEST_F(BrCreditsScreen, LinesRiseThroughTheBandAndComeBackBelowWithTheNextTexts)
{
    SetCredits();
    BrMainMenuStateCreditsScreen* screen = Enter();
    // The label itself is kept, not its place in a sorted list, because the same object must be
    // followed up the band and back below.
    NoxLabel* first = nullptr;
    for (unsigned int i = 0; i < BrMainMenuStateCreditsScreen::LINE_COUNT; ++i)
        if (screen->GetLine(i)->GetPosition().GetY() == -340.0f)
            first = screen->GetLine(i);
    ASSERT_NE(first, nullptr);
    app.MenuFrame(0.1f);
    // One frame of 0.1 s at 64 a second lifts the line by 6.4, from -340 to -333.6, which is
    // enough to draw it.
    EXPECT_NEAR(first->GetPosition().GetY(), -333.6f, 1e-3f);
    EXPECT_TRUE(first->GetRender());
    // 500 units of band at 64 a second, in frames of 0.1 s: drawn below 160, recycled above it.
    for (int i = 0; i < 77; ++i)
        app.MenuFrame(0.1f);
    // That makes 78 frames in all: -340 + 78 * 6.4 = 159.2, just under the limit. One more would
    // reach 165.6, so the next frame recycles the label.
    EXPECT_NEAR(first->GetPosition().GetY(), 159.2f, 1e-2f);
    EXPECT_TRUE(first->GetRender());
    app.MenuFrame(0.1f);
    EXPECT_LT(first->GetPosition().GetY(), -340.0f) << "recycled below the lowest line";
    EXPECT_FALSE(first->GetRender());
}

TEST_F(BrCreditsScreen, TheTableRepeatsAfterItsLastEntry)
{
    EXPECT_STREQ(BrMainMenuStateCreditsScreen::GetEntry(0), "LOC01258");
    EXPECT_STREQ(BrMainMenuStateCreditsScreen::GetEntry(1), "");
    // Index 33 is the last of the 34 entries and holds the last key of the list above.
    EXPECT_STREQ(BrMainMenuStateCreditsScreen::GetEntry(33), "LOC01511");
    SetCredits();
    BrMainMenuStateCreditsScreen* screen = Enter();
    // 64 lines of one line each: 34 entries, then 30 more from the start of the table.
    EXPECT_EQ(screen->GetNextEntry(), 30u);
}

TEST_F(BrCreditsScreen, AnEmptyCreditTextIsOneBlankLineAndNeverStallsTheCredits)
{
    SetCredits({{"LOC01258", ""}});
    BrMainMenuStateCreditsScreen* screen = Enter();
    // The same 30 as with full texts shows that the blank took a line. Had it taken none, entry 0
    // would have freed one line on each of its two passes, and the next entry would be 32.
    EXPECT_EQ(screen->GetNextEntry(), 30u);
    auto const lines = Lines(*screen);
    EXPECT_FLOAT_EQ(lines.back().first, -340.0f);
    EXPECT_EQ(lines.back().second, "");
    EXPECT_EQ(lines[lines.size() - 4].second, "C1");
    for (auto const& line : lines)
        EXPECT_LE(line.first, -340.0f) << "no line left waiting above the band";
}

TEST_F(BrCreditsScreen, ATextLongerThanTheWaitingLinesWaitsForMore)
{
    std::string tall;
    // The break goes before each line but the first, so the text has exactly 40 lines, L0 to L39,
    // with no blank one at the end.
    for (int i = 0; i < 40; ++i)
        tall += (i ? "\n" : "") + std::string("L") + std::to_string(i);
    SetCredits({{"LOC01260", tall}});
    BrMainMenuStateCreditsScreen* screen = Enter();
    // Entries 0 to 5 take six lines; the 32 kept lines of entry 6 fit in the 58 that wait.
    auto const lines = Lines(*screen);
    // The six lines above fill size - 1 to size - 6, so L0 is at size - 7 and L31 at size - 7 - 31
    // = size - 38. L32 to L39 are dropped, and the blank line below shows it.
    EXPECT_EQ(lines[lines.size() - 7].second, "L0");
    EXPECT_EQ(lines[lines.size() - 38].second, "L31") << "at most 32 lines of one text";
    EXPECT_EQ(lines[lines.size() - 39].second, "");
}

TEST_F(BrCreditsScreen, EscapeOrTheBackButtonReturnsToTheStartScreen)
{
    SetCredits();
    BrMainMenuStateCreditsScreen* screen = Enter();
    // The refused presses come first: an accepted one leaves a pending screen, after which a null
    // check could no longer tell anything.
    screen->ProcessInputEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_SPACE, NoxUnicode("")));
    EXPECT_EQ(app.menu->GetPendingScreen(), nullptr);
    app.menu->SetActivated(false);
    screen->ProcessInputEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_ESCAPE, NoxUnicode("")));
    EXPECT_EQ(app.menu->GetPendingScreen(), nullptr) << "a deactivated menu";
    app.menu->SetActivated(true);
    screen->ProcessInputEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_ESCAPE, NoxUnicode("")));
    EXPECT_NE(dynamic_cast<BrMainMenuStateStartScreen*>(app.menu->GetPendingScreen()), nullptr);

    // The first menu already has the start screen pending, so the button needs an application of
    // its own to prove that it leads there too.
    BrMenuScreenTestApplication other;
    AddKeptAnimations(other, {"Menu_BackgroundSimple", "Menu_BoxProfile", "Menu_LogoBrawlers", "Menu_Retour"});
    auto* second = new BrMainMenuStateCreditsScreen(other.menu);
    other.menu->ChangeScreen(second, 1000.0f);
    other.FinishFade();
    other.menu->Update(0.0f);
    ASSERT_NE(second->GetBackButton(), nullptr);
    second->GetBackButton()->CursorPressedAndReleased(nullptr);
    EXPECT_NE(dynamic_cast<BrMainMenuStateStartScreen*>(other.menu->GetPendingScreen()), nullptr);
}

TEST_F(BrCreditsScreen, ExitTakesEverythingOffTheHudAndAnotherEnterMakesNothingNew)
{
    SetCredits();
    // Counted before the screen exists, so that Exit can be held to giving back exactly this
    // number.
    unsigned int const before = app.GetHUDRoot()->GetChildCount();
    BrMainMenuStateCreditsScreen* screen = Enter();
    unsigned int const shown = app.GetHUDRoot()->GetChildCount();
    EXPECT_GE(shown, before + 4 + BrMainMenuStateCreditsScreen::LINE_COUNT);
    NoxLabel* line = screen->GetLine(5);
    // Exit and Enter are called directly, without the menu's fade, so the same screen object is
    // entered twice. The equal count and the equal label pointer show that its parts are reused.
    screen->Exit();
    EXPECT_EQ(app.GetHUDRoot()->GetChildCount(), before);
    screen->Enter();
    EXPECT_EQ(app.GetHUDRoot()->GetChildCount(), shown);
    EXPECT_EQ(screen->GetLine(5), line);
}
