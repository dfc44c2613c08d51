/*
 * Tests the loading screen with its tips, the idle state of play and the drop-in screen, on an
 * application whose clock and fades are moved by hand. Some tests draw tips straight from the
 * loading screen's class, some read the shipped level and language files, and the rest run screens
 * in the menu. ChangeScreen asks for a screen, FinishFade ends the fade in progress, and an Update
 * lets the menu act on it. How many of these steps have run decides whether a screen is pending,
 * fading in or ready for keys.
 */
#include "BrMenuScreenTestParts.h"

#include "BrAction.h"
#include "BrControlMap.h"
#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrMainMenuStateDropInScreen.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStateLevelSelectScreen.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "NoxClock.h"
#include "NoxCursor.h"
#include "NoxCursorDesc.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"
#include "NoxRandom.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace
{
class BrPlayScreensTest : public ::testing::Test
{
protected:
    BrPlayScreensTest()
    {
        // From here the time moves by the steps a test asks for, so the dots and the tip's reading
        // time come out the same on a slow machine.
        NoxClock::SetManualTime(50.0);
        app.AddMenuAnimations();
        app.LoadProfiles();
        app.SetLanguage(LANGUAGE_ENGLISH, {{"LOC01508", "Loading"}, {"LOC01311", "Tip"}});
        // The screens hide and show the application's cursor, so the tests need one whose state
        // they can read.
        NoxCursorDesc desc;
        cursor = app.Create<NoxCursor>(desc);
        app.AddCursor(cursor);
    }
    // The manual clock is global; left on, it would stand still for the tests that run afterwards
    // in the same process.
    ~BrPlayScreensTest() override { NoxClock::UseRealTime(); }

    // Asks for the screen and enters it; it fades in.
    void Show(BrMainMenuState* screen)
    {
        // FinishFade ends the fade out of the old screen, and the update without time then makes
        // the new one current. Its own fade in is still running on return, which the loading
        // screen test relies on.
        app.menu->ChangeScreen(screen, 10000.0f);
        app.FinishFade();
        app.menu->Update(0.0f);
    }

    // The same, then the fade-in and the frame that shows it: the keys pressed from now on answer it.
    void ShowForKeys(BrMainMenuState* screen)
    {
        Show(screen);
        app.FinishFade();
        app.menu->Update(0.0f);
    }

    void Frame(float dt = 0.1f)
    {
        // The clock and the menu get the same step, so code that reads the clock agrees with code
        // that is handed dt.
        NoxClock::Advance(dt);
        app.MenuFrame(dt);
    }

    BrMenuTestApplication app;
    NoxCursor* cursor = nullptr;
};

// Stands for the pause screen, which another part of the game provides.
class BrPauseStandIn : public BrLoggedScreen
{
public:
    explicit BrPauseStandIn(BrMainMenu* menu) : BrLoggedScreen(menu, s_Log) {}
    static BrMainMenuState* Make(BrMainMenu* menu) { return new BrPauseStandIn(menu); }
    static BrScreenLog s_Log;
};
BrScreenLog BrPauseStandIn::s_Log;
} // namespace

TEST(BrMainMenuStateLoadingScreenTips, ElevenScreensShowElevenTipsThenANewCycleBegins)
{
    NoxRandom::Seed(7);
    for (int run = 0; run < 3; ++run)
    {
        // The record of shown tips belongs to the class, not to a screen, and outlives a test.
        // Without this call a run would start in the middle of the cycle the last one left.
        BrMainMenuStateLoadingScreen::ForgetShownTips();
        // A set drops repeats, so it reaches the full count only if no tip came twice.
        std::set<unsigned int> shown;
        for (unsigned int i = 0; i < BrMainMenuStateLoadingScreen::TIP_COUNT; ++i)
            shown.insert(BrMainMenuStateLoadingScreen::ChooseTip());
        EXPECT_EQ(shown.size(), BrMainMenuStateLoadingScreen::TIP_COUNT);
        // All tips have been shown by now, so this draw opens a new cycle. Which tip comes is
        // open; it only has to be a valid index.
        EXPECT_LT(BrMainMenuStateLoadingScreen::ChooseTip(), BrMainMenuStateLoadingScreen::TIP_COUNT);
    }
}

TEST(BrMainMenuStateLoadingScreenTips, TipsLeaveThePlaysRandomSequenceAlone)
{
    NoxRandom::Seed(31);
    // The first number after seed 31, which must still come first when a tip is chosen in between.
    int const next = NoxRandom::Next();
    // Tries a draw at the start of a cycle and one late in it. A choice that drew again until it
    // met an unshown tip would use up more numbers the fewer tips are left.
    for (int shownBefore : {0, 9})
    {
        SCOPED_TRACE(shownBefore);
        BrMainMenuStateLoadingScreen::ForgetShownTips();
        for (int i = 0; i < shownBefore; ++i)
            BrMainMenuStateLoadingScreen::ChooseTip();
        // Seeded again after the preparing draws, so that only the one choice below could shift
        // the sequence.
        NoxRandom::Seed(31);
        BrMainMenuStateLoadingScreen::ChooseTip();
        EXPECT_EQ(NoxRandom::Next(), next);
    }
}

TEST(BrMainMenuStateLoadingScreenTips, OnlyTipsThatApplyToTheGameBeingLoadedAreShown)
{
    char const* const keys[] = {"LOC01311", "LOC01312", "LOC01313", "LOC01314", "LOC01315", "LOC01316",
                                "LOC01317", "LOC01318", "LOC01319", "LOC01320", "LOC01321", "LOC01585"};
    char const* const teamAttacks = "LOC01317";
    char const* const pits = "LOC01320";
    char const* const dropIn = "LOC01321";
    char const* const tablets = "LOC01319";
    char const* const survivalJoin = "LOC01585"; // joined on the hero choice only
    struct Case
    {
        BrGameMode mode;
        unsigned int players;
        std::set<std::string> left; // out of the twelve
    } const cases[] = {
        {GAME_MODE_STORY, 1, {survivalJoin}},
        {GAME_MODE_STORY, 2, {dropIn, survivalJoin}},
        {GAME_MODE_TIME_ATTACK, 1, {dropIn, teamAttacks, pits, survivalJoin}},
        {GAME_MODE_SURVIVAL, 1, {dropIn, teamAttacks, pits, tablets}},
        {GAME_MODE_SURVIVAL, 2, {dropIn, pits, tablets, survivalJoin}},
    };
    NoxRandom::Seed(11);
    for (Case const& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << ", " << c.players << " player(s)");
        // A new application for each case, so that no player or game mode is carried over from the
        // one before.
        BrMenuScreenTestApplication app;
        app.AddMenuAnimations();
        app.LoadProfiles();
        std::vector<std::pair<std::string, std::string>> texts;
        std::set<std::string> expected;
        for (char const* key : keys)
        {
            // Each text is its own key, so the label on the screen tells which tip was chosen.
            texts.emplace_back(key, key);
            if (c.left.count(key) == 0)
                expected.insert(key);
        }
        app.SetLanguage(LANGUAGE_ENGLISH, texts);
        // The mode and the players are set before any loading screen is made, since they decide
        // which tips apply.
        app.GetCurrentProfile()->SetGameMode(c.mode);
        // Two names, so a case can have two players at most.
        char const* const heroes[] = {"Razad", "Dozi"};
        for (unsigned int i = 0; i < c.players; ++i)
            app.AddPlayerWithoutLooks(heroes[i]);

        // Enough screens for two cycles over the tips of this game, begun in the middle of a cycle over all.
        BrMainMenuStateLoadingScreen::ForgetShownTips();
        for (int i = 0; i < 5; ++i)
            BrMainMenuStateLoadingScreen::ChooseTip();
        std::set<std::string> shown;
        // The first case leaves out one of twelve keys, so 11 are expected and 22 screens shown;
        // the last leaves out four, which makes 8 and 16.
        for (size_t i = 0; i < 2 * expected.size(); ++i)
        {
            auto* loading = new BrMainMenuStateLoadingScreen(app.menu, NoxUnicode("L1S1"), false, false);
            app.menu->ChangeScreen(loading, 10000.0f);
            app.FinishFade();
            app.menu->Update(0.0f);
            // The label is read only from a screen the menu has really entered.
            ASSERT_EQ(app.menu->GetCurrentScreen(), loading);
            shown.insert(loading->GetTipLabel()->GetText().ToUTF8());
        }
        // Equal sets check both directions: no tip that does not apply was shown, and none that
        // applies was missed.
        EXPECT_EQ(shown, expected);
    }
}

// The pit tip is shown in story games only: the shipped pits lie in scenes that neither a time attack (which
// starts a level part way) nor an arena plays.
TEST(BrMainMenuStateLoadingScreenTips, OnlyTheStoryPlaysAShippedPit)
{
    std::filesystem::path const folder = std::filesystem::path(NOX_TEST_SOURCE_DIR) / "data" / "levels";
    // Takes the scene's name without its extension and looks for the pit's type in the plain text
    // of its file.
    auto hasPit = [&folder](std::string const& scene)
    {
        return testfiles::ReadText((folder / (scene + ".xml")).string()).find("<Type>FreeFallZone</Type>") !=
               std::string::npos;
    };
    std::string const levels = testfiles::ReadText((folder / "Levels.xml").string());
    // [\s\S] also matches line ends, and the lazy *? stops at the first closing tag. A greedy
    // match would run to the last one and take all levels for a single one.
    std::regex const levelPattern("<Level>([\\s\\S]*?)</Level>");
    std::regex const scenePattern("<Scene>([^<]*)</Scene>");
    int level = 0;
    int storyPits = 0;
    for (std::sregex_iterator l(levels.begin(), levels.end(), levelPattern), end; l != end; ++l, ++level)
    {
        // The scene iterator points into this string, so it has to be a variable that lives as
        // long as the inner loop.
        std::string const body = (*l)[1];
        int const timeAttackStart =
            BrMainMenuStateLevelSelectScreen::GetFirstScene(GAME_MODE_TIME_ATTACK, level);
        int scene = 0;
        for (std::sregex_iterator s(body.begin(), body.end(), scenePattern); s != end; ++s, ++scene)
        {
            bool const pit = hasPit((*s)[1]);
            storyPits += pit ? 1 : 0;
            // Scenes count from 0 within their level. If a time attack starts at scene 2, pits in
            // scenes 0 and 1 pass and one in scene 2 or later fails.
            EXPECT_FALSE(pit && scene >= timeAttackStart)
                << (*s)[1] << ", played in a time attack, has a pit";
        }
    }
    // The checks above also pass when nothing was matched, so the counts prove that levels, pits
    // and, further down, arenas were found.
    EXPECT_GT(level, 0);
    EXPECT_GT(storyPits, 0) << "no pit at all: the tip applies nowhere";
    int arenas = 0;
    // rfind with position 0 looks at the start of the name only, which makes it a test for the
    // prefix.
    for (std::string const& file : testfiles::ListFolder(folder))
        if (file.rfind("Survie-", 0) == 0)
        {
            ++arenas;
            // Cuts the four characters of ".xml", which hasPit adds again.
            EXPECT_FALSE(hasPit(file.substr(0, file.size() - 4))) << file << " has a pit";
        }
    EXPECT_GT(arenas, 0);
}

// The screen counts its own dots after the loading text: a text ending in dots showed up to six.
TEST(BrMainMenuStateLoadingScreenText, TheShippedLoadingTextsLeaveTheDotsToTheScreen)
{
    std::string const table = testfiles::ReadText(
        (std::filesystem::path(NOX_TEST_SOURCE_DIR) / "data" / "lang" / "Menus.xml").string());
    size_t const at = table.find("<ID>LOC01508</ID>");
    ASSERT_NE(at, std::string::npos);
    // From the ID to the first </Text> after it, so that the languages of other entries are not
    // counted.
    std::string const entry = table.substr(at, table.find("</Text>", at) - at);
    std::regex const textPattern("<(Fr|En|Sp|It|Ge)>([^<]*)</");
    int languages = 0;
    for (std::sregex_iterator t(entry.begin(), entry.end(), textPattern), end; t != end; ++t, ++languages)
    {
        std::string const text = (*t)[2];
        // An empty text fails too. It is tested first because back() must not be called on an
        // empty string.
        EXPECT_TRUE(!text.empty() && text.back() != '.') << (*t)[1] << ": \"" << text << "\"";
    }
    // A language missing from the entry would otherwise go unnoticed.
    EXPECT_EQ(languages, 5);
}

TEST_F(BrPlayScreensTest, TheLoadingScreenAsksForTheSceneOnceFadedInThenHandsOverToPlayOnceItsTipIsRead)
{
    BrGameAssetDesc desc;
    // One object in the world stands for a game in progress; it has to be there still, under the
    // same parent, once the screen is up.
    NoxGameAsset* running = app.AddWorldChild(app.Create<BrGameAsset>(desc));
    auto* loading = new BrMainMenuStateLoadingScreen(app.menu, NoxUnicode("L9S9"), true, true);
    Show(loading);
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 1u) << "shown during play, it leaves the game alone";
    EXPECT_EQ(running->GetParent(), app.GetWorldRoot());
    ASSERT_NE(loading->GetBackground(), nullptr);
    EXPECT_EQ(loading->GetTipLabel()->GetPosition(), NoxVector3D(0.0f, 100.0f, -0.1f));
    EXPECT_FALSE(cursor->GetRender());
    EXPECT_FALSE(cursor->GetEnabled());
    EXPECT_EQ(app.GetPendingSceneName(), NoxUnicode()) << "not before the fade in has ended";
    app.FinishFade();
    Frame();
    EXPECT_EQ(app.GetPendingSceneName(), "L9S9");
    EXPECT_TRUE(loading->GetLoadStarted());

    // The application loads over several frames: the dots count.
    app.ChangeScene(NoxUnicode());
    app.SetIsLoading(true);
    std::vector<std::string> dots;
    for (int i = 0; i < 5; ++i)
    {
        // Each quarter of a second moves the dots one step, and after three they start again from
        // none, so five frames give 1, 2, 3, 0, 1.
        Frame(0.25f);
        dots.push_back(loading->GetDotsLabel()->GetText().ToUTF8());
    }
    EXPECT_EQ(dots, (std::vector<std::string>{".", "..", "...", "", "."}));
    EXPECT_FALSE(app.menu->IsChangingScreen());
    EXPECT_FALSE(app.GetEditor()->GetActivated());

    // Loaded sooner than its tip is read: the game waits, paused, until the tip has stood its time.
    app.SetIsLoading(false);
    Frame();
    EXPECT_EQ(app.menu->GetPendingScreen(), nullptr)
        << "handed over after " << loading->GetShownTime() << " s";
    EXPECT_TRUE(app.GetPaused());
    // This frame ends 0.05 s short of the tip's time, and the next one of 0.1 s ends 0.05 s past
    // it. The hand-over has to fall between the two.
    Frame(BrMainMenuStateLoadingScreen::TIP_TIME - loading->GetShownTime() - 0.05f);
    EXPECT_EQ(app.menu->GetPendingScreen(), nullptr)
        << "handed over after " << loading->GetShownTime() << " s";
    Frame();
    EXPECT_NE(dynamic_cast<BrMainMenuStateIdle*>(app.menu->GetPendingScreen()), nullptr);
    EXPECT_FLOAT_EQ(app.menu->GetAbsoluteFadeSpeed(), 1.0f);
    EXPECT_TRUE(app.GetEditor()->GetActivated()) << "switched on while the fade out runs";
    // Taken now, because the screen gives null for its background once it has been left. The
    // object itself is only marked for deletion by then and can still be asked.
    NoxGameAsset* background = loading->GetBackground();
    app.FinishFade();
    app.menu->Update(0.0f);
    EXPECT_EQ(loading->GetBackground(), nullptr) << "its objects go when it is left";
    EXPECT_TRUE(background->GetToDelete());
    EXPECT_TRUE(cursor->GetRender()) << "the editor is on: the idle state shows the cursor";
}

TEST_F(BrPlayScreensTest, InputDuringPlayPausesOrLetsTheSecondPlayerJoin)
{
    // The idle state gets its pause screen through this maker, so it must be set before Escape is
    // pressed.
    app.menu->SetScreenMaker(BrNames::Menu::SCREEN_PAUSE, BrPauseStandIn::Make);
    NoxKeyboardEvent escape(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_ESCAPE, "");
    NoxKeyboardEvent escapeUp(NOX_EVENT_KEY_UP, app.keyboard, NOX_KEY_ESCAPE, "");
    NoxKeyboardEvent firstStart(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_RETURN, "");
    NoxKeyboardEvent secondStart(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_NUMPAD_ENTER, "");
    // Makes sure that both keys really are the players' start keys. If they meant nothing, the
    // rows below that expect no pause would pass without testing anything.
    ASSERT_NE(app.GetCurrentProfile()->GetControlMap(0)->TestActionInEventAnalogic(ACTION_START, firstStart),
              0.0f);
    ASSERT_NE(app.GetCurrentProfile()->GetControlMap(1)->TestActionInEventAnalogic(ACTION_START, secondStart),
              0.0f);

    // Without players (the scene still opening), only Escape pauses.
    struct
    {
        NoxInputEvent const* event;
        bool editor;
        bool pauses;
    } const noPlayers[] = {
        {&escape, false, true},       {&escapeUp, false, false}, {&firstStart, false, false},
        {&secondStart, false, false}, {&escape, true, false},
    };
    for (auto const& c : noPlayers)
    {
        // Set before the idle state is entered, as the editor decides whether the cursor shows in
        // play.
        app.GetEditor()->SetActivated(c.editor);
        ShowForKeys(new BrMainMenuStateIdle(app.menu));
        app.FinishFade();
        // Cleared so that the flag read below can come only from the event.
        app.SetPaused(false);
        app.menu->ProcessInputEvent(*c.event);
        // The pause screen is still pending at this point, since the fade out has only begun.
        bool const asked = dynamic_cast<BrPauseStandIn*>(app.menu->GetPendingScreen()) != nullptr;
        EXPECT_EQ(asked, c.pauses);
        EXPECT_EQ(app.GetPaused(), c.pauses);
        EXPECT_EQ(cursor->GetRender(), c.editor) << "the cursor shows in play only for the editor";
        if (c.pauses)
        {
            app.menu->ProcessInputEvent(escape);
            EXPECT_FLOAT_EQ(app.menu->GetAbsoluteFadeSpeed(), 100000.0f);
        }
        // Completes a change that was asked for, so that the next row does not start with a pause
        // screen pending.
        app.FinishFade();
        app.menu->Update(0.0f);
        app.GetEditor()->SetActivated(false);
    }
    BrScreenLog log;
    Show(new BrLoggedScreen(app.menu, log));
    EXPECT_TRUE(cursor->GetRender()) << "leaving the idle state shows the cursor again";
    EXPECT_TRUE(cursor->GetEnabled());

    // Without a pause screen nothing pauses: the game would stand still for good.
    app.menu->SetScreenMaker(BrNames::Menu::SCREEN_PAUSE, nullptr);
    ShowForKeys(new BrMainMenuStateIdle(app.menu));
    app.FinishFade();
    app.SetPaused(false);
    app.menu->ProcessInputEvent(escape);
    EXPECT_FALSE(app.GetPaused());
    EXPECT_FALSE(app.menu->IsChangingScreen());
}

TEST_F(BrPlayScreensTest, TheDropInScreenIsAvailableDuringPlay)
{
    BrGameAssetDesc desc;
    // As in the loading screen test, this object shows that opening the screen leaves the world as
    // it was.
    NoxGameAsset* running = app.AddWorldChild(app.Create<BrGameAsset>(desc));
    app.AddAnimation("HUD_BoxDropIn", 1);
    app.AddAnimation("HUD_FlecheSelectionPerso", 1);
    // The full fade in is needed here: the screen has to be ready for the Return pressed below.
    ShowForKeys(new BrMainMenuStateDropInScreen(app.menu));
    EXPECT_EQ(running->GetParent(), app.GetWorldRoot());
    EXPECT_TRUE(app.GetPaused());
    app.menu->ProcessInputEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_RETURN, ""));
    EXPECT_NE(dynamic_cast<BrMainMenuStateIdle*>(app.menu->GetPendingScreen()), nullptr) << "back to play";
    EXPECT_FLOAT_EQ(app.menu->GetAbsoluteFadeSpeed(), 100000000.0f);
}
