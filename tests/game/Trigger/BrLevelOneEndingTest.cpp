#include "BrBossFight.h"
#include "BrJunior.h"
#include "BrJuniorDesc.h"
#include "BrScriptTrigger0103End.h"

#include <gtest/gtest.h>

namespace
{
// The first level's last scene, played to Junior's defeat: then the recap, the Agents' epilogue and the
// hand-over. Each key's text is the key itself.
class BrLevelOneEnding : public BrBossFight<BrScriptTrigger0103End, BrScriptTrigger0103EndDesc>
{
public:
    BrLevelOneEnding(BrGameMode mode, std::vector<char const*> const& types)
        : BrBossFight(
              mode, types,
              KeyEntries(1027, 1035) + "<Entry><ID>LOC20021</ID><Text>SCORE: </Text></Entry>" +
                  "<Entry><ID>LOC20009</ID><Text>Level %d complete</Text></Entry>",
              "<Characters>" + BrStateTestWorld::Entry("Razad", 3, 4, 2) +
                  BrStateTestWorld::Entry("Dozi", 3, 4, 2) + BrStateTestWorld::Entry("Junior", 1, 1, 2) +
                  BrStateTestWorld::Entry("FratBoy", 1, 1, 2) + BrStateTestWorld::Entry("Ivy", 1, 1, 2) +
                  BrStateTestWorld::Entry("AgentSecu", 1, 1, 2) + "</Characters>")
    {
        junior = AddBoss<BrJunior, BrJuniorDesc>("Junior", NoxVector3D(2000.0f, -70.0f, 0.0f));
        junior->SetIsAIActive(false);
        Fire();
        // Junior sighted, then caught up with; beaten at once.
        lines.Frame(script);
        junior->SetPosition(NoxVector3D(400.0f, -70.0f, 0.0f));
        lines.RunUntil(script, "scroll free");
        junior->SetPosition(NoxVector3D(250.0f, -70.0f, 0.0f));
        lines.RunUntil(script, "sound Niveau1_Boss.wav");
        lines.Frame(script);
        junior->SetCurrentHitPoints(0);
    }

    BrJunior* junior = nullptr;
};

// After the recap Junior stands up and talks with two Agents who walk in; he runs off, the Agents knock
// the heroes down (without a life lost), the second Agent only when there is a second hero to strike, and
// the level hands over.
TEST(BrLevelOneEndingTest, TheAgentsTalkWithJuniorAndKnockTheHeroesDown)
{
    struct Row
    {
        std::vector<char const*> heroes;
    };
    Row const rows[] = {{{"Razad"}}, {{"Razad", "Dozi"}}};
    for (Row const& row : rows)
    {
        BrLevelOneEnding f(GAME_MODE_STORY, row.heroes);
        ASSERT_GE(f.lines.RunUntil(f.script, "next scene", 2000), 0) << f.game.Timeline();
        std::vector<std::string> const all = f.Lines();
        std::vector<std::string> const epilogue(all.end() - 6, all.end());
        std::vector<std::string> const expected = {"line 1 Junior LOC01030",    "line 1 AgentSecu LOC01031",
                                                   "line 2 Junior LOC01032",    "line 1 AgentSecu LOC01033",
                                                   "line 2 AgentSecu LOC01034", "line 2 Razad LOC01035"};
        EXPECT_EQ(epilogue, expected) << row.heroes.size();
        for (unsigned int i = 0; i < BrScriptTrigger0103End::AGENTS; ++i)
        {
            BrEnemy* agent = f.script->GetAgent(i);
            ASSERT_NE(agent, nullptr);
            EXPECT_TRUE(agent->GetRender());
            EXPECT_FALSE(agent->GetIsAIActive());
            EXPECT_EQ(agent->GetIsScriptPuppet(), i == 0 || row.heroes.size() == 2) << i;
        }
        for (BrPlayer* hero : f.heroes)
        {
            EXPECT_TRUE(hero->GetFalseKO()) << "the Agents' blow takes no life";
            EXPECT_FALSE(hero->GetIsScriptPuppet()) << "the hand-over frees the heroes";
            EXPECT_FALSE(hero->GetEnableControls());
        }
        EXPECT_FALSE(f.junior->GetIsScriptPuppet()) << "Junior runs off";
        EXPECT_LT(f.game.FrameOf("line 2 Razad LOC01035"), f.game.FrameOf("fade out"));
    }
}

// Time attack ends on the card: no epilogue, the Agents stay hidden.
TEST(BrLevelOneEndingTest, InTimeAttackThereIsNoEpilogue)
{
    BrLevelOneEnding f(GAME_MODE_TIME_ATTACK, {"Razad"});
    ASSERT_GE(f.lines.RunUntil(f.script, "level selection", 2000), 0) << f.game.Timeline();
    EXPECT_EQ(f.game.FrameOf("line 1 Junior LOC01030"), -1);
    ASSERT_NE(f.script->GetAgent(0), nullptr);
    EXPECT_FALSE(f.script->GetAgent(0)->GetRender());
}
} // namespace
