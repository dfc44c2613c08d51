#include "TestGameWindowFixture.h"

#include "BrAnswerPanel.h"
#include "BrApplication.h"
#include "BrBossScript.h"
#include "BrDoze.h"
#include "BrEnemy.h"
#include "BrFratBoy.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrLevel.h"
#include "BrMainMenuStateContinueScreen.h"
#include "BrMainMenuStateCreditsScreen.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStateTextScreen.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "BrScriptTrigger0101Doze.h"
#include "BrScriptTrigger0101Start.h"
#include "BrScriptTrigger0102End.h"
#include "NoxGameAssetManager.h"
#include "NoxLabel.h"
#include "NoxRenderer.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>
#include "TestWorldEnemies.h"

namespace
{
// The level scripts in the real game, reached through the menus as a player reaches them.
class BrLevelScriptWindowTest : public TestGameWindowFixture
{
protected:
    BrPlayer* Hero() const { return m_App->GetPlayerCount() > 0 ? m_App->GetPlayer(0) : nullptr; }

    template <class T> T* FindScript() const
    {
        for (unsigned int i = 0; i < m_App->CountObjects(); ++i)
            if (auto* script = dynamic_cast<T*>(m_App->ObjectAt(i)))
                return script;
        return nullptr;
    }

    // The first player's confirm key (the use action) held or released, as the keyboard map has it.
    void HoldConfirm(bool down)
    {
        PushKey(down ? SDL_KEYDOWN : SDL_KEYUP, SDLK_l, 0);
        RunFrames(1);
    }
};

// A boss script's finisher, called as the scripts call it.
class BrBossFinisherProbe : public BrBossScript
{
public:
    using BrBossScript::ShowBrawlingSign;
    using BrBossScript::StartBrawling;
};

// The share of the pixels in a band across the middle of a frame drawn again and read back that are the
// sign's amber (its rim and its letters): none on the street itself.
float AmberAcrossTheMiddle(BrApplication& app)
{
    NoxRenderer* renderer = app.GetRenderer();
    int const width = static_cast<int>(renderer->GetViewportWidth());
    int const height = static_cast<int>(renderer->GetViewportHeight());
    int const band = height / 10;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * band * 4);
    renderer->PreRender();
    app.RenderWorld();
    app.RenderHUD();
    glReadBuffer(GL_BACK);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, (height - band) / 2, width, band, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    renderer->PostRender();
    size_t amber = 0;
    for (size_t i = 0; i + 3 < pixels.size(); i += 4)
        if (pixels[i] > 220 && pixels[i + 1] > 150 && pixels[i + 1] < 215 && pixels[i + 2] < 70)
            ++amber;
    return static_cast<float>(amber) / static_cast<float>(pixels.size() / 4);
}
} // namespace

// Once a boss is beaten the brawling-time sign stands over the scene, in the middle of the screen, until the
// brawl begins: over a street and over Davaze's office with its furniture.
TEST_F(BrLevelScriptWindowTest, TheBrawlingSignShowsOverTheSceneUntilTheBrawl)
{
    StartLevelThroughMenus();
    ASSERT_NE(Hero(), nullptr);
    struct Scene
    {
        unsigned int level, scene; // counted from 0
        char const* name;
    };
    for (Scene const& c : {Scene{0, 0, "L1S1"}, Scene{3, 2, "L4S3"}})
    {
        if (m_App->GetScene()->GetName() != NoxUnicode(c.name))
        {
            m_App->GetLevel()->LoadScene(c.level, c.scene);
            ASSERT_TRUE(RunUntil(
                [&]
                {
                    return m_App->GetScene()->GetIsLoaded() &&
                           m_App->GetScene()->GetName() == NoxUnicode(c.name) && !m_App->GetIsLoading();
                },
                600, 0.05))
                << c.name;
        }
        RunFrames(5);
        float const before = AmberAcrossTheMiddle(*m_App);
        BrScriptTriggerDesc desc;
        desc.m_Mouse = false;
        auto* script =
            m_App->GetGameAssetManager()->CreateGameAsset<BrBossFinisherProbe, BrScriptTriggerDesc>(&desc);
        script->SetRender(false, true);
        m_App->AddObject(script);
        script->ShowBrawlingSign();
        RunFrames(5);
        Shot((std::string("brawling-sign-") + c.name).c_str());
        ASSERT_NE(script->GetSign(), nullptr) << c.name;
        EXPECT_GT(AmberAcrossTheMiddle(*m_App), before + 0.01f)
            << "the sign is not on the screen in " << c.name;
        script->StartBrawling(nullptr, nullptr, NoxVector3D(-450.0f, -150.0f, 0.0f), 10.0f);
        RunFrames(2);
        EXPECT_LT(AmberAcrossTheMiddle(*m_App), before + 0.005f)
            << "the sign stays after the brawl in " << c.name;
    }
}

namespace
{
// The first street's opening as a player meets it: the title card over the street, then the lines, which his
// use key hurries and skips as he taps it twice a second, a tap the keyboard sends between two frames (a
// quick tap on a slow frame) as well as one held a few frames; untouched, the lines take half a minute. Then
// he gets the controls and the fight starts.
TEST_F(BrLevelScriptWindowTest, TheFirstLevelsOpeningGoesByAsThePlayerTapsTheUseKey)
{
    StartLevelThroughMenus();
    struct
    {
        char const* name;
        int heldFrames; // 0: pressed and let go between two frames
    } const taps[] = {{"taps between two frames", 0}, {"taps three frames down", 3}};
    for (auto const& tap : taps)
    {
        if (&tap != taps)
        {
            // The opening again after the last hero's fall and a continue, answered with the keys.
            BrPlayer* fallen = Hero();
            fallen->SetCurrentLifeCount(0);
            fallen->SetCurrentHitPoints(0);
            fallen->KO();
            ASSERT_TRUE(RunUntilShown<BrMainMenuStateContinueScreen>()) << "the continue screen";
            RunFrames(static_cast<int>(BrMainMenuStateContinueScreen::KEYS_WAIT * 60.0f) + 1);
            TapKey(SDLK_a);
            TapKey(SDLK_j);
            ASSERT_TRUE(RunUntil(
                [this]
                {
                    return Shows<BrMainMenuStateIdle>() && m_App->GetScene()->GetIsLoaded() &&
                           m_App->GetPlayerCount() > 0 && FindScript<BrScriptTrigger0101Start>() != nullptr;
                },
                300, 0.05))
                << "the level again from its first scene";
        }
        BrPlayer* hero = Hero();
        ASSERT_NE(hero, nullptr);
        auto* intro = FindScript<BrScriptTrigger0101Start>();
        ASSERT_NE(intro, nullptr) << tap.name;
        // Frames are drawn only where a picture is taken.
        ASSERT_TRUE(RunUntil([&] { return intro->GetTitle().IsCreated(); }, 400, 0.05, false))
            << "the title card";
        if (&tap == taps)
        {
            RunFrames(10, 0.05);
            Shot("level-script-title-card");
            EXPECT_EQ(intro->GetTitle().GetTitleLabel()->GetText().ToUTF8(), "Level 1");
            EXPECT_FALSE(hero->GetEnableControls());
            EXPECT_NE(intro->GetDoze(), nullptr);
        }
        ASSERT_TRUE(RunUntil([&] { return !intro->GetTitle().IsCreated(); }, 400, 1.0 / 60.0, false))
            << "the card goes";
        int frame = 0;
        for (; frame < 60 * 40 && !hero->GetEnableControls(); ++frame)
        {
            int const phase = frame % 30;
            if (phase == 0)
                PushKey(SDL_KEYDOWN, SDLK_l, 0);
            if (phase == tap.heldFrames)
                PushKey(SDL_KEYUP, SDLK_l, 0);
            bool const shot = frame == 60 && &tap == taps;
            RunFrames(1, 1.0 / 60.0, shot);
            if (shot)
                Shot("level-script-intro-dialog");
        }
        if ((frame - 1) % 30 < tap.heldFrames)
            PushKey(SDL_KEYUP, SDLK_l, 0);
        RunFrames(1);
        ASSERT_TRUE(hero->GetEnableControls()) << tap.name << ": the fight never started";
        EXPECT_LT(static_cast<float>(frame) / 60.0f, 12.0f) << tap.name << ": the lines went by untouched";
        EXPECT_TRUE(intro->GetFratBoy(0)->GetIsAIActive()) << tap.name;
    }
}

// Doze's question answered No with the keys: his last words stay in the box with the key that goes on
// named; that key leads to the closing text, whose foot names the keys that go on from it, and Return leads
// on to the credits.
TEST_F(BrLevelScriptWindowTest, AfterNoTheLastWordsAndTheClosingTextNameTheKeysThatGoOn)
{
    StartLevelThroughMenus();
    WatchTheOpening();
    BrPlayer* hero = Hero();
    auto* meeting = m_App->FindFirst<BrScriptTrigger0101Doze>();
    ASSERT_NE(meeting, nullptr);
    meeting->Triggered(hero);
    // Doze in the left half of the view and the street cleared: the meeting goes straight to its lines,
    // which the player's use key hurries.
    for (int frame = 0; frame < 2000 && !meeting->IsAsking(); ++frame)
    {
        if (BrDoze* doze = meeting->GetDoze())
            doze->SetPosition(NoxVector3D(0.0f, -110.0f, 0.0f));
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
            enemy->SetCurrentHitPoints(0);
        if (frame % 20 == 0)
            TapKey(SDLK_l);
        RunFrames(1, 0.05, false);
    }
    ASSERT_TRUE(meeting->IsAsking());
    RunFrames(static_cast<int>(BrAnswerPanel::KEYS_WAIT / 0.05f) + 1, 0.05, false);
    TapKey(SDLK_d);
    TapKey(SDLK_j);
    ASSERT_EQ(meeting->GetPlayerChoice(), BrScriptTrigger0101Doze::ANSWER_NO);
    BrHudDialog* box = m_App->GetHud()->GetHudDialog();
    RunFrames(200, 0.05, false); // the line typed, its hold and more
    m_App->Draw();               // for the picture
    EXPECT_TRUE(box->GetRender()) << "the last words went before the player went on";
    EXPECT_EQ(box->GetKeysLabel()->GetText().ToUTF8(), "Next: L");
    Shot("mentor-last-words");
    TapKey(SDLK_l);
    ASSERT_TRUE(RunUntil(
        [this]
        {
            auto* text = dynamic_cast<BrMainMenuStateTextScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
            return text != nullptr && text->GetState() == BrMainMenuStateTextScreen::STATE_WAIT_VALIDATION;
        },
        400, 0.05))
        << "the closing text";
    auto* text = dynamic_cast<BrMainMenuStateTextScreen*>(m_App->GetMainMenu()->GetCurrentScreen());
    ASSERT_NE(text->GetPrompt(), nullptr);
    EXPECT_EQ(text->GetPrompt()->GetText().ToUTF8(), "Press Return or Escape to continue");
    Shot("closing-text");
    TapKey(SDLK_RETURN);
    ASSERT_TRUE(RunUntilShown<BrMainMenuStateCreditsScreen>()) << "the credits";
}

// The second street's end: with its enemies down and the hero at the exit, the pause (cut short with the
// confirm key), the fade to black and the third street.
TEST_F(BrLevelScriptWindowTest, TheSecondStreetsEndTakesTheHeroOnToTheThird)
{
    StartLevelThroughMenus();
    m_App->GetLevel()->LoadScene(0, 1);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            return Shows<BrMainMenuStateIdle>() && m_App->GetScene()->GetIsLoaded() &&
                   m_App->GetScene()->GetName() == NoxUnicode("L1S2") && !m_App->GetIsLoading();
        },
        600, 0.05))
        << "the second street";
    RunFrames(20, 0.05);
    auto* end = FindScript<BrScriptTrigger0102End>();
    ASSERT_NE(end, nullptr) << "the scene reader made the scene's end script";
    for (BrEnemy* enemy : testworld::Enemies(*m_App))
        enemy->SetCurrentHitPoints(0);
    BrPlayer* hero = Hero();
    ASSERT_NE(hero, nullptr);
    hero->SetPosition(end->GetPosition());
    ASSERT_TRUE(RunUntil([&] { return end->GetStep() >= 2; }, 400, 0.05)) << "enemies down, hero at the exit";
    HoldConfirm(true);
    ASSERT_TRUE(RunUntil([&] { return m_App->IsFading(); }, 200, 0.05)) << "the fade to black";
    EXPECT_FALSE(hero->GetEnableControls());
    RunFrames(10, 0.05);
    Shot("level-script-scene-end");
    HoldConfirm(false);
    ASSERT_TRUE(RunUntil(
        [&]
        {
            return Shows<BrMainMenuStateIdle>() && m_App->GetScene()->GetIsLoaded() &&
                   m_App->GetScene()->GetName() == NoxUnicode("L1S3") && !m_App->GetIsLoading();
        },
        600, 0.05))
        << "the third street";
    RunFrames(20, 0.05);
    Shot("level-script-next-scene");
}
} // namespace
