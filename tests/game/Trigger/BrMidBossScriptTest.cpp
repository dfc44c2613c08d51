#include "BrAgent.h"
#include "BrBossFight.h"
#include "BrDavaze.h"
#include "BrDavazeDesc.h"
#include "BrLevelScriptKinds.h"
#include "BrObstacle.h"
#include "BrScene.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrScriptTrigger0303Start.h"
#include "BrScriptTrigger0403Start.h"
#include "BrTFox.h"
#include "BrTFoxDesc.h"
#include "BrTriggerGenerator.h"
#include "NoxSteeringBehaviors.h"

#include <gtest/gtest.h>

namespace
{
// The boss scenes of the third and fourth levels: the heroes, the boss, the script fired by the first
// hero. Each key's text is the key itself.
template <class Script, class ScriptDesc> class BrMidBossFight : public BrBossFight<Script, ScriptDesc>
{
public:
    explicit BrMidBossFight(std::vector<char const*> const& types, BrGameMode mode = GAME_MODE_STORY)
        : BrBossFight<Script, ScriptDesc>(
              mode, types,
              BrScriptScene::KeyEntries(1073, 1102) +
                  "<Entry><ID>LOC20009</ID><Text>Level %d complete</Text></Entry>",
              "<Characters>" + BrStateTestWorld::Entry("Razad", 3, 4, 2) +
                  BrStateTestWorld::Entry("Dozi", 3, 4, 2) + BrStateTestWorld::Entry("TFox", 1, 1, 2) +
                  BrStateTestWorld::Entry("Davaze", 1, 1, 2) + BrStateTestWorld::Entry("AgentSecu", 1, 1, 2) +
                  "</Characters>")
    {
    }

    // The boss, with 20 hit points.
    template <class Boss, class BossDesc> Boss* AddBoss(char const* type, NoxVector3D const& position)
    {
        Boss* boss = BrBossFight<Script, ScriptDesc>::template AddBoss<Boss, BossDesc>(type, position);
        boss->SetCurrentHitPoints(20);
        return boss;
    }

    void Frame() { this->lines.Frame(this->script); }
    int RunUntil(std::string const& what, int maxFrames = 600)
    {
        return this->lines.RunUntil(this->script, what, maxFrames);
    }
    std::vector<BrAgent*> Agents() const
    {
        std::vector<BrAgent*> out;
        for (unsigned int i = 0; i < this->game.app.CountObjects(); ++i)
            if (auto* agent = dynamic_cast<BrAgent*>(this->game.app.ObjectAt(i)))
                out.push_back(agent);
        return out;
    }
};

// --- The TFox's scene ---

NoxVector3D const kTFoxFar(-1200.0f, -150.0f, 0.0f);
NoxVector3D const kTFoxNear(-400.0f, -150.0f, 0.0f);
NoxVector3D const kTFoxGone(-50000.0f, -150.0f, 0.0f); // off the screen after his run

class BrTFoxFight : public BrMidBossFight<BrScriptTrigger0303Start, BrScriptTrigger0303StartDesc>
{
public:
    explicit BrTFoxFight(unsigned int chandeliers, BrGameMode mode = GAME_MODE_STORY,
                         std::vector<char const*> const& types = {"Razad"})
        : BrMidBossFight(types, mode)
    {
        tfox = AddBoss<BrTFox, BrEnemyDesc>("TFox", kTFoxFar);
        for (unsigned int i = 0; i < chandeliers; ++i)
        {
            auto* piece = game.AddScript<BrScriptTrigger0302Lustre, BrScriptTrigger0302LustreDesc>(
                NoxVector3D(-2000.0f - 400.0f * float(i), -120.0f, 0.0f));
            BrGameAssetDesc desc;
            desc.m_Mouse = false;
            desc.m_Position = piece->GetPosition() + NoxVector3D(0.0f, 300.0f, 0.0f);
            auto* lustre =
                game.app.GetGameAssetManager()->CreateGameAsset<BrObstacle, BrGameAssetDesc>(&desc);
            lustre->SetCurrentHitPoints(10.0f);
            game.app.AddWorldChild(lustre);
            piece->SetLustre(lustre);
            pieces.push_back(piece);
        }
        // The scene before has taken the controls.
        heroes[0]->SetEnableControls(false);
        Fire();
    }

    // From the firing to the fight: the heroes walk the TFox into view, he speaks (story), runs off and
    // waits; they reach him again.
    void ReachTheFight()
    {
        ASSERT_GE(RunUntil("fade in"), 0) << game.Timeline();
        tfox->SetPosition(kTFoxNear);
        ASSERT_GE(RunUntil("line 2 Razad LOC01078"), 0) << game.Timeline();
        tfox->SetPosition(kTFoxGone);
        ASSERT_GE(RunUntil("sound Niveau3_SousScene3.wav"), 0) << game.Timeline();
        tfox->SetPosition(kTFoxNear);
        Frame();
        ASSERT_TRUE(tfox->GetIsAIActive());
    }
    void Drop(unsigned int chandelier) { pieces[chandelier]->GetLustre()->SetCurrentHitPoints(0.0f); }

    BrTFox* tfox = nullptr;
    std::vector<BrScriptTrigger0302Lustre*> pieces;
};

// The story from the firing to the hand-over: two Agents parked out of play, the introduction once the TFox
// is in view, his run and his wait, the fight with the Agents brought in, the finisher, the recap and the
// epilogue, whose last line the hero speaks from the TFox's panel.
TEST(BrLevelThreeBossScriptTest, TheStoryRunsFromTheSightingToTheHandOver)
{
    BrTFoxFight f(1);
    ASSERT_GE(f.RunUntil("fade in"), 0);
    // The hold counts down; the frame after it has run out the picture clears.
    EXPECT_EQ(f.game.FrameOf("fade in"),
              static_cast<int>(BrScriptTrigger0303Start::HOLD / BrScriptTestGame::STEP) + 1);
    std::vector<BrAgent*> const agents = f.Agents();
    ASSERT_EQ(agents.size(), 2u);
    for (BrAgent* agent : agents)
    {
        EXPECT_FALSE(agent->GetEnabled());
        EXPECT_FALSE(agent->GetRender());
        EXPECT_FALSE(agent->GetIsAIActive());
    }
    EXPECT_EQ(f.heroes[0]->GetDirection().GetX(), -1.0f);
    ASSERT_GE(f.RunUntil("controls on 0"), 0);
    // Out of view he says nothing.
    for (int i = 0; i < 40; ++i)
        f.Frame();
    EXPECT_TRUE(f.Lines().empty());
    f.tfox->SetPosition(kTFoxNear);
    ASSERT_GE(f.RunUntil("line 2 Razad LOC01078"), 0) << f.game.Timeline();
    // He runs off as a puppet, and waits further left once he is out of view.
    for (int i = 0; i < 60 && !f.tfox->GetIsScriptPuppet(); ++i)
        f.Frame();
    EXPECT_EQ(f.tfox->GetSteeringBehaviors()->GetSteeringBehaviorCount(), 1u);
    f.Frame();
    EXPECT_EQ(f.game.FrameOf("sound Niveau3_SousScene3.wav"), -1);
    f.tfox->SetPosition(kTFoxGone);
    ASSERT_GE(f.RunUntil("sound Niveau3_SousScene3.wav"), 0) << f.game.Timeline();
    EXPECT_EQ(f.tfox->GetSteeringBehaviors()->GetSteeringBehaviorCount(), 0u);
    std::vector<std::string> const intro = {"line 1 TFox LOC01073", "line 2 Razad LOC01074",
                                            "line 1 TFox LOC01075", "line 2 Razad LOC01076",
                                            "line 1 TFox LOC01077", "line 2 Razad LOC01078"};
    EXPECT_EQ(f.Lines(), intro);
    EXPECT_LT(f.game.FrameOf("sound Niveau1_Break.wav"), f.game.FrameOf("line 2 Razad LOC01074"));
    // Placed in wait further left, no longer a puppet, the heroes free to walk to him.
    EXPECT_EQ(f.tfox->GetPosition().GetX(), -2800.0f + f.game.app.ScrollOffset().GetX());
    EXPECT_FALSE(f.tfox->GetIsScriptPuppet());
    EXPECT_FALSE(f.tfox->GetIsAIActive());
    EXPECT_TRUE(f.heroes[0]->GetEnableControls());
    f.tfox->SetPosition(kTFoxNear);
    f.Frame();
    EXPECT_TRUE(f.tfox->GetIsAIActive());
    for (BrAgent* agent : agents)
    {
        EXPECT_TRUE(agent->GetEnabled());
        EXPECT_TRUE(agent->GetRender());
        EXPECT_TRUE(agent->GetIsAIActive());
        EXPECT_EQ(agent->GetPosition().GetX(), 800.0f);
    }
    f.tfox->SetCurrentHitPoints(0);
    f.Frame();
    for (BrAgent* agent : agents)
        EXPECT_FALSE(agent->GetIsAIActive());
    ASSERT_GE(f.RunUntil("next scene", 2000), 0) << f.game.Timeline();
    EXPECT_EQ(f.game.Count("sound Jingle_Final_Brawling.wav"), 1);
    std::vector<std::string> const all = f.Lines();
    std::vector<std::string> const epilogue(all.begin() + static_cast<long>(intro.size()), all.end());
    std::vector<std::string> const expected = {"line 1 TFox LOC01079", "line 2 Razad LOC01080",
                                               "line 1 TFox LOC01081", "line 1 Razad LOC01082"};
    EXPECT_EQ(epilogue, expected);
    EXPECT_LT(f.game.FrameOf("fade out"), f.game.FrameOf("next scene"));
}

// The Agents come back only when every chandelier has come down, and then only those that are beaten;
// the chandeliers hang again in the same frame. A scene without chandeliers never brings them back.
TEST(BrLevelThreeBossScriptTest, BeatenAgentsComeBackOnlyOnceEveryChandelierIsDown)
{
    struct Row
    {
        unsigned int chandeliers;
        std::vector<unsigned int> dropped;
        bool revived;
    };
    Row const rows[] = {
        {0, {}, false},
        {2, {0}, false},
        {2, {0, 1}, true},
    };
    for (Row const& row : rows)
    {
        BrTFoxFight f(row.chandeliers);
        f.ReachTheFight();
        std::vector<BrAgent*> const agents = f.Agents();
        ASSERT_EQ(agents.size(), 2u);
        agents[0]->SetCurrentLifeCount(0);
        agents[1]->SetPosition(NoxVector3D(100.0f, -200.0f, 0.0f));
        for (unsigned int chandelier : row.dropped)
            f.Drop(chandelier);
        for (int i = 0; i < 5; ++i)
            f.Frame();
        EXPECT_EQ(agents[0]->IsKo(), !row.revived) << row.chandeliers << " " << row.dropped.size();
        // A standing Agent stays where he is.
        EXPECT_EQ(agents[1]->GetPosition().GetX(), 100.0f);
        for (BrScriptTrigger0302Lustre* piece : f.pieces)
            EXPECT_EQ(piece->GetLustre()->IsKO(),
                      !row.revived && row.dropped.size() == 1 && piece == f.pieces[0]);
    }
}

// Time attack: no lines and no finisher; the clock runs from the fade-in to the boss's defeat, and the
// recap card ends the run on the level selection.
TEST(BrLevelThreeBossScriptTest, InTimeAttackTheClockRunsFromTheFadeInToTheDefeat)
{
    BrTFoxFight f(1, GAME_MODE_TIME_ATTACK);
    ASSERT_GE(f.RunUntil("fade in"), 0) << f.game.Timeline();
    f.tfox->SetPosition(kTFoxGone);
    ASSERT_GE(f.RunUntil("sound Niveau3_SousScene3.wav"), 0) << f.game.Timeline();
    EXPECT_TRUE(f.profile->GetTimer()->IsRunning());
    f.tfox->SetPosition(kTFoxNear);
    f.Frame();
    f.tfox->SetCurrentHitPoints(0);
    f.Frame();
    EXPECT_FALSE(f.profile->GetTimer()->IsRunning());
    EXPECT_GE(f.RunUntil("level selection", 400), 0) << f.game.Timeline();
    EXPECT_TRUE(f.Lines().empty());
    EXPECT_EQ(f.game.FrameOf("sound Jingle_Final_Brawling.wav"), -1);
    EXPECT_EQ(f.game.FrameOf("next scene"), -1);
}

// A TFox beaten before his fight began ends it: still out of view, in the middle of his lines, on his run
// off, and waiting with his AI off short of the place where he would fight (knocked out at the view's edge
// by the heroes and the chandeliers while the heroes held the view there).
TEST(BrLevelThreeBossScriptTest, ATFoxBeatenBeforeHisFightBeganEndsIt)
{
    struct Row
    {
        char const* moment;
        std::vector<std::pair<char const*, NoxVector3D>> path; // each event, then where the TFox is put
        int frames;                                            // run after the last event
    };
    NoxVector3D const edge(-620.0f, -150.0f, 0.0f); // short of his fight's place, at the view's edge
    Row const rows[] = {
        {"out of view before his lines", {{"controls on 0", kTFoxFar}}, 0},
        {"in his lines", {{"controls on 0", kTFoxNear}, {"line 1 TFox LOC01075", kTFoxNear}}, 0},
        {"on his run off", {{"controls on 0", kTFoxNear}, {"line 2 Razad LOC01078", kTFoxNear}}, 30},
        {"waiting for the heroes, his AI off",
         {{"controls on 0", kTFoxNear},
          {"line 2 Razad LOC01078", kTFoxGone},
          {"sound Niveau3_SousScene3.wav", edge}},
         5},
    };
    for (Row const& row : rows)
    {
        BrTFoxFight f(1);
        for (auto const& stop : row.path)
        {
            ASSERT_GE(f.RunUntil(stop.first), 0) << row.moment << "\n" << f.game.Timeline();
            f.tfox->SetPosition(stop.second);
        }
        for (int i = 0; i < row.frames; ++i)
            f.Frame();
        ASSERT_FALSE(f.tfox->GetIsAIActive()) << row.moment;
        f.ExpectBeatenBossEndsHisFight(f.tfox, row.moment);
        for (BrAgent* agent : f.Agents())
            EXPECT_FALSE(agent->GetIsAIActive()) << row.moment;
    }
}

// Each place the script waits for the TFox at: kept short of it in view (the heroes hold the view still, a
// wall stops his run), he is taken as there once he has come no nearer for the stall's seconds; one still
// coming nearer is waited for until he is there, and one out of view until the heroes bring him in.
TEST(BrLevelThreeBossScriptTest, ATFoxWhoCannotReachHisPlaceInViewGoesOnAfterTheStall)
{
    enum Place
    {
        SIGHTING,
        RUN_OFF,
        FIGHT
    };
    struct Row
    {
        Place place;
        BrBossKeptRow kept;
    };
    int const stall = BossStallFrames();
    NoxVector3D const still(0.0f, 0.0f, 0.0f);
    NoxVector3D const nearer(2.0f, 0.0f, 0.0f);
    NoxVector3D const edge(-597.0f, -120.0f, 0.0f); // in view, short of both his sighting and his fight
    Row const rows[] = {
        {SIGHTING, {"sighting: held in view", {edge, still, still}, stall + 1}},
        {SIGHTING,
         {"sighting: still coming nearer", {NoxVector3D(-630.0f, -120.0f, 0.0f), nearer, still}, 42}},
        {SIGHTING, {"sighting: out of view", {kTFoxFar, still, still}, -1}},
        {RUN_OFF, {"run off: stopped in view", {edge, still, still}, stall + 1}},
        {FIGHT, {"fight: held in view", {edge, still, still}, stall + 1}},
        {FIGHT, {"fight: still coming nearer", {NoxVector3D(-597.0f, -120.0f, 0.0f), nearer, still}, 50}},
        {FIGHT, {"fight: out of view", {kTFoxFar, still, still}, -1}},
    };
    for (Row const& row : rows)
    {
        char const* name = row.kept.name;
        BrTFoxFight f(1);
        ASSERT_GE(f.RunUntil("controls on 0"), 0) << name << "\n" << f.game.Timeline();
        char const* event = "line 1 TFox LOC01073";
        if (row.place != SIGHTING)
        {
            f.tfox->SetPosition(kTFoxNear);
            ASSERT_GE(f.RunUntil("line 2 Razad LOC01078"), 0) << name << "\n" << f.game.Timeline();
            for (int i = 0; i < 60 && !f.tfox->GetIsScriptPuppet(); ++i)
                f.Frame();
            ASSERT_TRUE(f.tfox->GetIsScriptPuppet()) << name;
            event = "sound Niveau3_SousScene3.wav";
        }
        if (row.place == FIGHT)
        {
            f.tfox->SetPosition(kTFoxGone);
            ASSERT_GE(f.RunUntil(event), 0) << name << "\n" << f.game.Timeline();
        }
        BrTFox* tfox = f.tfox;
        auto const done = [&f, tfox, event, &row]
        { return row.place == FIGHT ? tfox->GetIsAIActive() : f.game.FrameOf(event) >= 0; };
        ExpectBossKeptShort(f.lines, f.script, tfox, row.kept, f.game, done);
    }
}

// --- Davaze's scene ---

class BrDavazeFight : public BrMidBossFight<BrScriptTrigger0403Start, BrScriptTrigger0403StartDesc>
{
public:
    explicit BrDavazeFight(std::vector<char const*> const& types, BrGameMode mode = GAME_MODE_STORY)
        : BrMidBossFight(types, mode)
    {
        davaze = AddBoss<BrDavaze, BrEnemyDesc>("Davaze", NoxVector3D(300.0f, -170.0f, 0.0f));
        Fire();
    }

    BrDavaze* davaze = nullptr;
};

// The lines follow the heroes of this game: one hero or two, Dozi among them or not; in the epilogue the
// Agents walk in, and one of them speaks once both stand at their places.
TEST(BrLevelFourBossScriptTest, TheLinesFollowTheHeroesInPlayAndTheAgentsSpeakOnceIn)
{
    struct Row
    {
        std::vector<char const*> heroes;
        std::vector<std::string> intro;
    };
    Row const rows[] = {
        {{"Razad"},
         {"line 1 Davaze LOC01087", "line 2 Razad LOC01088", "line 1 Davaze LOC01089",
          "line 2 Razad LOC01091", "line 1 Davaze LOC01092", "line 2 Razad LOC01094"}},
        {{"Dozi"},
         {"line 1 Davaze LOC01087", "line 2 Dozi LOC01088", "line 1 Davaze LOC01089", "line 2 Dozi LOC01091",
          "line 1 Davaze LOC01092", "line 1 Davaze LOC01093", "line 2 Dozi LOC01094"}},
        {{"Razad", "Dozi"},
         {"line 1 Davaze LOC01087", "line 2 Razad LOC01088", "line 1 Davaze LOC01090",
          "line 2 Razad LOC01091", "line 1 Davaze LOC01092", "line 1 Davaze LOC01093",
          "line 2 Razad LOC01094"}},
    };
    for (Row const& row : rows)
    {
        BrDavazeFight f(row.heroes);
        // The Agents wait out of play from the firing.
        std::vector<BrAgent*> const agents = f.Agents();
        ASSERT_EQ(agents.size(), 2u);
        EXPECT_FALSE(agents[0]->GetEnabled());
        EXPECT_EQ(f.game.FrameOf("controls off 0"), -1); // taken at the firing, before any frame
        EXPECT_FALSE(f.heroes[0]->GetEnableControls());
        ASSERT_GE(f.RunUntil("sound Niveau4_SousScene3.wav"), 0) << f.game.Timeline();
        EXPECT_EQ(f.Lines(), row.intro) << row.heroes.size() << row.heroes[0];
        EXPECT_TRUE(f.davaze->GetIsAIActive());
        EXPECT_TRUE(f.heroes[0]->GetEnableControls());
        f.davaze->SetCurrentHitPoints(0);
        ASSERT_GE(f.RunUntil("line 1 Davaze LOC01100", 2000), 0) << f.game.Timeline();
        for (int i = 0; i < 60 && !agents[0]->GetEnabled(); ++i)
            f.Frame();
        f.Frame();
        f.Frame();
        // Still on their way: nobody speaks for them.
        EXPECT_EQ(f.game.FrameOf("line 1 AgentSecu LOC01101"), -1);
        for (BrAgent* agent : agents)
        {
            EXPECT_TRUE(agent->GetEnabled());
            EXPECT_FALSE(agent->GetIsAIActive());
            EXPECT_EQ(agent->GetSteeringBehaviors()->GetSteeringBehaviorCount(), 1u);
        }
        agents[0]->SetPosition(NoxVector3D(-500.0f, -200.0f, 0.0f));
        agents[1]->SetPosition(NoxVector3D(-505.0f, -250.0f, 0.0f));
        int const in = f.game.app.frame;
        ASSERT_GE(f.RunUntil("line 1 AgentSecu LOC01101", 20), 0) << f.game.Timeline();
        EXPECT_LE(f.game.FrameOf("line 1 AgentSecu LOC01101"), in + 2);
        EXPECT_EQ(f.heroes[0]->GetDirection().GetX(), -1.0f);
        ASSERT_GE(f.RunUntil("next scene", 400), 0) << f.game.Timeline();
        std::vector<std::string> const all = f.Lines();
        std::string const hero = std::string(" ") + row.heroes[0] + " ";
        std::vector<std::string> const epilogue(all.begin() + static_cast<long>(row.intro.size()), all.end());
        std::vector<std::string> const expected = {
            "line 1 Davaze LOC01095",    "line 2" + hero + "LOC01096", "line 1 Davaze LOC01097",
            "line 1 Davaze LOC01098",    "line 2" + hero + "LOC01099", "line 1 Davaze LOC01100",
            "line 1 AgentSecu LOC01101", "line 2" + hero + "LOC01102"};
        EXPECT_EQ(epilogue, expected);
    }
}

// Davaze beaten in the middle of his lines ends his fight, his AI never switched on.
TEST(BrLevelFourBossScriptTest, DavazeBeatenBeforeHisFightBeganEndsIt)
{
    for (char const* line : {"line 1 Davaze LOC01087", "line 1 Davaze LOC01092"})
    {
        BrDavazeFight f({"Razad"});
        ASSERT_GE(f.RunUntil(line), 0) << f.game.Timeline();
        f.ExpectBeatenBossEndsHisFight(f.davaze, line);
    }
}

// Agents that never reach their places do not hold the epilogue: the Agent's line comes after the time-out.
TEST(BrLevelFourBossScriptTest, AgentsThatNeverArriveDoNotHoldTheEpilogue)
{
    BrDavazeFight f({"Razad"});
    ASSERT_GE(f.RunUntil("sound Niveau4_SousScene3.wav"), 0);
    f.davaze->SetCurrentHitPoints(0);
    int const last = f.RunUntil("line 1 Davaze LOC01100", 2000);
    ASSERT_GE(last, 0);
    int const timeOut = static_cast<int>(BrScriptTrigger0403Start::WALK_TIME_OUT / BrScriptTestGame::STEP);
    int const spoken = f.RunUntil("line 1 AgentSecu LOC01101", timeOut + 40);
    ASSERT_GE(spoken, 0) << f.game.Timeline();
    EXPECT_GE(spoken, last + timeOut);
}

// An Agent's place whose ground lies below the scene's band is taken at the band's edge: the band held him
// back short of it, walking on the spot, and the epilogue waited for the time-out. Standing at the edge
// below his place, he is in.
TEST(BrLevelFourBossScriptTest, AnAgentsPlaceOffTheBandIsTakenAtItsEdge)
{
    BrDavazeFight f({"Razad"});
    ASSERT_GE(f.RunUntil("sound Niveau4_SousScene3.wav"), 0);
    // The second place, 50 below the first, is off this band (the test Agents' ground lies at their feet).
    float const edge = -215.0f;
    f.game.app.GetScene()->SetMinYPos(edge);
    f.davaze->SetCurrentHitPoints(0);
    ASSERT_GE(f.RunUntil("line 1 Davaze LOC01100", 2000), 0) << f.game.Timeline();
    std::vector<BrAgent*> const agents = f.Agents();
    ASSERT_EQ(agents.size(), 2u);
    for (int i = 0; i < 60 && !agents[0]->GetEnabled(); ++i)
        f.Frame();
    ASSERT_TRUE(agents[1]->GetEnabled());
    f.Frame();
    EXPECT_EQ(f.game.FrameOf("line 1 AgentSecu LOC01101"), -1);
    agents[0]->SetPosition(NoxVector3D(-500.0f, -200.0f, 0.0f));
    agents[1]->SetPosition(NoxVector3D(-500.0f, edge, 0.0f));
    int const in = f.game.app.frame;
    ASSERT_GE(f.RunUntil("line 1 AgentSecu LOC01101", 20), 0) << f.game.Timeline();
    EXPECT_LE(f.game.FrameOf("line 1 AgentSecu LOC01101"), in + 2);
}

// A second firing, or a firing after a reset, makes no more Agents.
TEST(BrLevelFourBossScriptTest, FiringAgainMakesNoMoreAgents)
{
    BrDavazeFight f({"Razad", "Dozi"});
    f.script->Triggered(f.heroes[1]);
    f.Frame();
    EXPECT_EQ(f.Agents().size(), 2u);
    f.script->Reset();
    f.script->Triggered(f.heroes[0]);
    f.Frame();
    EXPECT_EQ(f.Agents().size(), 2u);
}

// Time attack: no lines, no finisher, no epilogue; the clock stops at the defeat and the card ends the run.
TEST(BrLevelFourBossScriptTest, InTimeAttackTheFightStartsAfterTheFadeAndTheCardEndsTheRun)
{
    BrDavazeFight f({"Razad"}, GAME_MODE_TIME_ATTACK);
    ASSERT_GE(f.RunUntil("sound Niveau4_SousScene3.wav"), 0) << f.game.Timeline();
    EXPECT_EQ(f.game.FrameOf("sound Niveau1_Break.wav"), -1);
    EXPECT_TRUE(f.profile->GetTimer()->IsRunning());
    f.davaze->SetCurrentHitPoints(0);
    f.Frame();
    EXPECT_FALSE(f.profile->GetTimer()->IsRunning());
    EXPECT_GE(f.RunUntil("level selection", 400), 0) << f.game.Timeline();
    EXPECT_TRUE(f.Lines().empty());
    EXPECT_EQ(f.game.FrameOf("sound Jingle_Final_Brawling.wav"), -1);
    EXPECT_EQ(f.game.FrameOf("next scene"), -1);
    for (BrAgent* agent : f.Agents())
        EXPECT_FALSE(agent->GetEnabled());
}

// The factory makes both scripts by their type names.
TEST(BrMidBossScriptKindsTest, TheFactoryMakesBothScriptsByName)
{
    BrScriptTestGame game;
    BrLevelScriptKinds::RegisterSceneKinds(*game.app.GetScene());
    BrTriggerGenerator factory(&game.app);
    BrGameAsset* three = factory.GenerateTrigger(NoxUnicode("0303Start"));
    BrGameAsset* four = factory.GenerateTrigger(NoxUnicode("0403Start"));
    EXPECT_NE(dynamic_cast<BrScriptTrigger0303Start*>(three), nullptr);
    EXPECT_NE(dynamic_cast<BrScriptTrigger0403Start*>(four), nullptr);
}
} // namespace

// --- Both scenes without their boss ---

// The shared missing-boss guard: the scene waits for its other enemies, then ends as after the boss's
// defeat (the finisher without a boss, the recap, the hand-over).
template <class Fight> void ExpectASceneWithoutItsBossEndsOnceItsEnemiesAreDown()
{
    Fight fight({"Razad"});
    BrAgent* guard =
        fight.game.template AddEnemy<BrAgent>(NoxVector3D(300.0f, -150.0f, 0.0f), 20, "AgentSecu");
    fight.Fire();
    EXPECT_EQ(fight.RunUntil("next scene", 400), -1) << "an enemy still stands\n" << fight.game.Timeline();
    guard->SetCurrentHitPoints(0);
    EXPECT_GE(fight.RunUntil("next scene", 1000), 0) << fight.game.Timeline();
}

TEST(BrMidBossScriptTest, ASceneWithoutItsBossEndsOnceItsEnemiesAreDown)
{
    ExpectASceneWithoutItsBossEndsOnceItsEnemiesAreDown<
        BrMidBossFight<BrScriptTrigger0303Start, BrScriptTrigger0303StartDesc>>();
    ExpectASceneWithoutItsBossEndsOnceItsEnemiesAreDown<
        BrMidBossFight<BrScriptTrigger0403Start, BrScriptTrigger0403StartDesc>>();
}
