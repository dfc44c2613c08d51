#include "TestGameWindowFixture.h"

#include "BrApplication.h"
#include "BrBossScript.h"
#include "BrEnemy.h"
#include "BrFratBoy.h"
#include "BrLevel.h"
#include "BrMainMenuStateIdle.h"
#include "BrPlayer.h"
#include "BrScene.h"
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
// The opening cut scene played in the first street (placed by the test while the factory leaves it out): the
// title card over the street, then the lines hurried with the confirm key, and the player gets the controls.
TEST_F(BrLevelScriptWindowTest, TheFirstLevelOpensUnderItsTitleCardAndHandsTheControlsOver)
{
    StartLevelThroughMenus();
    BrPlayer* hero = Hero();
    ASSERT_NE(hero, nullptr);
    BrScriptTrigger0101StartDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = "0101Start";
    desc.m_Position = hero->GetPosition();
    auto* intro =
        m_App->GetGameAssetManager()->CreateGameAsset<BrScriptTrigger0101Start, BrScriptTrigger0101StartDesc>(
            &desc);
    intro->SetRender(false, true); // as the scene reader leaves a zone in play
    m_App->AddObject(intro);
    ASSERT_TRUE(RunUntil([&] { return intro->GetTitle().IsCreated(); }, 400, 0.05)) << "the title card";
    RunFrames(10, 0.05);
    Shot("level-script-title-card");
    EXPECT_EQ(intro->GetTitle().GetTitleLabel()->GetText().ToUTF8(), "Level 1");
    EXPECT_FALSE(hero->GetEnableControls());
    EXPECT_NE(intro->GetDoze(), nullptr);
    HoldConfirm(true);
    ASSERT_TRUE(RunUntil([&] { return intro->GetStep() > 6; }, 1200, 0.05)) << "the walk in";
    Shot("level-script-intro-dialog");
    ASSERT_TRUE(RunUntil([&] { return hero->GetEnableControls(); }, 2400, 0.05)) << "the fight starts";
    HoldConfirm(false);
    EXPECT_TRUE(intro->GetFratBoy(0)->GetIsAIActive());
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
    for (BrEnemy* enemy : BrEnemy::GetInstances())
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
