#include "TestGameWindowFixture.h"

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
#include "TestTempDir.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// A player's keys: up, down, left, right, hit.
struct FighterKeys
{
    SDLKey up, down, left, right, hit;
};
constexpr FighterKeys kFirstHeroKeys{SDLK_w, SDLK_s, SDLK_a, SDLK_d, SDLK_k};
constexpr FighterKeys kSecondHeroKeys{SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_KP2};

// A player on the keyboard who walks up to FRedore, levels with his line, faces him and punches.
class Brawler
{
public:
    Brawler(unsigned int index, FighterKeys keys) : m_Index(index), m_Keys(keys) {}

    void Think(BrApplication& app, BrFRedore* boss)
    {
        BrPlayer* hero = m_Index < app.GetPlayerCount() ? app.GetPlayer(m_Index) : nullptr;
        if (hero == nullptr)
            return;
        ++m_Frame;
        std::set<SDLKey> want;
        NoxVector2D const d = boss->ComputeRelativePerspectivePosition(hero);
        bool const level = std::fabs(d.GetY()) <= 10.0f;
        bool const facing = (d.GetX() > 0.0f) == (hero->GetDirection().GetX() > 0.0f);
        if (!level)
            want.insert(d.GetY() > 0.0f ? m_Keys.up : m_Keys.down);
        if (std::fabs(d.GetX()) > 115.0f || !facing)
            want.insert(d.GetX() > 0.0f ? m_Keys.right : m_Keys.left);
        else if (std::fabs(d.GetY()) <= 12.0f && m_Frame % 2 == 0)
            want.insert(m_Keys.hit);
        for (SDLKey key : {m_Keys.up, m_Keys.down, m_Keys.left, m_Keys.right, m_Keys.hit})
        {
            bool const should = want.count(key) != 0;
            bool& held = m_Held[key];
            if (should != held)
            {
                PushKey(should ? SDL_KEYDOWN : SDL_KEYUP, key, 0);
                held = should;
            }
        }
        // The test keeps him in the fight: the boss's fairness shows in the lives handed back.
        if (hero->GetCurrentLifeCount() < 2)
        {
            hero->SetCurrentLifeCount(hero->GetCurrentLifeCount() + 2);
            livesGiven += 2;
        }
    }

    void ReleaseAll()
    {
        for (auto& held : m_Held)
            if (held.second)
                PushKey(SDL_KEYUP, held.first, 0);
        m_Held.clear();
    }

    int livesGiven = 0;

private:
    unsigned int m_Index;
    FighterKeys m_Keys;
    std::map<SDLKey, bool> m_Held;
    int m_Frame = 0;
};

// FRedore, whom no shipped scene holds yet, in the first street, fought to his knock-out.
class BrFRedoreWindowTest : public TestGameWindowFixture
{
protected:
    static constexpr char const* SCENE = "FRedoreStreet";
    static constexpr double kStep = 0.05;          // seconds a frame
    static constexpr int kMaxFrames = 20 * 60 * 4; // four minutes of game
    static constexpr uint32_t kSeed = 30;          // the same fight each run

    void EnterStreet()
    {
        std::ifstream in("L1S1.xml", std::ios::binary);
        std::string const shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string scene = shipped.substr(0, shipped.find("<Trigger>"));
        scene += "<Enemy>\n<ID>4300</ID>\n<Type>FRedore</Type>\n<XPos>350</XPos>\n<YPos>-150</YPos>\n"
                 "<Depth>0</Depth>\n<Rot>0</Rot>\n<Scale>0.75</Scale>\n<HScrollCoef>1</HScrollCoef>\n"
                 "<VScrollCoef>1</VScrollCoef>\n<ToSpawnOnDeath>\n</ToSpawnOnDeath>\n<Weapon>0</Weapon>\n"
                 "</Enemy>\n</Scene>";
        std::ofstream(m_Scenes.Path() / (std::string(SCENE) + ".xml"), std::ios::binary) << scene;
        m_App->GetFileManager()->AddMediaPath(NoxUnicode((m_Scenes.Path().string() + "/").c_str()));
        m_App->ChangeScene(SCENE);
        RunFrames(2);
        ASSERT_TRUE(m_App->GetScene()->GetIsLoaded());
        for (BrEnemy* enemy : BrEnemy::GetInstances())
            if (auto* fredore = dynamic_cast<BrFRedore*>(enemy))
                m_Boss = fredore;
        ASSERT_NE(m_Boss, nullptr);
        m_App->GetPlayer(0)->SetEnableControls(true);
        NoxRandom::Seed(kSeed);
    }

    // Plays until he is knocked out; a second hero joins after joinAt seconds when asked. The game seconds
    // the fight lasted, or -1.
    double Fight(std::vector<Brawler>& brawlers, char const* name, double joinAt = -1.0)
    {
        std::set<BrFRedoreGrenade*> grenades;
        bool grenadeShot = false;
        bool slideShot = false;
        for (int frame = 0; frame < kMaxFrames; ++frame)
        {
            double const seconds = frame * kStep;
            if (joinAt >= 0.0 && seconds >= joinAt && m_App->GetPlayerCount() < 2)
            {
                for (Brawler& brawler : brawlers)
                    brawler.ReleaseAll();
                JoinSecondPlayerWithKeys();
                if (m_App->GetPlayerCount() > 1)
                    m_App->GetPlayer(1)->SetEnableControls(true);
            }
            if (m_Boss->HasSentKO() || m_Boss->GetCurrentHitPoints() <= 0)
            {
                for (Brawler& brawler : brawlers)
                    brawler.ReleaseAll();
                RunFrames(30, kStep);
                std::fprintf(stderr,
                             "FRedore fight (%s): %.1f s of game, %zu grenades, %d slides, lives handed back",
                             name, seconds, grenades.size(), m_Slides);
                for (Brawler const& brawler : brawlers)
                    std::fprintf(stderr, " %d", brawler.livesGiven);
                std::fprintf(stderr, "\n");
                Shot((std::string("fredore-") + name + "-down").c_str());
                return seconds;
            }
            for (Brawler& brawler : brawlers)
                brawler.Think(*m_App, m_Boss);
            RunFrames(1, kStep);
            for (unsigned int i = 0; i < m_App->CountObjects(); ++i)
                if (auto* grenade = dynamic_cast<BrFRedoreGrenade*>(m_App->ObjectAt(i)))
                {
                    grenades.insert(grenade);
                    if (!grenadeShot && grenade->GetPhase() == BrFRedoreGrenade::Phase::Flying &&
                        grenade->GetFlightTime() > 0.2f)
                    {
                        grenadeShot = true;
                        Shot((std::string("fredore-") + name + "-grenade").c_str());
                    }
                }
            bool const sliding = dynamic_cast<BrCharacterStateFRedoreAttack2*>(
                                     m_Boss->GetStateMachine()->GetCurrentState()) != nullptr;
            if (sliding && !m_WasSliding)
                ++m_Slides;
            m_WasSliding = sliding;
            if (sliding && !slideShot)
            {
                slideShot = true;
                Shot((std::string("fredore-") + name + "-slide").c_str());
            }
        }
        for (Brawler& brawler : brawlers)
            brawler.ReleaseAll();
        return -1.0;
    }

    TestTempDir m_Scenes;
    BrFRedore* m_Boss = nullptr;
    int m_Slides = 0;
    bool m_WasSliding = false;
};
} // namespace

TEST_F(BrFRedoreWindowTest, OneHeroBeatsFRedoreThroughHisSlidesAndGrenades)
{
    StartLevelThroughMenus();
    ASSERT_EQ(m_App->GetPlayerCount(), 1u);
    EnterStreet();
    std::vector<Brawler> brawlers{Brawler(0, kFirstHeroKeys)};
    double const seconds = Fight(brawlers, "one-hero");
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
    std::vector<Brawler> brawlers{Brawler(0, kFirstHeroKeys), Brawler(1, kSecondHeroKeys)};
    double const seconds = Fight(brawlers, "two-heroes", 10.0);
    ASSERT_EQ(m_App->GetPlayerCount(), 2u);
    ASSERT_GT(seconds, 0.0) << "FRedore beaten";
    EXPECT_LE(seconds, 180.0);
    EXPECT_GE(m_Slides, 1);
}
