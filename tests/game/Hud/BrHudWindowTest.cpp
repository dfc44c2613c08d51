#include "TestGameWindowFixture.h"

#include "BrCharacter.h"
#include "BrCharacterDesc.h"
#include "BrHud.h"
#include "BrHudGauge.h"
#include "NoxMesh.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrScene.h"
#include "NoxGameAssetManager.h"
#include "NoxRenderer.h"
#include "TestSDLEvents.h"

#include <SDL.h>
#include <SDL_opengl.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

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
                    static_cast<float>(yuppie->GetCurrentHitPoints()) / static_cast<float>(yuppie->GetInitialHitPoints()));
    EXPECT_TRUE(hud->GetHudBoss()->GetRender());
    EXPECT_FLOAT_EQ(BrHudGauge::GetFraction(hud->GetHudBoss()->GetLifeBar()), 0.75f);
    ASSERT_NE(panel->GetShownCombo(), nullptr);
    // The sign stands over the hero: the hero's x on the HUD's scale, not the world's.
    float const heroHudX = hero->GetWorldPosition().GetX() * 1.5f;
    EXPECT_NEAR(panel->GetShownCombo()->GetPosition().GetX() + panel->GetPosition().GetX(), heroHudX + 32.0f, 1.0f);
    EXPECT_TRUE(hud->GetHudDialog()->GetRender());
    Draw();
    EXPECT_TRUE(Lit(kGaugeLeft + kGaugeWidth * 0.15f, kGaugeY));
    m_App->GetRenderer()->PostRender();
    RunFrames(1);
    Shot("hud-1920x1080");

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
