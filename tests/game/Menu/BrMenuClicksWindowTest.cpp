#include "BrButton.h"
#include "BrMainMenuStateControlsScreen.h"
#include "BrMainMenuStateOptionsScreen.h"
#include "BrMainMenuStateSoundScreen.h"
#include "NoxFont.h"
#include "NoxLabel.h"
#include "TestGameWindowFixture.h"

namespace
{
class BrMenuClicksWindow : public TestGameWindowFixture
{
protected:
    void ReachStartScreen() { ReachStartScreenAs("Clicker"); }

    // A press and release where the pointer already stands: the mouse sends no move.
    void ClickInPlace()
    {
        int x = 0;
        int y = 0;
        SDL_GetMouseState(&x, &y);
        for (Uint8 type : {Uint8(SDL_MOUSEBUTTONDOWN), Uint8(SDL_MOUSEBUTTONUP)})
        {
            PushMouseButton(type, x, y);
            RunFrames(1);
        }
    }
};
} // namespace

// The pointer stays on one spot between clicks: each click counts, on the same button and on the button
// of the next screen that stands under the pointer.
TEST_F(BrMenuClicksWindow, ASecondClickOnTheSameSpotWithoutAMoveClicksAgain)
{
    ReachStartScreen();
    ClickHud(-265.0f, -70.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateOptionsScreen>());
    ClickHud(-215.0f, -192.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateSoundScreen>());
    auto* sound = dynamic_cast<BrMainMenuStateSoundScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
    ASSERT_NE(sound, nullptr);
    BrButton* minus = sound->GetMinusButton(BrMainMenuStateSoundScreen::VOLUME_MAIN);
    ASSERT_NE(minus, nullptr);
    int const volume = m_App->GetCurrentProfile()->GetMainVolume();
    ASSERT_GE(volume, 2);
    NoxVector3D const at = minus->GetPosition();
    ClickHud(at.GetX(), at.GetY());
    ClickInPlace();
    EXPECT_EQ(m_App->GetCurrentProfile()->GetMainVolume(), volume - 2) << "the same arrow clicked twice";
    // Back to the options screen, whose own back button stands on the same spot.
    ClickHud(-832.0f, -430.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateOptionsScreen>());
    ClickInPlace();
    EXPECT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>()) << "the options screen's back button";
}

// A binding's text answers a click on any of its letters, the last one of a long name included.
TEST_F(BrMenuClicksWindow, ABindingArmsItsCaptureFromEitherEndOfItsText)
{
    ReachStartScreen();
    ClickHud(-265.0f, -70.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateOptionsScreen>());
    ClickHud(-265.0f, -70.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateControlsScreen>());
    auto* controls = dynamic_cast<BrMainMenuStateControlsScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
    ASSERT_NE(controls, nullptr);
    for (int player = 0; player < BrMainMenuStateControlsScreen::PLAYERS; ++player)
    {
        NoxLabel* label = controls->GetBindingLabel(player, ACTION_START);
        ASSERT_NE(label, nullptr);
        ASSERT_NE(label->GetFont(), nullptr);
        float const cell =
            (label->GetFont()->GetRealSymbolWidth() + label->GetFont()->GetRealSymbolSpacing()) *
            label->GetFontSizeCoef();
        unsigned int const letters = label->GetText().Length();
        ASSERT_GT(letters, 0u);
        NoxVector3D const at = label->GetPosition();
        for (unsigned int letter : {0u, letters - 1})
        {
            ClickHud(at.GetX() + cell * static_cast<float>(letter), at.GetY());
            EXPECT_EQ(controls->GetCapturePlayer(), player) << "player " << player << ", letter " << letter;
            EXPECT_EQ(controls->GetCaptureAction(), ACTION_START)
                << "player " << player << ", letter " << letter;
            ClickHud(0.0f, 520.0f); // nowhere: the capture ends
        }
    }
}
