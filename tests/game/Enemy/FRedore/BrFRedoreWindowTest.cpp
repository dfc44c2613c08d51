/*
 * Plays whole fights against FRedore in the real game window, with bots pressing the heroes' keys.
 * Each test starts a level through the menus, moves to a street written for it, and lets Fight run
 * frame by frame until he is down or time runs out. Fight also counts slides and grenades and
 * takes pictures on the way. The tests then judge the length of the fight and whether he slid at
 * all.
 */
#include "TestGameWindowFixture.h"

#include "BrBotHero.h"

#include "BrApplication.h"
#include "BrCharacterStateFRedoreAttack2.h"
#include "BrCharacterStateJump.h"
#include "BrCharacterStatePlayerGrabbed.h"
#include "BrFRedore.h"
#include "BrFRedoreGrenade.h"
#include "BrFRedoreNames.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "NoxFileManager.h"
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
// FRedore, whom no shipped scene holds yet, in the first street, fought to his knock-out.
class BrFRedoreWindowTest : public TestGameWindowFixture
{
protected:
    static constexpr char const* SCENE = "FRedoreStreet";
    // Twenty frames make one second of game. The frame limit below is built on that number, so the
    // two have to change together.
    static constexpr double kStep = 0.05;          // seconds a frame
    // 20 * 60 * 4 = 4800 frames of 0.05 s, which is 240 seconds; a fight that reaches this counts
    // as not won.
    static constexpr int kMaxFrames = 20 * 60 * 4; // four minutes of game
    static constexpr uint32_t kSeed = 30;          // the same fight each run

    void EnterStreet()
    {
        // The street goes into the test's own temporary directory and has to be there before the
        // scene is changed to it. The two frames after that let it load.
        teststreet::WriteStreet(*m_App, m_Scenes, SCENE,
                                teststreet::StreetWith({{4300, "FRedore", 350.0f, -150.0f}}));
        m_App->ChangeScene(SCENE);
        RunFrames(2);
        ASSERT_TRUE(m_App->GetScene()->GetIsLoaded());
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
            if (auto* fredore = dynamic_cast<BrFRedore*>(enemy))
                m_Boss = fredore;
        ASSERT_NE(m_Boss, nullptr);
        m_App->GetPlayer(0)->SetEnableControls(true);
        // Seeded last, so random numbers drawn by the menus and the loading do not shift the
        // course of the fight.
        NoxRandom::Seed(kSeed);
    }

    // Plays until he is knocked out; a second hero joins after joinAt seconds when asked. The game seconds
    // the fight lasted, or -1.
    double Fight(std::vector<BotHero>& brawlers, char const* name, double joinAt = -1.0)
    {
        // A grenade is seen in many frames; keeping the pointers in a set counts it once.
        std::set<BrFRedoreGrenade*> grenades;
        bool grenadeShot = false;
        bool slideShot = false;
        for (int frame = 0; frame < kMaxFrames; ++frame)
        {
            double const seconds = frame * kStep;
            // Asked every frame until a second player is present, so a join that does not succeed
            // at once is tried again. The bots let go of their keys first, so none is held down
            // while the join keys are pressed.
            if (joinAt >= 0.0 && seconds >= joinAt && m_App->GetPlayerCount() < 2)
            {
                for (BotHero& brawler : brawlers)
                    brawler.ReleaseAll();
                JoinSecondPlayerWithKeys();
                if (m_App->GetPlayerCount() > 1)
                    m_App->GetPlayer(1)->SetEnableControls(true);
            }
            // Checked before the frame runs, so the time returned is that of the frames already
            // played. Either sign is enough to end the fight.
            if (m_Boss->HasSentKO() || m_Boss->GetCurrentHitPoints() <= 0)
            {
                for (BotHero& brawler : brawlers)
                    brawler.ReleaseAll();
                // Thirty frames, 1.5 seconds of game, let his fall play out. They are not drawn,
                // so the picture needs a draw of its own.
                RunFrames(30, kStep, false);
                m_App->Draw();
                std::fprintf(stderr,
                             "FRedore fight (%s): %.1f s of game, %zu grenades, %d slides, lives handed back",
                             name, seconds, grenades.size(), m_Slides);
                for (BotHero const& brawler : brawlers)
                    std::fprintf(stderr, " %d", brawler.Tally().m_LivesGiven);
                std::fprintf(stderr, "\n");
                Shot((std::string("fredore-") + name + "-down").c_str());
                return seconds;
            }
            for (BotHero& brawler : brawlers)
            {
                brawler.Think(*m_App, m_Boss, false);
                // The test keeps him in the fight: the boss's fairness shows in the lives handed back.
                brawler.Count(*m_App);
            }
            // The fight updates every frame and draws one in three: nothing looks at its frames, and a
            // picture draws the screen first.
            RunFrames(1, kStep, frame % 3 == 0);
            for (unsigned int i = 0; i < m_App->CountObjects(); ++i)
                if (auto* grenade = dynamic_cast<BrFRedoreGrenade*>(m_App->ObjectAt(i)))
                {
                    grenades.insert(grenade);
                    // A flight time above 0.2 s makes sure the grenade has left his side when the
                    // one picture is taken.
                    if (!grenadeShot && grenade->GetPhase() == BrFRedoreGrenade::Phase::Flying &&
                        grenade->GetFlightTime() > 0.2f)
                    {
                        grenadeShot = true;
                        m_App->Draw();
                        Shot((std::string("fredore-") + name + "-grenade").c_str());
                    }
                }
            // The state is looked at after every frame, and a slide counts only where it was
            // absent in the frame before. One that lasts ten frames thus adds 1, not 10.
            bool const sliding = dynamic_cast<BrCharacterStateFRedoreAttack2*>(
                                     m_Boss->GetStateMachine()->GetCurrentState()) != nullptr;
            if (sliding && !m_WasSliding)
                ++m_Slides;
            m_WasSliding = sliding;
            if (sliding && !slideShot)
            {
                slideShot = true;
                m_App->Draw();
                Shot((std::string("fredore-") + name + "-slide").c_str());
            }
        }
        for (BotHero& brawler : brawlers)
            brawler.ReleaseAll();
        // Distinct from any real duration, so callers check for a result above zero before they
        // compare lengths. The keys are released on this way out as well.
        return -1.0;
    }

    TestTempDir m_Scenes;
    BrFRedore* m_Boss = nullptr;
    // Counts across a whole fight. Every test gets a new fixture, so it starts at zero each time.
    int m_Slides = 0;
    bool m_WasSliding = false;
};
} // namespace

TEST_F(BrFRedoreWindowTest, OneHeroBeatsFRedoreThroughHisSlidesAndGrenades)
{
    StartLevelThroughMenus();
    ASSERT_EQ(m_App->GetPlayerCount(), 1u);
    EnterStreet();
    // The bot is told the same frame length that Fight uses to run the game, so its timing agrees
    // with the game's.
    std::vector<BotHero> brawlers{BotHero(0, kFirstKeys, static_cast<float>(kStep))};
    double const seconds = Fight(brawlers, "one-hero");
    // Comes before the bounds because a lost fight gives -1, which would pass the upper one.
    ASSERT_GT(seconds, 0.0) << "FRedore beaten";
    EXPECT_GE(seconds, 45.0) << "a boss's fight";
    EXPECT_LE(seconds, 150.0);
    EXPECT_GE(m_Slides, 1);
}

// The second hero joins in the middle of the fight and is fought as the first.
TEST_F(BrFRedoreWindowTest, TwoHeroesBeatFRedoreTheSecondJoiningMidFight)
{
    StartLevelThroughMenus();
    EnterStreet();
    std::vector<BotHero> brawlers{BotHero(0, kFirstKeys, static_cast<float>(kStep)),
                                  BotHero(1, kSecondKeys, static_cast<float>(kStep))};
    // The join is due at 10 seconds, which is frame 200. Both bots are in the list from the start,
    // though only one player is in the game until then.
    double const seconds = Fight(brawlers, "two-heroes", 10.0);
    // Without this check a fight won by the first hero alone, after a failed join, would pass.
    ASSERT_EQ(m_App->GetPlayerCount(), 2u);
    ASSERT_GT(seconds, 0.0) << "FRedore beaten";
    EXPECT_LE(seconds, 180.0);
    EXPECT_GE(m_Slides, 1);
}
