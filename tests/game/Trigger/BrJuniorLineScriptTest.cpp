/*
 * Checks the second street's script, in which Junior says his line and walks off before the
 * FratBoys fight, and its shorter course in modes without him. The helper street sets the mode,
 * places heroes and enemies and fires the script, so the freeze and the turning of the heroes are
 * done before the first frame. The tests then step the frames, move Junior by hand, and follow the
 * order of fade, line, controls, his leaving and the waking of the FratBoys. The time-out and a
 * second hero firing the script are covered too.
 */
#include "BrFratBoy.h"
#include "BrFratBoyDesc.h"
#include "BrJunior.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0102Start.h"
#include "NoxSteeringBehaviors.h"

#include <gtest/gtest.h>

namespace
{
using JuniorLine = BrScriptRecorder<BrScriptTrigger0102Start>;

// The second street: one or two heroes without controls, a FratBoy and another enemy waiting, the script
// fired by the first hero.
class BrJuniorLineStreet
{
public:
    BrJuniorLineStreet()
    {
        testfiles::WriteText(game.app.data.File("Characters.xml"),
                             "<Characters>" + BrStateTestWorld::Entry("Razad", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Dozi", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Junior", 1, 1, 2) +
                                 BrStateTestWorld::Entry("FratBoy", 1, 1, 2) +
                                 BrStateTestWorld::Entry("Grunt", 1, 1, 2) + "</Characters>");
    }

    // Needs at least one hero, as heroes[0] fires the script. That comes last, since firing
    // freezes the enemies and turns the heroes, who must all be in place by then.
    void Start(BrGameMode mode, unsigned int heroCount = 1)
    {
        game.UseProfile(mode);
        for (unsigned int i = 0; i < heroCount; ++i)
        {
            heroes.push_back(game.AddHero(i == 0 ? "Razad" : "Dozi", NoxVector3D(-300.0f, -200.0f, 0.0f)));
            // Facing left at first, so that a turn to the right can be seen.
            heroes.back()->SetDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
        }
        BrFratBoyDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = "FratBoy";
        desc.m_Position = NoxVector3D(300.0f, -200.0f, 0.0f);
        fratBoy = game.app.GetGameAssetManager()->CreateGameAsset<BrFratBoy, BrFratBoyDesc>(&desc);
        game.app.AddWorldChild(fratBoy);
        // An enemy that is no FratBoy, to show which of the frozen ones the script wakes.
        grunt = game.AddEnemy(NoxVector3D(500.0f, -200.0f, 0.0f));
        script = game.AddScript<BrScriptTrigger0102Start, BrScriptTrigger0102StartDesc>();
        script->Triggered(heroes[0]);
    }

    int CountJuniors() const
    {
        int n = 0;
        for (unsigned int i = 0; i < game.app.CountObjects(); ++i)
            n += dynamic_cast<BrJunior*>(game.app.ObjectAt(i)) != nullptr ? 1 : 0;
        return n;
    }

    // True once Junior has been given a steering behaviour, which tells of the order to walk and
    // not of real movement. It is false as well when there is no Junior.
    bool JuniorWalks() const
    {
        BrJunior* junior = script->GetJunior();
        return junior != nullptr && junior->GetSteeringBehaviors()->GetSteeringBehaviorCount() > 0;
    }

    BrScriptTestGame game;
    std::vector<BrPlayer*> heroes;
    BrFratBoy* fratBoy = nullptr;
    BrEnemy* grunt = nullptr;
    JuniorLine* script = nullptr;
};

// Inheriting the street lets tests use Start, game and script directly, while a test with several
// modes can still build separate streets.
class BrJuniorLineScriptTest : public ::testing::Test, public BrJuniorLineStreet
{
};

TEST_F(BrJuniorLineScriptTest, JuniorSpeaksWalksOffWhileTheHeroesMoveAndTheFratBoysFightOnceHeIsGone)
{
    Start(GAME_MODE_STORY);
    heroes[0]->SetControlMapValue(ACTION_USE, 1.0f); // the player hurries the pause
    ASSERT_NE(script->GetJunior(), nullptr);
    EXPECT_FALSE(script->GetJunior()->GetIsAIActive());
    EXPECT_FALSE(fratBoy->GetIsAIActive()) << "every enemy freezes";
    EXPECT_FALSE(grunt->GetIsAIActive());
    EXPECT_GT(heroes[0]->GetDirection().GetX(), 0.0f) << "the hero turns right";
    game.Frames(script, 34);
    // Three seconds of black, the fade-in with the music the frame after, the line when the fade is done.
    EXPECT_EQ(game.FrameOf("fade in"), 26) << game.Timeline();
    EXPECT_EQ(game.FrameOf("sound Niveau1_SousScene2.wav"), 26);
    EXPECT_FALSE(JuniorWalks());
    // At eight frames to the second the quarter second is two frames: the line comes in frame 34,
    // the wait takes 35 and 36, and the walk and the controls follow in 37.
    game.Frames(script, 3);
    EXPECT_TRUE(JuniorWalks()) << "confirm cuts the pause to a quarter second";
    EXPECT_EQ(game.FrameOf("controls on 0"), 37) << "the hero moves as Junior leaves" << game.Timeline();
    // On screen he is waited for; once off it he goes and the FratBoys wake the frame after.
    game.Frames(script, 10);
    EXPECT_NE(script->GetJunior(), nullptr);
    EXPECT_FALSE(fratBoy->GetIsAIActive());
    // He is put far to the right by hand to count as off screen, because the ten frames before
    // left him in view.
    script->GetJunior()->SetPosition(NoxVector3D(5000.0f, -150.0f, 0.0f));
    game.Frame(script);
    // The clean-up is run by the test itself before it counts, so that a Junior given up by the
    // script is really out of the world.
    game.app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(CountJuniors(), 0);
    game.Frame(script);
    EXPECT_TRUE(fratBoy->GetIsAIActive());
    EXPECT_TRUE(heroes[0]->GetEnableControls());
    EXPECT_FALSE(grunt->GetIsAIActive()) << "only the FratBoys wake";
    EXPECT_EQ(game.FrameOf("damage on"), -1) << "the damage switch is left alone";
}

// Without confirm Junior walks off as his five-second bubble goes, and the heroes move again then: they are
// not held standing after his line is over.
TEST_F(BrJuniorLineScriptTest, WithoutConfirmJuniorWalksOffAsHisBubbleGoesAndTheHeroesMove)
{
    Start(GAME_MODE_STORY);
    // The line comes in frame 34 and its five seconds are 40 frames, so frame 74 is the last one
    // of waiting and frame 75 starts the walk.
    game.Frames(script, 34 + 40);
    EXPECT_FALSE(JuniorWalks());
    EXPECT_FALSE(heroes[0]->GetEnableControls());
    game.Frame(script);
    EXPECT_TRUE(JuniorWalks());
    EXPECT_TRUE(heroes[0]->GetEnableControls());
}

TEST_F(BrJuniorLineScriptTest, AJuniorWhoNeverLeavesTheScreenDoesNotHoldTheFightBack)
{
    Start(GAME_MODE_STORY);
    heroes[0]->SetControlMapValue(ACTION_USE, 1.0f);
    // Frame 37 is where the walk begins, so the loop below counts from the start of the time-out.
    game.Frames(script, 37);
    ASSERT_TRUE(JuniorWalks());
    int const timeOut =
        static_cast<int>(BrScriptTrigger0102Start::WALK_OFF_TIME_OUT / BrScriptTestGame::STEP);
    int frames = 0;
    // The upper bound ends the loop if the FratBoy never wakes; the check on frames then fails
    // instead of the test hanging.
    while (!fratBoy->GetIsAIActive() && frames < timeOut + 10)
    {
        game.Frame(script);
        ++frames;
    }
    // The time-out uses up timeOut frames and the FratBoys wake in the one after, just as they do
    // when Junior leaves the screen.
    EXPECT_EQ(frames, timeOut + 1) << game.Timeline();
    game.app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(CountJuniors(), 0);
}

// Time attack and survival come without Junior, and neither leaves the players without their controls.
TEST_F(BrJuniorLineScriptTest, WithoutJuniorTheFightStillStarts)
{
    struct Row
    {
        BrGameMode mode;
        int controlsOn; // frame
        bool clock;
    };
    // Time attack gives the controls in frame 26, together with the fade-in, the music and the
    // clock. Survival waits for the picture and gives them in frame 35, without a clock.
    Row const rows[] = {{GAME_MODE_TIME_ATTACK, 26, true}, {GAME_MODE_SURVIVAL, 35, false}};
    for (Row const& row : rows)
    {
        BrJuniorLineStreet street;
        street.Start(row.mode);
        EXPECT_EQ(street.script->GetJunior(), nullptr) << row.mode;
        // The run stops at the frame that logs the controls, or after 100 frames at most, so the
        // checks below see the street at that very moment.
        EXPECT_EQ(street.game.RunUntil(street.script, "controls on 0", 100), row.controlsOn)
            << row.mode << street.game.Timeline();
        EXPECT_TRUE(street.fratBoy->GetIsAIActive()) << row.mode;
        EXPECT_EQ(street.game.app.GetCurrentProfile()->GetTimer()->IsRunning(), row.clock) << row.mode;
        EXPECT_EQ(street.game.FrameOf("sound Niveau1_SousScene2.wav"), 26) << row.mode;
    }
}

TEST_F(BrJuniorLineScriptTest, TwoHeroesAreTurnedAndGetTheirControlsOnce)
{
    Start(GAME_MODE_STORY, 2);
    // The second firing must neither make another Junior nor start the scene afresh.
    script->Triggered(heroes[1]); // the second hero in the same frame
    EXPECT_EQ(CountJuniors(), 1);
    EXPECT_GT(heroes[1]->GetDirection().GetX(), 0.0f);
    heroes[0]->SetControlMapValue(ACTION_USE, 1.0f);
    game.Frames(script, 37);
    script->GetJunior()->SetPosition(NoxVector3D(5000.0f, -150.0f, 0.0f));
    // One frame for Junior to go and one for the FratBoys to wake. The counts below then show that
    // the end of the scene does not hand out the controls a second time.
    game.Frames(script, 2);
    EXPECT_EQ(game.FrameOf("controls on 0"), 37) << game.Timeline();
    EXPECT_EQ(game.FrameOf("controls on 1"), 37);
    EXPECT_EQ(game.Count("controls on 0"), 1);
    EXPECT_EQ(game.Count("controls on 1"), 1);
}
} // namespace
