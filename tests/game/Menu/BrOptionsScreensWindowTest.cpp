/*
 * Drives the game in its window with clicks at HUD positions and key taps, and checks which menu
 * screen comes up after them. Each test starts with ReachStartScreen, which walks through the
 * screens of a first start and creates the profile whose settings are read later. From there one
 * test uses the pointer, one mostly the keys, and one mixes both to check the highlight. A click
 * or key means something only on the screen it is meant for, so the tests wait for that screen
 * before they go on.
 */
#include "BrButton.h"
#include "BrControlMap.h"
#include "BrGameAsset.h"
#include "BrMainMenuStateAchievementsScreen.h"
#include "BrMainMenuStateCommentJouer.h"
#include "BrMainMenuStateControlsScreen.h"
#include "BrMainMenuStateGraphicsScreen.h"
#include "BrMainMenuStateOptionsScreen.h"
#include "BrMainMenuStateProfileScreen.h"
#include "BrMainMenuStateSoundScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrProfile.h"
#include "NoxFont.h"
#include "NoxLabel.h"
#include "NoxSpriteAnimationPlayer.h"
#include "TestGameWindowFixture.h"

#include <algorithm>
#include <string>

namespace
{
class BrOptionsScreensWindow : public TestGameWindowFixture
{
protected:
    // From the logo to the start screen, through the profile screen of a first start.
    void ReachStartScreen()
    {
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateLogoScreen>());
        TapKey(SDLK_ESCAPE);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateLanguagesScreen>());
        TapKey(SDLK_RETURN); // with nothing focused, confirm presses the first language
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateDisclaimerScreen>());
        TapKey(SDLK_ESCAPE);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateProfileScreen>());
        Shot("profile-first");
        CreateAndSelectProfile("Walker");
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
        EXPECT_EQ(m_App->GetCurrentProfile()->GetName(), "Walker");
    }

    // The two start screen buttons lie at the same points as the third and second rows of the
    // options column in the first test. A click sent before the screen has changed would therefore
    // press another screen's button.
    static constexpr float OPTIONS_X = -265.0f;
    static constexpr float OPTIONS_Y = -70.0f;
    static constexpr float ACHIEVEMENTS_X = -315.0f;
    static constexpr float ACHIEVEMENTS_Y = 52.0f;
    // One position serves the achievements, the options screen and the five screens under it.
    static constexpr float BACK_X = -832.0f;
    static constexpr float BACK_Y = -430.0f;
};
} // namespace

TEST_F(BrOptionsScreensWindow, EveryOptionScreenIsReachedWithTheMouseAndLeftByItsBackButton)
{
    ReachStartScreen();
    ClickHud(ACHIEVEMENTS_X, ACHIEVEMENTS_Y);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateAchievementsScreen>());
    Shot("achievements");
    ClickHud(700.0f, 0.0f);
    RunFrames(2);
    Shot("achievements-page2");
    // Every description, on every page, ends inside the box (its inner border at x 540), long ones on
    // further lines.
    auto* achievements =
        dynamic_cast<BrMainMenuStateAchievementsScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
    ASSERT_NE(achievements, nullptr);
    for (unsigned int page = 0; page < BrMainMenuStateAchievementsScreen::PAGES; ++page)
    {
        // The loop only turns forward. If the click above has already brought page 1, pages 0 and
        // 1 need no turn and the first one comes for page 2; labels are looked up by their index
        // over all pages, not by the page shown.
        while (achievements->GetCurrentPage() < page)
            achievements->SwitchToNxtPage();
        // The minimum stops the last page at the final achievement when it is not full.
        for (unsigned int i = page * BrMainMenuStateAchievementsScreen::PER_PAGE;
             i < std::min(ACHIEVEMENT_COUNT, (page + 1) * BrMainMenuStateAchievementsScreen::PER_PAGE); ++i)
        {
            NoxLabel const* text = achievements->GetText(i);
            ASSERT_NE(text, nullptr);
            ASSERT_NE(text->GetFont(), nullptr);
            // Both measures are scaled to the label's font size. A line of n characters takes n
            // cells and n - 1 gaps, so three characters take three cells and two gaps. Characters
            // are counted as UTF-8 bytes, which can only make a line with accents look longer than
            // it is.
            float const cell = text->GetFont()->GetRealSymbolWidth() * text->GetFontSizeCoef();
            float const gap = text->GetFont()->GetRealSymbolSpacing() * text->GetFontSizeCoef();
            std::string const lines = text->GetText().ToUTF8();
            size_t start = 0;
            // With <= an empty text is still measured once. For "ab\ncd" the start goes 0, 3, 6,
            // and 6 is past the size of 5, which ends the loop.
            while (start <= lines.size())
            {
                size_t end = lines.find('\n', start);
                if (end == std::string::npos)
                    end = lines.size();
                auto const n = static_cast<float>(end - start);
                EXPECT_LE(text->GetPosition().GetX() + n * cell + (n - 1.0f) * gap, 540.0f)
                    << "achievement " << i << ": " << lines.substr(start, end - start);
                start = end + 1;
            }
        }
    }
    ClickHud(BACK_X, BACK_Y);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
    ClickHud(OPTIONS_X, OPTIONS_Y);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateOptionsScreen>());
    Shot("options");
    // The member function pointer lets one loop wait for five different screen types.
    struct Row
    {
        float x, y;
        char const* shot;
        bool (BrOptionsScreensWindow::*shown)() const;
    };
    Row const rows[] = {
        {-365.0f, 174.0f, "profile", &BrOptionsScreensWindow::Shows<BrMainMenuStateProfileScreen>},
        {-315.0f, 52.0f, "howtoplay", &BrOptionsScreensWindow::Shows<BrMainMenuStateCommentJouer>},
        {-265.0f, -70.0f, "controls", &BrOptionsScreensWindow::Shows<BrMainMenuStateControlsScreen>},
        {-215.0f, -192.0f, "sound", &BrOptionsScreensWindow::Shows<BrMainMenuStateSoundScreen>},
        {-165.0f, -314.0f, "graphics", &BrOptionsScreensWindow::Shows<BrMainMenuStateGraphicsScreen>},
    };
    // Each row starts and ends on the options screen, so the next click finds the same column
    // again.
    for (Row const& row : rows)
    {
        ClickHud(row.x, row.y);
        ASSERT_TRUE(RunUntil([&] { return (this->*row.shown)(); }, 300, 0.05)) << row.shot;
        Shot(row.shot);
        ClickHud(BACK_X, BACK_Y);
        ASSERT_TRUE(RunUntilShown<BrMainMenuStateOptionsScreen>()) << "back from " << row.shot;
    }
    ClickHud(BACK_X, BACK_Y);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
}

TEST_F(BrOptionsScreensWindow, TheOptionScreensAreWalkedWithTheKeysAlone)
{
    ReachStartScreen();
    ClickHud(OPTIONS_X, OPTIONS_Y);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateOptionsScreen>());
    // The sound screen: fourth in the column; Right raises the main volume through its arrow.
    for (int i = 0; i < 4; ++i)
        TapKey(SDLK_DOWN);
    TapKey(SDLK_RETURN);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateSoundScreen>());
    // Kept to compare twice: the plus arrow changes the profile at once, before any saving, and
    // Escape has to bring this value back.
    int const volume = m_App->GetCurrentProfile()->GetMainVolume();
    TapKey(SDLK_RIGHT); // to the main minus arrow
    TapKey(SDLK_RIGHT); // to the main plus arrow
    TapKey(SDLK_RETURN);
    EXPECT_EQ(m_App->GetCurrentProfile()->GetMainVolume(), volume + 1);
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateOptionsScreen>());
    EXPECT_EQ(m_App->GetCurrentProfile()->GetMainVolume(), volume) << "Escape cancels";
    // The controls screen, a binding captured from the keyboard.
    TapKey(SDLK_UP);
    // Controls is the row above Sound, so a single Up is enough from where the keys stood before.
    TapKey(SDLK_RETURN);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateControlsScreen>());
    // The first Down lights the device arrow, the next go down the first player's column to the sixth
    // binding (hit).
    for (int i = 0; i < 7; ++i)
        TapKey(SDLK_DOWN);
    // Return starts the capture on the lit binding, so the Q that follows is taken as its new key.
    TapKey(SDLK_RETURN);
    TapKey(SDLK_q);
    Shot("controls-bound");
    // Control map 0 is the first player's, and for a key binding m_CustomData holds the key code.
    EXPECT_EQ(m_App->GetCurrentProfile()->GetControlMap(0)->GetControlMapInfo(ACTION_HIT).m_CustomData,
              static_cast<unsigned int>(NOX_KEY_Q));
    // The first Escape leaves the controls screen, the second the options screen.
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateOptionsScreen>());
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
}

// Keys and pointer light one button at a time: Save lit with the keys goes out when the pointer comes onto
// a resolution arrow, and the next key puts the arrow out though the pointer stays on it.
TEST_F(BrOptionsScreensWindow, TheKeysAndThePointerLightOneButtonAtATime)
{
    ReachStartScreen();
    ClickHud(OPTIONS_X, OPTIONS_Y);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateOptionsScreen>());
    ClickHud(-165.0f, -314.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateGraphicsScreen>());
    auto* graphics = dynamic_cast<BrMainMenuStateGraphicsScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
    ASSERT_NE(graphics, nullptr);
    // A button is lit when its background stands on frame 1.
    auto lit = [](BrButton* button)
    { return button->GetBackground()->GetSpriteAnimationPlayer()->GetCurrentFrameIndex() == 1; };
    BrButton* const apply = graphics->GetApplyButton();
    BrButton* const next = graphics->GetNextButton();
    for (int i = 0; i < 3; ++i)
        TapKey(SDLK_DOWN);
    EXPECT_TRUE(lit(apply)) << "Save lit by the keys";
    NoxVector3D const arrow = next->GetPosition();
    PointAtHud(arrow.GetX(), arrow.GetY());
    RunFrames(1);
    Shot("graphics-pointer-on-arrow");
    EXPECT_TRUE(lit(next));
    EXPECT_FALSE(lit(apply)) << "one highlight";
    // The keys go on from the arrow the pointer lit. Down from there reaches Save, which was also
    // the last button the keys had lit.
    TapKey(SDLK_DOWN);
    EXPECT_TRUE(lit(apply));
    EXPECT_FALSE(lit(next)) << "the keys took the highlight on, from the arrow";
}
