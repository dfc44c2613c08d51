/*
 * Runs the taser attack state in a small test world and checks who receives the "HitTaser" event,
 * which sound plays and how many uses the weapon loses. Each test places an attacker and possible
 * targets, then lets the attack play out through a shared helper or enters the state directly to
 * interrupt it. Results are read from what the fighters recorded and from the weapon's use count.
 */
#include "BrCharacterStateHitTaser.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateTestWorld.h"
#include "BrCharacterStateWalk.h"
#include "BrWeapon.h"

#include <gtest/gtest.h>

namespace
{
// The character is linked to the weapon only by ID; the returned pointer lets a test read the use
// count afterwards.
BrWeapon* GiveTaser(BrStateTestWorld& world, BrCharacter* character)
{
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = "Taser";
    auto* taser = world.app.GetGameAssetManager()->CreateGameAsset<BrWeapon, BrGameAssetDesc>(&desc);
    world.app.AddWorldChild(taser);
    taser->SetRenderAndEnabled(false);
    character->SetWeaponID(taser->GetID());
    return taser;
}

// Steps until the attacker has left the taser state, for at most 60 updates (1 s at 1/60, 6 s at
// 0.1), then twice more so that what follows the attack has settled.
void RunAttack(BrStateTestWorld& world, BrCharacter* attacker, float dt)
{
    world.Enter(attacker, new BrCharacterStateHitTaser(attacker), dt);
    world.StepUntil(dt, 60,
                    [&] { return BrStateTestWorld::StateOf<BrCharacterStateHitTaser>(attacker) == nullptr; });
    world.Step(dt, 2);
}
} // namespace

// Reach 300 on the taser's active frame (4): who is shocked, the attacker at x 0.
TEST(BrCharacterStateHitTaser, ShockTable)
{
    struct Case
    {
        char const* what;
        float headingX;
        NoxVector3D position;
        // Height above the ground line, which lies at y minus this offset. The jumping target at y
        // 40 with offset 40 thus shares the attacker's depth, 40 - 40 = 0, and is spared for its
        // height alone.
        float groundOffset;
        bool shocked;
    } const cases[] = {
        {"in front", 1, {200, 0, 0}, 0, true},           {"at the edge of reach", 1, {300, 0, 0}, 0, true},
        {"beyond reach", 1, {301, 0, 0}, 0, false},      {"behind", 1, {-100, 0, 0}, 0, false},
        {"level, facing right", 1, {0, 0, 0}, 0, false}, {"level, facing left", -1, {0, 0, 0}, 0, true},
        {"jumping", 1, {200, 40, 0}, 40, false},         {"depth bands apart", 1, {100, 30, 0}, 0, false},
    };
    for (float dt : {1.0f / 60.0f, 0.1f})
        for (Case const& c : cases)
        {
            BrStateTestWorld world;
            BrStateFighter* agent = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), c.headingX);
            BrStateFighter* target = world.AddCharacter("Brute", c.position);
            target->SetGroundOffset(c.groundOffset);
            // The offset changed after the target was added, so its zone is refreshed before the
            // attack runs.
            target->RefreshPerspectiveCollisionZone();
            RunAttack(world, agent, dt);
            EXPECT_EQ(target->Received("HitTaser"), c.shocked ? 1 : 0) << c.what << " dt " << dt;
            // The sound is expected in every row, including those where nobody is shocked.
            EXPECT_TRUE(agent->Played("Gen_TaserCoup.wav")) << c.what << " dt " << dt;
        }
}

TEST(BrCharacterStateHitTaser, ShocksEveryoneInReachInOneFrameWithOneSound)
{
    BrStateTestWorld world;
    BrStateFighter* agent = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), 1.0f);
    BrStateFighter* first = world.AddCharacter("Brute", NoxVector3D(100, 0, 0));
    BrStateFighter* second = world.AddCharacter("Lone", NoxVector3D(250, 0, 0));
    RunAttack(world, agent, 0.1f);
    EXPECT_EQ(first->Received("HitTaser"), 1);
    EXPECT_EQ(second->Received("HitTaser"), 1);
    EXPECT_EQ(std::count(agent->sounds.begin(), agent->sounds.end(), "Gen_TaserCoup.wav"), 1);
}

TEST(BrCharacterStateHitTaser, HeroSpendsAShotEvenOnAMissOrWhenCutShort)
{
    BrStateTestWorld world;
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
    BrWeapon* taser = GiveTaser(world, hero);
    RunAttack(world, hero, 0.1f);
    EXPECT_EQ(taser->GetUsesLeft(), BrWeapon::USES - 1);
    EXPECT_TRUE(BrStateTestWorld::Animation(hero) != "Brute_TaserTaserCoup1");

    world.Enter(hero, new BrCharacterStateHitTaser(hero), 0.1f);
    // Pain replaces the second attack right after its entry, yet that shot counts too: one use for
    // the miss, one for this.
    world.Enter(hero, new BrCharacterStateInPain(hero, 4), 0.1f);
    EXPECT_EQ(taser->GetUsesLeft(), BrWeapon::USES - 2);
}

TEST(BrCharacterStateHitTaser, EnemyFiresNothing)
{
    BrStateTestWorld world;
    BrStateFighter* agent = world.AddCharacter("Brute", NoxVector3D(0, 0, 0), 1.0f);
    BrWeapon* taser = GiveTaser(world, agent);
    RunAttack(world, agent, 0.1f);
    EXPECT_EQ(taser->GetUsesLeft(), BrWeapon::USES);
}

// The target at x 100 is within reach, so its missing shock shows that the attack ended before
// striking.
TEST(BrCharacterStateHitTaser, WeaponThatIsNoWeaponEndsTheAttackAtOnce)
{
    BrStateTestWorld world;
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
    BrStateFighter* target = world.AddCharacter("Brute", NoxVector3D(100, 0, 0));
    BrGameAsset* stone = world.AddBlock(NoxVector3D(500, 0, 0), 10, 10);
    hero->SetWeaponID(stone->GetID());
    world.Enter(hero, new BrCharacterStateHitTaser(hero), 0.1f);
    world.Step(0.1f, 3);
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(hero), nullptr);
    EXPECT_EQ(target->Received("HitTaser"), 0);
    EXPECT_FALSE(hero->Played("Gen_TaserCoup.wav"));
}
