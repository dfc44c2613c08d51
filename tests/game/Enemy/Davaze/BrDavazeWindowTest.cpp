#include "TestGameWindowFixture.h"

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
struct DavazeBotKeys
{
    SDLKey up, down, left, right, hit;
};
constexpr DavazeBotKeys kDavazeFirstKeys{SDLK_w, SDLK_s, SDLK_a, SDLK_d, SDLK_k};
constexpr DavazeBotKeys kDavazeSecondKeys{SDLK_UP, SDLK_DOWN, SDLK_LEFT, SDLK_RIGHT, SDLK_KP2};

// A player on the keyboard who walks up to Davaze, levels with his line and punches combos, as a person
// would; the fire and the vortex he simply walks through.
class DavazeBot
{
public:
    DavazeBot(unsigned int index, DavazeBotKeys keys) : m_Index(index), m_Keys(keys) {}

    void Think(BrApplication& app, BrDavaze* davaze)
    {
        BrPlayer* hero = m_Index < app.GetPlayerCount() ? app.GetPlayer(m_Index) : nullptr;
        if (hero == nullptr)
            return;
        ++m_Frame;
        std::set<SDLKey> want;
        if (davaze != nullptr)
        {
            NoxVector2D const d = davaze->ComputeRelativePerspectivePosition(hero);
            bool const facingRight = hero->GetDirection().GetX() > 0.0f;
            bool const facing = (d.GetX() > 0.0f) == facingRight;
            if (std::fabs(d.GetY()) > 10.0f)
                want.insert(d.GetY() > 0.0f ? m_Keys.up : m_Keys.down);
            if (std::fabs(d.GetX()) > 120.0f || !facing)
                want.insert(d.GetX() > 0.0f ? m_Keys.right : m_Keys.left);
            else if (std::fabs(d.GetY()) <= 12.0f && m_Frame % 2 == 0)
                want.insert(m_Keys.hit);
        }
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
        // The test keeps him in the game; what the fight cost him shows in the tally.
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
    DavazeBotKeys m_Keys;
    std::map<SDLKey, bool> m_Held;
    int m_Frame = 0;
};

// Davaze, whom no scene holds yet (the levels that bring him come later), alone in the first street.
class BrDavazeWindowTest : public TestGameWindowFixture
{
protected:
    static constexpr char const* SCENE = "DavazeStreet";
    static constexpr double kStep = 0.1; // seconds a frame: the longest the game takes
    static constexpr int kMaxFrames = 10 * 60 * 10;

    static std::string Field(char const* name, std::string const& value)
    {
        return "<" + std::string(name) + ">" + value + "</" + name + ">\n";
    }

    void WriteScene()
    {
        std::ifstream in("L1S1.xml", std::ios::binary);
        std::string const shipped((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::string scene = shipped.substr(0, shipped.find("<Trigger>"));
        scene += "<Enemy>\n" + Field("ID", "4300") + Field("Type", "Davaze") + Field("XPos", "300") +
                 Field("YPos", "-120") + Field("Depth", "0") + Field("Rot", "0") + Field("Scale", "0.75") +
                 Field("HScrollCoef", "1") + Field("VScrollCoef", "1") +
                 "<ToSpawnOnDeath>\n</ToSpawnOnDeath>\n" + Field("Weapon", "0") + "</Enemy>\n</Scene>";
        std::ofstream(m_Scenes.Path() / (std::string(SCENE) + ".xml"), std::ios::binary) << scene;
        m_App->GetFileManager()->AddMediaPath(NoxUnicode((m_Scenes.Path().string() + "/").c_str()));
    }

    BrDavaze* FindDavaze() const
    {
        for (BrEnemy* enemy : BrEnemy::GetInstances())
            if (auto* davaze = dynamic_cast<BrDavaze*>(enemy))
                return davaze;
        return nullptr;
    }

    template <class T> bool InWorld() const
    {
        NoxGameAsset* root = m_App->GetWorldRoot();
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (dynamic_cast<T*>(root->GetChild(i)) != nullptr)
                return true;
        return false;
    }

    // The bots fight him to his knock-out; the fight's length in seconds of game, -1 when it did not end.
    double Fight(std::vector<DavazeBot>& bots, char const* shots)
    {
        WriteScene();
        m_App->ChangeScene(SCENE);
        RunFrames(2);
        EXPECT_TRUE(m_App->GetScene()->GetIsLoaded());
        for (unsigned int i = 0; i < m_App->GetPlayerCount(); ++i)
            m_App->GetPlayer(i)->SetEnableControls(true);
        BrDavaze* davaze = FindDavaze();
        EXPECT_NE(davaze, nullptr);
        if (davaze == nullptr)
            return -1.0;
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
            for (DavazeBot& bot : bots)
                bot.Think(*m_App, davaze);
            // One frame in a few is drawn; the hazards are pictured once each.
            bool const money = !moneyShot && InWorld<BrBurningMoney>();
            bool const hole = !holeShot && InWorld<BrFinancialBlackHole>();
            if (money || hole)
            {
                RunFrames(money ? 4 : 8, kStep / 4);
                Shot((std::string(shots) + (money ? "-money" : "-vortex")).c_str());
                (money ? moneyShot : holeShot) = true;
            }
            else
                RunUndrawnFrame(kStep);
        }
        for (DavazeBot& bot : bots)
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
        return frame * kStep;
    }

    TestTempDir m_Scenes;
};
} // namespace

TEST_F(BrDavazeWindowTest, OneHeroFightsDavazeToHisDefeat)
{
    NoxRandom::Seed(3);
    StartLevelThroughMenus();
    ASSERT_EQ(m_App->GetPlayerCount(), 1u);
    std::vector<DavazeBot> bots{DavazeBot(0, kDavazeFirstKeys)};
    double const seconds = Fight(bots, "davaze-1hero");
    std::printf("Davaze fight, one hero: %.1f s of game, %d lives handed back\n", seconds,
                bots[0].livesGiven);
    EXPECT_GT(seconds, 0.0) << "he is beaten";
    EXPECT_LE(seconds, 180.0);
}

TEST_F(BrDavazeWindowTest, TwoHeroesFightDavazeToHisDefeat)
{
    NoxRandom::Seed(3);
    StartLevelThroughMenus();
    JoinSecondPlayerWithKeys();
    RunFrames(10);
    ASSERT_EQ(m_App->GetPlayerCount(), 2u);
    std::vector<DavazeBot> bots{DavazeBot(0, kDavazeFirstKeys), DavazeBot(1, kDavazeSecondKeys)};
    double const seconds = Fight(bots, "davaze-2heroes");
    std::printf("Davaze fight, two heroes: %.1f s of game, %d and %d lives handed back\n", seconds,
                bots[0].livesGiven, bots[1].livesGiven);
    EXPECT_GT(seconds, 0.0) << "he is beaten";
}
