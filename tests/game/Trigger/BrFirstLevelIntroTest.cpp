#include "BrDoze.h"
#include "BrFratBoy.h"
#include "BrJunior.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0101Start.h"
#include "CCharsInfos.h"

#include <gtest/gtest.h>

namespace
{
using Intro = BrScriptRecorder<BrScriptTrigger0101Start>;

// The greeting for the heroes in play; a hero of two players whose partner is out of the game is greeted
// alone, and no case shows a missing text.
TEST(BrFirstLevelIntroGreetingTest, GreetsTheHeroesInPlayByName)
{
    unsigned int const dozi = CCharsInfos::HERO_DOZI, razad = CCharsInfos::HERO_RAZAD,
                       zerido = CCharsInfos::HERO_ZERIDO;
    struct Row
    {
        unsigned int players;
        unsigned int bits;
        char const* key; // null: no line
    };
    Row const rows[] = {
        {1, dozi, "LOC01000"},
        {1, razad, "LOC01002"},
        {1, zerido, "LOC01004"},
        {2, dozi | razad, "LOC01006"},
        {2, razad | zerido, "LOC01010"},
        {2, dozi | zerido, "LOC01008"},
        {2, razad, "LOC01002"},
        {2, zerido, "LOC01004"},
        {2, 0, nullptr},
        {1, 0, nullptr},
    };
    for (Row const& row : rows)
    {
        char const* key = BrScriptTrigger0101Start::GreetingKey(row.players, row.bits);
        EXPECT_STREQ(key, row.key) << row.players << " players, heroes " << row.bits;
    }
}

class BrFirstLevelIntroTest : public ::testing::Test
{
protected:
    BrFirstLevelIntroTest()
    {
        testfiles::WriteText(game.app.data.File("Characters.xml"),
                             "<Characters>" + BrStateTestWorld::Entry("Razad", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Doze", 1, 1, 2) +
                                 BrStateTestWorld::Entry("Junior", 1, 1, 2) +
                                 BrStateTestWorld::Entry("FratBoy", 1, 1, 2) + "</Characters>");
        hero = game.AddHero("Razad", NoxVector3D(-3000.0f, 0.0f, 0.0f));
        game.GiveControls(hero);
        intro = game.AddScript<BrScriptTrigger0101Start, BrScriptTrigger0101StartDesc>();
    }

    template <class T> int CountInWorld() const
    {
        int n = 0;
        for (unsigned int i = 0; i < game.app.CountObjects(); ++i)
            n += dynamic_cast<T*>(game.app.ObjectAt(i)) != nullptr ? 1 : 0;
        return n;
    }

    // A grunt placed in the street and one whose AI is off before the opening, through the opening to the
    // fight.
    void ExpectStoppedEnemiesWake(BrGameMode mode, int framesToFight)
    {
        game.UseProfile(mode);
        hero->SetControlMapValue(ACTION_USE, 1.0f);
        BrEnemy* placed = game.AddEnemy(NoxVector3D(2500.0f, -200.0f, 0.0f));
        BrEnemy* waiting = game.AddEnemy(NoxVector3D(3000.0f, -200.0f, 0.0f));
        waiting->SetIsAIActive(false);
        intro->Triggered(hero);
        EXPECT_FALSE(placed->GetIsAIActive()) << "the opening stops him";
        game.Frames(intro, framesToFight);
        ASSERT_NE(game.FrameOf("controls on 0"), -1) << game.Timeline();
        EXPECT_TRUE(placed->GetIsAIActive());
        EXPECT_FALSE(waiting->GetIsAIActive());
        EXPECT_TRUE(intro->GetFratBoy(0)->GetIsAIActive());
        EXPECT_FALSE(intro->GetJunior()->GetIsAIActive());
    }

    BrScriptTestGame game;
    BrPlayer* hero = nullptr;
    Intro* intro = nullptr;
};

TEST_F(BrFirstLevelIntroTest, TheStoryRunsItsStepsInTheirFramesAndTheFightStarts)
{
    game.UseProfile(GAME_MODE_STORY);
    hero->SetControlMapValue(ACTION_USE, 1.0f); // the player hurries the first two lines
    intro->Triggered(hero);
    EXPECT_EQ(game.FrameOf("controls off 0"), -1) << "noted with the first frame";
    EXPECT_EQ(game.FrameOf("damage off"), 0);
    EXPECT_EQ(CountInWorld<BrDoze>(), 1);
    EXPECT_EQ(CountInWorld<BrJunior>(), 1);
    EXPECT_EQ(CountInWorld<BrFratBoy>(), 2);
    game.Frames(intro, 34);
    // The hold ends after frame 24, the fade-in is asked the frame after, and the card comes when it ends.
    EXPECT_EQ(game.FrameOf("fade in"), 26) << game.Timeline();
    EXPECT_TRUE(intro->GetTitle().IsCreated());
    game.Frames(intro, 25);
    EXPECT_FALSE(intro->GetTitle().IsCreated()) << "three seconds of card";
    // Greeting (frame 59), the second line and the walk in, each after 0.25 s of confirm.
    game.Frames(intro, 7);
    EXPECT_EQ(game.FrameOf("sound Niveau1_Break.wav"), 65) << game.Timeline();
    // The walkers, not moved here, stand at once; five lines follow, a frame each without a dialog box.
    game.Frames(intro, 8);
    EXPECT_EQ(game.FrameOf("silence"), 72) << game.Timeline();
    EXPECT_EQ(game.FrameOf("damage on"), 72);
    EXPECT_EQ(game.FrameOf("controls on 0"), 72);
    EXPECT_TRUE(intro->GetFratBoy(0)->GetIsAIActive());
    EXPECT_TRUE(intro->GetFratBoy(1)->GetIsAIActive());
    EXPECT_FALSE(intro->GetJunior()->GetIsAIActive());
    intro->playing.clear();
    game.Frame(intro);
    EXPECT_EQ(game.FrameOf("sound Gen_Fight.wav"), 73) << "the base's next update";
}

TEST_F(BrFirstLevelIntroTest, AWalkerThatNeverStopsDoesNotHoldTheSceneBack)
{
    game.UseProfile(GAME_MODE_STORY);
    hero->SetControlMapValue(ACTION_USE, 1.0f);
    intro->Triggered(hero);
    game.Frames(intro, 65);
    ASSERT_EQ(game.FrameOf("sound Niveau1_Break.wav"), 65);
    intro->GetFratBoy(1)->SetVelocity(NoxVector3D(200.0f, 0.0f, 0.0f));
    int const timeOut = static_cast<int>(BrScriptTrigger0101Start::WALK_IN_TIME_OUT / BrScriptTestGame::STEP);
    game.Frames(intro, timeOut + 10);
    EXPECT_EQ(game.FrameOf("silence"), 65 + timeOut + 6) << game.Timeline();
}

TEST_F(BrFirstLevelIntroTest, JuniorLeavesTheWorldOnceOffScreenOrAfterTheTimeOut)
{
    game.UseProfile(GAME_MODE_STORY);
    hero->SetControlMapValue(ACTION_USE, 1.0f);
    intro->Triggered(hero);
    game.Frames(intro, 73);
    BrJunior* junior = intro->GetJunior();
    ASSERT_NE(junior, nullptr);
    junior->SetPosition(NoxVector3D(200.0f, 0.0f, 0.0f)); // on screen: he waits
    game.Frames(intro, 20);
    EXPECT_NE(intro->GetJunior(), nullptr);
    junior->SetPosition(NoxVector3D(5000.0f, 0.0f, 0.0f));
    game.Frame(intro);
    game.app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(intro->GetJunior(), nullptr);
    EXPECT_EQ(CountInWorld<BrJunior>(), 0);
}

TEST_F(BrFirstLevelIntroTest, TimeAttackGivesTheControlsBackWithTheClock)
{
    BrProfile* profile = game.UseProfile(GAME_MODE_TIME_ATTACK);
    intro->Triggered(hero);
    game.Frames(intro, 34);
    EXPECT_TRUE(intro->GetTitle().IsCreated());
    game.Frame(intro);
    EXPECT_EQ(game.FrameOf("sound Jingle_Time_Attack.wav"), 35) << game.Timeline();
    game.Frames(intro, 8);
    // One second of card from frame 34: it goes in frame 43 with the clock, and the players play.
    EXPECT_FALSE(intro->GetTitle().IsCreated());
    EXPECT_TRUE(profile->GetTimer()->IsRunning());
    EXPECT_EQ(game.FrameOf("controls on 0"), 43) << game.Timeline();
    EXPECT_EQ(game.FrameOf("damage on"), 43);
    EXPECT_FALSE(intro->GetJunior()->GetRender());
    EXPECT_TRUE(intro->GetFratBoy(0)->GetIsAIActive());
    EXPECT_EQ(game.FrameOf("silence"), -1) << "the jingle plays on";
}

// An enemy of any kind placed in the street stands still through the opening and thinks again when the
// fight starts, in a story game as in time attack; one whose AI was off before the opening (left for a script
// to wake) stays off, and so does Junior.
TEST_F(BrFirstLevelIntroTest, EveryEnemyTheOpeningStoppedThinksAgainWhenTheFightStartsInAStoryGame)
{
    ExpectStoppedEnemiesWake(GAME_MODE_STORY, 73);
}

TEST_F(BrFirstLevelIntroTest, EveryEnemyTheOpeningStoppedThinksAgainWhenTheFightStartsInTimeAttack)
{
    ExpectStoppedEnemiesWake(GAME_MODE_TIME_ATTACK, 43);
}

TEST_F(BrFirstLevelIntroTest, AResetNeverDuplicatesTheActors)
{
    game.UseProfile(GAME_MODE_STORY);
    intro->Triggered(hero);
    game.Frames(intro, 5);
    intro->Reset();
    intro->Triggered(hero);
    EXPECT_EQ(CountInWorld<BrDoze>(), 1);
    EXPECT_EQ(CountInWorld<BrJunior>(), 1);
    EXPECT_EQ(CountInWorld<BrFratBoy>(), 2);
}

// The figures the opening makes go with the street as the view scrolls, each one step as far as the street's
// own figures go (a scene's figure is read with both coefficients at 1), across and up and down.
TEST_F(BrFirstLevelIntroTest, TheFiguresTheOpeningMakesMoveWithTheStreetAsItScrolls)
{
    game.UseProfile(GAME_MODE_STORY);
    intro->Triggered(hero);
    BrEnemy* street = game.AddEnemy(NoxVector3D(500.0f, -200.0f, 0.0f));
    street->SetHScrollingSpeedCoef(1.0f);
    street->SetVScrollingSpeedCoef(1.0f);
    struct
    {
        char const* name;
        BrGameAsset* figure;
    } const figures[] = {{"Doze", intro->GetDoze()},
                         {"Junior", intro->GetJunior()},
                         {"the first FratBoy", intro->GetFratBoy(0)},
                         {"the second FratBoy", intro->GetFratBoy(1)}};
    game.app.scrollSpeed = 345.0f;
    for (NoxVector3D const& way : {NoxVector3D(-1.0f, 0.0f, 0.0f), NoxVector3D(0.0f, 1.0f, 0.0f)})
    {
        street->SetIsScrolling(true);
        street->SetScrollingDirection(way);
        street->BrGameAsset::Update(BrScriptTestGame::STEP);
        NoxVector3D const step = street->GetLastScrollStep();
        ASSERT_GT(step.Length(), 40.0f);
        for (auto const& f : figures)
        {
            ASSERT_NE(f.figure, nullptr) << f.name;
            f.figure->SetIsScrolling(true);
            f.figure->SetScrollingDirection(way);
            NoxVector3D const before = f.figure->GetPosition();
            f.figure->BrGameAsset::Update(BrScriptTestGame::STEP);
            NoxVector3D const moved = f.figure->GetPosition() - before;
            EXPECT_EQ(moved.GetX(), step.GetX()) << f.name;
            EXPECT_EQ(moved.GetY(), step.GetY()) << f.name;
        }
    }
}
} // namespace
