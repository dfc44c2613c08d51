/*
 * Checks the HUD as a whole on the headless game: the clock text, the elements Init hangs under
 * the HUD root, hiding and showing, and the quads and materials of the life bars. Most tests start
 * from BrHudTestApplication, whose constructor has already run Init, so they read the finished
 * elements through the BrHud getters. Hiding comes in two forms: SetRender switches drawing and
 * picks what returns, while SetVisible takes the elements out of the tree and puts them back. Boss
 * bar and dialog results are read after an update of the game or of the HUD tree.
 */
#include "BrHudTestApplication.h"
#include "NoxArrayException.h"
#include "NoxPass.h"

#include <gtest/gtest.h>

#include <string>

TEST(BrHudOwner, TimeIsWrittenAsMinutesSecondsAndHundredths)
{
    struct Case
    {
        float seconds;
        char const* text;
    };
    // 65.5 s gives 1 minute, 5 seconds and 50 hundredths. There is no hours field, so 6000 s
    // widens the minutes to three digits, and a negative time reads as zero. As floats 0.29 and
    // 1.13 lie just below their decimal values, so simply cutting off their exact hundredths would
    // give 28 and 12 instead of 29 and 13.
    Case const cases[] = {{0.0f, "00.00.00"},    {65.5f, "01.05.50"},  {600.25f, "10.00.25"},
                          {6000.0f, "100.00.00"}, {0.29f, "00.00.29"},  {1.13f, "00.01.13"},
                          {-3.0f, "00.00.00"}};
    for (Case const& c : cases)
        EXPECT_EQ(BrHud::FormatTime(c.seconds).ToUTF8(), c.text) << c.seconds;
    BrHudTestApplication app;
    // SetTime has to reach the label at once: no update runs before the text is read.
    app.GetHud()->SetTime(65.5f);
    EXPECT_EQ(app.GetHud()->GetTimeLabel()->GetText(), "01.05.50");
}

TEST(BrHudOwner, InitMakesThirteenElementsUnderTheHudRootInOrder)
{
    BrHudTestApplication app;
    BrHud* hud = app.GetHud();
    NoxGameAsset* root = app.GetHUDRoot();
    std::vector<std::string> types;
    // The fade screen can hang under the same root but is not one of the thirteen, so it is
    // skipped. The order of the others is checked because the list is compared element by element.
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        if (root->GetChild(i) != app.GetFadeScreen())
            types.push_back(root->GetChild(i)->GetType().ToUTF8());
    // The panels take the heroes of the current profile's players.
    std::string const first = app.GetCurrentProfile()->GetPlayerCharName(0).ToUTF8();
    std::string const second = app.GetCurrentProfile()->GetPlayerCharName(1).ToUTF8();
    EXPECT_EQ(types, (std::vector<std::string>{first, second, "HudBoss", "HudRightGo", "HudLeftGo", "HudTimeLabel",
                                               "HudPopup", "0202ArrowDown", "0202ArrowUp", "0202ArrowJump",
                                               "0202Danger", "GameOverAsset", "HudDialog"}));
    EXPECT_EQ(hud->GetHudPlayer(1)->GetPosition().GetX(), 500.0f);
    EXPECT_EQ(hud->GetHudPlayer(1)->GetPosition().GetZ(), -0.3f);
    EXPECT_EQ(hud->GetDanger()->GetScale().GetX(), 0.8f);
    EXPECT_EQ(hud->GetRightGo()->GetScale().GetX(), 0.5f);
    EXPECT_TRUE(hud->GetRightGo()->IsRight());
    EXPECT_FALSE(hud->GetLeftGo()->IsRight());
    EXPECT_TRUE(hud->GetTimeLabel()->GetRender());
    for (NoxGameAsset* hidden : {static_cast<NoxGameAsset*>(hud->GetHudPlayer(0)),
                                 static_cast<NoxGameAsset*>(hud->GetHudBoss()), static_cast<NoxGameAsset*>(hud->GetPopUp()),
                                 static_cast<NoxGameAsset*>(hud->GetHudDialog()), static_cast<NoxGameAsset*>(hud->GetUpArrow())})
        EXPECT_FALSE(hidden->GetRender()) << hidden->GetType().ToUTF8();
    // There are two panels, so index 2 is the first one out of range and must throw rather than
    // return null.
    EXPECT_THROW(hud->GetHudPlayer(2), NoxArrayException);
}

TEST(BrHudOwner, AProfilesFileWithoutProfilesStillGivesAHud)
{
    // The plain test application is used because BrHudTestApplication would already have called
    // Init; here the call is made by hand, once the absence of a profile is confirmed.
    BrTestApplication app; // no profile at all
    ASSERT_EQ(app.GetCurrentProfile(), nullptr);
    app.GetHud()->Init();
    EXPECT_EQ(app.GetHud()->GetHudPlayerCount(), 2u);
    EXPECT_EQ(app.GetHud()->GetHudPlayer(0)->GetType(), "");
    // A dialog for player 1 must start typing even though no profile can supply a hero for that
    // player.
    app.GetHud()->GetHudDialog()->SetDialog(1, "TV", "Hello");
    app.Update(0.1f);
    EXPECT_TRUE(app.GetHud()->GetHudDialog()->IsTyping());
}

TEST(BrHudOwner, ShowingTheHudShowsOnlyThePanelsOfThePlayers)
{
    BrHudTestApplication app;
    BrHud* hud = app.GetHud();
    app.Hero("Razad");
    // Shown first, so that its absence after SetRender(true) proves the arrow is not simply
    // restored to its earlier state.
    hud->GetRightGo()->Show(true);
    hud->SetRender(false);
    EXPECT_FALSE(hud->GetHudPlayer(0)->GetRender());
    EXPECT_FALSE(hud->GetRightGo()->GetRender());
    EXPECT_FALSE(hud->GetTimeLabel()->GetRender());
    hud->SetRender(true);
    // One hero was made, so only panel 0 returns, together with its life bar; panel 1 has no
    // player and stays hidden.
    EXPECT_TRUE(hud->GetHudPlayer(0)->GetRender());
    EXPECT_TRUE(hud->GetHudPlayer(0)->GetLifeBar()->GetRender());
    EXPECT_FALSE(hud->GetHudPlayer(1)->GetRender());
    EXPECT_FALSE(hud->GetRightGo()->GetRender());
    EXPECT_FALSE(hud->GetTimeLabel()->GetRender());
    EXPECT_FALSE(hud->GetHudBoss()->GetRender());
}

// A boss fight that a hidden HUD interrupted (a dialog, a cut scene) shows its bar again with the HUD.
TEST(BrHudOwner, ShowingTheHudAgainShowsTheBarOfTheBossBeingFought)
{
    BrHudTestApplication app;
    BrHud* hud = app.GetHud();
    app.Hero("Razad");
    hud->GetHudBoss()->ShowEnemyLife(app.Foe("Helico"));
    app.HudStep();
    ASSERT_TRUE(hud->GetHudBoss()->GetRender());
    hud->SetRender(false);
    // A step while hidden makes sure the bar's own update does not bring it back before the HUD
    // returns.
    app.HudStep();
    EXPECT_FALSE(hud->GetHudBoss()->GetRender());
    hud->SetRender(true);
    // Checked before any step: SetRender(true) itself must show the bar with its background and
    // gauge, and the step below must not hide them again.
    EXPECT_TRUE(hud->GetHudBoss()->GetRender());
    EXPECT_TRUE(hud->GetHudBoss()->GetBackground()->GetRender());
    EXPECT_TRUE(hud->GetHudBoss()->GetLifeBar()->GetRender());
    app.HudStep();
    EXPECT_TRUE(hud->GetHudBoss()->GetRender()) << "and it stays";
}

TEST(BrHudOwner, HidingAndShowingForTheEditorNeverDuplicatesAnElement)
{
    BrHudTestApplication app;
    BrHud* hud = app.GetHud();
    NoxGameAsset* root = app.GetHUDRoot();
    // Counts are compared relative to this one, since the root may hold children that are not the
    // HUD's. Each call is made twice: a second hide must not remove more than the 13, and a second
    // show must not add any of them again.
    unsigned int const count = root->GetChildCount();
    hud->SetVisible(false);
    hud->SetVisible(false);
    EXPECT_EQ(root->GetChildCount(), count - 13);
    // While hidden the elements are detached and disabled but still exist, so the HUD's getters
    // keep returning them.
    EXPECT_EQ(hud->GetPopUp()->GetParent(), nullptr);
    EXPECT_FALSE(hud->GetPopUp()->GetEnabled());
    hud->SetVisible(true);
    hud->SetVisible(true);
    EXPECT_EQ(root->GetChildCount(), count);
    EXPECT_TRUE(hud->GetHudDialog()->GetEnabled());
}

TEST(BrHudGauges, AGaugeIsTheSpritesRectangleCentredWithItsOwnMaterial)
{
    BrHudTestApplication app;
    NoxGameAsset* a = app.GetHud()->GetHudPlayer(0)->GetLifeBar();
    NoxGameAsset* b = app.GetHud()->GetHudPlayer(1)->GetLifeBar();
    NoxMesh* mesh = a->GetMesh();
    ASSERT_EQ(mesh->GetVertexCount(), 4u);
    struct Corner
    {
        float x, y, u, v;
    };
    // Corners run bottom left, top left, top right, bottom right. The 200 x 20 sprite is centred,
    // hence -100 to 100 and -10 to 10. Its u runs from 100/512 to 300/512; v is flipped, so the
    // upper edge at row 40 gives 1 - 40/256 = 0.84375 and the lower edge at row 60 gives 1 -
    // 60/256 = 0.765625.
    Corner const corners[] = {{-100.0f, -10.0f, 100.0f / 512, 1.0f - 60.0f / 256},
                              {-100.0f, 10.0f, 100.0f / 512, 1.0f - 40.0f / 256},
                              {100.0f, 10.0f, 300.0f / 512, 1.0f - 40.0f / 256},
                              {100.0f, -10.0f, 300.0f / 512, 1.0f - 60.0f / 256}};
    for (unsigned int i = 0; i < 4; ++i)
    {
        NoxVertex* vertex = mesh->GetVertex(i);
        EXPECT_FLOAT_EQ(vertex->GetPosition().GetX(), corners[i].x) << i;
        EXPECT_FLOAT_EQ(vertex->GetPosition().GetY(), corners[i].y) << i;
        EXPECT_FLOAT_EQ(vertex->GetUV().GetX(), corners[i].u) << i;
        EXPECT_FLOAT_EQ(vertex->GetUV().GetY(), corners[i].v) << i;
    }
    auto* material = dynamic_cast<BrLifeBarMaterial*>(mesh->GetMaterial());
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetShowPercentage(), 1.0f); // a new gauge is full
    EXPECT_EQ(material->GetPassCount(), 1u);
    EXPECT_EQ(material->GetPass(0)->GetTextureUnit(NOX_TEXTURE_UNIT_0), material->GetTexture());
    EXPECT_EQ(material->GetPass(0)->GetSrcBlendFactor(), NOX_BLEND_SRC_ALPHA);
    // Same sprite, same texture and effect; fractions of their own.
    auto* other = dynamic_cast<BrLifeBarMaterial*>(b->GetMesh()->GetMaterial());
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, material);
    EXPECT_EQ(other->GetTexture(), material->GetTexture());
    EXPECT_EQ(other->GetPass(0)->GetEffect(), material->GetPass(0)->GetEffect());
    // Whatever the pass index, pass 0 gets the fraction and the sprite's rectangle.
    auto* renderer = static_cast<NoxNullRenderer*>(app.GetRenderer());
    // The null renderer counts the effect parameters it is given, so a rise of exactly two shows
    // that both values were sent even for index 3, though the material has a single pass.
    unsigned int const before = renderer->GetEffectParameterCount();
    material->SetPassParameters(3);
    EXPECT_EQ(renderer->GetEffectParameterCount(), before + 2);
    // Emptying one panel's gauge to 0.3 must leave the other at 1, which is why the two materials
    // have to be separate objects.
    BrHudGauge::SetFraction(a, 0.3f);
    EXPECT_EQ(other->GetShowPercentage(), 1.0f);
    // Both panels' gauges use this one sprite, and each counts as a user. It is looked up through
    // GetHudSprites because the application's own sprite manager pointer is null once the
    // constructor has ended.
    EXPECT_EQ(app.GetHudSprites()->GetSprite("HUD_BarreVieJaunePerso")->GetUserCount(), 2);
}
