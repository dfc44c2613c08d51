#include "BrAnswerPanel.h"
#include "BrButton.h"
#include "BrHud.h"
#include "BrHudLevelTitle.h"
#include "BrHudPlayer.h"
#include "BrHudPopUp.h"
#include "BrLocKit.h"
#include "BrMainMenuStateContinueScreen.h"
#include "BrMainMenuStateCreditsScreen.h"
#include "BrMainMenuStateDropInScreen.h"
#include "BrMainMenuStateGameOverScreen.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMainMenuStatePauseScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "NoxLabel.h"
#include "NoxRenderer.h"
#include "TestGameWindowFixture.h"
#include "TestTGA.h"

#include <GL/gl.h>

#include <algorithm>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace
{
class BrMenuScreensWindow : public TestGameWindowFixture
{
protected:
    // The frame as drawn, bottom row first; written as "<name>.tga" into NOX_MENU_SHOTS when it is set.
    std::vector<unsigned char> Shot(char const* name)
    {
        RunFrames(1);
        NoxRenderer* renderer = m_App->GetRenderer();
        unsigned int const width = renderer->GetViewportWidth();
        unsigned int const height = renderer->GetViewportHeight();
        m_App->GetRenderer()->PreRender();
        m_App->RenderWorld();
        m_App->RenderHUD();
        std::vector<unsigned char> frame(static_cast<size_t>(width) * height * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(0, 0, static_cast<GLsizei>(width), static_cast<GLsizei>(height), GL_RGBA, GL_UNSIGNED_BYTE,
                     frame.data());
        if (char const* folder = std::getenv("NOX_MENU_SHOTS"))
            testfiles::WriteTGA(std::string(folder) + "/" + name + ".tga", width, height, 32, frame);
        return frame;
    }

    // The pixels of a HUD rectangle around a HUD point (a box's inside, its frame's rims and cut corners
    // left out), rows bottom up.
    std::vector<unsigned char> Inside(std::vector<unsigned char> const& frame, float x, float y,
                                      float halfWidth, float halfHeight) const
    {
        unsigned int const width = m_App->GetRenderer()->GetViewportWidth();
        NoxGameAsset* hud = m_App->GetHUDRoot();
        NoxVector3D const centre = hud->GetWorldPosition();
        NoxVector3D const scale = hud->GetScale();
        auto const left = static_cast<unsigned int>(centre.GetX() + (x - halfWidth) * scale.GetX());
        auto const right = static_cast<unsigned int>(centre.GetX() + (x + halfWidth) * scale.GetX());
        auto const bottom = static_cast<unsigned int>(centre.GetY() + (y - halfHeight) * scale.GetY());
        auto const top = static_cast<unsigned int>(centre.GetY() + (y + halfHeight) * scale.GetY());
        std::vector<unsigned char> part;
        for (unsigned int row = bottom; row < top; ++row)
            part.insert(part.end(), frame.begin() + (static_cast<size_t>(row) * width + left) * 4,
                        frame.begin() + (static_cast<size_t>(row) * width + right) * 4);
        return part;
    }

    static size_t Differ(std::vector<unsigned char> const& a, std::vector<unsigned char> const& b)
    {
        size_t differ = a.size() == b.size() ? 0 : a.size() + b.size();
        for (size_t p = 0; p < a.size() && p < b.size(); ++p)
            differ += a[p] != b[p] ? 1 : 0;
        return differ;
    }

    // A click on the pause box's button where it stands.
    void ClickButton(BrMainMenuStatePauseScreen* pause, BrMainMenuStatePauseScreen::Button button)
    {
        NoxVector3D const at = pause->GetButton(button)->GetPosition();
        ClickHud(at.GetX(), at.GetY());
    }

    // The last hero goes down for good.
    void KnockOutTheHero()
    {
        BrPlayer* hero = m_App->GetPlayer(0);
        ASSERT_NE(hero, nullptr);
        hero->SetCurrentLifeCount(0);
        hero->SetCurrentHitPoints(0);
        hero->KO();
    }
};
} // namespace

// The players' panels leave the screen while the pause box shows over the fight, and come back with play.
TEST_F(BrMenuScreensWindow, PauseInALevelStopsTheWorldAndEscapeResumesIt)
{
    StartLevelThroughMenus();
    NoxGameAsset* hud = m_App->GetHUDRoot();
    BrHudPlayer* panel = m_App->GetHud()->GetHudPlayer(0);
    ASSERT_EQ(panel->GetParent(), hud);
    ASSERT_TRUE(panel->GetRender());
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>()) << "the pause screen";
    EXPECT_TRUE(m_App->GetPaused());
    BrPlayer* hero = m_App->GetPlayer(0);
    NoxVector3D const stood = hero->GetPosition();
    RunFrames(30);
    EXPECT_FLOAT_EQ(hero->GetPosition().GetX(), stood.GetX());
    for (unsigned int i = 0; i < m_App->GetHud()->GetHudPlayerCount(); ++i)
        EXPECT_EQ(m_App->GetHud()->GetHudPlayer(i)->GetParent(), nullptr)
            << "panel " << i << " under the pause box";
    Shot("pause");
    TestShots::Take("pause-over-the-fight");
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateIdle>()) << "back in play";
    EXPECT_FALSE(m_App->GetPaused());
    EXPECT_EQ(panel->GetParent(), hud);
    EXPECT_TRUE(panel->GetRender());
    RunFrames(2);
    TestShots::Take("pause-resumed");
}

// The pause box opens and closes at once: no frame drawn between the level and the box, or between the box
// and the level again, is wholly black.
TEST_F(BrMenuScreensWindow, PausingAndResumingDrawNoBlackFrame)
{
    StartLevelThroughMenus();
    WatchTheOpening();
    // Frames as the game draws them, each read back, until the screen shows. A black frame may keep the
    // mouse pointer.
    auto watch = [this](char const* what, std::function<bool()> const& shown)
    {
        for (int frame = 0; frame < 30 && !shown(); ++frame)
        {
            std::vector<unsigned char> const pixels = DrawNextFrame();
            m_App->GetGameAssetManager()->CleanUp();
            size_t black = 0;
            for (size_t i = 0; i < pixels.size(); i += 4)
                black += std::max({pixels[i], pixels[i + 1], pixels[i + 2]}) < 8 ? 1 : 0;
            EXPECT_LT(black, pixels.size() / 4 / 2) << what << ": frame " << frame << " is black";
        }
        EXPECT_TRUE(shown()) << what;
    };
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, 0);
    watch("pausing", [this] { return Shows<BrMainMenuStatePauseScreen>(); });
    PushKey(SDL_KEYUP, SDLK_ESCAPE, 0);
    RunFrames(5);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, 0);
    watch("resuming", [this] { return Shows<BrMainMenuStateIdle>(); });
    PushKey(SDL_KEYUP, SDLK_ESCAPE, 0);
    RunFrames(1);
    EXPECT_FALSE(m_App->GetPaused());
}

TEST_F(BrMenuScreensWindow, ThePauseScreensReturnAsksAndLeadsToTheStartScreen)
{
    StartLevelThroughMenus();
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>());
    auto* pause = dynamic_cast<BrMainMenuStatePauseScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
    ASSERT_NE(pause, nullptr);
    ClickButton(pause, BrMainMenuStatePauseScreen::BUTTON_RETURN);
    ASSERT_TRUE(pause->GetIsAskingYesNo()) << "the return button asks first";
    Shot("pause-question");
    ClickButton(pause, BrMainMenuStatePauseScreen::BUTTON_YES);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>()) << "yes leads to the start screen";
    EXPECT_FALSE(m_App->GetPaused());
    EXPECT_FALSE(m_App->GetScene()->GetIsLoaded());
}

TEST_F(BrMenuScreensWindow, LosingTheLastHeroOffersAContinueThatRestartsTheLevel)
{
    StartLevelThroughMenus();
    BrProfile* profile = m_App->GetCurrentProfile();
    profile->SetDifficulty(DIFFICULTY_HARD);
    profile->SetContinueCount(1);
    KnockOutTheHero();
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateContinueScreen>()) << "the continue screen";
    Shot("continue");
    ClickHud(-300.0f, -100.0f);
    EXPECT_EQ(profile->GetContinueCount(), 0u);
    EXPECT_TRUE(profile->GetUseContinue());
    ASSERT_TRUE(RunUntil([this] {
        return Shows<BrMainMenuStateIdle>() && m_App->GetScene()->GetIsLoaded() && m_App->GetPlayerCount() > 0;
    }, 300, 0.05)) << "play again from the level's first scene";

    // No continue left on Hard: the next loss is the end of the game.
    KnockOutTheHero();
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateGameOverScreen>()) << "the game-over screen";
    Shot("game-over");
    TapKey(SDLK_SPACE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>()) << "a key leads back to the start screen";
    EXPECT_EQ(m_App->GetPlayerCount(), 0u);
}

TEST_F(BrMenuScreensWindow, TheCreditsScrollFromTheStartScreenAndEscapeReturns)
{
    StartLevelThroughMenus();
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>());
    auto* pause = dynamic_cast<BrMainMenuStatePauseScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
    ASSERT_NE(pause, nullptr);
    ClickButton(pause, BrMainMenuStatePauseScreen::BUTTON_RETURN);
    ClickButton(pause, BrMainMenuStatePauseScreen::BUTTON_YES);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
    ClickHud(-215.0f, -192.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateCreditsScreen>()) << "the credits";
    RunUntil([] { return false; }, 120, 0.05);
    Shot("credits");
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateStartScreen>());
}

// The box on top hides what is below it: the pause box and its question, drawn over a question a level put
// on the HUD (the mentor's) and over a level's title card, show the same pixels inside their frame as with
// nothing under them.
TEST_F(BrMenuScreensWindow, ThePauseBoxAndItsQuestionHideWhatIsUnderThem)
{
    StartLevelThroughMenus();
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>()) << "the pause screen";
    auto* pause = dynamic_cast<BrMainMenuStatePauseScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
    ASSERT_NE(pause, nullptr);
    NoxGameAsset* hud = m_App->GetHUDRoot();
    auto inside = [this](std::vector<unsigned char> const& frame, float halfWidth, float halfHeight)
    { return Inside(frame, 0.0f, 0.0f, halfWidth, halfHeight); };
    struct View
    {
        char const* name;
        bool question;
        float halfWidth, halfHeight; // the box's 640 x 700 or 1080 x 380, less 50 units of frame
    };
    View const views[] = {{"pause box", false, 270.0f, 300.0f}, {"question", true, 490.0f, 140.0f}};
    std::vector<std::vector<unsigned char>> alone;
    for (View const& view : views)
    {
        if (view.question)
            pause->ReturnToMenu();
        alone.push_back(
            inside(Shot((std::string("alone-") + view.name).c_str()), view.halfWidth, view.halfHeight));
        if (view.question)
            pause->ShowYesNo(false, NoxUnicode(), nullptr);
    }
    // What a level puts under them: the mentor's question on the HUD and the level's title card.
    BrAnswerPanel question;
    BrAnswerPanel::Texts const texts{NoxUnicode("Will you fight for the street?"), NoxUnicode("Yes"),
                                     NoxUnicode("No"), NoxUnicode("Yes: A / No: D / Answer: J, K or L")};
    question.Build(m_App->GetGameAssetManager(), hud, m_App->GetZedoVavidOvarFont(), 0.0f, texts, nullptr,
                   nullptr, nullptr);
    BrHudLevelTitle card;
    ASSERT_TRUE(card.CreateGameAssets(m_App->GetGameAssetManager(), BrHudLevelTitle::TITLE_BOX,
                                      NoxUnicode("Level 1"), NoxUnicode("The street"), "", nullptr));
    for (size_t i = 0; i < 2; ++i)
    {
        if (views[i].question)
            pause->ReturnToMenu();
        std::vector<unsigned char> const over = inside(Shot((std::string("over-") + views[i].name).c_str()),
                                                       views[i].halfWidth, views[i].halfHeight);
        EXPECT_EQ(Differ(over, alone[i]), 0u) << views[i].name << ": bytes that show what lies under it";
        if (views[i].question)
            pause->ShowYesNo(false, NoxUnicode(), nullptr);
    }
    question.Destroy();
    card.DeleteGameAssets();
}

// The drop-in chooser, opened over a level's title card and the mentor's question, shows the same pixels
// inside its box as with nothing under it: the one box on top hides them.
TEST_F(BrMenuScreensWindow, TheDropInChooserHidesWhatIsUnderIt)
{
    StartLevelThroughMenus();
    using Chooser = BrMainMenuStateDropInScreen;
    // The box less 50 units of frame.
    float const halfWidth = Chooser::BOX_WIDTH * 0.5f - 50.0f;
    float const halfHeight = Chooser::BOX_HEIGHT * 0.5f - 50.0f;
    auto shotOfChooser = [&](char const* name)
    {
        Tap(SDLK_KP_ENTER);
        EXPECT_TRUE(RunUntilShown<Chooser>()) << name;
        std::vector<unsigned char> const part =
            Inside(Shot(name), Chooser::BOX_X, Chooser::BOX_Y, halfWidth, halfHeight);
        Tap(SDLK_RETURN);
        EXPECT_TRUE(RunUntilShown<BrMainMenuStateIdle>()) << name;
        return part;
    };
    std::vector<unsigned char> const alone = shotOfChooser("alone-chooser");
    BrAnswerPanel question;
    BrAnswerPanel::Texts const texts{NoxUnicode("Will you fight for the street?"), NoxUnicode("Yes"),
                                     NoxUnicode("No"), NoxUnicode("Yes: A / No: D / Answer: J, K or L")};
    question.Build(m_App->GetGameAssetManager(), m_App->GetHUDRoot(), m_App->GetZedoVavidOvarFont(), 0.0f,
                   texts, nullptr, nullptr, nullptr);
    BrHudLevelTitle card;
    ASSERT_TRUE(card.CreateGameAssets(m_App->GetGameAssetManager(), BrHudLevelTitle::TITLE_BOX,
                                      NoxUnicode("Level 1"), NoxUnicode("The street"), "", nullptr));
    std::vector<unsigned char> const over = shotOfChooser("over-chooser");
    EXPECT_EQ(Differ(over, alone), 0u) << "bytes that show what lies under the chooser";
    question.Destroy();
    card.DeleteGameAssets();
}

// A second player's join is never lost without a sign: player 1's start on the chooser goes back to play
// with a notice naming player 2's join key; in a survival or time-attack game, which he cannot join, his
// start leaves a notice that says so; a join leaves none.
TEST_F(BrMenuScreensWindow, AJoinThatDoesNotHappenLeavesANoticeThatSaysWhy)
{
    StartLevelThroughMenus();
    BrHudPopUp* notice = m_App->GetHud()->GetPopUp();
    ASSERT_NE(notice, nullptr);
    BrLocKit* kit = m_App->GetLocKit();
    auto text = [kit](char const* key) { return kit->GetText(NoxUnicode(key)).ToUTF8(); };
    auto shown = [notice]
    {
        return notice->GetRender() && notice->GetMessage() != nullptr
                   ? notice->GetMessage()->GetText().ToUTF8()
                   : std::string();
    };
    auto flat = [](std::string s)
    {
        std::replace(s.begin(), s.end(), '\n', ' ');
        return s;
    };
    // Player 1's start (Return) on the chooser: back to play alone, told.
    Tap(SDLK_KP_ENTER);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateDropInScreen>()) << "the chooser";
    Tap(SDLK_RETURN);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateIdle>()) << "back to play";
    RunFrames(2);
    EXPECT_EQ(m_App->GetPlayerCount(), 1u);
    std::string const notIn = flat(shown());
    EXPECT_NE(notIn.find("NUM PAD"), std::string::npos) << "names his join key: " << notIn;
    EXPECT_NE(notIn.find(text("LOC01582").substr(0, 8)), std::string::npos) << notIn;
    // In survival and in a time attack his start opens nothing and says why.
    BrProfile* profile = m_App->GetCurrentProfile();
    for (auto const& [mode, key] : {std::pair<BrGameMode, char const*>{GAME_MODE_SURVIVAL, "LOC01583"},
                                    std::pair<BrGameMode, char const*>{GAME_MODE_TIME_ATTACK, "LOC01584"}})
    {
        profile->SetGameMode(mode);
        Tap(SDLK_KP_ENTER);
        RunFrames(2);
        EXPECT_TRUE(Shows<BrMainMenuStateIdle>()) << key;
        EXPECT_EQ(flat(shown()), flat(text(key))) << key;
    }
    // In story he joins, and nothing is said.
    profile->SetGameMode(GAME_MODE_STORY);
    // The street's opening lines would hold the notice back (one box at a time): each is let go at once.
    BrHudDialog* dialog = m_App->GetHud()->GetHudDialog();
    for (int frame = 0; frame < int((BrHudPopUp::DURATION + 2.0f * BrHudPopUp::FADE_TIME) * 60.0f) + 10; ++frame)
    {
        dialog->Clear();
        dialog->SetRender(false, true);
        RunFrames(1, 1.0 / 60.0, false);
    }
    ASSERT_FALSE(notice->GetRender()) << "the last notice is gone";
    JoinSecondPlayerWithKeys();
    RunFrames(2);
    EXPECT_EQ(m_App->GetPlayerCount(), 2u);
    EXPECT_FALSE(notice->GetRender()) << shown();
}
