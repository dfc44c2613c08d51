#include "TestClicks.h"
#include "TestGameWindowFixture.h"

#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrMainMenuStatePauseScreen.h"
#include "BrMainMenuStatePopup.h"
#include "NoxAxisAlignedBox.h"
#include "NoxMesh.h"
#include "NoxSpriteAnimationPlayer.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace
{
struct WindowSize
{
    unsigned int width;
    unsigned int height;
};

// The real menus at a window size, the mouse pointed and clicked near the corners of each button's picture.
class BrMenuButtonAreaWindowTest : public TestGameWindowFixture,
                                   public ::testing::WithParamInterface<WindowSize>
{
protected:
    static constexpr int INSET = 3;  // window pixels inside the picture's edges
    static constexpr int OUTSET = 4; // window pixels outside them

    struct Point
    {
        int x;
        int y;
    };

    void Resize()
    {
        m_App->SetWindowSize(GetParam().width, GetParam().height);
        RunFrames(3);
        ASSERT_EQ(m_App->GetRenderer()->GetViewportWidth(), GetParam().width);
        ASSERT_EQ(m_App->GetRenderer()->GetViewportHeight(), GetParam().height);
    }

    // The window pixels just inside (or just outside) the four corners of the button's picture as drawn:
    // its frame's box, scaled by the HUD, around its place.
    std::array<Point, 4> Corners(BrButton* button, int inward) const
    {
        BrGameAsset* picture = button->GetBackground();
        NoxAxisAlignedBox const* box = picture->GetMesh()->GetBoundingBox();
        NoxVector3D const scale = m_App->GetHUDRoot()->GetScale();
        NoxVector3D const at = picture->GetWorldPosition();
        int left = 0, top = 0, right = 0, bottom = 0;
        ViewportToWindow(at.GetX() + box->GetMinimum().GetX() * scale.GetX(),
                         at.GetY() + box->GetMaximum().GetY() * scale.GetY(), left, top);
        ViewportToWindow(at.GetX() + box->GetMaximum().GetX() * scale.GetX(),
                         at.GetY() + box->GetMinimum().GetY() * scale.GetY(), right, bottom);
        return {Point{left + inward, top + inward}, Point{right - inward, top + inward},
                Point{right - inward, bottom - inward}, Point{left + inward, bottom - inward}};
    }

    bool InWindow(Point const& point) const
    {
        return point.x >= 0 && point.y >= 0 && point.x < static_cast<int>(GetParam().width) &&
               point.y < static_cast<int>(GetParam().height);
    }

    // Lit: the picture shows its highlighted frame, as it does while the cursor is over the button.
    static bool Lit(BrButton* button)
    {
        return button->GetBackground()->GetSpriteAnimationPlayer()->GetCurrentFrameIndex() == 1;
    }

    // Each corner: just outside it the button stays dark, just inside it lights.
    void ExpectLitOverItsPicture(BrButton* button, std::string const& name)
    {
        ASSERT_NE(button, nullptr) << name;
        std::array<Point, 4> const inside = Corners(button, INSET);
        std::array<Point, 4> const outside = Corners(button, -OUTSET);
        for (size_t i = 0; i < inside.size(); ++i)
        {
            // A picture at the window's edge has no outside there.
            if (InWindow(outside[i]))
            {
                ASSERT_NO_FATAL_FAILURE(PointAtWindow(outside[i].x, outside[i].y));
                EXPECT_FALSE(Lit(button)) << name << ": outside corner " << i;
            }
            ASSERT_NO_FATAL_FAILURE(PointAtWindow(inside[i].x, inside[i].y));
            EXPECT_TRUE(Lit(button)) << name << ": inside corner " << i;
        }
    }

    // A click near each corner reaches the button (its own callback set aside for a counter).
    void ExpectClickedAtEachCorner(BrButton* button, std::string const& name)
    {
        ASSERT_NO_FATAL_FAILURE(ExpectLitOverItsPicture(button, name));
        int clicks = 0;
        button->SetPressedAndReleasedCallback(CountClick, &clicks);
        for (Point const& corner : Corners(button, INSET))
        {
            ClickWindow(corner.x, corner.y);
            if (HasFatalFailure())
                break;
        }
        // The counter goes out of scope: the button keeps no pointer to it.
        button->SetPressedAndReleasedCallback(nullptr, nullptr);
        ASSERT_FALSE(HasFatalFailure());
        EXPECT_EQ(clicks, 4) << name;
    }

    // The button's own click, near one of its corners.
    void ClickCorner(BrButton* button, size_t corner)
    {
        Point const at = Corners(button, INSET)[corner];
        ClickWindow(at.x, at.y);
    }

    template <class Screen> Screen* Current() const
    {
        return dynamic_cast<Screen*>(m_App->GetMainMenu()->GetCurrentScreen());
    }
};

std::string SizeName(::testing::TestParamInfo<WindowSize> const& info)
{
    return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
}
} // namespace

// The languages, start, pop-up and pause screens answer over the whole of each button's picture and not
// beyond it, the first move of the mouse into the window included, and the clicks made there lead on.
TEST_P(BrMenuButtonAreaWindowTest, ButtonsAnswerOverTheirWholePictureOnEveryScreen)
{
    ASSERT_NO_FATAL_FAILURE(Resize());
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateLogoScreen>());
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateLanguagesScreen>());
    auto* languages = Current<BrMainMenuStateLanguagesScreen>();

    // The mouse has not moved yet: its first move, onto a corner of a button, lights it.
    BrButton* english = languages->GetEnglishButton();
    Point const first = Corners(english, INSET)[0];
    ASSERT_NO_FATAL_FAILURE(PointAtWindow(first.x, first.y));
    EXPECT_TRUE(Lit(english)) << "the first move into the window";

    ASSERT_NO_FATAL_FAILURE(ExpectClickedAtEachCorner(languages->GetFrenchButton(), "French"));
    ASSERT_NO_FATAL_FAILURE(ExpectClickedAtEachCorner(languages->GetGermanButton(), "German"));
    ASSERT_NO_FATAL_FAILURE(ExpectClickedAtEachCorner(languages->GetItalianButton(), "Italian"));
    ASSERT_NO_FATAL_FAILURE(ExpectClickedAtEachCorner(languages->GetSpanishButton(), "Spanish"));
    ASSERT_NO_FATAL_FAILURE(ExpectLitOverItsPicture(english, "English"));
    ClickCorner(english, 1);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateDisclaimerScreen>()) << "the English button's top-right corner";
    ClickHud(0.0f, 0.0f);
    // A first start asks for a profile before the start screen.
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateProfileScreen>());
    CreateAndSelectProfile("Tester");
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());

    auto* start = Current<BrMainMenuStateStartScreen>();
    ASSERT_NO_FATAL_FAILURE(ExpectLitOverItsPicture(start->GetPlayButton(), "Play"));
    ASSERT_NO_FATAL_FAILURE(ExpectClickedAtEachCorner(start->GetAchievementsButton(), "Achievements"));
    ASSERT_NO_FATAL_FAILURE(ExpectClickedAtEachCorner(start->GetOptionsButton(), "Options"));
    ASSERT_NO_FATAL_FAILURE(ExpectClickedAtEachCorner(start->GetCreditsButton(), "Credits"));
    ASSERT_NO_FATAL_FAILURE(ExpectClickedAtEachCorner(start->GetQuitButton(), "Quit"));

    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePopup>());
    auto* popup = Current<BrMainMenuStatePopup>();
    ASSERT_NO_FATAL_FAILURE(ExpectClickedAtEachCorner(popup->GetYesButton(), "Yes"));
    ASSERT_NO_FATAL_FAILURE(ExpectLitOverItsPicture(popup->GetNoButton(), "No"));
    ClickCorner(popup->GetNoButton(), 3);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>()) << "the No button's bottom-left corner";
    EXPECT_TRUE(m_App->GetIsRunning());

    ClickCorner(start->GetPlayButton(), 2);
    ASSERT_NO_FATAL_FAILURE(SetUpGameWithKeys(0, 0, 1, NoxUnicode("Razad")));
    ASSERT_NO_FATAL_FAILURE(EnterLevelAfterPlay()) << "the Play button's bottom-right corner";
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>());
    auto* pause = Current<BrMainMenuStatePauseScreen>();
    // The box opens with its first button lit by the keys: that light out, the pointer alone lights.
    pause->GetFocus().Leave();
    for (int i = BrMainMenuStatePauseScreen::BUTTON_SOUND; i <= BrMainMenuStatePauseScreen::BUTTON_QUIT; ++i)
        ASSERT_NO_FATAL_FAILURE(
            ExpectClickedAtEachCorner(pause->GetButton(static_cast<BrMainMenuStatePauseScreen::Button>(i)),
                                      "pause " + std::to_string(i)));
}

INSTANTIATE_TEST_SUITE_P(WindowSizes, BrMenuButtonAreaWindowTest,
                         ::testing::Values(WindowSize{800, 600}, WindowSize{1920, 1080}), SizeName);
