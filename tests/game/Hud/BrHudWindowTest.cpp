#include "TestGameWindowFixture.h"

#include "BrAnswerPanel.h"
#include "BrButton.h"
#include "BrCharacter.h"
#include "BrCharacterDesc.h"
#include "BrDoze.h"
#include "BrEnemy.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrHudGauge.h"
#include "BrHudPopUp.h"
#include "BrLocKit.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStatePauseScreen.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "BrScriptTrigger0101Doze.h"
#include "NoxButton.h"
#include "NoxGameAssetManager.h"
#include "NoxMesh.h"
#include "NoxRenderer.h"
#include "TestSDLEvents.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <string>
#include <vector>
#include <utility>

namespace
{
// The whole game brought into its first scene, with the HUD read back from the frame it draws.
class BrHudWindowTest : public TestGameWindowFixture
{
protected:
    BrPlayer* EnterLevel()
    {
        StartLevelThroughMenus();
        EXPECT_TRUE(m_App->GetScene()->GetIsLoaded());
        return m_App->GetPlayerCount() > 0 ? m_App->GetPlayer(0) : nullptr;
    }

    // A character of the game's data standing in the world.
    BrCharacter* Stand(char const* type, float x)
    {
        BrCharacterDesc desc;
        desc.m_Type = type;
        desc.m_Mouse = false;
        desc.m_Position = NoxVector3D(x, -150.0f, 0.0f);
        auto* character = m_App->GetGameAssetManager()->CreateGameAsset<BrCharacter, BrCharacterDesc>(&desc);
        m_App->GetWorldRoot()->AddChild(character);
        return character;
    }

    // Draws the frame again without the swap and reads the pixel under a point of the HUD's reference
    // screen (origin at its centre, y upwards).
    void Draw()
    {
        m_App->GetRenderer()->PreRender();
        m_App->RenderWorld();
        m_App->RenderHUD();
    }

    // The frame Draw drew goes on screen, and a screenshot of it is taken.
    void ShowAndShoot(char const* name)
    {
        m_App->GetRenderer()->PostRender();
        RunFrames(1);
        Shot(name);
    }

    void HudPixel(float x, float y, unsigned char (&rgba)[4])
    {
        float const width = static_cast<float>(m_App->GetRenderer()->GetViewportWidth());
        float const height = static_cast<float>(m_App->GetRenderer()->GetViewportHeight());
        int const px = static_cast<int>((x + 960.0f) * width / 1920.0f);
        int const py = static_cast<int>((y + 540.0f) * height / 1080.0f);
        glReadBuffer(GL_BACK);
        glReadPixels(px, py, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, rgba);
    }

    // The yellow of the life gauge, against the dark trough of the frame behind it.
    bool Lit(float x, float y)
    {
        unsigned char rgba[4] = {};
        HudPixel(x, y, rgba);
        return rgba[0] > 150 && rgba[1] > 90 && rgba[2] < 120;
    }

    // The share of the pixels of a rectangle of the HUD's reference screen (centre, half sizes) that pass the
    // test (R, G, B, A), in the frame drawn by Draw.
    template <class Test> float Share(float x, float y, float halfWidth, float halfHeight, Test test)
    {
        std::vector<unsigned char> const pixels = Pixels(x, y, halfWidth, halfHeight);
        size_t passed = 0;
        for (size_t i = 0; i + 3 < pixels.size(); i += 4)
            if (test(&pixels[i]))
                ++passed;
        return pixels.empty() ? 0.0f : static_cast<float>(passed) / static_cast<float>(pixels.size() / 4);
    }

    // The pixels (R, G, B, A) of a rectangle of the HUD's reference screen (centre, half sizes), in the frame
    // drawn by Draw.
    std::vector<unsigned char> Pixels(float x, float y, float halfWidth, float halfHeight)
    {
        float const width = static_cast<float>(m_App->GetRenderer()->GetViewportWidth());
        float const height = static_cast<float>(m_App->GetRenderer()->GetViewportHeight());
        int const left = static_cast<int>((x - halfWidth + 960.0f) * width / 1920.0f);
        int const bottom = static_cast<int>((y - halfHeight + 540.0f) * height / 1080.0f);
        int const w = static_cast<int>(2.0f * halfWidth * width / 1920.0f);
        int const h = static_cast<int>(2.0f * halfHeight * height / 1080.0f);
        std::vector<unsigned char> pixels(static_cast<size_t>(w) * h * 4);
        glReadBuffer(GL_BACK);
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(left, bottom, w, h, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
        return pixels;
    }

    float WhiteShare(float x, float y, float halfWidth, float halfHeight)
    {
        return Share(x, y, halfWidth, halfHeight,
                     [](unsigned char const* p) { return p[0] > 200 && p[1] > 200 && p[2] > 200; });
    }

    // A point of the viewport (the frame of the HUD's world boxes) on the HUD's reference screen.
    NoxVector3D ToHud(NoxVector3D const& at) const
    {
        NoxGameAsset* hud = m_App->GetHUDRoot();
        NoxVector3D const centre = hud->GetWorldPosition();
        NoxVector3D const scale = hud->GetScale();
        return NoxVector3D((at.GetX() - centre.GetX()) / scale.GetX(), (at.GetY() - centre.GetY()) / scale.GetY(),
                           0.0f);
    }

    // The rectangle of the HUD's reference screen an object's picture covers; false without a picture.
    struct HudRect
    {
        float left, bottom, right, top;
    };
    bool DrawnRect(NoxGameAsset const* asset, HudRect& rect) const
    {
        NoxMesh const* mesh = asset != nullptr ? asset->GetMesh() : nullptr;
        if (mesh == nullptr || mesh->GetBoundingBox() == nullptr)
            return false;
        NoxVector3D const low = ToHud(mesh->GetBoundingBox()->GetWorldMinimum());
        NoxVector3D const high = ToHud(mesh->GetBoundingBox()->GetWorldMaximum());
        rect = HudRect{low.GetX(), low.GetY(), high.GetX(), high.GetY()};
        return true;
    }

    // A question as the player meets it, in the frame drawn by Draw: the question and both answers are
    // drawn on the box, and nothing light of them shows just above or below it.
    void ExpectDrawnInsideItsBox(BrAnswerPanel const& panel, std::string const& what)
    {
        HudRect box{};
        ASSERT_TRUE(DrawnRect(panel.GetBox(), box)) << what;
        std::vector<std::pair<char const*, NoxGameAsset*>> const parts = {{"the question", panel.GetQuestion()},
                                                                          {"Yes", panel.GetYes()},
                                                                          {"No", panel.GetNo()},
                                                                          {"the keys' line", panel.GetKeys()}};
        for (auto const& [name, part] : parts)
        {
            ASSERT_NE(part, nullptr) << name << ", " << what;
            NoxVector3D const at = ToHud(part->GetWorldPosition());
            EXPECT_GT(WhiteShare(at.GetX(), at.GetY(), 30.0f, 8.0f), 0.03f) << name << " drawn, " << what;
            EXPECT_TRUE(at.GetX() > box.left && at.GetX() < box.right && at.GetY() > box.bottom + 15.0f &&
                        at.GetY() < box.top - 15.0f)
                << name << " at " << at.GetX() << ", " << at.GetY() << " outside the box " << box.left << " to "
                << box.right << ", " << box.bottom << " to " << box.top << ", " << what;
        }
        // Each answer in a frame of its own, on the box.
        for (NoxButton* answer : {panel.GetYes(), panel.GetNo()})
        {
            auto* button = dynamic_cast<BrButton*>(answer);
            ASSERT_NE(button, nullptr) << what;
            HudRect frame{};
            ASSERT_TRUE(DrawnRect(button->GetBackground(), frame)) << "an answer without a frame, " << what;
            EXPECT_TRUE(button->GetBackground()->GetRender()) << what;
            EXPECT_TRUE(frame.left > box.left && frame.right < box.right && frame.bottom > box.bottom &&
                        frame.top < box.top)
                << "an answer's frame " << frame.left << " to " << frame.right << " leaves the box, " << what;
        }
        float const middle = 0.5f * (box.left + box.right);
        float const half = 0.5f * (box.right - box.left) - 10.0f;
        EXPECT_LT(WhiteShare(middle, box.top + 22.0f, half, 18.0f), 0.005f) << "text above the box, " << what;
        EXPECT_LT(WhiteShare(middle, box.bottom - 22.0f, half, 18.0f), 0.005f) << "text below the box, " << what;
    }

    // The share of the pixels of a rectangle of the HUD's reference screen (centre, half sizes) that are
    // dark, as the dialog's glyphs are on its paper.
    float DarkShare(float x, float y, float halfWidth, float halfHeight)
    {
        return Share(x, y, halfWidth, halfHeight,
                     [](unsigned char const* p) { return p[0] + p[1] + p[2] < 200; });
    }

    void Resize(unsigned int width, unsigned int height)
    {
        m_App->SetWindowSize(width, height);
        RunFrames(3);
        ASSERT_EQ(m_App->GetRenderer()->GetViewportWidth(), width);
    }
};

// Panel 0 stands at (-600, 460); its life gauge, 500 wide, at (53, 6) from it.
constexpr float kGaugeLeft = -600.0f + 53.0f - 250.0f;
constexpr float kGaugeY = 460.0f + 6.0f;
constexpr float kGaugeWidth = 500.0f;
} // namespace

TEST_F(BrHudWindowTest, TheLifeBarShaderDrawsTheGaugeUpToItsFraction)
{
    BrPlayer* hero = EnterLevel();
    ASSERT_NE(hero, nullptr);
    BrHudPlayer* panel = m_App->GetHud()->GetHudPlayer(0);
    ASSERT_EQ(panel->GetPlayer(), hero);
    ASSERT_NE(panel->GetLifeBar()->GetMesh()->GetMaterial(), nullptr) << "the gauge sprite is missing";
    int const initial = hero->GetInitialHitPoints();
    for (unsigned int size = 0; size < 2; ++size)
    {
        if (size == 1)
            Resize(1280, 720);
        struct Case
        {
            float fraction;
        };
        for (Case const c : {Case{1.0f}, Case{0.5f}, Case{0.2f}})
        {
            hero->SetCurrentHitPoints(static_cast<int>(initial * c.fraction + 0.5f));
            RunFrames(1);
            Draw();
            // Points between the gauge's tenth marks, before and after the cut.
            for (float along : {0.05f, 0.15f, 0.35f, 0.45f, 0.55f, 0.75f, 0.95f})
            {
                bool const expected = along < c.fraction;
                EXPECT_EQ(Lit(kGaugeLeft + kGaugeWidth * along, kGaugeY), expected)
                    << "fraction " << c.fraction << " at " << along << " of the gauge, window "
                    << m_App->GetRenderer()->GetViewportWidth();
            }
            m_App->GetRenderer()->PostRender();
        }
    }
}

TEST_F(BrHudWindowTest, AFullHudInALevel)
{
    BrPlayer* hero = EnterLevel();
    ASSERT_NE(hero, nullptr);
    BrHud* hud = m_App->GetHud();
    m_App->SetWindowSize(1920, 1080);
    RunFrames(3);

    // Two enemies hit by the hero, a boss, a combo, a Go arrow, a notice and a line of dialog.
    BrCharacter* yuppie = Stand("Yuppie", 300.0f);
    BrCharacter* cop = Stand("RiotCop", 450.0f);
    BrCharacter* boss = Stand("Junior", -350.0f);
    yuppie->SetCurrentHitPoints(yuppie->GetInitialHitPoints() / 2);
    boss->SetCurrentHitPoints(boss->GetInitialHitPoints() * 3 / 4);
    hud->GetHudPlayer(0)->ShowEnemyLife(yuppie);
    hud->GetHudPlayer(0)->ShowEnemyLife(cop);
    hud->GetHudBoss()->ShowEnemyLife(boss);
    m_App->GetCurrentProfile()->SetGameMode(GAME_MODE_STORY);
    hero->SetScoreMultiplier(3);
    hero->AddToScore(1234);
    hud->GetRightGo()->Show(true);
    hud->GetPopUp()->Show("Achievement", "A notice of the HUD", "HUD_ComboX2");
    hud->GetHudDialog()->SetDialog(1, "TV", "Breaking news: the brawlers are in town.");
    hud->GetHudDialog()->SetDialog(2, "Razad", "Let's go!");
    hud->SetTime(83.25f);
    RunFrames(90);

    BrHudPlayer* panel = hud->GetHudPlayer(0);
    EXPECT_TRUE(panel->GetRender());
    EXPECT_EQ(panel->GetScoreLabel()->GetText(), NoxUnicode(hero->GetScore()));
    EXPECT_EQ(panel->GetLivesLabel()->GetText(), NoxUnicode("X") + NoxUnicode(hero->GetCurrentLifeCount()));
    EXPECT_TRUE(panel->GetEnemySlot(9).m_pBackground->GetRender());
    EXPECT_TRUE(panel->GetEnemySlot(8).m_pBackground->GetRender());
    EXPECT_FLOAT_EQ(BrHudGauge::GetFraction(panel->GetEnemySlot(9).m_pBar),
                    static_cast<float>(yuppie->GetCurrentHitPoints()) /
                        static_cast<float>(yuppie->GetInitialHitPoints()));
    EXPECT_TRUE(hud->GetHudBoss()->GetRender());
    EXPECT_FLOAT_EQ(BrHudGauge::GetFraction(hud->GetHudBoss()->GetLifeBar()), 0.75f);
    ASSERT_NE(panel->GetShownCombo(), nullptr);
    // The sign stands over the hero: the hero's x on the HUD's scale, not the world's.
    float const heroHudX = hero->GetWorldPosition().GetX() * 1.5f;
    EXPECT_NEAR(panel->GetShownCombo()->GetPosition().GetX() + panel->GetPosition().GetX(), heroHudX + 32.0f,
                1.0f);
    EXPECT_TRUE(hud->GetHudDialog()->GetRender());
    Draw();
    EXPECT_TRUE(Lit(kGaugeLeft + kGaugeWidth * 0.15f, kGaugeY));
    ShowAndShoot("hud-1920x1080");

    Resize(1280, 720);
    RunFrames(2);
    Shot("hud-1280x720");
    Draw();
    EXPECT_TRUE(Lit(kGaugeLeft + kGaugeWidth * 0.15f, kGaugeY));
    m_App->GetRenderer()->PostRender();

    // The enemy bars and the boss bar let go of deleted characters.
    m_App->GetGameAssetManager()->DeleteGameAsset(yuppie);
    m_App->GetGameAssetManager()->DeleteGameAsset(boss);
    RunFrames(2);
    EXPECT_FALSE(panel->GetEnemySlot(9).m_Enemy.IsSet());
    EXPECT_FALSE(hud->GetHudBoss()->GetRender());
}

// The final question's panel, as the last scene's script puts it to a hero: the question and the answers read
// light on the box's dark panel, the question inside the box in every language.
TEST_F(BrHudWindowTest, TheFinalQuestionReadsClearlyOnItsBox)
{
    BrPlayer* hero = EnterLevel();
    ASSERT_NE(hero, nullptr);
    m_App->SetWindowSize(1920, 1080);
    RunFrames(3);
    BrLocKit* kit = m_App->GetLocKit();
    ASSERT_NE(kit, nullptr);
    NoxFont* font = BrAnswerPanel::TextFont(*m_App);
    ASSERT_NE(font, nullptr);
    for (BrLanguage language : {LANGUAGE_ENGLISH, LANGUAGE_FRENCH, LANGUAGE_GERMAN})
    {
        kit->SetCurrentLanguage(language);
        BrAnswerPanel panel;
        BrAnswerPanel::Texts const texts{kit->GetText("LOC01305"), kit->GetText("LOC01501"),
                                         kit->GetText("LOC01502"), BrAnswerPanel::KeysText(*m_App, *hero)};
        panel.Build(m_App->GetGameAssetManager(), m_App->GetHUDRoot(), font, 0.0f, texts, nullptr, nullptr,
                    nullptr);
        // Once it has stood its wait, the answers take keys and show at full strength.
        panel.ReadKeys(*hero, BrAnswerPanel::KEYS_WAIT);
        RunFrames(2);
        Draw();
        ExpectDrawnInsideItsBox(panel, "language " + std::to_string(language));
        // Beside the box, the question leaves the street alone.
        EXPECT_LT(WhiteShare(-420.0f, 50.0f, 30.0f, 16.0f), 0.01f) << "language " << language;
        EXPECT_LT(WhiteShare(420.0f, 50.0f, 30.0f, 16.0f), 0.01f) << "language " << language;
        ShowAndShoot((std::string("final-question-") + std::to_string(language)).c_str());
        panel.Destroy();
        RunFrames(1);
    }
}

// Doze's question in the first street, as the meeting puts it: the question and the answers read light on
// the box's dark panel.
TEST_F(BrHudWindowTest, TheMentorsQuestionReadsClearlyOnItsBox)
{
    BrPlayer* hero = EnterLevel();
    ASSERT_NE(hero, nullptr);
    m_App->SetWindowSize(1920, 1080);
    RunFrames(3);
    auto* meeting = m_App->FindFirst<BrScriptTrigger0101Doze>();
    ASSERT_NE(meeting, nullptr);
    meeting->Triggered(hero);
    // The player walks on with his right (D) held from before the meeting to after the question shows.
    PushKey(SDL_KEYDOWN, SDLK_d, 0);
    // Doze stands in the left half of the view and the street is cleared, so the meeting goes straight to
    // its lines (after the street's opening, whose lines share the box). Nothing is looked at before the
    // question: those frames go undrawn.
    for (int frame = 0; frame < 4000 && !meeting->IsAsking(); ++frame)
    {
        if (BrDoze* doze = meeting->GetDoze())
            doze->SetPosition(NoxVector3D(0.0f, -110.0f, 0.0f));
        NoxGameAsset* root = m_App->GetWorldRoot();
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (auto* enemy = dynamic_cast<BrEnemy*>(root->GetChild(i)))
                enemy->SetCurrentHitPoints(0);
        RunUndrawnFrame(1.0 / 60.0);
    }
    ASSERT_TRUE(meeting->IsAsking());
    // Once the question has stood, his hit, jump and use while the right he held before is still down
    // answer nothing.
    for (int frame = 0; frame <= static_cast<int>(BrAnswerPanel::KEYS_WAIT * 60.0f); ++frame)
        RunUndrawnFrame(1.0 / 60.0);
    for (SDLKey key : {SDLK_k, SDLK_j, SDLK_l})
    {
        TapKey(key);
        EXPECT_TRUE(meeting->IsAsking()) << "answered by key " << key << " with the held right";
    }
    RunFrames(2);
    Draw();
    ExpectDrawnInsideItsBox(meeting->GetPanel(), "Doze's question");
    // The keys' line names the first player's keys: A and D, then J, K and L.
    ASSERT_NE(meeting->GetPanel().GetKeys(), nullptr);
    EXPECT_EQ(meeting->GetPanel().GetKeys()->GetText().ToUTF8(), "Yes: A / No: D / Answer: J, K or L");
    ShowAndShoot("mentor-question");

    // Let go of the right, his left lights Yes, and his jump gives it.
    PushKey(SDL_KEYUP, SDLK_d, 0);
    RunFrames(1);
    TapKey(SDLK_a);
    EXPECT_EQ(meeting->GetPanel().GetMark(), 1);
    EXPECT_TRUE(meeting->IsAsking());
    Draw();
    ShowAndShoot("mentor-question-yes-marked");
    TapKey(SDLK_j);
    EXPECT_EQ(meeting->GetPlayerChoice(), BrScriptTrigger0101Doze::ANSWER_YES);
}

// A notice (an achievement earned) reads light on its dark box once it has faded in.
TEST_F(BrHudWindowTest, ANoticeReadsClearlyOnItsBox)
{
    ASSERT_NE(EnterLevel(), nullptr);
    m_App->SetWindowSize(1920, 1080);
    RunFrames(3);
    BrHudPopUp* notice = m_App->GetHud()->GetPopUp();
    // The longest description the game has, in Spanish.
    std::string const longest =
        "Termina la historia desde el principio con cada uno de los tres h\u00e9roes.";
    NoxUnicode text;
    ASSERT_TRUE(text.SetFromUTF8(longest.c_str(), static_cast<unsigned int>(longest.size())));
    notice->Show("Level 2 Cleared", text, "");
    RunFrames(20, 0.1);
    EXPECT_NE(notice->GetMessage()->GetText().ToUTF8().find('\n'), std::string::npos) << "two lines";
    Draw();
    // The box (660 x 124) stands at (-225, 322); without an image its title's line is at y 360 and its
    // message's first at 327, from x -537.
    EXPECT_GT(WhiteShare(-380.0f, 360.0f, 150.0f, 10.0f), 0.05f) << "the title";
    EXPECT_GT(WhiteShare(-380.0f, 327.0f, 150.0f, 8.0f), 0.03f) << "the message";
    // Nothing of it reaches the box's right border at x 105.
    EXPECT_LT(WhiteShare(95.0f, 300.0f, 6.0f, 50.0f), 0.001f) << "the message reaches the border";
    ShowAndShoot("notice");
}

// One box at a time: a notice shown while the dialog box is on screen, or while the game is paused under a
// box, leaves the pixels of its place as they were and its time stands; once neither is there it shows and
// stands its whole time.
TEST_F(BrHudWindowTest, ANoticeWaitsOutOfSightWhileTheDialogBoxOrAPauseIsOnScreen)
{
    ASSERT_NE(EnterLevel(), nullptr);
    m_App->SetWindowSize(1920, 1080);
    RunFrames(3);
    BrHud* hud = m_App->GetHud();
    BrHudPopUp* notice = hud->GetPopUp();
    BrHudDialog* dialog = hud->GetHudDialog();
    NoxVector3D const at = notice->GetPosition();
    // The bytes of the notice's place that differ between this frame drawn with and without it.
    auto drawnOfIt = [&]
    {
        Draw();
        std::vector<unsigned char> const with =
            Pixels(at.GetX(), at.GetY(), BrHudPopUp::WIDTH * 0.5f, BrHudPopUp::HEIGHT * 0.5f);
        m_App->GetHUDRoot()->RemoveChild(notice);
        Draw();
        std::vector<unsigned char> const without =
            Pixels(at.GetX(), at.GetY(), BrHudPopUp::WIDTH * 0.5f, BrHudPopUp::HEIGHT * 0.5f);
        m_App->GetHUDRoot()->AddChild(notice);
        size_t count = 0;
        for (size_t i = 0; i < with.size() && i < without.size(); ++i)
            count += with[i] != without[i] ? 1 : 0;
        return count;
    };
    struct Row
    {
        char const* name;
        std::function<void()> cover;
        std::function<void()> uncover;
    };
    Row const rows[] = {
        {"the dialog box",
         [&]
         {
             dialog->SetDialog(1, "TV", "Breaking news: the brawlers are in town, and the street is theirs.");
             dialog->KeepShown(true);
         },
         [&]
         {
             dialog->Clear();
             dialog->SetRender(false, true);
         }},
        {"a pause", [&] { m_App->SetPaused(true); }, [&] { m_App->SetPaused(false); }},
    };
    for (Row const& row : rows)
    {
        row.cover();
        RunFrames(2);
        notice->Show("Achievement", "A notice shown under another box", "");
        RunFrames(60);
        EXPECT_EQ(notice->GetTime(), 0.0f) << row.name << ": its time ran out of sight";
        EXPECT_EQ(drawnOfIt(), 0u) << row.name << ": bytes of the notice drawn beside it";
        row.uncover();
        RunFrames(60);
        EXPECT_GT(notice->GetTime(), 0.5f) << row.name;
        EXPECT_GT(drawnOfIt(), 0u) << row.name << ": the notice not shown once alone";
        m_App->GetRenderer()->PostRender();
        RunFrames(1);
        notice->SetRender(false, true);
    }
}

// One box at a time: a time attack's clock is hidden under the pause box and under its question, which
// leaves the clock's place above it in view, and shows again once play resumes.
TEST_F(BrHudWindowTest, TheClockIsHiddenUnderThePauseBoxAndItsQuestion)
{
    ASSERT_NE(EnterLevel(), nullptr);
    m_App->SetWindowSize(1920, 1080);
    RunFrames(3);
    BrHud* hud = m_App->GetHud();
    NoxLabel* clock = hud->GetTimeLabel();
    ASSERT_NE(clock, nullptr);
    // Shown as a time attack's scene shows it.
    clock->SetRender(true, true);
    hud->SetTime(95.25f);
    RunFrames(2);
    NoxVector3D const at = clock->GetPosition();
    // The bytes of the clock's place that differ between this frame drawn with and without it.
    auto drawnOfIt = [&]
    {
        Draw();
        std::vector<unsigned char> const with = Pixels(at.GetX(), at.GetY(), 200.0f, 50.0f);
        bool const shown = clock->GetRender();
        clock->SetRender(false, true);
        Draw();
        std::vector<unsigned char> const without = Pixels(at.GetX(), at.GetY(), 200.0f, 50.0f);
        clock->SetRender(shown, true);
        size_t count = 0;
        for (size_t i = 0; i < with.size() && i < without.size(); ++i)
            count += with[i] != without[i] ? 1 : 0;
        return count;
    };
    EXPECT_GT(drawnOfIt(), 0u) << "the clock not drawn in play";
    TapKey(SDLK_ESCAPE);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStatePauseScreen>()) << "the pause screen";
    auto* pause = dynamic_cast<BrMainMenuStatePauseScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
    ASSERT_NE(pause, nullptr);
    for (bool const question : {false, true})
    {
        if (question)
            pause->ReturnToMenu();
        RunFrames(2);
        EXPECT_EQ(drawnOfIt(), 0u) << (question ? "the question" : "the pause box")
                                   << ": bytes of the clock drawn";
        m_App->GetRenderer()->PostRender();
        RunFrames(1);
        if (question)
            pause->ShowYesNo(false, NoxUnicode(), nullptr);
    }
    pause->Resume(1000.0f);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateIdle>()) << "back to play";
    RunFrames(2);
    EXPECT_GT(drawnOfIt(), 0u) << "the clock not drawn once play resumes";
}

// Lines of about 65 characters in both panels of the dialog box break at spaces and stay on the box's paper,
// clear of its right border and of the portraits.
TEST_F(BrHudWindowTest, LongDialogLinesStayInsideTheirPanels)
{
    ASSERT_NE(EnterLevel(), nullptr);
    // The street's opening speaks in the same box: its lines end first.
    WatchTheOpening();
    m_App->SetWindowSize(1920, 1080);
    RunFrames(3);
    BrHudDialog* dialog = m_App->GetHud()->GetHudDialog();
    dialog->SetDialog(1, "Davaze", "You brawlers think you can walk into my tower and leave with money?");
    dialog->SetDialog(2, "Razad", "We came for the city you sold, not for your money, old man. Get up!");
    // The lines type out; only the frame after is looked at.
    RunFrames(400, 1.0 / 60.0, false);
    ASSERT_NE(dialog->GetLabel(0)->GetText().ToUTF8().find('\n'), std::string::npos);
    ASSERT_NE(dialog->GetLabel(1)->GetText().ToUTF8().find('\n'), std::string::npos);
    Draw();
    // The box is centred on the screen; the panels' first lines at y 185 and -50.
    EXPECT_GT(DarkShare(0.0f, 185.0f, 200.0f, 10.0f), 0.02f) << "the first panel's text";
    EXPECT_LT(DarkShare(480.0f, 185.0f, 10.0f, 10.0f), 0.001f) << "the first panel's text reaches the border";
    // The first portrait's frame ends at x -277: paper stands between it and the text.
    EXPECT_LT(DarkShare(-265.0f, 185.0f, 8.0f, 10.0f), 0.001f)
        << "the first panel's text touches its portrait";
    EXPECT_GT(DarkShare(-200.0f, -50.0f, 200.0f, 10.0f), 0.02f) << "the second panel's text";
    EXPECT_LT(DarkShare(260.0f, -50.0f, 10.0f, 10.0f), 0.001f)
        << "the second panel's text reaches the portrait";
    ShowAndShoot("dialog-long-lines");
}

// A lone speaker's line shows on his panel alone: no paper and no empty portrait frame below it where a
// second speaker would stand.
TEST_F(BrHudWindowTest, ALoneSpeakersLineShowsHisPanelAlone)
{
    ASSERT_NE(EnterLevel(), nullptr);
    WatchTheOpening();
    m_App->SetWindowSize(1920, 1080);
    RunFrames(3);
    // A script starts its exchange on an emptied box: the opening's lines are gone.
    m_App->GetHud()->GetHudDialog()->Clear();
    m_App->GetHud()->GetHudDialog()->SetDialog(1, "TV", "Breaking news: the brawlers are in town.");
    RunFrames(20);
    Draw();
    auto const paper = [](unsigned char const* p)
    { return p[0] > 225 && p[1] > 220 && p[2] > 195 && p[0] >= p[2] + 10; };
    // The paper right of the first portrait, below its line of text.
    EXPECT_GT(Share(100.0f, 60.0f, 300.0f, 30.0f, paper), 0.8f) << "the speaker's panel";
    // Where the second panel's text and portrait would be.
    EXPECT_LT(Share(-150.0f, -150.0f, 250.0f, 60.0f, paper), 0.05f) << "the second panel's paper";
    EXPECT_LT(Share(375.0f, -110.0f, 98.0f, 98.0f, paper), 0.05f) << "the second portrait's frame";
    ShowAndShoot("dialog-one-speaker");

    // A script empties the box before its next line: no empty frame with blank portraits shows meanwhile.
    m_App->GetHud()->GetHudDialog()->Clear();
    RunFrames(2);
    Draw();
    EXPECT_LT(Share(0.0f, 0.0f, 480.0f, 200.0f, paper), 0.01f) << "an emptied box's paper";
    ShowAndShoot("dialog-emptied");
}
