#include "BrBossFight.h"
#include "BrDialogLineRecorder.h"
#include "BrFratBoy.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrIvy.h"
#include "BrJunior.h"
#include "BrJuniorDesc.h"
#include "BrLocKit.h"
#include "BrScriptTestGame.h"
#include "BrScriptTrigger0103End.h"
#include "NoxLabel.h"
#include "NoxSteeringBehaviors.h"

#include <gtest/gtest.h>

namespace
{
using Script = BrScriptRecorder<BrScriptTrigger0103End>;

// The level's last scene: Junior far right, the heroes at the left, the script fired by the first hero.
// Each frame the HUD's dialog runs with the script, and a new line is noted as "line <panel> <speaker>
// <key>" (each key's text is the key itself).
class BrJuniorFight
{
public:
    BrJuniorFight()
    {
        testfiles::WriteText(game.app.data.File("Characters.xml"),
                             "<Characters>" + BrStateTestWorld::Entry("Razad", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Dozi", 3, 4, 2) +
                                 BrStateTestWorld::Entry("Junior", 1, 1, 2) +
                                 BrStateTestWorld::Entry("FratBoy", 1, 1, 2) +
                                 BrStateTestWorld::Entry("Ivy", 1, 1, 2) + "</Characters>");
        std::string entries;
        for (char const* key : {"LOC01027", "LOC01028", "LOC01029", "LOC01150", "LOC20021", "LOC01030"})
            entries += std::string("<Entry><ID>") + key + "</ID><Text>" + key + "</Text></Entry>";
        entries += "<Entry><ID>LOC20009</ID><Text>Level %d complete</Text></Entry>";
        testfiles::WriteText(game.app.data.File("En.xml"), "<LocKit>" + entries + "</LocKit>");
        kit.reset(new BrLocKit(game.app.GetFileManager()));
        kit->SetCurrentLanguage(LANGUAGE_ENGLISH);
        game.app.SetLocKit(kit.get());
        game.app.GetHud()->Init();
    }
    ~BrJuniorFight() { game.app.SetLocKit(nullptr); }

    void Start(BrGameMode mode, std::vector<char const*> const& types, bool withJunior = true)
    {
        profile = game.UseProfile(mode);
        for (char const* type : types)
        {
            heroes.push_back(game.AddHero(type, NoxVector3D(-300.0f, -200.0f, 0.0f)));
            game.GiveControls(heroes.back());
        }
        if (withJunior)
        {
            BrJuniorDesc desc;
            desc.m_Mouse = false;
            desc.m_Type = "Junior";
            desc.m_Position = NoxVector3D(2000.0f, -70.0f, 0.0f);
            junior = game.app.GetGameAssetManager()->CreateGameAsset<BrJunior, BrJuniorDesc>(&desc);
            game.app.AddWorldChild(junior);
            junior->SetIsAIActive(false);
        }
        script = game.AddScript<BrScriptTrigger0103End, BrScriptTrigger0103EndDesc>();
        script->Triggered(heroes[0]);
    }

    void Frame() { lines.Frame(script); }
    void Frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Frame();
    }
    int RunUntil(std::string const& what, int maxFrames = 600)
    {
        return lines.RunUntil(script, what, maxFrames);
    }

    // From the firing to the fight: Junior comes in sight, the lines (story), his run, the heroes catch up.
    void ReachTheFight()
    {
        Frame();
        junior->SetPosition(NoxVector3D(400.0f, -70.0f, 0.0f));
        ASSERT_GE(RunUntil("scroll free"), 0) << game.Timeline();
        junior->SetPosition(NoxVector3D(250.0f, -70.0f, 0.0f));
        ASSERT_GE(RunUntil("sound Niveau1_Boss.wav"), 0) << game.Timeline();
    }

    template <class T> int CountInWorld() const
    {
        int n = 0;
        for (unsigned int i = 0; i < game.app.CountObjects(); ++i)
            n += dynamic_cast<T*>(game.app.ObjectAt(i)) != nullptr ? 1 : 0;
        return n;
    }

    BrScriptTestGame game;
    std::unique_ptr<BrLocKit> kit;
    BrProfile* profile = nullptr;
    std::vector<BrPlayer*> heroes;
    BrJunior* junior = nullptr;
    Script* script = nullptr;
    BrDialogLineRecorder lines{game};
};

class BrLevelOneBossScriptTest : public ::testing::Test, public BrJuniorFight
{
};

TEST_F(BrLevelOneBossScriptTest, TheEscortWaitsHiddenAndJuniorWaitsToBeSighted)
{
    Start(GAME_MODE_STORY, {"Razad"});
    Frame();
    EXPECT_EQ(game.FrameOf("silence"), 0) << "at the firing, before the first frame";
    EXPECT_EQ(game.FrameOf("damage off"), 1);
    EXPECT_EQ(game.FrameOf("sound Niveau1_Break.wav"), 1);
    EXPECT_EQ(CountInWorld<BrFratBoy>(), 3);
    EXPECT_EQ(CountInWorld<BrIvy>(), 2);
    for (unsigned int i = 0; i < BrScriptTrigger0103End::ESCORT_SIZE; ++i)
    {
        EXPECT_FALSE(script->GetEscort(i)->GetEnabled()) << i;
        EXPECT_FALSE(script->GetEscort(i)->GetIsAIActive()) << i;
    }
    Frames(20);
    EXPECT_EQ(game.FrameOf("scroll blocked"), -1) << "Junior is still far";
}

// The introduction's lines and who speaks them: Junior, then the active hero (the first with lives); the
// heroes in play wait without their controls until Junior has run off and stands far right.
TEST(BrLevelOneBossIntroTest, TheLinesGoToJuniorAndTheActiveHeroByHeroAndPlayerCount)
{
    struct Row
    {
        std::vector<char const*> heroes;
        bool firstOut; // the first player has no lives left
        char const* speaker;
    };
    Row const rows[] = {{{"Razad"}, false, "Razad"},
                        {{"Dozi"}, false, "Dozi"},
                        {{"Razad", "Dozi"}, false, "Razad"},
                        {{"Dozi", "Razad"}, false, "Dozi"},
                        {{"Razad", "Dozi"}, true, "Dozi"}};
    for (Row const& row : rows)
    {
        BrJuniorFight f;
        f.Start(GAME_MODE_STORY, row.heroes);
        if (row.firstOut)
            f.heroes[0]->SetCurrentLifeCount(0);
        f.Frame();
        f.junior->SetPosition(NoxVector3D(400.0f, -70.0f, 0.0f));
        int const sighted = f.RunUntil("scroll blocked");
        std::string const heroLine = std::string("line 2 ") + row.speaker + " LOC01028";
        EXPECT_EQ(f.game.FrameOf("line 1 Junior LOC01027"), sighted) << row.speaker << f.game.Timeline();
        EXPECT_GT(f.RunUntil(heroLine), sighted) << row.speaker << f.game.Timeline();
        for (BrPlayer* hero : f.heroes)
        {
            if (!hero->IsKo())
            {
                EXPECT_FALSE(hero->GetEnableControls()) << row.speaker;
            }
        }
        ASSERT_GT(f.RunUntil("scroll free"), 0);
        EXPECT_FLOAT_EQ(f.junior->GetPosition().GetX(), (450.0f - 400.0f) + 1739.0f);
        EXPECT_EQ(f.junior->GetVelocity(), NoxVector3D(0.0f, 0.0f, 0.0f));
        for (BrPlayer* hero : f.heroes)
        {
            if (!hero->IsKo())
            {
                EXPECT_TRUE(hero->GetEnableControls()) << row.speaker;
            }
        }
    }
}

TEST_F(BrLevelOneBossScriptTest, TheFightStartsWhenTheHeroesCatchUpAndTheFirstWaveWalksIn)
{
    Start(GAME_MODE_STORY, {"Razad", "Dozi"});
    ReachTheFight();
    int const fight = game.FrameOf("sound Niveau1_Boss.wav");
    EXPECT_EQ(game.FrameOf("damage on"), fight);
    EXPECT_EQ(game.Count("scroll blocked"), 2) << "the introduction's block, then the fight's";
    EXPECT_EQ(game.FrameOf("silence"), 0) << "at the firing; the fight's silence comes with its music";
    EXPECT_EQ(game.Count("silence"), 2);
    Frame();
    EXPECT_TRUE(junior->GetIsAIActive()) << "with the first wave";
    // Junior on the right (x > 0): Ivy 2 and FratBoy 2 come from the right, the others from the left.
    float const startX[BrScriptTrigger0103End::ESCORT_SIZE] = {-1000.0f, 1000.0f, -1000.0f, -1000.0f,
                                                               1000.0f};
    for (unsigned int i = 0; i < BrScriptTrigger0103End::ESCORT_SIZE; ++i)
    {
        BrEnemy* escort = script->GetEscort(i);
        EXPECT_TRUE(escort->GetEnabled()) << i;
        EXPECT_TRUE(escort->GetRender()) << i;
        EXPECT_FALSE(escort->GetIsAIActive()) << i;
        EXPECT_FLOAT_EQ(escort->GetPosition().GetX(), startX[i]) << i;
        EXPECT_GT(escort->GetSteeringBehaviors()->GetSteeringBehaviorCount(), 0u) << i << ": its walk";
    }
}

// Each place the script waits for Junior at: kept short of it in view (the heroes hold the view still), he
// is taken as there once he has come no nearer for the stall's seconds; one still coming nearer is waited
// for until he is there, and one out of view until the heroes bring him in.
TEST(BrLevelOneBossPlaceTest, JuniorWhoCannotReachHisPlaceInViewGoesOnAfterTheStall)
{
    struct Row
    {
        bool fight; // the fight's place, else the sighting's
        BrBossKeptRow kept;
    };
    int const stall = BossStallFrames();
    NoxVector3D const still(0.0f, 0.0f, 0.0f);
    NoxVector3D const nearer(-2.0f, 0.0f, 0.0f);
    Row const rows[] = {
        {false, {"sighting: held in view", {NoxVector3D(500.0f, -70.0f, 0.0f), still, still}, stall + 1}},
        {false, {"sighting: still coming nearer", {NoxVector3D(520.0f, -70.0f, 0.0f), nearer, still}, 37}},
        {false, {"sighting: out of view", {NoxVector3D(2000.0f, -70.0f, 0.0f), still, still}, -1}},
        {true, {"fight: held in view", {NoxVector3D(350.0f, -70.0f, 0.0f), still, still}, stall + 1}},
        {true, {"fight: still coming nearer", {NoxVector3D(370.0f, -70.0f, 0.0f), nearer, still}, 37}},
        {true, {"fight: out of view", {NoxVector3D(1800.0f, -70.0f, 0.0f), still, still}, -1}},
    };
    for (Row const& row : rows)
    {
        BrJuniorFight f;
        f.Start(GAME_MODE_STORY, {"Razad"});
        f.Frame();
        char const* event = "line 1 Junior LOC01027";
        if (row.fight)
        {
            f.junior->SetPosition(NoxVector3D(400.0f, -70.0f, 0.0f));
            ASSERT_GE(f.RunUntil("scroll free"), 0) << row.kept.name << "\n" << f.game.Timeline();
            event = "sound Niveau1_Boss.wav";
        }
        BrScriptTestGame const& game = f.game;
        ExpectBossKeptShort(f.lines, f.script, f.junior, row.kept, game,
                            [&game, event] { return game.FrameOf(event) >= 0; });
    }
}

// A walker that never reaches the screen does not hold the wave back: after the time-out the escort
// fights from where it stands.
TEST_F(BrLevelOneBossScriptTest, TheEscortFightsAfterTheTimeOutWhenAWalkerNeverComesIn)
{
    Start(GAME_MODE_STORY, {"Razad"});
    ReachTheFight();
    Frame(); // the wave is sent; the walkers stand off screen (nothing moves them here)
    int const timeOut = static_cast<int>(BrScriptTrigger0103End::ESCORT_IN_TIME_OUT / BrScriptTestGame::STEP);
    Frames(timeOut - 1);
    EXPECT_FALSE(script->GetEscort(0)->GetIsAIActive()) << "still walking in";
    Frame();
    for (unsigned int i = 0; i < BrScriptTrigger0103End::ESCORT_SIZE; ++i)
    {
        EXPECT_TRUE(script->GetEscort(i)->GetIsAIActive()) << i;
        EXPECT_EQ(script->GetEscort(i)->GetSteeringBehaviors()->GetSteeringBehaviorCount(), 0u) << i;
    }
}

// A beaten wave: Junior panics six seconds, calls for help three, and the same five come back whole.
TEST_F(BrLevelOneBossScriptTest, ABeatenWaveComesBackWholeAfterJuniorsPanicAndCall)
{
    Start(GAME_MODE_STORY, {"Razad"});
    ReachTheFight();
    Frame();
    for (unsigned int i = 0; i < BrScriptTrigger0103End::ESCORT_SIZE; ++i)
        script->GetEscort(i)->SetPosition(NoxVector3D(0.0f, -200.0f, 0.0f));
    Frames(2);
    ASSERT_TRUE(script->GetEscort(0)->GetIsAIActive());
    for (unsigned int i = 0; i < BrScriptTrigger0103End::ESCORT_SIZE; ++i)
        script->GetEscort(i)->SetCurrentHitPoints(0);
    Frame(); // all five down: panic
    int const down = game.app.frame;
    int const panic = static_cast<int>(BrScriptTrigger0103End::PANIC / BrScriptTestGame::STEP);
    int const help = static_cast<int>(BrScriptTrigger0103End::HELP / BrScriptTestGame::STEP);
    Frames(panic + 1 + help + 1);
    EXPECT_EQ(game.app.frame, down + panic + help + 2);
    EXPECT_EQ(script->GetEscort(0)->GetCurrentHitPoints(), 0) << "the next wave comes the frame after";
    Frame();
    for (unsigned int i = 0; i < BrScriptTrigger0103End::ESCORT_SIZE; ++i)
    {
        EXPECT_EQ(script->GetEscort(i)->GetCurrentHitPoints(), script->GetEscort(i)->GetInitialHitPoints())
            << i;
        EXPECT_FALSE(script->GetEscort(i)->IsKo()) << i;
        EXPECT_TRUE(script->GetEscort(i)->GetEnabled()) << i;
    }
    EXPECT_EQ(CountInWorld<BrFratBoy>(), 3) << "the same escort";
}

// Story: the finisher's frames from Junior's defeat to the next scene, the clock, the jingle alone, the
// bonus and the recap of the active hero's score.
TEST_F(BrLevelOneBossScriptTest, InAStoryGameTheBeatenJuniorTakesTheFinisherThenTheRecapAndTheHandOver)
{
    Start(GAME_MODE_STORY, {"Razad", "Dozi"});
    ReachTheFight();
    Frame();
    junior->SetCurrentHitPoints(0);
    Frame(); // the wave step sees the defeat
    int const beaten = game.app.frame;
    heroes[1]->SetCurrentHitPoints(5);
    int const sign = RunUntil("sound Jingle_Final_Brawling.wav");
    // The defeat's step, 2 s to the hero's line, then 8 s before the sign.
    EXPECT_EQ(sign, beaten + 1 + 17 + 65) << game.Timeline();
    std::vector<std::string> atSign;
    for (auto const& event : game.app.events)
        if (event.first == sign)
            atSign.push_back(event.second);
    ASSERT_GE(atSign.size(), 2u);
    EXPECT_EQ(atSign[0], "silence") << "one jingle at a time: the fight's music ends first";
    ASSERT_NE(script->GetSign(), nullptr);
    EXPECT_TRUE(script->GetSign()->GetRender());
    // The sign shows 2 s, then the finisher's 10 s on the clock.
    Frames(17);
    EXPECT_FALSE(script->GetSign()->GetRender());
    EXPECT_TRUE(profile->IsBrawling());
    EXPECT_FLOAT_EQ(profile->GetTimer()->GetTimeLimit(), BrScriptTrigger0103End::BRAWLING);
    EXPECT_EQ(heroes[1]->GetPosition(), NoxVector3D(-350.0f, -150.0f, 0.0f));
    int const scoreBefore = heroes[0]->GetScore();
    int const otherBefore = heroes[1]->GetScore();
    Frames(81);
    EXPECT_FALSE(profile->IsBrawling()) << "the countdown ends with the bonus";
    EXPECT_EQ(heroes[1]->GetScore(), otherBefore + 5 * 10) << "the other hero's bonus for his hit points";
    int const score = heroes[0]->GetScore();
    EXPECT_GT(score, scoreBefore);
    ASSERT_TRUE(script->GetRecap().IsCreated());
    EXPECT_EQ(script->GetRecap().GetTitleLabel()->GetText().ToUTF8(), "Level 1 complete");
    Frames(60);
    EXPECT_EQ(script->GetRecap().GetDescLabel()->GetText().ToUTF8(), "LOC20021" + std::to_string(score))
        << "the active hero's score, from the language file";
    int const next = RunUntil("next scene");
    // The card goes as the epilogue starts; the fade follows it.
    EXPECT_EQ(game.FrameOf("line 1 Junior LOC01030"), sign + 17 + 81 + 81) << game.Timeline();
    EXPECT_GT(next, sign + 17 + 81 + 81 + 1 + 8) << game.Timeline();
    EXPECT_EQ(game.FrameOf("fade out"), next - 8);
    EXPECT_EQ(game.FrameOf("level selection"), -1);
}

// Time attack: no lines, no run, no finisher; the clock stops the frame Junior falls and the card ends
// on the level selection.
TEST_F(BrLevelOneBossScriptTest, InTimeAttackTheClockStopsAtJuniorsDefeatAndTheCardEndsTheRun)
{
    Start(GAME_MODE_TIME_ATTACK, {"Razad"});
    profile->GetTimer()->Start();
    Frame();
    junior->SetPosition(NoxVector3D(400.0f, -70.0f, 0.0f));
    Frames(2);
    EXPECT_FLOAT_EQ(junior->GetPosition().GetX(), (450.0f - 400.0f) + 1739.0f) << "placed at once";
    EXPECT_EQ(game.FrameOf("line 1 Junior LOC01027"), -1);
    junior->SetPosition(NoxVector3D(250.0f, -70.0f, 0.0f));
    ASSERT_GE(RunUntil("sound Niveau1_Boss.wav"), 0);
    Frame();
    junior->SetCurrentHitPoints(0);
    Frame(); // the wave step sees the defeat
    EXPECT_TRUE(profile->GetTimer()->IsRunning());
    Frame();
    EXPECT_FALSE(profile->GetTimer()->IsRunning()) << "the time left is the one at the defeat";
    int const defeat = game.app.frame;
    int const selection = RunUntil("level selection");
    EXPECT_EQ(game.Count("scroll free"), 2) << "after Junior's placing, then with the card";
    EXPECT_EQ(selection, defeat + 1 + 81) << "the card the frame after, then its 10 s" << game.Timeline();
    EXPECT_EQ(game.FrameOf("sound Jingle_Final_Brawling.wav"), -1);
    EXPECT_EQ(game.FrameOf("next scene"), -1);
    EXPECT_FALSE(profile->IsBrawling());
}

// A scene without Junior still ends once its enemies are down: recap and next scene.
TEST_F(BrLevelOneBossScriptTest, WithoutJuniorTheLevelEndsOnceItsEnemiesAreDown)
{
    Start(GAME_MODE_STORY, {"Razad"}, false);
    BrEnemy* enemy = game.AddEnemy(NoxVector3D(300.0f, -200.0f, 0.0f));
    Frames(100);
    EXPECT_EQ(game.FrameOf("fade out"), -1) << "an enemy stands";
    EXPECT_FALSE(script->GetRecap().IsCreated());
    enemy->SetCurrentHitPoints(0);
    EXPECT_GE(RunUntil("next scene"), 0) << game.Timeline();
    EXPECT_EQ(CountInWorld<BrFratBoy>(), 0) << "no escort without its boss";
}

TEST_F(BrLevelOneBossScriptTest, AResetNeverDuplicatesTheEscort)
{
    Start(GAME_MODE_STORY, {"Razad"});
    Frames(2);
    script->Reset();
    script->Triggered(heroes[0]);
    Frames(2);
    EXPECT_EQ(CountInWorld<BrFratBoy>(), 3);
    EXPECT_EQ(CountInWorld<BrIvy>(), 2);
}
} // namespace
