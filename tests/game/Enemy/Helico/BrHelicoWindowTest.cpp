#include "TestGameWindowFixture.h"

#include "BrBotHero.h"

#include "BrApplication.h"
#include "BrCharacterStateKO.h"
#include "BrCollisionZone.h"
#include "BrHelico.h"
#include "BrHelicoNames.h"
#include "BrMissile.h"
#include "BrMissileDesc.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrScene.h"
#include "NoxFileManager.h"
#include "NoxGameAssetManager.h"
#include "NoxRandom.h"
#include "NoxTStateMachine.h"
#include "TestStreet.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>
#include <vector>
#include "TestWorldEnemies.h"

namespace
{
// The helicopter over a street: strafes ordered along the nearest hero's row every 6.0 to 8.9 s from a
// random side, as its set piece will order them, and missiles fired at it from a launcher in each hero's
// name, one a launcher at most every 5 s while it is in view, as the freight lift's launcher will fire them.
class BrHelicoWindowTest : public TestGameWindowFixture
{
protected:
    static constexpr char const* SCENE = "HelicoStreet";
    static constexpr double kStep = 1.0 / 30.0;     // seconds a frame
    static constexpr float kMissileSpeed = 800.0f;  // world units per second, the set piece's
    static constexpr float kMissileRange = 1000.0f; // world units
    static constexpr float kReload = 5.0f;          // seconds between two missiles of one launcher

    // The shipped first street (its scenery, bounds and scroll blockers), without its enemies, props and
    // scripts, with the helicopter waiting off the stage.
    void WriteScene()
    {
        teststreet::WriteStreet(*m_App, m_Scenes, SCENE,
                                teststreet::StreetWith({{4200, "Helico", 2200.0f, 400.0f, 1.0f}}, "",
                                                       teststreet::Keeps::DecorationsBounds));
    }

    BrHelico* FindHelico() const
    {
        for (BrEnemy* enemy : testworld::Enemies(*m_App))
            if (auto* helico = dynamic_cast<BrHelico*>(enemy))
                return helico;
        return nullptr;
    }

    // A missile from the launcher beside the hero, aimed where the helicopter will be when it gets there.
    void FireMissile(BrPlayer* hero, BrHelico* helico)
    {
        NoxVector3D const from = hero->GetPosition() + NoxVector3D(0.0f, 120.0f, 0.0f);
        NoxVector3D aim = helico->GetPosition();
        for (int i = 0; i < 4; ++i)
            aim = helico->GetPosition() + helico->GetVelocity() * ((aim - from).Length() / kMissileSpeed);
        BrMissileDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = from;
        desc.m_StartAnimation = "L52_P2_AnimMissileDroit_01";
        auto* missile = m_App->GetGameAssetManager()->CreateGameAsset<BrMissile, BrMissileDesc>(&desc);
        m_App->AddObject(missile);
        missile->Launch(hero, aim - from, kMissileSpeed, kMissileRange);
        ++m_Fired;
    }

    // The fight played to the helicopter's knock-out with that many heroes; its length in game seconds.
    double PlayFight(unsigned int heroes, char const* shot)
    {
        BrApplication& app = *m_App;
        StartLevelThroughMenus();
        if (heroes == 2)
            JoinSecondPlayerWithKeys();
        EXPECT_EQ(app.GetPlayerCount(), heroes);
        WriteScene();
        app.ChangeScene(SCENE);
        RunFrames(2);
        EXPECT_TRUE(app.GetScene()->GetIsLoaded());
        BrHelico* helico = FindHelico();
        if (helico == nullptr)
        {
            ADD_FAILURE() << "no helicopter in the scene";
            return 0.0;
        }
        int const initial = helico->GetCurrentHitPoints();
        std::vector<BotHero> bots;
        std::vector<float> homes;
        std::vector<float> reload(heroes, 0.0f); // seconds to each launcher's next missile
        std::vector<int> scoreBefore;
        for (unsigned int i = 0; i < heroes; ++i)
        {
            bots.emplace_back(i, i == 0 ? kFirstKeys : kSecondKeys, static_cast<float>(kStep));
            homes.push_back(i == 0 ? -300.0f : 250.0f);
            app.GetPlayer(i)->SetEnableControls(true);
            scoreBefore.push_back(app.GetPlayer(i)->GetScore());
            reload[i] = 1.0f + 2.5f * static_cast<float>(i);
        }
        NoxRandomSource& script = NoxRandom::Cosmetic();
        float nextStrafe = 1.0f;
        double fight = 0.0;
        int strafes = 0, hitsTaken = 0, frame = 0;
        bool shotTaken = false;
        std::vector<int> lastHitPoints(heroes, 0);
        while (!helico->IsKo() && fight < 400.0)
        {
            for (unsigned int i = 0; i < heroes; ++i)
                bots[i].ThinkUnderFire(app, helico, homes[i]);
            nextStrafe -= static_cast<float>(kStep);
            if (nextStrafe <= 0.0f)
            {
                // Along the row of the hero nearest the helicopter, from a random side.
                BrPlayer* target = app.GetPlayer(0);
                for (unsigned int i = 1; i < heroes; ++i)
                    if ((app.GetPlayer(i)->GetPosition() - helico->GetPosition()).Length() <
                        (target->GetPosition() - helico->GetPosition()).Length())
                        target = app.GetPlayer(i);
                float const row = target->GetPerspectiveCollisionZone()->GetCentroid().GetY();
                if (script.Next() % 2 == 0)
                    helico->AttackLeft(row);
                else
                    helico->AttackRight(row);
                ++strafes;
                nextStrafe = 6.0f + static_cast<float>(script.Next() % 30) / 10.0f;
            }
            for (unsigned int i = 0; i < heroes; ++i)
            {
                reload[i] -= static_cast<float>(kStep);
                BrPlayer* hero = app.GetPlayer(i);
                bool const inView = std::fabs(helico->GetPosition().GetX()) < 560.0f && helico->IsAttacking();
                if (reload[i] <= 0.0f && inView && helico->GetEnabled())
                {
                    FireMissile(hero, helico);
                    reload[i] = kReload;
                }
                // Kept in the game: the fight's length shows in the tally, not in a game over.
                if (lastHitPoints[i] > hero->GetCurrentHitPoints())
                    ++hitsTaken;
                if (hero->GetCurrentLifeCount() < 2)
                    hero->SetCurrentLifeCount(3);
                lastHitPoints[i] = hero->GetCurrentHitPoints();
            }
            if (++frame % 6 == 0)
                RunFrames(1, kStep);
            else
                RunUndrawnFrame(kStep);
            fight += kStep;
            // Half way, with the helicopter coming into view and a burst just landed on the street ahead.
            float const x = helico->GetPosition().GetX();
            bool const entering = helico->GetLastHitDirection().GetX() < 0.0f ? x > 380.0f && x < 600.0f
                                                                              : x < -380.0f && x > -600.0f;
            if (!shotTaken && helico->GetCurrentHitPoints() <= initial / 2 && helico->IsAttacking() &&
                entering && helico->GetBurstTimer() > 0.6f)
            {
                RunFrames(1, kStep);
                Shot(shot);
                shotTaken = true;
            }
        }
        for (BotHero& bot : bots)
            bot.ReleaseAll();
        RunFrames(30, kStep);
        EXPECT_TRUE(helico->IsKo()) << "brought down within the time";
        EXPECT_TRUE(helico->HasSentKO());
        EXPECT_NE(dynamic_cast<BrCharacterStateKO*>(helico->GetStateMachine()->GetCurrentState()), nullptr);
        EXPECT_FALSE(helico->GetRender());
        int scored = 0;
        for (unsigned int i = 0; i < heroes; ++i)
            scored += app.GetPlayer(i)->GetScore() > scoreBefore[i] ? 1 : 0;
        EXPECT_EQ(scored, 1) << "the hero of the last missile scores the kill";
        std::fprintf(
            stderr,
            "Helicopter fight with %u hero(es): %.1f s, %d strafes, %d missiles fired for %d hit points "
            "(%d a missile), %d hits taken by the heroes\n",
            heroes, fight, strafes, m_Fired, initial, BrHelico::MISSILE_DAMAGE, hitsTaken);
        return fight;
    }

    TestTempDir m_Scenes;
    int m_Fired = 0;
};
} // namespace

TEST_F(BrHelicoWindowTest, OneHeroBringsItDownWithMissiles)
{
    double const length = PlayFight(1, "helico-one-hero");
    EXPECT_GT(length, 45.0);
    EXPECT_LT(length, 150.0);
}

TEST_F(BrHelicoWindowTest, TwoHeroesBringItDownWithMissiles)
{
    double const length = PlayFight(2, "helico-two-heroes");
    EXPECT_GT(length, 25.0);
    EXPECT_LT(length, 120.0);
}
