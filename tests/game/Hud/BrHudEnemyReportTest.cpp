#include "../Enemy/BrEnemyTestSupport.h"
#include "BrHud.h"

using namespace BrEnemyTest;

// Every hit an enemy takes shows its life on the hitter's panel (panel 0 for a hitter that is no player)
// and is offered to the boss bar.
TEST(BrHudEnemyReport, HitsShowOnTheHittersPanelAndBossesOnTheBossBar)
{
    BrFakeWorld world;
    BrTestApplication& app = world.app;
    app.GetHud()->Init();
    BrPlayerDesc second;
    second.m_Mouse = false;
    second.m_Type = "Zerido";
    second.m_PlayerIndex = 1;
    WriteEnemyCharacters(world);
    Hero* hero = app.Create<Hero>(second);
    Enemy* yuppie = MakeEnemy(world, NoxVector3D(100.0f, 0.0f, 0.0f));
    yuppie->SetType("Yuppie");
    Enemy* junior = MakeEnemy(world, NoxVector3D(-100.0f, 0.0f, 0.0f));
    junior->SetType("Junior");

    Deliver(world, hero, yuppie, "Hit1");
    BrHudPlayer* panel = app.GetHud()->GetHudPlayer(1);
    EXPECT_EQ(panel->GetEnemySlot(9).m_Enemy.Get(), yuppie);
    EXPECT_FALSE(app.GetHud()->GetHudPlayer(0)->GetEnemySlot(9).m_Enemy.IsSet());
    EXPECT_EQ(app.GetHud()->GetHudBoss()->GetBoss(), nullptr);

    Deliver(world, nullptr, junior, "HitObstacleFall");
    EXPECT_EQ(app.GetHud()->GetHudBoss()->GetBoss(), junior);
    EXPECT_FALSE(app.GetHud()->GetHudPlayer(0)->GetEnemySlot(9).m_Enemy.IsSet()); // no row for a boss

    // Not a hit: nothing shown; a hidden enemy shows on no panel.
    Enemy* other = MakeEnemy(world, NoxVector3D(0.0f, 0.0f, 0.0f));
    other->SetType("ZEV");
    Deliver(world, hero, other, "Free");
    EXPECT_FALSE(panel->GetEnemySlot(8).m_Enemy.IsSet());
    other->SetRender(false, true);
    Deliver(world, hero, other, "Hit2");
    EXPECT_FALSE(panel->GetEnemySlot(8).m_Enemy.IsSet());
}
