/*
 * Walks the menu from the mode choice through difficulty, player count, level and hero choice to
 * the start of a game, then covers joining a running game, continuing and the biographies. A test
 * shows a screen through the fixture, sends it a click, a key or a direct call, and reads what
 * reached the profile, the menu's player count and the player list, and which screen was asked
 * for. That request stays pending until Settle completes it, so looped cases settle it before they
 * show their next screen. The unlock rule and the biography text column are checked by direct
 * calls without the fixture, the column against its own output and against the screens' line
 * breaker.
 */
#include "BrMenuScreenTestParts.h"

#include "BrAchievementGroupEffort.h"
#include "BrAchievementInt.h"
#include "BrAchievementTrinity.h"
#include "BrAction.h"
#include "BrBiographyColumn.h"
#include "BrButton.h"
#include "BrCharacterStateFall.h"
#include "BrControlMap.h"
#include "BrGameAsset.h"
#include "BrLevelNames.h"
#include "BrMainMenuStateCharacterBiosScreen.h"
#include "BrMainMenuStateCharacterSelectScreen.h"
#include "BrMainMenuStateContinueScreen.h"
#include "BrMainMenuStateDifficultySelectScreen.h"
#include "BrMainMenuStateDropInScreen.h"
#include "BrMainMenuStateGameOverScreen.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStateLevelSelectScreen.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMainMenuStateModeSelectScreen.h"
#include "BrMainMenuStatePlayerCountSelectScreen.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrTextLines.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxJoypadHatEvent.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"
#include "NoxTStateMachine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <deque>
#include <random>
#include <string>
#include <typeinfo>
#include <vector>

namespace
{
// Holds one application per test: googletest builds a new fixture for each TEST_F, so nothing
// carries over between tests. Within a looped test the profile, the player count and the player
// list do carry over from one case to the next, which is why the loops set again whatever their
// case depends on.
class BrSetupScreensTest : public ::testing::Test
{
protected:
    // Prepares what the screens look up by name or key, before a test makes its first screen:
    // animations, then profiles, then texts.
    BrSetupScreensTest()
    {
        app.AddMenuAnimations();
        AddKeptAnimations(app, {"Menu_BoxMode", "Menu_DoziKick", "Menu_BoxLevel", "Menu_Retour",
                                "Menu_FlecheGauche", "Menu_FlecheDroite", "Menu_PlayerSelect1",
                                "Menu_Player2Select"});
        // Gives "Menu_ImageLevel1" to "Menu_ImageLevel7", one picture for each of the seven arenas
        // that survival can list. The string built here lives until the call returns, so the
        // pointer handed over holds for the length of the call.
        for (int i = 1; i <= 7; ++i)
            AddKeptAnimations(app, {("Menu_ImageLevel" + std::to_string(i)).c_str()});
        // For Dozi this gives "Menu_CharacterDozi_EN" and "HUD_Selection_PersoDozi". The first
        // name carries the suffix of the English language that is set below, the second has no
        // language in it.
        for (char const* hero : {"Dozi", "Razad", "Zerido"})
        {
            AddKeptAnimations(app, {(std::string("Menu_Character") + hero + "_EN").c_str(),
                                    (std::string("HUD_Selection_Perso") + hero).c_str()});
        }
        AddKeptAnimations(app, {"HUD_GameOver", "HUD_BoxDropIn", "HUD_FlecheSelectionPerso",
                                "Menu_AvatarSelection", "Menu_FlecheHaut", "Menu_FlecheBas", "Zerido_MouvBaz",
                                "Razad_MouvBaz", "FratBoy_MouvBaz", "Junior_MouvBaz"});
        // Must come before the first use of Profile(), which dereferences the current profile
        // without a check.
        app.LoadProfiles();
        // The expected strings of the tests are these texts, so a changed text must be changed
        // there as well. "Arena %d" takes the arena's number counted from 1: selection 1 shows as
        // "Arena 2".
        app.SetLanguage(LANGUAGE_ENGLISH, {{"LOC01211", "Story text"},
                                           {"LOC01213", "Survival text"},
                                           {"LOC01215", "Time attack text"},
                                           {"LOC01509", "Level"},
                                           {"LOC01329", "The street"},
                                           {"LOC01330", "The van"},
                                           {"LOC01600", "The arena"},
                                           {"LOC20002", "Arena %d"}});
    }

    // Gives the profile by reference, so what a test sets is what the screens read, and what a
    // button stores can be read back at once. It needs a current profile to exist.
    BrProfile& Profile() { return *app.GetCurrentProfile(); }

    // Asks for the screen, enters it once the fade allows it and shows it.
    template <class T> T* Show(T* screen)
    {
        // The high fade speed is also what the first test reads back after a click. The menu takes
        // the screen over: a request made while another is pending is refused and its screen
        // deleted at once, so the pointer returned below is only good if nothing was pending
        // before this call.
        app.menu->ChangeScreen(screen, 10000.0f);
        Settle();
        app.menu->Update(0.0f); // the frame that shows it: the keys pressed from now on answer it
        return screen;
    }

    // Carries a pending request through: ending the fade lets the next update change the screen,
    // and the pair repeats while the menu still reports a change. Ten rounds are the limit, so a
    // change that never completes fails a later check and does not hang the test. The last
    // FinishFade ends the fade that brings the new screen in. With nothing pending only that last
    // call is made.
    void Settle()
    {
        for (int i = 0; i < 10 && app.menu->IsChangingScreen(); ++i)
        {
            app.FinishFade();
            app.menu->Update(0.0f);
        }
        app.FinishFade();
    }

    // A start key may add players, who come without their looks here.
    void Key(NoxKey key, NoxInputEventType type = NOX_EVENT_KEY_DOWN)
    {
        // Sends a single event with an empty text. A press is not followed by a release, so a test
        // that needs the release sends it itself with the type argument.
        app.WithoutLooks([&] { app.menu->ProcessInputEvent(NoxKeyboardEvent(type, app.keyboard, key, "")); });
    }

    template <class T> bool PendingIs() const
    {
        return dynamic_cast<T*>(app.menu->GetPendingScreen()) != nullptr;
    }

    // Turns the type of the pending screen into a short word, so a table of cases can name the
    // expected screen and a failure prints it readably. No request gives "none"; a screen of a
    // type not asked about, such as the story introduction, gives "other". The first type that
    // matches decides.
    std::string PendingName() const
    {
        BrMenuState* pending = app.menu->GetPendingScreen();
        if (pending == nullptr)
            return "none";
        if (dynamic_cast<BrMainMenuStateStartScreen*>(pending))
            return "start";
        if (dynamic_cast<BrMainMenuStateModeSelectScreen*>(pending))
            return "mode";
        if (dynamic_cast<BrMainMenuStateDifficultySelectScreen*>(pending))
            return "difficulty";
        if (dynamic_cast<BrMainMenuStatePlayerCountSelectScreen*>(pending))
            return "players";
        if (dynamic_cast<BrMainMenuStateLevelSelectScreen*>(pending))
            return "level";
        if (dynamic_cast<BrMainMenuStateCharacterSelectScreen*>(pending))
            return "character";
        if (dynamic_cast<BrMainMenuStateLoadingScreen*>(pending))
            return "loading";
        if (dynamic_cast<BrMainMenuStateIdle*>(pending))
            return "idle";
        return "other";
    }

    // Owns the menu, the profiles, the input devices and the players the tests work on, and goes
    // with the fixture at the end of each test.
    BrMenuScreenTestApplication app;
};
} // namespace

// --- Mode, difficulty and player count ---

TEST_F(BrSetupScreensTest, EachModeButtonStoresItsModeCountsOnePlayerAndLeadsToItsScreen)
{
    // Each row is a button, the mode it must store and the screen it must ask for. Story asks for
    // the difficulty first, survival goes straight to the number of players, and time attack,
    // which is for one player, goes to the level list.
    struct
    {
        unsigned int button;
        BrGameMode mode;
        char const* next;
    } const cases[] = {{0, GAME_MODE_STORY, "difficulty"},
                       {1, GAME_MODE_SURVIVAL, "players"},
                       {2, GAME_MODE_TIME_ATTACK, "level"}};
    for (auto const& c : cases)
    {
        auto* screen = Show(new BrMainMenuStateModeSelectScreen(app.menu));
        // Set to two after the screen is shown, so that the one read after the click can only come
        // from the button.
        app.menu->SetPlayerCount(2);
        screen->GetChoiceButton(c.button)->CursorPressedAndReleased(nullptr);
        EXPECT_EQ(Profile().GetGameMode(), c.mode);
        EXPECT_EQ(app.menu->GetPlayerCount(), 1);
        EXPECT_EQ(PendingName(), c.next) << c.button;
        EXPECT_FLOAT_EQ(app.menu->GetAbsoluteFadeSpeed(), 10000.0f);
        // Completes the button's request. Without it the next pass's Show would be refused and its
        // screen deleted while the test still holds the pointer.
        Settle();
    }
}

// Two passes, one by the back button and one by the key. Survival and two players are set
// beforehand because a mode button would change the count to one: finding both values untouched
// shows that going back takes another path than choosing.
TEST_F(BrSetupScreensTest, BackAndEscapeLeaveTheModeSelectionForTheStartScreenChangingNothing)
{
    for (bool escape : {false, true})
    {
        auto* screen = Show(new BrMainMenuStateModeSelectScreen(app.menu));
        Profile().SetGameMode(GAME_MODE_SURVIVAL);
        app.menu->SetPlayerCount(2);
        Key(NOX_KEY_ESCAPE, NOX_EVENT_KEY_UP);
        EXPECT_EQ(PendingName(), "none") << "a released Escape does nothing";
        if (escape)
            Key(NOX_KEY_ESCAPE);
        else
            screen->GetBackButton()->CursorPressedAndReleased(nullptr);
        EXPECT_EQ(PendingName(), "start");
        EXPECT_EQ(Profile().GetGameMode(), GAME_MODE_SURVIVAL);
        EXPECT_EQ(app.menu->GetPlayerCount(), 2);
        Settle();
    }
}

// Entering a button changes the description and leaving it does not, so the text of the last mode
// hovered stays while the pointer is elsewhere; the back button has no text of its own. The modes
// are 0 to 2, and a number past them such as 7 gives a fixed fallback text.
TEST_F(BrSetupScreensTest, TheModeDescriptionFollowsTheHoveredButtonAndOpensOnStory)
{
    auto* screen = Show(new BrMainMenuStateModeSelectScreen(app.menu));
    EXPECT_EQ(screen->GetDescriptionLabel()->GetText(), "Story text");
    screen->GetChoiceButton(1)->CursorEntered(nullptr);
    screen->GetChoiceButton(1)->CursorExit(nullptr);
    EXPECT_EQ(screen->GetDescriptionLabel()->GetText(), "Survival text") << "leaving keeps it";
    screen->GetBackButton()->CursorEntered(nullptr);
    EXPECT_EQ(screen->GetDescriptionLabel()->GetText(), "Survival text");
    EXPECT_FALSE(screen->GetButtonCursor()->GetRender()) << "the button cursor never shows";
    screen->ShowText(7);
    EXPECT_EQ(screen->GetDescriptionLabel()->GetText(), "INVALID MODE");

    // The same screen object is left and entered again by hand. Its widgets must be kept and
    // reused: an Enter that made them anew would raise this count on every visit.
    unsigned int const owned = screen->GetOwnedWidgetCount();
    screen->Exit();
    screen->Enter();
    EXPECT_EQ(screen->GetDescriptionLabel()->GetText(), "Story text") << "every entry opens on story";
    EXPECT_EQ(screen->GetOwnedWidgetCount(), owned) << "nothing made twice";
}

// A description fills its frame's width, whatever line breaks its text brings: its glyphs start a margin
// right of the frame's left border and its lines end a margin left of the right one. The frame's picture is
// 900 wide at x 470.
TEST_F(BrSetupScreensTest, ADescriptionUsesTheWidthOfItsFrame)
{
    app.AddMenuFont();
    std::string const text =
        "Follow Razad, Zerido and Dozi\nand take the city back, level by level, street by "
        "street, until the tower falls.";
    // Both measured labels get the same text, so one set of bounds serves for the two screens. The
    // text carries a line break after "Dozi" on purpose: the check at the end of the loop expects
    // it to be replaced by breaks that suit the frame.
    app.SetLanguage(LANGUAGE_FRENCH, {{"LOC01211", text}, {"LOC01226", text}});
    auto* mode = Show(new BrMainMenuStateModeSelectScreen(app.menu));
    Settle();
    auto* difficulty = Show(new BrMainMenuStateDifficultySelectScreen(app.menu));
    for (NoxLabel const* label : {mode->GetDescriptionLabel(), difficulty->GetDescriptionLabel(0)})
    {
        ASSERT_NE(label->GetFont(), nullptr);
        // The glyph width and the spacing are both scaled by the label's size. One glyph to the
        // next is a step; a glyph is taken to reach one cell to either side of its own position,
        // so a line of n glyphs runs from x - cell to x + (n - 1) * step + cell.
        float const cell = label->GetFont()->GetRealSymbolWidth() * label->GetFontSizeCoef();
        float const step = cell + label->GetFont()->GetRealSymbolSpacing() * label->GetFontSizeCoef();
        // The frame spans 20 to 920. The first glyph must therefore start between 40 and 80, no
        // line may pass 900, and the widest one must cover at least 0.8 * 900 = 720.
        float const frameLeft = 470.0f - 450.0f, frameRight = 470.0f + 450.0f;
        float const left = label->GetPosition().GetX() - cell;
        EXPECT_GE(left, frameLeft + 20.0f);
        EXPECT_LE(left, frameLeft + 60.0f);
        std::vector<std::string> lines;
        std::string const shown = label->GetText().ToUTF8();
        // Splits the shown text at its breaks. When no break is left, find gives npos and min
        // turns it into the text's length, so the last line is taken too and start then passes the
        // end. For "ab\ncd": 0 to 2 gives "ab", 3 to 5 gives "cd", and start becomes 6, past the
        // size of 5.
        for (size_t start = 0; start <= shown.size();)
        {
            size_t const end = std::min(shown.find('\n', start), shown.size());
            lines.push_back(shown.substr(start, end - start));
            start = end + 1;
        }
        ASSERT_GE(lines.size(), 2u) << shown;
        float widest = 0.0f;
        for (std::string const& line : lines)
        {
            // Bytes are counted as glyphs, which holds because the text has only ASCII characters;
            // an accented text would need its characters counted instead.
            float const right =
                label->GetPosition().GetX() + static_cast<float>(line.size() - 1) * step + cell;
            EXPECT_LE(right, frameRight - 20.0f) << line;
            widest = std::max(widest, right);
        }
        EXPECT_GE(widest - left, 0.8f * (frameRight - frameLeft)) << shown;
        EXPECT_NE(lines[0], "Follow Razad, Zerido and Dozi") << "the text's own break is not kept";
    }
}

// For each difficulty the screen must open on the first description, swap to the hovered one so
// that exactly one renders, and store the clicked one. The mode is set to story on every pass,
// because only there does the click lead on to the player count.
TEST_F(BrSetupScreensTest, EachDifficultyButtonStoresItsDifficultyAndShowsOneDescription)
{
    for (unsigned int d = 0; d < DIFFICULTY_COUNT; ++d)
    {
        Profile().SetGameMode(GAME_MODE_STORY);
        auto* screen = Show(new BrMainMenuStateDifficultySelectScreen(app.menu));
        for (unsigned int i = 0; i < DIFFICULTY_COUNT; ++i)
            EXPECT_EQ(screen->GetDescriptionLabel(i)->GetRender(), i == 0) << "opens on easy";
        screen->GetChoiceButton(d)->CursorEntered(nullptr);
        for (unsigned int i = 0; i < DIFFICULTY_COUNT; ++i)
            EXPECT_EQ(screen->GetDescriptionLabel(i)->GetRender(), i == d);
        screen->GetChoiceButton(d)->CursorPressedAndReleased(nullptr);
        EXPECT_EQ(Profile().GetDifficulty(), static_cast<BrDifficulty>(d));
        EXPECT_EQ(PendingName(), "players");
        Settle();
    }
    auto* screen = Show(new BrMainMenuStateDifficultySelectScreen(app.menu));
    // The number 9 is past the last difficulty: every description is hidden and none is shown in
    // its place.
    screen->ShowDiffText(9);
    for (unsigned int i = 0; i < DIFFICULTY_COUNT; ++i)
        EXPECT_FALSE(screen->GetDescriptionLabel(i)->GetRender());
    // The mode changes while the screen is already up, and the click follows the new one. The
    // button thus reads the mode when it is pressed, not when the screen was entered.
    Profile().SetGameMode(GAME_MODE_SURVIVAL);
    screen->GetChoiceButton(2)->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(PendingName(), "none") << "outside story the difficulty is stored only";
    Key(NOX_KEY_ESCAPE);
    EXPECT_EQ(PendingName(), "mode");
}

TEST_F(BrSetupScreensTest, ThePlayerCountButtonsStoreTheCountAndTheGroupFlagByMode)
{
    // Button 0 is one player and button 1 is two. Going back leads to the screen that came before
    // in that mode: the difficulty in story, the mode choice in survival. In time attack neither
    // the button nor Escape asks for a screen, though the count is still stored.
    struct
    {
        BrGameMode mode;
        unsigned int button;
        char const* next;
        char const* back;
    } const cases[] = {{GAME_MODE_STORY, 0, "level", "difficulty"},
                       {GAME_MODE_STORY, 1, "level", "difficulty"},
                       {GAME_MODE_SURVIVAL, 0, "level", "mode"},
                       {GAME_MODE_SURVIVAL, 1, "level", "mode"},
                       {GAME_MODE_TIME_ATTACK, 1, "none", "none"}};
    for (auto const& c : cases)
    {
        Profile().SetGameMode(c.mode);
        // Stands for a player left from an earlier game, so that the empty list checked after Show
        // proves that entering this screen clears it.
        app.AddPlayerWithoutLooks("Razad");
        auto* screen = Show(new BrMainMenuStatePlayerCountSelectScreen(app.menu));
        EXPECT_EQ(app.GetPlayerCount(), 0u) << "the last game's players go";
        screen->GetChoiceButton(c.button)->CursorPressedAndReleased(nullptr);
        EXPECT_EQ(app.menu->GetPlayerCount(), static_cast<int>(c.button) + 1);
        auto* effort =
            dynamic_cast<BrAchievementGroupEffort*>(Profile().GetAchievement(ACHIEVEMENT_GROUP_EFFORT));
        EXPECT_EQ(effort->GetTwoPlayers(), c.button == 1);
        EXPECT_EQ(PendingName(), c.next) << c.mode << " " << c.button;
        Settle();
        // The screen is shown a second time so that Escape is tried without a click before it. The
        // count stored by the first round must survive both the new entry and the way back.
        screen = Show(new BrMainMenuStatePlayerCountSelectScreen(app.menu));
        Key(NOX_KEY_ESCAPE);
        EXPECT_EQ(PendingName(), c.back) << c.mode;
        EXPECT_EQ(app.menu->GetPlayerCount(), static_cast<int>(c.button) + 1) << "back keeps the count";
        Settle();
    }
}

// While the first click's request is pending, a second button, the back button and Escape are all
// tried. The pending pointer must stay the same, and the profile must keep story: a button may
// store its choice only if its request is accepted, otherwise the profile would name survival
// while the difficulty screen of the story comes up.
TEST_F(BrSetupScreensTest, ARefusedRequestChangesNothingAndIsNotRun)
{
    auto* screen = Show(new BrMainMenuStateModeSelectScreen(app.menu));
    screen->GetChoiceButton(0)->CursorPressedAndReleased(nullptr);
    BrMenuState* const pending = app.menu->GetPendingScreen();
    screen->GetChoiceButton(1)->CursorPressedAndReleased(nullptr);
    screen->GetBackButton()->CursorPressedAndReleased(nullptr);
    Key(NOX_KEY_ESCAPE);
    EXPECT_EQ(app.menu->GetPendingScreen(), pending);
    EXPECT_EQ(Profile().GetGameMode(), GAME_MODE_STORY) << "the second click stored nothing";
    // Asked for by hand, a refused screen is deleted at once and never entered.
    BrScreenLog log;
    // The log is a separate object that outlives the screen, so what happened to the screen can be
    // read after the menu has deleted it.
    app.menu->ChangeScreen(new BrLoggedScreen(app.menu, log), 10000.0f);
    EXPECT_TRUE(log.deleted);
    EXPECT_EQ(log.entered, 0);
    Settle();
    EXPECT_EQ(app.menu->GetCurrentScreen(), pending);
}

// The focus runs through the three choices and then the back button, and wraps. Down twice reaches
// choice 1, Up twice passes choice 0 to the back button, and three presses of S go by choices 0
// and 1 to choice 2, the time attack, which Return then confirms.
TEST_F(BrSetupScreensTest, KeysMoveAFocusOverTheButtonsAndConfirmWithJumpOrStart)
{
    // Player 2's arrows move, player 1's start confirms; the focused button shows its description.
    auto* screen = Show(new BrMainMenuStateModeSelectScreen(app.menu));
    Key(NOX_KEY_DOWN);
    EXPECT_EQ(screen->GetFocus().GetFocused(), screen->GetChoiceButton(0));
    Key(NOX_KEY_DOWN);
    EXPECT_EQ(screen->GetFocus().GetFocused(), screen->GetChoiceButton(1));
    EXPECT_EQ(screen->GetDescriptionLabel()->GetText(), "Survival text");
    Key(NOX_KEY_UP);
    Key(NOX_KEY_UP);
    EXPECT_EQ(screen->GetFocus().GetFocused(), screen->GetBackButton()) << "the focus wraps";
    Key(NOX_KEY_S); // player 1's down
    Key(NOX_KEY_S);
    Key(NOX_KEY_S);
    EXPECT_EQ(screen->GetFocus().GetFocused(), screen->GetChoiceButton(2));
    Key(NOX_KEY_RETURN);
    EXPECT_EQ(Profile().GetGameMode(), GAME_MODE_TIME_ATTACK);
    EXPECT_EQ(PendingName(), "level");
    Settle();
    auto* difficulty = Show(new BrMainMenuStateDifficultySelectScreen(app.menu));
    // The earlier part left time attack in the profile, and outside story the difficulty buttons
    // lead nowhere. This must be set before the jump key confirms.
    Profile().SetGameMode(GAME_MODE_STORY);
    Key(NOX_KEY_J); // player 1's jump, nothing focused yet: the first choice
    EXPECT_EQ(Profile().GetDifficulty(), DIFFICULTY_EASY);
    EXPECT_EQ(PendingName(), "players");
    (void)difficulty;
}

// --- Level selection ---

TEST(BrLevelSelectRule, TheNextArrowFollowsTheUnlockRuleOfEachModeAndDifficulty)
{
    using S = BrMainMenuStateLevelSelectScreen;
    // Each row gives the arguments of the rule and whether a further level may be shown. On easy,
    // story opens levels up to the last one reached: last 3 allows a step from selection 2 but not
    // from 3. The harder difficulties open nothing until last is 6 and then everything. Survival
    // and time attack use the achievement's count instead: count 2 allows a step from 1 but not
    // from 2. In every mode the final entry, levels - 1, has no next, however high the count.
    struct
    {
        BrGameMode mode;
        BrDifficulty difficulty;
        int last;
        int count;
        int selection;
        int levels;
        bool next;
    } const cases[] = {
        {GAME_MODE_STORY, DIFFICULTY_EASY, 0, 0, 0, 6, false}, // a new profile: level 1 only
        {GAME_MODE_STORY, DIFFICULTY_EASY, 3, 0, 2, 6, true},  // up to level 4
        {GAME_MODE_STORY, DIFFICULTY_EASY, 3, 0, 3, 6, false},
        {GAME_MODE_STORY, DIFFICULTY_EASY, 6, 0, 5, 6, false},   // the last level
        {GAME_MODE_STORY, DIFFICULTY_NORMAL, 3, 0, 0, 6, false}, // part-way: level 1 only
        {GAME_MODE_STORY, DIFFICULTY_NORMAL, 6, 0, 4, 6, true},  // all reached: every level
        {GAME_MODE_STORY, DIFFICULTY_HARD, 5, 0, 0, 6, false},
        {GAME_MODE_STORY, DIFFICULTY_HARD, 6, 0, 0, 6, true},
        {GAME_MODE_STORY, DIFFICULTY_EXTREME, 6, 0, 3, 6, true},
        {GAME_MODE_STORY, DIFFICULTY_EXTREME, 0, 0, 0, 6, false},
        {GAME_MODE_SURVIVAL, DIFFICULTY_EASY, 6, 0, 0, 7, false}, // arenas by the arena achievement
        {GAME_MODE_SURVIVAL, DIFFICULTY_EASY, 0, 2, 1, 7, true},
        {GAME_MODE_SURVIVAL, DIFFICULTY_EASY, 0, 2, 2, 7, false},
        {GAME_MODE_SURVIVAL, DIFFICULTY_EASY, 0, 5, 5, 7, false}, // the seventh needs a count of 6
        {GAME_MODE_SURVIVAL, DIFFICULTY_EASY, 0, 6, 5, 7, true},
        {GAME_MODE_SURVIVAL, DIFFICULTY_EASY, 0, 9, 6, 7, false},
        {GAME_MODE_TIME_ATTACK, DIFFICULTY_HARD, 6, 0, 0, 6, false}, // by the time-attack achievement
        {GAME_MODE_TIME_ATTACK, DIFFICULTY_HARD, 0, 4, 3, 6, true},
        {GAME_MODE_TIME_ATTACK, DIFFICULTY_HARD, 0, 9, 5, 6, false},
    };
    for (auto const& c : cases)
        EXPECT_EQ(S::IsNextAllowed(c.mode, c.difficulty, c.last, c.count, c.selection, c.levels), c.next)
            << c.mode << " " << c.difficulty << " last " << c.last << " count " << c.count << " at "
            << c.selection;
}

TEST(BrLevelSelectRule, TimeAttackSkipsTheOpeningScenesOfSomeLevels)
{
    // Indexed by level from 0: in time attack levels 0 and 1 begin at scene 2, levels 2 and 5 at
    // scene 1, and the others at scene 0. Story and survival begin every level at scene 0.
    int const timeAttack[] = {2, 2, 1, 0, 0, 1, 0};
    for (int level = 0; level < 7; ++level)
    {
        EXPECT_EQ(BrMainMenuStateLevelSelectScreen::GetFirstScene(GAME_MODE_TIME_ATTACK, level),
                  timeAttack[level]);
        EXPECT_EQ(BrMainMenuStateLevelSelectScreen::GetFirstScene(GAME_MODE_STORY, level), 0);
        EXPECT_EQ(BrMainMenuStateLevelSelectScreen::GetFirstScene(GAME_MODE_SURVIVAL, level), 0);
    }
}

TEST_F(BrSetupScreensTest, TheLevelSelectionShowsOnePictureAndStepsWithArrowsAndKeys)
{
    Profile().SetGameMode(GAME_MODE_SURVIVAL);
    // A count of 6 opens all seven arenas, since the step from arena 5 to arena 6 needs it. With
    // less, the six presses of Right below would stop early.
    dynamic_cast<BrAchievementInt*>(Profile().GetAchievement(ACHIEVEMENT_ALL_ARENA))->Add(6);
    app.AddPlayerWithoutLooks("Razad");
    auto* screen = Show(new BrMainMenuStateLevelSelectScreen(app.menu));
    EXPECT_EQ(app.GetPlayerCount(), 0u) << "survival deletes the last game's players";
    EXPECT_EQ(screen->GetLevelCount(), 7);
    EXPECT_FALSE(screen->GetPreviousButton()->GetRender());
    EXPECT_TRUE(screen->GetNextButton()->GetRender());
    for (int i = 0; i < 6; ++i)
        Key(NOX_KEY_RIGHT);
    EXPECT_EQ(screen->GetSelection(), 6);
    EXPECT_FALSE(screen->GetNextButton()->GetEnabled());
    // Only the picture of the current selection is enabled. The pictures can be clicked, so a
    // second enabled one could answer a click with a level that is not the one shown.
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(screen->GetLevelPicture(i)->GetEnabled(), i == 6);
    Key(NOX_KEY_LEFT);
    EXPECT_EQ(screen->GetSelection(), 5);
    // Return chooses the level on show. The six steps right and the one left end at selection 5,
    // which is stored as level 5, counted from 0, together with the first scene that survival
    // uses.
    Key(NOX_KEY_RETURN);
    EXPECT_EQ(Profile().GetLevel(), 5);
    EXPECT_EQ(Profile().GetScene(), 0);
    EXPECT_EQ(PendingName(), "character");
    Settle();
    screen->Exit();
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(screen->GetLevelPicture(i)->GetEnabled()) << "no clickable picture left behind";
}

// The card under the picture names what the game then plays: a story level by its number and its name (the
// name its title card shows, from the same key), an arena by its number as the arena's caption gives it,
// and no street's name, since an arena is none of the story's streets.
TEST_F(BrSetupScreensTest, TheLevelCardNamesTheLevelOrTheArenaThatIsPlayed)
{
    // The steps are presses of Right from the first entry, so the selection equals the steps and
    // the number on the card is one more: six steps in survival give "Arena 7". The arena rows
    // expect an empty name.
    struct
    {
        BrGameMode mode;
        int steps;
        char const* number;
        char const* name;
    } const cases[] = {
        {GAME_MODE_STORY, 0, "Level 1", "The street"},
        {GAME_MODE_STORY, 1, "Level 2", "The van"},
        {GAME_MODE_TIME_ATTACK, 1, "Level 2", "The van"},
        {GAME_MODE_SURVIVAL, 0, "Arena 1", ""},
        {GAME_MODE_SURVIVAL, 1, "Arena 2", ""},
        {GAME_MODE_SURVIVAL, 6, "Arena 7", ""},
    };
    // The name keys count levels from 1, while the selection counts from 0.
    EXPECT_EQ(BrLevelNames::NameKey(1), std::string("LOC01329"));
    EXPECT_EQ(BrLevelNames::NameKey(2), std::string("LOC01330"));
    for (auto const& c : cases)
    {
        SCOPED_TRACE(c.number);
        Profile().SetGameMode(c.mode);
        Profile().SetDifficulty(DIFFICULTY_EASY);
        // Opens every story level on easy, the difficulty set just above, so that the steps right
        // are not stopped by a locked level.
        Profile().SetLastLevelDifficulty(6, DIFFICULTY_EASY);
        // Brings both counters to exactly 6, whatever they hold: the first pass adds what is
        // missing and later passes add 0, so the count does not grow from row to row. An
        // achievement that is not a counter is passed over.
        for (BrAchievementType counter : {ACHIEVEMENT_ALL_ARENA, ACHIEVEMENT_ALL_TIME_ATTACK})
            if (auto* count = dynamic_cast<BrAchievementInt*>(Profile().GetAchievement(counter)))
                count->Add(6 - count->GetCount());
        // No pass chooses a level, so no request is left pending and the next row's screen can be
        // shown without settling first.
        auto* screen = Show(new BrMainMenuStateLevelSelectScreen(app.menu));
        for (int i = 0; i < c.steps; ++i)
            Key(NOX_KEY_RIGHT);
        ASSERT_EQ(screen->GetSelection(), c.steps);
        EXPECT_EQ(screen->GetLevelLabel()->GetText().ToUTF8(), c.number);
        EXPECT_EQ(screen->GetNameLabel()->GetText().ToUTF8(), c.name);
    }
}

// A player who lost while idle presses, as the game over shows, the keys he meant for the pause box:
// Return, Up, Return, Left, Return. The first leaves the game over; the others come while the level list
// and then the hero choice come up, and answer neither. A key pressed before a screen was shown (while it
// fades in, or read in the frame that brought it) does not answer it; one pressed once it shows does.
TEST_F(BrSetupScreensTest, AKeyPressedBeforeAScreenWasShownDoesNotAnswerIt)
{
    Profile().SetGameMode(GAME_MODE_SURVIVAL);
    app.AddPlayerWithoutLooks("Razad");
    // The game's own frame: the fade, the menu, then what the players pressed meanwhile.
    auto frame = [this] { app.Update(0.05f); };
    // A slow fade is used here, and not Show, because the test is about keys that arrive during
    // the fade. Show would end it at once and leave no frames in which to press them.
    app.menu->ChangeScreen(new BrMainMenuStateGameOverScreen(app.menu, NoxUnicode("Game Over"), false), 1.0f);
    // A hundred frames of 0.05 s are five seconds of game time, enough for the fade to end and for
    // the game over to have been shown.
    for (int i = 0; i < 100; ++i)
        frame();
    ASSERT_NE(dynamic_cast<BrMainMenuStateGameOverScreen*>(app.menu->GetCurrentScreen()), nullptr);
    Key(NOX_KEY_RETURN);
    ASSERT_EQ(PendingName(), "level") << "the game over's press a key, answered once it shows";
    BrMainMenuStateLevelSelectScreen* levels = nullptr;
    // Stops at the first frame in which the level list is the current screen. Its fade has then
    // only begun, which the check of IsFading below confirms. The bound ends the loop if the list
    // never comes.
    for (int i = 0; i < 100 && levels == nullptr; ++i)
    {
        frame();
        levels = dynamic_cast<BrMainMenuStateLevelSelectScreen*>(app.menu->GetCurrentScreen());
    }
    ASSERT_NE(levels, nullptr);
    ASSERT_TRUE(app.IsFading()) << "the level list fades in";
    Key(NOX_KEY_UP);
    frame();
    Key(NOX_KEY_RETURN);
    EXPECT_EQ(PendingName(), "none") << "no level chosen while the list fades in";
    // Lets the fade finish. The extra frame after the loop is the one in which the list is shown
    // without a fade, and from then on a key answers it.
    for (int i = 0; i < 100 && app.IsFading(); ++i)
        frame();
    frame();
    Key(NOX_KEY_RETURN);
    ASSERT_EQ(PendingName(), "character") << "a press once the list shows chooses";
    // The request from the list runs in this one frame and the hero choice comes without a fade,
    // so waiting for a fade to end would not hold the keys back here. The two keys sent next
    // arrive before a further frame has run and must be dropped just as well.
    frame();
    auto* heroes = dynamic_cast<BrMainMenuStateCharacterSelectScreen*>(app.menu->GetCurrentScreen());
    ASSERT_NE(heroes, nullptr) << "the hero choice comes within a frame";
    ASSERT_FALSE(app.IsFading());
    unsigned int const hero = heroes->GetPlayerCharacter(0);
    Key(NOX_KEY_LEFT);
    Key(NOX_KEY_RETURN);
    EXPECT_EQ(heroes->GetPlayerCharacter(0), hero) << "read in the frame that brought the hero choice";
    EXPECT_EQ(heroes->GetDeferredRequests(), 0u) << "no game started";
    EXPECT_EQ(app.GetPlayerCount(), 0u);
    frame();
    Key(NOX_KEY_LEFT);
    EXPECT_NE(heroes->GetPlayerCharacter(0), hero) << "a press once it shows";
}

// With level 1 as the last one reached, selections 0 and 1 are open. Four presses of D move once
// and are then refused, so the selection stays at 1. A click on the picture stores that same
// level.
TEST_F(BrSetupScreensTest, KeysCannotPassALockedLevel)
{
    Profile().SetGameMode(GAME_MODE_STORY);
    Profile().SetDifficulty(DIFFICULTY_EASY);
    Profile().SetLastLevelDifficulty(1, DIFFICULTY_EASY);
    auto* screen = Show(new BrMainMenuStateLevelSelectScreen(app.menu));
    for (int i = 0; i < 4; ++i)
        Key(NOX_KEY_D);
    EXPECT_EQ(screen->GetSelection(), 1);
    screen->GetLevelPicture(1)->CursorPressedAndReleased(nullptr);
    EXPECT_EQ(Profile().GetLevel(), 1);
}

// Story returns to the player count with its player still in the list, while survival and time
// attack delete the players on entry. Time attack goes back to the mode choice, as it never asked
// for the number of players.
TEST_F(BrSetupScreensTest, BackFromTheLevelSelectionDependsOnTheMode)
{
    struct
    {
        BrGameMode mode;
        char const* back;
    } const cases[] = {
        {GAME_MODE_STORY, "players"}, {GAME_MODE_SURVIVAL, "players"}, {GAME_MODE_TIME_ATTACK, "mode"}};
    for (auto const& c : cases)
    {
        Profile().SetGameMode(c.mode);
        app.AddPlayerWithoutLooks("Dozi");
        auto* screen = Show(new BrMainMenuStateLevelSelectScreen(app.menu));
        EXPECT_EQ(app.GetPlayerCount(), c.mode == GAME_MODE_STORY ? 1u : 0u);
        // Removes the player that story keeps, so that the next row starts with an empty list and
        // its own count can be trusted.
        app.DeleteAllPlayers();
        screen->GetBackButton()->CursorPressedAndReleased(nullptr);
        EXPECT_EQ(PendingName(), c.back);
        Settle();
    }
}

// --- Character selection and the game start ---

TEST_F(BrSetupScreensTest, HeroesAreReservedAndLeftOrRightSkipsTheOtherPlayersHeroAndWraps)
{
    // The heroes are numbered Dozi 0, Razad 1 and Zerido 2, and the reserved set has one bit for
    // each. Players on 0 and 1 give 1 + 2 = 3.
    app.menu->SetPlayerCount(2);
    auto* screen = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
    EXPECT_EQ(screen->GetPlayerCharacter(0), 0u);
    EXPECT_EQ(screen->GetPlayerCharacter(1), 1u);
    EXPECT_EQ(screen->GetReservedCharacters(), 3u);
    // Each row is a key and the heroes both players hold after it, starting from 0 and 1; every
    // row builds on the one before. The set must follow each move: after the first step the heroes
    // are 2 and 1, so the bits are 4 + 2 = 6. A bit that was not given back would show here as a
    // hero nobody holds.
    struct
    {
        NoxKey key;
        unsigned int first;
        unsigned int second;
    } const steps[] = {
        {NOX_KEY_D, 2, 1},     // player 1 right: Razad is skipped
        {NOX_KEY_D, 0, 1},     // and wraps to Dozi
        {NOX_KEY_A, 2, 1},     // left wraps back
        {NOX_KEY_LEFT, 2, 0},  // player 2 left: Dozi
        {NOX_KEY_LEFT, 2, 1},  // Zerido is skipped, wrapping
        {NOX_KEY_RIGHT, 2, 0}, // right skips Zerido too
    };
    for (auto const& s : steps)
    {
        Key(s.key);
        EXPECT_EQ(screen->GetPlayerCharacter(0), s.first) << s.key;
        EXPECT_EQ(screen->GetPlayerCharacter(1), s.second) << s.key;
        EXPECT_EQ(screen->GetReservedCharacters(), (1u << s.first) | (1u << s.second));
    }
    EXPECT_EQ(Profile().GetPlayerCharName(0), "Zerido");
    EXPECT_EQ(Profile().GetPlayerCharName(1), "Dozi");
    // The three refusals have different causes: hero 0 is held by the second player, player 2 does
    // not exist because players count from 0, and hero 3 is past the last one. Choosing the hero
    // one already holds is accepted, although its bit is set.
    EXPECT_FALSE(screen->SelectCharacter(0, 0)) << "never the other player's hero";
    EXPECT_FALSE(screen->SelectCharacter(2, 0));
    EXPECT_FALSE(screen->SelectCharacter(0, 3));
    EXPECT_TRUE(screen->SelectCharacter(0, 2)) << "the own hero";
    EXPECT_EQ(screen->GetSelectionFrame(0)->GetPosition(), NoxVector3D(500.0f, 8.0f, -0.1f));
}

// One player chooses with every menu key as well: the arrows (the second player's directions by
// default), a pad's hat, Return; the second player's start still makes him join.
TEST_F(BrSetupScreensTest, OnePlayerChoosesWithTheArrowsAndAPadAsInEveryMenu)
{
    // A step is a key, or a pad's hat pushed left or right (codes past the keys).
    NoxKey const hatLeft = static_cast<NoxKey>(NOX_KEY_COUNT);
    // These numbers start at NOX_KEY_COUNT, so they cannot equal a key in the table; the loop
    // recognises them and sends a pad event in their place.
    NoxKey const hatRight = static_cast<NoxKey>(NOX_KEY_COUNT + 1);
    NoxKey const padA = static_cast<NoxKey>(NOX_KEY_COUNT + 2);
    // The player starts on Dozi. One step right is Razad, two are Zerido, and one left wraps to
    // Zerido. The rows without a confirm must leave nobody playing, and Up and Down must not move
    // the choice.
    struct
    {
        char const* name;
        std::vector<NoxKey> steps;
        char const* hero; // who plays once the steps are done; "" while nobody starts
    } const cases[] = {
        {"right, Return", {NOX_KEY_RIGHT, NOX_KEY_RETURN}, "Razad"},
        {"left, Return", {NOX_KEY_LEFT, NOX_KEY_RETURN}, "Zerido"},
        {"right twice, jump", {NOX_KEY_RIGHT, NOX_KEY_RIGHT, NOX_KEY_J}, "Zerido"},
        {"player 1's right, start", {NOX_KEY_D, NOX_KEY_RETURN}, "Razad"},
        {"a pad's hat right, A", {hatRight, padA}, "Razad"},
        {"a pad's hat left", {hatLeft}, ""},
        {"up and down", {NOX_KEY_UP, NOX_KEY_DOWN}, ""},
    };
    for (auto const& c : cases)
    {
        // A pass that confirms leaves a player in the application, so the list, the count, the
        // mode and the level are set again before each new screen.
        Profile().SetGameMode(GAME_MODE_STORY);
        Profile().SetLevel(1);
        app.DeleteAllPlayers();
        app.menu->SetPlayerCount(1);
        auto* screen = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
        for (NoxKey step : c.steps)
        {
            if (step == hatLeft || step == hatRight)
                app.WithoutLooks(
                    [&]
                    {
                        app.menu->ProcessInputEvent(
                            NoxJoypadHatEvent(NOX_EVENT_JOYPAD_HAT_MOVED, app.joypad1,
                                              step == hatLeft ? NOX_HAT_LEFT : NOX_HAT_RIGHT));
                    });
            else if (step == padA)
                app.WithoutLooks(
                    [&]
                    {
                        app.menu->ProcessInputEvent(
                            NoxJoypadButtonEvent(NOX_EVENT_JOYPAD_BUTTON_DOWN, app.joypad1, NOX_JOYPAD_A));
                    });
            else
                Key(step);
        }
        // The arrows and Return must not bring in a second player, although the arrows are his
        // directions by default.
        EXPECT_EQ(app.menu->GetPlayerCount(), 1) << c.name;
        if (*c.hero == '\0')
        {
            EXPECT_EQ(app.GetPlayerCount(), 0u) << c.name;
            // Of the two rows that start nobody, the hat pushed left ends on hero 2 and the
            // vertical keys leave hero 0.
            EXPECT_EQ(screen->GetPlayerCharacter(0), std::string(c.name) == "up and down" ? 0u : 2u)
                << c.name;
        }
        else
        {
            ASSERT_EQ(app.GetPlayerCount(), 1u) << c.name;
            EXPECT_EQ(app.GetPlayer(0)->GetType(), c.hero) << c.name;
        }
        Settle();
    }
}

// With two players each keeps his own directions: the arrows move the second one, and a pad that
// belongs to neither moves the first.
TEST_F(BrSetupScreensTest, TwoPlayersKeepTheirOwnDirectionsAndAFreePadMovesTheFirst)
{
    // The players begin on heroes 0 and 1. Right moves the second one to 2, which frees hero 1, so
    // the pad's push right can take the first player from 0 to 1.
    app.menu->SetPlayerCount(2);
    auto* screen = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
    Key(NOX_KEY_RIGHT);
    EXPECT_EQ(screen->GetPlayerCharacter(0), 0u);
    EXPECT_EQ(screen->GetPlayerCharacter(1), 2u);
    app.menu->ProcessInputEvent(NoxJoypadHatEvent(NOX_EVENT_JOYPAD_HAT_MOVED, app.joypad1, NOX_HAT_RIGHT));
    EXPECT_EQ(screen->GetPlayerCharacter(0), 1u);
    EXPECT_EQ(screen->GetPlayerCharacter(1), 2u);
    Key(NOX_KEY_NUMPAD_ENTER); // the second player's start starts nothing
    EXPECT_EQ(app.GetPlayerCount(), 0u);
}

// The mouse: a card under the pointer takes the first player's frame, a click on it plays that hero; the
// other player's hero answers neither.
TEST_F(BrSetupScreensTest, AClickOnAHerosCardPlaysHim)
{
    // The first number is how many play, the second the card. With two players the second one
    // starts on hero 1, so card 2 is free for the first player while card 1 is not: hovering it
    // leaves him on hero 0 and clicking it starts nothing.
    struct
    {
        int players;
        unsigned int card;
        char const* hero; // "" while nobody starts
    } const cases[] = {{1, 2, "Zerido"}, {1, 0, "Dozi"}, {2, 2, "Zerido"}, {2, 1, ""}};
    for (auto const& c : cases)
    {
        Profile().SetGameMode(GAME_MODE_STORY);
        Profile().SetLevel(1);
        app.DeleteAllPlayers();
        app.menu->SetPlayerCount(c.players);
        auto* screen = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
        BrGameAsset* card = screen->GetPortrait(c.card);
        ASSERT_NE(card, nullptr);
        card->CursorEntered(nullptr);
        EXPECT_EQ(screen->GetPlayerCharacter(0), *c.hero != '\0' ? c.card : 0u) << c.card;
        app.WithoutLooks(
            [&]
            {
                // A click arrives as a press and then a release, and both are sent in that order
                // as the mouse would. They are wrapped as one, because the click may create
                // players.
                card->CursorPressed(nullptr);
                card->CursorPressedAndReleased(nullptr);
            });
        if (*c.hero == '\0')
        {
            EXPECT_EQ(app.GetPlayerCount(), 0u) << c.card;
        }
        else
        {
            // At least one, since the row with two players makes both of them; the clicked hero
            // must belong to the first.
            ASSERT_GE(app.GetPlayerCount(), 1u) << c.card;
            EXPECT_EQ(app.GetPlayer(0)->GetType(), c.hero) << c.card;
        }
        app.menu->SetPlayerCount(1);
        Settle();
    }
}

// The profile can still hold a second name from an earlier game. Entering with one player must
// empty it, leave the second player on NO_HERO and keep his frame hidden.
TEST_F(BrSetupScreensTest, OnePlayerTakesDoziAndClearsTheSecondName)
{
    Profile().SetPlayerCharName(1, NoxUnicode("Razad"));
    auto* screen = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
    EXPECT_EQ(screen->GetPlayerCharacter(0), 0u);
    EXPECT_EQ(screen->GetPlayerCharacter(1), BrMainMenuStateCharacterSelectScreen::NO_HERO);
    EXPECT_EQ(Profile().GetPlayerCharName(1), "");
    EXPECT_FALSE(screen->GetSelectionFrame(1)->GetRender());
}

// He is marked at once on the hero a start would give him, before he presses anything.
TEST_F(BrSetupScreensTest, ASecondPlayerWhoJoinsIsMarkedAtOnceOnTheFirstFreeHeroAndPlaysIt)
{
    // The joiner gets the lowest-numbered hero that is free: with hero 0 taken he gets Razad, with
    // hero 1 or 2 taken he gets Dozi. The first player's hero is set by a direct call, so no key
    // has to be counted.
    struct
    {
        unsigned int first;
        char const* second;
        unsigned int secondIndex;
    } const cases[] = {{0, "Razad", 1}, {1, "Dozi", 0}, {2, "Dozi", 0}};
    for (auto const& c : cases)
    {
        Profile().SetGameMode(GAME_MODE_STORY);
        app.DeleteAllPlayers();
        auto* screen = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
        screen->SelectCharacter(0, c.first);
        Key(NOX_KEY_NUMPAD_ENTER); // player 2 joins
        EXPECT_EQ(app.menu->GetPlayerCount(), 2);
        EXPECT_EQ(screen->GetPlayerCharacter(1), c.secondIndex) << c.second;
        BrGameAsset* frame = screen->GetSelectionFrame(1);
        EXPECT_TRUE(frame->GetRender() && frame->GetEnabled()) << c.second << ": his frame shows";
        EXPECT_EQ(frame->GetPosition().GetX(), screen->GetPortrait(c.secondIndex)->GetPosition().GetX())
            << c.second << ": on his hero's card";
        Key(NOX_KEY_RETURN); // player 1 starts
        ASSERT_EQ(app.GetPlayerCount(), 2u);
        EXPECT_EQ(app.GetPlayer(1)->GetType(), c.second);
        EXPECT_NE(app.GetPlayer(0)->GetType(), app.GetPlayer(1)->GetType());
        // Joining raised the menu's count to two. The next row needs a screen that opens with one
        // player, or there would be nobody left to join.
        app.menu->SetPlayerCount(1);
        Settle();
    }
}

// The second player's start is ignored in this mode: the count stays at one, and the first
// player's start then creates a single player.
TEST_F(BrSetupScreensTest, TimeAttackTakesNoSecondPlayer)
{
    Profile().SetGameMode(GAME_MODE_TIME_ATTACK);
    Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
    Key(NOX_KEY_NUMPAD_ENTER);
    EXPECT_EQ(app.menu->GetPlayerCount(), 1);
    Key(NOX_KEY_RETURN);
    EXPECT_EQ(app.GetPlayerCount(), 1u);
}

// Once Return has made the player, the start is only asked for and waits, with the player's
// controls off. During that wait the back button, a direct GoBack and Escape must all be refused;
// otherwise the menu would leave with a player already made, who would then be joined by those of
// the next start.
TEST_F(BrSetupScreensTest, LeavingAfterTheStartLeavesNoStalePlayer)
{
    Profile().SetGameMode(GAME_MODE_STORY);
    auto* screen = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
    Key(NOX_KEY_RETURN);
    ASSERT_EQ(app.GetPlayerCount(), 1u);
    EXPECT_FALSE(app.GetPlayer(0)->GetEnableControls());
    EXPECT_NE(screen->GetDeferredRequests() & BrMainMenuStateCharacterSelectScreen::REQUEST_START, 0u);
    screen->GetBackButton()->CursorPressedAndReleased(nullptr);
    screen->GoBack();
    Key(NOX_KEY_ESCAPE);
    EXPECT_EQ(PendingName(), "none") << "back is refused once the game starts";
    // Before the start, back leaves without players: the next start makes exactly the chosen ones.
    app.DeleteAllPlayers();
    auto* again = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
    again->GoBack();
    EXPECT_EQ(PendingName(), "level");
    Settle();
    EXPECT_EQ(app.GetPlayerCount(), 0u);
    Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
    Key(NOX_KEY_RETURN);
    EXPECT_EQ(app.GetPlayerCount(), 1u);
}

TEST_F(BrSetupScreensTest, EscapeAndStartInOneEventGoBackWithoutStarting)
{
    Profile().SetGameMode(GAME_MODE_STORY);
    BrControlMap* map = Profile().GetControlMap(0);
    // Binds the first player's start to Escape as well, so that one event means both go back and
    // start. Going back must win, and no player may have been made on the way.
    map->SetControlMapInfo(ACTION_START, NOX_EVENT_KEY_DOWN, NOX_KEY_ESCAPE, 1.0f);
    Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
    Key(NOX_KEY_ESCAPE);
    EXPECT_EQ(PendingName(), "level");
    EXPECT_EQ(app.GetPlayerCount(), 0u);
}

TEST_F(BrSetupScreensTest, TheStartSetsContinuesAndFriendlyFireForEveryDifficulty)
{
    // Each row gives a difficulty's continues and whether players can hurt each other. The start
    // must set the number outright: for easy it is 5 whether 0, 3 or 9 were left over, neither
    // added to nor kept.
    struct
    {
        BrDifficulty difficulty;
        unsigned int continues;
        bool friendlyFire;
    } const cases[] = {{DIFFICULTY_EASY, 5, false},
                       {DIFFICULTY_NORMAL, 4, false},
                       {DIFFICULTY_HARD, 3, true},
                       {DIFFICULTY_EXTREME, 1, true}};
    for (auto const& c : cases)
        for (unsigned int leftOver : {0u, 3u, 9u})
        {
            Profile().SetGameMode(GAME_MODE_STORY);
            Profile().SetDifficulty(c.difficulty);
            Profile().SetLevel(0);
            // Any scene but the first: level 0 with scene 0 is the very beginning of the story,
            // where the start opens the introduction and not the loading screen.
            Profile().SetScene(1);
            Profile().SetContinueCount(leftOver);
            auto* screen = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
            // Called directly, which skips the key and the wait for the jingle, as only the
            // settings made by the start matter here.
            screen->ExecuteRequestStartGame();
            EXPECT_EQ(Profile().GetContinueCount(), c.continues) << c.difficulty << " after " << leftOver;
            EXPECT_EQ(app.GetFriendlyFire(), c.friendlyFire);
            EXPECT_TRUE(Profile().GetUseContinue());
            EXPECT_EQ(PendingName(), "loading");
            Settle();
        }
}

// Saying yes takes one continue: 2 gives 1 and 1 gives 0. At 0 it must stay 0, since the count is
// unsigned and a further subtraction would wrap to a huge number.
TEST_F(BrSetupScreensTest, AContinueNeverTakesTheCountBelowNone)
{
    for (unsigned int before : {2u, 1u, 0u})
    {
        Profile().SetContinueCount(before);
        auto* screen = Show(new BrMainMenuStateContinueScreen(app.menu));
        screen->AnswerYes();
        EXPECT_EQ(Profile().GetContinueCount(), before > 0 ? before - 1 : 0u);
        Settle();
    }
}

TEST_F(BrSetupScreensTest, StartsOfEachModeSetTheGameAndFallBackToWhatExists)
{
    // The level counts from 0 and the arena names from 1, so level 5 is "Survie-Arena6"; level 6
    // does not follow that pattern and has a name of its own.
    EXPECT_EQ(BrMainMenuStateCharacterSelectScreen::GetSurvivalSceneName(0), "Survie-Arena1");
    EXPECT_EQ(BrMainMenuStateCharacterSelectScreen::GetSurvivalSceneName(5), "Survie-Arena6");
    EXPECT_EQ(BrMainMenuStateCharacterSelectScreen::GetSurvivalSceneName(6), "Survie-ArenaUR");
    // The limits are in level order from 0: levels 3 and 4 get 90, the others 60. The time attack
    // start further down uses level 3 to see its 90 arrive in the profile's timer.
    float const limits[] = {60.0f, 60.0f, 60.0f, 90.0f, 90.0f, 60.0f, 60.0f};
    for (int level = 0; level < 7; ++level)
        EXPECT_FLOAT_EQ(BrMainMenuStateCharacterSelectScreen::GetTimeAttackLimit(level), limits[level]);
    EXPECT_STREQ(BrMainMenuStateCharacterSelectScreen::GetLanguageSuffix(4), "_GE");
    EXPECT_STREQ(BrMainMenuStateCharacterSelectScreen::GetLanguageSuffix(5), "_EN");

    // Survival: no arena exists in the test data, so the start falls back (and does not end the program).
    Profile().SetGameMode(GAME_MODE_SURVIVAL);
    Profile().SetLevel(2);
    // A left-over count that the survival start must bring to 0, as that mode gives no continues.
    Profile().SetContinueCount(4);
    auto* survival = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
    survival->ExecuteRequestStartGame();
    EXPECT_EQ(PendingName(), "loading");
    EXPECT_EQ(Profile().GetContinueCount(), 0u);
    EXPECT_TRUE(app.GetFriendlyFire());
    EXPECT_EQ(app.exits, 0);
    Settle();

    Profile().SetGameMode(GAME_MODE_TIME_ATTACK);
    Profile().SetLevel(3);
    // Two players are set although time attack takes one: the start itself must bring the count
    // back to one, whatever the screens before it left.
    app.menu->SetPlayerCount(2);
    auto* timeAttack = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
    timeAttack->ExecuteRequestStartGame();
    EXPECT_FLOAT_EQ(Profile().GetTimer()->GetTimeLimit(), 90.0f);
    EXPECT_FALSE(app.GetFriendlyFire());
    EXPECT_EQ(app.menu->GetPlayerCount(), 1);
    EXPECT_EQ(PendingName(), "loading");
    Settle();
}

// Level 0 with scene 0 is the one start that counts as a whole story: no continue is used, the
// trinity achievement is told that the run began at the beginning, and the introduction comes
// before the loading screen, at a slower fade. The two-player flag is set here because the start
// must leave it alone.
TEST_F(BrSetupScreensTest, AStoryFromTheVeryBeginningOpensTheStoryAndMarksTheStart)
{
    Profile().SetGameMode(GAME_MODE_STORY);
    Profile().SetDifficulty(DIFFICULTY_HARD);
    Profile().SetLevel(0);
    Profile().SetScene(0);
    auto* effort =
        dynamic_cast<BrAchievementGroupEffort*>(Profile().GetAchievement(ACHIEVEMENT_GROUP_EFFORT));
    auto* trinity = dynamic_cast<BrAchievementTrinity*>(Profile().GetAchievement(ACHIEVEMENT_TRINITY));
    effort->SetTwoPlayers(true);
    auto* screen = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
    screen->ExecuteRequestStartGame();
    EXPECT_FALSE(Profile().GetUseContinue());
    EXPECT_TRUE(trinity->GetStartFromBeginning());
    EXPECT_TRUE(effort->GetTwoPlayers()) << "kept as the player count screen set it";
    EXPECT_EQ(PendingName(), "other") << "the story introduction";
    EXPECT_FLOAT_EQ(app.menu->GetAbsoluteFadeSpeed(), 1.0f);
}

// Return makes the player at once but only asks for the start, which the screen's update runs
// later. A second Return in between must not make another player, and handling the requests once
// more after the start must not change the pending screen.
TEST_F(BrSetupScreensTest, TheStartWaitsForTheJingleThenRunsOnce)
{
    Profile().SetGameMode(GAME_MODE_STORY);
    Profile().SetScene(1);
    auto* screen = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
    Key(NOX_KEY_RETURN);
    Key(NOX_KEY_RETURN);
    EXPECT_EQ(app.GetPlayerCount(), 1u) << "input is ignored once the start is asked for";
    screen->Update(0.1f); // no jingle in the test's sounds: the start runs at once
    EXPECT_EQ(PendingName(), "loading");
    screen->ManageDeferredRequests();
    EXPECT_EQ(PendingName(), "loading");
}

// --- Drop-in ---

TEST_F(BrSetupScreensTest, TheDropInOffersTheTwoFreeHeroesAndTheSecondPlayerJoinsBesideTheFirst)
{
    // Each row is the hero already playing, the free hero offered first and the other free one.
    // The order is that of the screen's thumbs, not of the hero numbers: with Dozi playing, Zerido
    // comes before Razad.
    struct
    {
        char const* first;
        char const* offered;
        char const* other;
    } const cases[] = {{"Dozi", "Zerido", "Razad"}, {"Razad", "Zerido", "Dozi"}, {"Zerido", "Razad", "Dozi"}};
    for (auto const& c : cases)
    {
        app.DeleteAllPlayers();
        app.AddPlayerWithoutLooks(c.first);
        app.GetPlayer(0)->SetPosition(NoxVector3D(100.0f, 20.0f, 0.0f));
        app.GetPlayer(0)->SetEnableControls(true);
        auto* screen = Show(new BrMainMenuStateDropInScreen(app.menu));
        EXPECT_TRUE(app.GetPaused());
        EXPECT_EQ(screen->GetFreeCharacter(0), c.offered);
        EXPECT_EQ(screen->GetFreeCharacter(1), c.other);
        EXPECT_TRUE(screen->GetThumb(0)->GetRender());
        EXPECT_FALSE(screen->GetThumb(1)->GetRender());
        // There are two thumbs, so Left from the first wraps to the second and Right wraps back.
        // The selected thumb is counted from 1, while GetThumb and GetFreeCharacter count from 0.
        Key(NOX_KEY_LEFT);
        EXPECT_EQ(screen->GetSelectedThumb(), 2);
        EXPECT_TRUE(screen->GetThumb(1)->GetRender());
        Key(NOX_KEY_RIGHT);
        EXPECT_EQ(screen->GetSelectedThumb(), 1);
        Key(NOX_KEY_NUMPAD_ENTER);
        EXPECT_FALSE(app.GetPaused());
        ASSERT_EQ(app.GetPlayerCount(), 2u);
        // Joining ends the pause, creates the second player and asks for the idle state in one go.
        // He stands 50 to the right of the first (100 becomes 150) at the same height, is
        // invincible and has his controls.
        BrPlayer* second = app.GetPlayer(1);
        EXPECT_EQ(second->GetType(), c.offered);
        EXPECT_EQ(second->GetPosition(), NoxVector3D(150.0f, 20.0f, 0.0f));
        EXPECT_TRUE(second->GetInvincible());
        EXPECT_TRUE(second->GetEnableControls());
        EXPECT_EQ(PendingName(), "idle");
        EXPECT_FLOAT_EQ(app.menu->GetAbsoluteFadeSpeed(), 100000000.0f);
        Settle();
    }
}

// A second player joining while the first is knocked down (his fall took his controls away, and his getting
// up gives them back to him alone) plays at once; one joining while the story holds the players is held with the first.
TEST_F(BrSetupScreensTest, TheJoinerIsHeldOnlyWhileTheStoryHoldsThePlayers)
{
    // The first player has no controls in the first two rows, so that flag alone cannot tell a
    // fall from a scene that holds the players. Only the fall state sets the rows apart, and it
    // decides whether the joiner may move.
    struct Case
    {
        char const* what;
        bool knockedDown;
        bool firstControls;
        bool joinerControls;
    } const cases[] = {
        {"the first knocked down", true, false, true},
        {"the story holds the first", false, false, false},
        {"the first plays", false, true, true},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.what);
        app.DeleteAllPlayers();
        app.AddPlayerWithoutLooks("Razad");
        BrPlayer* first = app.GetPlayer(0);
        if (c.knockedDown)
        {
            // The fall gets its animation before the state is made. The state machine needs an
            // update on each side of the change: the first takes it past the initial state, the
            // second makes the fall the current one.
            app.AddAnimation("Razad_Chute", 2);
            first->GetStateMachine()->Update(0.0f); // past the state he was created with
            first->GetStateMachine()->ChangeState(new BrCharacterStateFall(first, 10, false, false));
            first->GetStateMachine()->Update(0.0f);
        }
        // Set after the fall has begun, because the fall changes the same flag; set earlier, the
        // row's value could be overwritten.
        first->SetEnableControls(c.firstControls);
        Show(new BrMainMenuStateDropInScreen(app.menu));
        Key(NOX_KEY_LEFT);
        Key(NOX_KEY_RIGHT);
        Key(NOX_KEY_NUMPAD_ENTER);
        ASSERT_EQ(app.GetPlayerCount(), 2u);
        EXPECT_EQ(app.GetPlayer(1)->GetEnableControls(), c.joinerControls);
        Settle();
    }
}

// Return is the first player's start: it ends the pause and goes back to the idle state with one
// player, where the second player's start would have added another.
TEST_F(BrSetupScreensTest, TheFirstPlayersStartLeavesTheDropInAlone)
{
    app.AddPlayerWithoutLooks("Razad");
    Show(new BrMainMenuStateDropInScreen(app.menu));
    Key(NOX_KEY_RETURN);
    EXPECT_FALSE(app.GetPaused());
    EXPECT_EQ(app.GetPlayerCount(), 1u);
    EXPECT_EQ(PendingName(), "idle");
}

// The drop-in chooser answers the keys of every menu as well: arrows, either player's directions or a
// pad's hat switch, a confirm (Return aside, the first player's pause) adds the second player, Escape goes
// back to play alone.
TEST_F(BrSetupScreensTest, TheDropInChooserTakesTheMenusKeysAndAPad)
{
    enum Outcome
    {
        WAITS,
        JOINS,
        PLAYS_ALONE
    };
    // The events are built once and the table below holds pointers to them, so they must outlive
    // the loop. An event can stand twice in a row, as the hat does.
    NoxJoypadHatEvent const hatLeft(NOX_EVENT_JOYPAD_HAT_MOVED, app.joypad1, NOX_HAT_LEFT);
    NoxJoypadButtonEvent const padA(NOX_EVENT_JOYPAD_BUTTON_DOWN, app.joypad1, NOX_JOYPAD_A);
    NoxKeyboardEvent const keyD(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_D, "d");
    NoxKeyboardEvent const keyJ(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_J, "j");
    NoxKeyboardEvent const escape(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_ESCAPE, "");
    NoxKeyboardEvent const numpad1(NOX_EVENT_KEY_DOWN, app.keyboard, NOX_KEY_NUMPAD_1, "1");
    // The thumb is the one selected at the end, counted from 1, and the screen opens on 1. One
    // step in either direction gives 2, and two steps give 1 again.
    struct
    {
        char const* name;
        std::vector<NoxInputEvent const*> events;
        int thumb;
        Outcome outcome;
    } const cases[] = {
        {"the first player's right", {&keyD}, 2, WAITS},
        {"a pad's hat", {&hatLeft}, 2, WAITS},
        {"a pad's hat twice", {&hatLeft, &hatLeft}, 1, WAITS},
        {"the first player's jump", {&keyD, &keyJ}, 2, JOINS},
        {"the second player's jump", {&numpad1}, 1, JOINS},
        {"a pad's A", {&hatLeft, &padA}, 2, JOINS},
        {"Escape", {&keyD, &escape}, 2, PLAYS_ALONE},
    };
    for (auto const& c : cases)
    {
        app.DeleteAllPlayers();
        app.AddPlayerWithoutLooks("Razad");
        auto* screen = Show(new BrMainMenuStateDropInScreen(app.menu));
        for (NoxInputEvent const* event : c.events)
            app.WithoutLooks([&] { app.menu->ProcessInputEvent(*event); });
        EXPECT_EQ(screen->GetSelectedThumb(), c.thumb) << c.name;
        // The order of the tests matters: joining also asks for the idle state, so the number of
        // players is looked at first and the pending screen only when nobody was added.
        Outcome const outcome = app.GetPlayerCount() == 2     ? JOINS
                                : PendingName() == "idle" ? PLAYS_ALONE
                                                          : WAITS;
        EXPECT_EQ(outcome, c.outcome) << c.name;
        if (outcome == JOINS)
        {
            EXPECT_EQ(app.GetPlayer(1)->GetType(), screen->GetFreeCharacter(c.thumb - 1)) << c.name;
        }
        // The game stays paused exactly as long as the chooser waits; joining and playing alone
        // both end the pause.
        EXPECT_EQ(app.GetPaused(), outcome == WAITS) << c.name;
        Settle();
    }
}

// --- Biographies ---

TEST(BrBiographyColumnTest, LinesBreakAtSpacesWithinTheLengthAndABlankLineFollowsEachParagraph)
{
    for (int character = 0; character < BrMainMenuStateCharacterBiosScreen::CHARACTER_COUNT; ++character)
    {
        auto const& record = BrMainMenuStateCharacterBiosScreen::GetRecord(character);
        BrBiographyColumn column;
        column.SetLineLength(44);
        column.SetParagraphs(record.m_Paragraphs);
        std::vector<std::string> lines;
        // Reads well past the text, as lines beyond the end come back blank. If 400 were too few
        // for a biography, the count of paragraphs below would fall short and say so.
        for (int i = 0; i < 400; ++i)
            lines.push_back(column.AddBottomLine());
        std::string rebuilt;
        size_t paragraphs = 0;
        for (size_t i = 0; i < lines.size() && paragraphs < record.m_Paragraphs.size(); ++i)
        {
            EXPECT_LE(lines[i].size(), 44u) << record.m_Name;
            // A blank line closes a paragraph. The lines gathered since the last one, joined by
            // single spaces, must give back the original paragraph, which shows that breaking lost
            // no word and replaced just the space at each break.
            if (lines[i].empty())
            {
                EXPECT_EQ(rebuilt, record.m_Paragraphs[paragraphs])
                    << record.m_Name << " paragraph " << paragraphs;
                rebuilt.clear();
                ++paragraphs;
                continue;
            }
            EXPECT_NE(lines[i][0], ' ') << "no line starts with the space it was broken at";
            rebuilt += (rebuilt.empty() ? "" : " ") + lines[i];
        }
        EXPECT_EQ(paragraphs, record.m_Paragraphs.size()) << record.m_Name;
        EXPECT_TRUE(column.AddBottomLine().empty()) << "after the text, blank lines";
    }
}

// Twelve lines are read down, taken off the top and then read back upwards from the twelfth to the
// first. Each line of text must break where it did on the way down; blank lines are read back but
// not compared. At the beginning the top stays at 0 and further lines are blank.
TEST(BrBiographyColumnTest, ReadingUpwardsGivesTheSameBreaks)
{
    BrBiographyColumn column;
    column.SetLineLength(44);
    column.SetParagraphs(BrMainMenuStateCharacterBiosScreen::GetRecord(1).m_Paragraphs);
    std::vector<std::string> down;
    for (int i = 0; i < 12; ++i)
        down.push_back(column.AddBottomLine());
    // The window holds the first 12 lines: scrolling them off the top and back brings the same lines.
    for (int i = 0; i < 12; ++i)
        column.RemoveTopLine();
    for (int i = 11; i >= 0; --i)
    {
        std::string const line = column.AddTopLine();
        if (!down[static_cast<size_t>(i)].empty())
        {
            EXPECT_EQ(line, down[static_cast<size_t>(i)]) << i;
        }
    }
    EXPECT_EQ(column.GetTop(), 0u);
    EXPECT_TRUE(column.AddTopLine().empty()) << "nothing above the beginning";
    EXPECT_EQ(column.GetTop(), 0u);
}

// The first paragraph has 13 characters and fits in one line of 44. Taking it off brings the
// bottom back to 0, a second removal must not go below that, and the same line then comes again.
TEST(BrBiographyColumnTest, RemovingTheBottomLineStopsAtTheBeginning)
{
    BrBiographyColumn column;
    column.SetParagraphs({"one two three", "four"});
    column.SetLineLength(44);
    std::string const first = column.AddBottomLine();
    EXPECT_EQ(first, "one two three");
    column.RemoveBottomLine();
    EXPECT_EQ(column.GetBottom(), 0u);
    column.RemoveBottomLine();
    EXPECT_EQ(column.GetBottom(), 0u) << "nothing before the beginning";
    EXPECT_EQ(column.AddBottomLine(), "one two three");
}

// The biographies wrap at both ends: one back from Zerido at 0 is Junior, and one on returns to 0.
// Two more reach FratBoy at 2. The first three line labels open blank, so the text begins at the
// fourth.
TEST_F(BrSetupScreensTest, TheBiographiesOpenOnZeridoAndCycleWithWrapping)
{
    auto* screen = Show(new BrMainMenuStateCharacterBiosScreen(app.menu));
    EXPECT_EQ(screen->GetCurrentCharacter(), 0);
    EXPECT_EQ(screen->GetInfoLabel(1)->GetText(), "Zerido");
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(screen->GetLineLabel(i)->GetText(), "");
    EXPECT_NE(screen->GetLineLabel(3)->GetText(), "");
    EXPECT_FLOAT_EQ(screen->GetLineLabel(3)->GetPosition().GetY(), 150.0f);
    screen->GotoPreviousCharacter();
    EXPECT_EQ(screen->GetInfoLabel(1)->GetText(), "Junior");
    screen->GotoNextCharacter();
    EXPECT_EQ(screen->GetCurrentCharacter(), 0);
    screen->GotoNextCharacter();
    screen->GotoNextCharacter();
    EXPECT_EQ(screen->GetInfoLabel(5)->GetText(), "1m75") << "FratBoy's height";
    // Forty updates of 0.1 s scroll the text for four seconds. Labels that leave at one end must
    // be brought in again at the other, so every one of them stays between -260 and 225.
    screen->SetScrollDirection(1.0f);
    for (int i = 0; i < 40; ++i)
        screen->Update(0.1f);
    for (int i = 0; i < BrMainMenuStateCharacterBiosScreen::LINE_COUNT; ++i)
    {
        float const y = screen->GetLineLabel(i)->GetPosition().GetY();
        EXPECT_LE(y, 225.0f);
        EXPECT_GE(y, -260.0f);
    }
    Key(NOX_KEY_ESCAPE);
    EXPECT_EQ(PendingName(), "start");
}

// A hero number past the three (a player without a hero holds NO_HERO) is never shifted into the
// reservation: it is refused and the reserved set stays that of the heroes held.
TEST_F(BrSetupScreensTest, HeroNumbersPastTheThreeNeverTouchTheReservation)
{
    auto* screen = Show(new BrMainMenuStateCharacterSelectScreen(app.menu));
    ASSERT_EQ(screen->GetReservedCharacters(), 1u);
    // The values cover different dangers of a shift: 3 and 31 would set a bit that belongs to no
    // hero, and 32 or more reaches the width of a 32-bit set, where C++ leaves the result
    // undefined. On a machine that shifts by the remainder, 32 would hit Dozi's bit.
    for (unsigned int hero : {3u, 31u, 32u, 33u, 64u, BrMainMenuStateCharacterSelectScreen::NO_HERO})
    {
        EXPECT_FALSE(screen->CharacterAvailable(hero)) << hero;
        EXPECT_FALSE(screen->MakeCharacterReserved(hero)) << hero;
        EXPECT_FALSE(screen->MakeCharacterAvailable(hero)) << hero;
        EXPECT_FALSE(screen->SelectCharacter(0, hero)) << hero;
        EXPECT_EQ(screen->GetReservedCharacters(), 1u) << hero;
    }
    // The second player does not take part here and holds no hero. Whether or not the step gives
    // him one, the set may only have the bits 0 to 2, which the mask ~7u checks.
    EXPECT_TRUE(screen->SelectNxtCharacter(1) ||
                screen->GetPlayerCharacter(1) == BrMainMenuStateCharacterSelectScreen::NO_HERO);
    EXPECT_EQ(screen->GetReservedCharacters() & ~7u, 0u);
}

// The column's lines are those of the screens' breaker, paragraph by paragraph with a blank line after each,
// read down the text or back up it: the biographies at the screen's length and others, and made-up texts
// where a breaker of its own would part from it (a word longer than a line, spaces in a row).
TEST(BrBiographyColumnTest, ItsLinesAreThoseOfTheScreensBreakerReadDownOrUp)
{
    struct Row
    {
        std::string name;
        std::vector<std::string> paragraphs;
        uint32_t length;
    };
    // Every biography is read at four lengths, followed by made-up rows. In the first, a word of
    // 20 letters meets a length of 10; in the third, both words fill a length of 5 exactly and an
    // empty paragraph stands between two others. In the last, two words and their space are 7
    // characters but 11 bytes, so they share a line only if characters are counted.
    std::vector<Row> rows;
    for (int character = 0; character < BrMainMenuStateCharacterBiosScreen::CHARACTER_COUNT; ++character)
    {
        auto const& record = BrMainMenuStateCharacterBiosScreen::GetRecord(character);
        for (uint32_t length : {44u, 12u, 30u, 61u})
            rows.push_back({record.m_Name + " in " + std::to_string(length), record.m_Paragraphs, length});
    }
    rows.push_back({"a word longer than a line", {"a supercalifragilistic word", "next"}, 10});
    rows.push_back({"spaces in a row", {"one  two   three four", " lead and trail "}, 9});
    rows.push_back({"a line just the length, an empty paragraph", {"abcde fghij", "", "k"}, 5});
    rows.push_back({"characters, not bytes", {"\xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9 \xC3\xA9t\xC3\xA9"}, 7});
    for (Row const& row : rows)
    {
        std::vector<std::string> expected;
        for (std::string const& paragraph : row.paragraphs)
        {
            // Builds the expected lines from the breaker the screens use: each paragraph is
            // wrapped, split at its breaks with empty pieces left out, and closed by one blank
            // line. An empty paragraph adds nothing but that blank line.
            std::string const wrapped = BrTextLines::WrapLines(paragraph, row.length);
            for (size_t start = 0; start < wrapped.size();)
            {
                size_t const end = std::min(wrapped.find('\n', start), wrapped.size());
                if (end > start)
                    expected.push_back(wrapped.substr(start, end - start));
                start = end + 1;
            }
            expected.emplace_back();
        }
        BrBiographyColumn column;
        column.SetLineLength(row.length);
        column.SetParagraphs(row.paragraphs);
        std::vector<std::string> down;
        for (size_t i = 0; i < expected.size(); ++i)
            down.push_back(column.AddBottomLine());
        EXPECT_EQ(down, expected) << row.name;
        // Every line off the top, then back from the bottom of the text upwards.
        for (size_t i = 0; i < down.size(); ++i)
            column.RemoveTopLine();
        std::vector<std::string> up;
        // One line fewer than on the way down: the blank line that closes the last paragraph is
        // not given when reading up from the end. For the lines "one" and "" only "one" comes
        // back, and the top is then 0.
        for (size_t i = 0; i + 1 < expected.size(); ++i)
            up.push_back(column.AddTopLine());
        std::reverse(up.begin(), up.end());
        EXPECT_EQ(up, std::vector<std::string>(expected.begin(), expected.end() - 1)) << row.name;
        EXPECT_EQ(column.GetTop(), 0u) << row.name;
        EXPECT_TRUE(column.AddTopLine().empty()) << row.name;
    }
}

// Scrolled by turns either way, the window's lines stand in the text in a row (blank lines only before its
// beginning or past its end), and a line taken off at one end comes again there when the column turns back.
TEST(BrBiographyColumnTest, TheWindowKeepsItsLinesInARowWhicheverWayItScrolls)
{
    // A fixed seed gives the same turns on every run, so the step named in a failure can be
    // reached again. The standard fixes this generator's numbers, and the plain remainders used
    // below keep them the same on every platform.
    std::mt19937 dice(611953);
    for (int character = 0; character < BrMainMenuStateCharacterBiosScreen::CHARACTER_COUNT; ++character)
    {
        auto const& record = BrMainMenuStateCharacterBiosScreen::GetRecord(character);
        BrBiographyColumn column;
        column.SetLineLength(44);
        column.SetParagraphs(record.m_Paragraphs);
        // Starts three lines before the text, so the window of 20 opens with three blank lines and
        // 17 lines of text. The deque mirrors by hand what the column should hold.
        column.Rewind(3);
        std::deque<std::string> window(3);
        for (int i = 0; i < 17; ++i)
            window.push_back(column.AddBottomLine());
        std::vector<std::string> const& all = column.GetLines();
        for (int step = 0; step < 4000; ++step)
        {
            bool const down = dice() % 2 == 0;
            // A turn moves 1 to 30 lines. As the window has 20, a turn can carry it wholly past
            // either end of the text, which small steps would seldom do.
            int const lines = 1 + static_cast<int>(dice() % 30);
            for (int i = 0; i < lines; ++i)
            {
                // Copied before the line is removed, since the check below needs it after the
                // window has moved on.
                std::string const off = down ? window.front() : window.back();
                if (down)
                {
                    window.pop_front();
                    column.RemoveTopLine();
                    window.push_back(column.AddBottomLine());
                }
                else
                {
                    window.pop_back();
                    column.RemoveBottomLine();
                    window.push_front(column.AddTopLine());
                }
                // Back the other way by one: the line that went comes again (a window of blank lines only
                // brings the text back at once instead).
                bool const text = std::any_of(window.begin(), window.end(),
                                              [](std::string const& line) { return !line.empty(); });
                // Done only for the first line of a turn. After a step down, the line just added
                // at the bottom is taken off and the top must bring back the one that left; a step
                // up is checked the other way round. This undoes that first step, so the window
                // ends the turn one line short, and the deque is moved back with it.
                if (i == 0 && text)
                {
                    if (down)
                    {
                        column.RemoveBottomLine();
                        window.pop_back();
                        ASSERT_EQ(column.AddTopLine(), off) << record.m_Name << " step " << step;
                        window.push_front(off);
                    }
                    else
                    {
                        column.RemoveTopLine();
                        window.pop_front();
                        ASSERT_EQ(column.AddBottomLine(), off) << record.m_Name << " step " << step;
                        window.push_back(off);
                    }
                }
            }
            // Trims the blank lines at both ends, which may lie outside the text. What is left
            // must occur in the column's lines as one unbroken run, with the blank lines between
            // paragraphs in their places. A window of blank lines only leaves nothing to look for
            // and passes.
            auto first = window.begin();
            auto last = window.end();
            while (first != last && first->empty())
                ++first;
            while (last != first && (last - 1)->empty())
                --last;
            ASSERT_TRUE(first == last || std::search(all.begin(), all.end(), first, last) != all.end())
                << record.m_Name << " step " << step;
        }
    }
}
