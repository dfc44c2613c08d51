/*
 * Plays a Davaze fight in the game's window, with bots at the keys of one or two heroes. Each test
 * seeds the random source, goes through the menus, builds the bots and hands them to Fight. Fight
 * writes and loads the street, lets the bots act until he has sent his knock-out or is gone, and
 * returns the seconds played. The tests judge that number, while Fight itself checks that his
 * three attacks were seen and that no hazard is left.
 */
#include "TestGameWindowFixture.h"

#include "BrBotHero.h"

#include "BrApplication.h"
#include "BrBurningMoney.h"
#include "BrCharacterStateKO.h"
#include "BrDavaze.h"
#include "BrEnemy.h"
#include "BrFinancialBlackHole.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "NoxFileManager.h"
#include "NoxGameAssetHandle.h"
#include "NoxRandom.h"
#include "NoxTStateMachine.h"
#include "TestSDLEvents.h"
#include "TestStreet.h"
#include "TestTempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include "TestWorldEnemies.h"

namespace
{
// Davaze, whom no scene holds yet (the levels that bring him come later), alone in the first street.
class BrDavazeWindowTest : public TestGameWindowFixture
{
protected:
    static constexpr char const* SCENE = "DavazeStreet";
    static constexpr double kStep = 0.1; // seconds a frame: the longest the game takes
    // 6000 frames of 0.1 s are 600 s of game, after which the fight counts as not ended.
    static constexpr int kMaxFrames = 10 * 60 * 10;

    void WriteScene()
    {
        teststreet::WriteStreet(*m_App, m_Scenes, SCENE,
                                teststreet::StreetWith({{4300, "Davaze", 300.0f, -120.0f}}));
    }

    BrDavaze* FindDavaze() const
    {
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
            if (auto* davaze = dynamic_cast<BrDavaze*>(enemy))
                return davaze;
        return nullptr;
    }

    // Goes over the direct children of the world root; anything deeper is not found.
    template <class T> bool InWorld() const
    {
        NoxGameAsset* root = m_App->GetWorldRoot();
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (dynamic_cast<T*>(root->GetChild(i)) != nullptr)
                return true;
        return false;
    }

    // The bots fight him to his knock-out; the fight's length in seconds of game, -1 when it did not end.
    double Fight(std::vector<BotHero>& bots, char const* shots)
    {
        WriteScene();
        m_App->ChangeScene(SCENE);
        RunFrames(2);
        EXPECT_TRUE(m_App->GetScene()->GetIsLoaded());
        for (unsigned int i = 0; i < m_App->GetPlayerCount(); ++i)
            m_App->GetPlayer(i)->SetEnableControls(true);
        BrDavaze* davaze = FindDavaze();
        EXPECT_NE(davaze, nullptr);
        // A gtest ASSERT cannot be used in a function that returns a value, so null has to be
        // caught by hand here.
        if (davaze == nullptr)
            return -1.0;
        // He may be destroyed during the fight, so he is asked for through the handle each frame;
        // a kept pointer could dangle.
        NoxGameAssetHandle const handle(davaze);
        bool moneyShot = false;
        bool holeShot = false;
        std::set<int> moves;
        int frame = 0;
        for (; frame < kMaxFrames; ++frame)
        {
            davaze = handle.GetAs<BrDavaze>();
            if (davaze == nullptr || davaze->HasSentKO())
                break;
            moves.insert(davaze->GetLastMove());
            // The fire and the vortex he simply walks through; the test keeps him in the game, what the fight
            // cost him shows in the lives handed back.
            for (BotHero& bot : bots)
            {
                bot.Think(*m_App, davaze, false);
                bot.Count(*m_App);
            }
            // One frame in a few is drawn; the hazards are pictured once each.
            bool const money = !moneyShot && InWorld<BrBurningMoney>();
            bool const hole = !holeShot && InWorld<BrFinancialBlackHole>();
            // The steps here are 0.025 s: 4 make 0.1 s for the money, 8 make 0.2 s for the vortex.
            // If both are due, the money goes first and the vortex waits for the next pass.
            if (money || hole)
            {
                RunFrames(money ? 4 : 8, kStep / 4);
                Shot((std::string(shots) + (money ? "-money" : "-vortex")).c_str());
                (money ? moneyShot : holeShot) = true;
            }
            else
                RunUndrawnFrame(kStep);
        }
        // No key may stay down after the fight, whichever way the loop was left.
        for (BotHero& bot : bots)
            bot.ReleaseAll();
        EXPECT_TRUE(moves.count(BrDavaze::MOVE_COIN_PUNCH) && moves.count(BrDavaze::MOVE_BURNING_MONEY) &&
                    moves.count(BrDavaze::MOVE_BLACK_HOLE))
            << "each of his three attacks was seen";
        if (frame >= kMaxFrames)
            return -1.0;
        RunFrames(60);
        Shot((std::string(shots) + "-down").c_str());
        // Beaten, he leaves no hazard burning.
        EXPECT_FALSE(InWorld<BrBurningMoney>());
        EXPECT_FALSE(InWorld<BrFinancialBlackHole>());
        // 450 frames give 45 s. A result of 0 would mean he was out before the first frame, which
        // the callers reject.
        return frame * kStep;
    }

    // Lasts as long as the test, so the written scene is still there when ChangeScene loads it.
    TestTempDir m_Scenes;
};
} // namespace

TEST_F(BrDavazeWindowTest, OneHeroFightsDavazeToHisDefeat)
{
    // Seeded before the game starts, so that its draws begin from the same point in each run.
    NoxRandom::Seed(3);
    StartLevelThroughMenus();
    ASSERT_EQ(m_App->GetPlayerCount(), 1u);
    std::vector<BotHero> bots{BotHero(0, kFirstKeys, static_cast<float>(kStep))};
    double const seconds = Fight(bots, "davaze-1hero");
    std::printf("Davaze fight, one hero: %.1f s of game, %d lives handed back\n", seconds,
                bots[0].Tally().m_LivesGiven);
    EXPECT_GT(seconds, 0.0) << "he is beaten";
    // The -1 of an unfinished fight would pass this limit, so the check above it is needed too.
    EXPECT_LE(seconds, 180.0);
}

TEST_F(BrDavazeWindowTest, TwoHeroesFightDavazeToHisDefeat)
{
    NoxRandom::Seed(3);
    StartLevelThroughMenus();
    JoinSecondPlayerWithKeys();
    RunFrames(10);
    ASSERT_EQ(m_App->GetPlayerCount(), 2u);
    std::vector<BotHero> bots{BotHero(0, kFirstKeys, static_cast<float>(kStep)),
                              BotHero(1, kSecondKeys, static_cast<float>(kStep))};
    double const seconds = Fight(bots, "davaze-2heroes");
    std::printf("Davaze fight, two heroes: %.1f s of game, %d and %d lives handed back\n", seconds,
                bots[0].Tally().m_LivesGiven, bots[1].Tally().m_LivesGiven);
    EXPECT_GT(seconds, 0.0) << "he is beaten";
}
