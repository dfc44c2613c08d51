/*
 * Checks what a menu screen does with the things it puts on the HUD and in the world: widgets it
 * makes, hides, reuses and gives up, buttons it declares, its black quad, its localised texts and
 * the running scene it closes or leaves. Each test takes the application built by the fixture,
 * makes screens against its menu and calls them directly, with no frame loop. Results are read
 * back from the HUD and world trees, the material shelf and the widgets themselves. A deleted
 * screen only flags its widgets, which is why the tests can still question them afterwards.
 */
#include "BrMenuTestApplication.h"

#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrScene.h"
#include "NoxAxisAlignedBox.h"
#include "NoxColorMaterial.h"
#include "NoxLabel.h"
#include "NoxMesh.h"
#include "TestClicks.h"

#include <gtest/gtest.h>

namespace
{
// GoogleTest builds this fixture afresh for each test, so child and material counts never carry
// over. Screens made on a test's stack are destroyed before app, which they still need while they
// go.
class BrMainMenuStateTest : public ::testing::Test
{
protected:
    BrMainMenuStateTest()
    {
        // Registered before any screen exists, because the pictures and buttons below are declared
        // with this name.
        app.AddAnimation("TwoLooks", 2);
        app.LoadProfiles();
    }

    // A world object that stands for the running scene.
    NoxGameAsset* AddWorldObject()
    {
        BrGameAssetDesc desc;
        return app.AddWorldChild(app.Create<BrGameAsset>(desc));
    }

    BrMenuTestApplication app;
    BrScreenLog log;
};

// A screen built the common way: a picture, a label and a button, each made when missing.
class BrWidgetScreen : public BrMainMenuState
{
public:
    explicit BrWidgetScreen(BrMainMenu* menu) : BrMainMenuState(menu) {}

    void Enter() override
    {
        BrMainMenuState::Enter();
        // Each call gets the member pointer itself: null on the first entry, so the widget is made
        // and stored there; set on later entries, so the same widget is shown again.
        ShowPicture(picture, "Picture", "TwoLooks", NoxVector3D(0.0f, 0.0f, -0.1f));
        ShowLabel(label, "Label", NoxUnicode("Title"), NOX_FONT_ALIGN_CENTER, 0.5f, NoxVector3D());
        DeclareButton(this, button, "Go", "TwoLooks", CountClick, NoxVector3D(0.0f, -100.0f, -0.1f));
    }
    void ProcessInputEvent(NoxInputEvent const&) override {}

    // These stay null until the first Enter and keep their values through Exit, which is what
    // makes reuse possible.
    BrGameAsset* picture = nullptr;
    NoxLabel* label = nullptr;
    BrButton* button = nullptr;
};
} // namespace

TEST_F(BrMainMenuStateTest, WidgetsAreMadeOnTheFirstEntryHiddenOnExitReusedAndDeletedWithTheScreen)
{
    // On the heap, so that the test can delete the screen while the application lives on and then
    // look at the widgets.
    auto* screen = new BrWidgetScreen(app.menu);
    screen->Enter();
    ASSERT_NE(screen->picture, nullptr);
    ASSERT_NE(screen->label, nullptr);
    ASSERT_NE(screen->button, nullptr);
    // Copies of the pointers, since the screen's own members vanish with it; they also prove that
    // the second entry kept the same objects.
    NoxGameAsset* const widgets[] = {screen->picture, screen->label, screen->button};
    // The button's background is not counted: three widgets are owned although four assets are
    // checked at the end.
    EXPECT_EQ(screen->GetOwnedWidgetCount(), 3u);

    screen->Exit();
    for (NoxGameAsset* widget : widgets)
    {
        EXPECT_EQ(app.HudIndexOf(widget), -1) << widget->GetType().ToUTF8();
        EXPECT_FALSE(widget->GetEnabled()) << widget->GetType().ToUTF8();
        EXPECT_FALSE(widget->GetToDelete()) << "kept for the next entry";
    }
    // Leaving also takes the button out of service: it loses its menu, and its background leaves
    // the HUD with it.
    EXPECT_EQ(screen->button->GetMenu(), nullptr);
    EXPECT_EQ(app.HudIndexOf(screen->button->GetBackground()), -1);

    screen->Enter();
    EXPECT_EQ(screen->picture, widgets[0]);
    EXPECT_EQ(screen->label, widgets[1]);
    EXPECT_EQ(screen->button, widgets[2]);
    EXPECT_EQ(screen->GetOwnedWidgetCount(), 3u) << "nothing made twice";
    for (NoxGameAsset* widget : widgets)
    {
        EXPECT_NE(app.HudIndexOf(widget), -1) << widget->GetType().ToUTF8();
        EXPECT_TRUE(widget->GetEnabled()) << widget->GetType().ToUTF8();
    }

    // Fetched before the delete, because the screen is the way to the button here.
    BrGameAsset* const background = screen->button->GetBackground();
    delete screen;
    // The cast gives all four entries one type, which a braced list in a range-for needs.
    for (NoxGameAsset* widget : {widgets[0], widgets[1], widgets[2], static_cast<NoxGameAsset*>(background)})
        EXPECT_TRUE(widget->GetToDelete()) << widget->GetType().ToUTF8();
}

TEST_F(BrMainMenuStateTest, AWidgetHandedOverTwiceIsOwnedOnce)
{
    BrWidgetScreen screen(app.menu);
    screen.Enter();
    // Enter has already made the screen own the picture, so this repeat must leave the count at 3;
    // the null below must not be counted either.
    screen.OwnWidget(screen.picture);
    screen.OwnWidget(nullptr);
    EXPECT_EQ(screen.GetOwnedWidgetCount(), 3u);
}

TEST_F(BrMainMenuStateTest, AnOrdinaryScreenClosesTheSceneWhileOneAvailableFromLevelsLeavesItRunning)
{
    AddWorldObject();
    // The last argument is the one that differs between the two screens: with true the world
    // object survives Enter, with false the world is emptied.
    BrLoggedScreen during(app.menu, log, 0, true);
    during.Enter();
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 1u);

    BrLoggedScreen ordinary(app.menu, log, 0, false);
    EXPECT_EQ(ordinary.GetMusicName(), "Music_Menu.wav");
    ordinary.Enter();
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 0u);
    // Alpha 1 together with a running fade means the screen starts fully covered and is uncovered
    // from there.
    EXPECT_FLOAT_EQ(app.GetFadeAlpha(), 1.0f);
    EXPECT_TRUE(app.IsFading()) << "the fade back in";
}

TEST_F(BrMainMenuStateTest, ALocalisedTextIsTheScreensOwnCopy)
{
    app.SetLanguage(LANGUAGE_ENGLISH, {{"LOC01209", "Play"}});
    BrLoggedScreen screen(app.menu, log);
    // Both results are held by value across another lookup and a change of language, which would
    // alter them if they shared storage with the kit or with the next miss.
    NoxUnicode const play = screen.GetLoc("LOC01209");
    NoxUnicode const missing = screen.GetLoc("LOC01998");
    EXPECT_EQ(missing, "String not found : LOC01998");
    screen.GetLoc("LOC01997");
    EXPECT_EQ(missing, "String not found : LOC01998") << "a later miss does not change it";
    app.SetLanguage(LANGUAGE_FRENCH, {{"LOC01209", "Jouer"}});
    EXPECT_EQ(play, "Play");
    EXPECT_EQ(screen.GetLoc("LOC01209"), "Jouer");
}

TEST_F(BrMainMenuStateTest, ANumberFillsItsPlaceInALocalisedTextThatIsNeverReadAsAFormat)
{
    BrLoggedScreen screen(app.menu, log);
    // Must come before SetLanguage: without a kit the numbered overload gives an empty text, not
    // the "String not found" message.
    EXPECT_EQ(screen.GetLoc(64, "LOC01000", 7), "") << "no localisation kit";
    // The first %d or %u takes the 7 and later ones stay as written; a width is dropped (%3u gives
    // "7"), %% gives one %, and other specifiers pass through untouched. max counts the
    // terminator: with 6, "Continue 7" is cut to the five letters "Conti".
    struct
    {
        char const* text;
        unsigned int max;
        char const* shown;
    } const cases[] = {
        {"Level %u", 64, "Level 7"},       {"%d lives, %u left", 64, "7 lives, %u left"},
        {"%s %n %x %u", 64, "%s %n %x 7"}, {"100%% and %3u", 64, "100% and 7"},
        {"trailing %", 64, "trailing %"},  {"Continue %u", 6, "Conti"},
        {"no number", 64, "no number"},
    };
    // One file: a language is read once.
    std::vector<std::pair<std::string, std::string>> texts;
    // Keys are numbered by position, LOC01100 for the first case up to LOC01106 for the seventh,
    // so texts[i] always belongs to cases[i].
    for (auto const& c : cases)
        texts.emplace_back("LOC0" + std::to_string(1100 + texts.size()), c.text);
    app.SetLanguage(LANGUAGE_ENGLISH, texts);
    for (size_t i = 0; i < texts.size(); ++i)
        EXPECT_EQ(screen.GetLoc(cases[i].max, texts[i].first.c_str(), 7), cases[i].shown) << cases[i].text;
}

TEST_F(BrMainMenuStateTest, ADeclaredButtonIsMadeOnceAndServesAgainOnEveryEntry)
{
    BrLoggedScreen screen(app.menu, log);
    BrButton* button = nullptr;
    screen.DeclareButton(&screen, button, "Go", "TwoLooks", CountClick, NoxVector3D(0.0f, 50.0f, -0.1f));
    ASSERT_NE(button, nullptr);
    BrButton* const first = button;
    // Retired first, so the count below is taken with the button off the HUD; declaring it again
    // must add exactly two children, the button and its background.
    button->Retire();
    unsigned int const children = app.GetHUDRoot()->GetChildCount();
    int count = 0;
    screen.DeclareButton(&screen, button, "Go", "TwoLooks", CountClick, NoxVector3D());
    EXPECT_EQ(button, first);
    EXPECT_TRUE(button->GetEnabled());
    EXPECT_EQ(button->GetMenu(), app.menu);
    EXPECT_EQ(app.GetHUDRoot()->GetChildCount(), children + 2);
    // Declared once more while in service: nothing may be attached a second time.
    screen.DeclareButton(&screen, button, "Go", "TwoLooks", CountClick, NoxVector3D());
    EXPECT_EQ(app.GetHUDRoot()->GetChildCount(), children + 2);
    // Set after the last declaration, so that the click below lands in this counter.
    button->SetPressedAndReleasedCallback(CountClick, &count);
    button->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(count, 1);
}

TEST_F(BrMainMenuStateTest, AScreenThatGoesTakesItsButtonsOutOfService)
{
    auto* screen = new BrLoggedScreen(app.menu, log);
    BrButton* button = nullptr;
    int count = 0;
    screen->DeclareButton(screen, button, "Go", "TwoLooks", CountClick, NoxVector3D());
    button->SetPressedAndReleasedCallback(CountClick, &count);
    // The button outlives its screen here and still holds the counter, so a count of 0 shows that
    // an out-of-service button ignores clicks.
    delete screen;
    EXPECT_FALSE(button->GetEnabled());
    EXPECT_EQ(button->GetMenu(), nullptr);
    EXPECT_EQ(app.HudIndexOf(button), -1);
    button->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(count, 0);
}

TEST_F(BrMainMenuStateTest, TheBlackScreenIsAnOpaqueQuadMadeOnceAndAttachedOnce)
{
    auto* screen = new BrLoggedScreen(app.menu, log);
    NoxGameAsset* black = nullptr;
    ASSERT_TRUE(screen->CreateBlackScreen(black, 10000.0f, 10000.0f, -0.1f));
    ASSERT_NE(black, nullptr);
    EXPECT_EQ(black->GetType(), "StoryScreenBlackScreen");
    EXPECT_EQ(black->GetPosition(), NoxVector3D(0.0f, 0.0f, -0.1f));
    NoxAxisAlignedBox const* box = black->GetMesh()->GetBoundingBox();
    // The quad is centred on its own origin: 10000 wide runs from -5000 to 5000, and the height
    // likewise.
    EXPECT_EQ(box->GetMinimum().GetX(), -5000.0f);
    EXPECT_EQ(box->GetMaximum().GetY(), 5000.0f);
    auto* material = dynamic_cast<NoxColorMaterial*>(black->GetMesh()->GetMaterial());
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(ColorText(material->GetColor()), ColorText(NoxColor(0.0f, 0.0f, 0.0f, 1.0f)));
    NoxMesh* const mesh = black->GetMesh();
    NoxGameAsset* const first = black;
    ASSERT_TRUE(screen->CreateBlackScreen(black, 10000.0f, 10000.0f, -0.1f));
    EXPECT_EQ(black, first);
    EXPECT_EQ(black->GetMesh(), mesh);
    // Every child is compared, because a lookup that stops at the first match would miss a second
    // attachment.
    int attached = 0;
    for (unsigned int i = 0; i < app.GetHUDRoot()->GetChildCount(); ++i)
        attached += app.GetHUDRoot()->GetChild(i) == black ? 1 : 0;
    EXPECT_EQ(attached, 1);
    unsigned int const materials = app.GetMaterialShelf()->GetMaterialCount();
    delete screen;
    EXPECT_EQ(app.GetMaterialShelf()->GetMaterialCount(), materials - 1) << "the material goes back";
    // The quad's mesh must let go of the material too, or it would keep pointing at one the shelf
    // has given up.
    EXPECT_EQ(black->GetMesh()->GetMaterial(), nullptr);
}
