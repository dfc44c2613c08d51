/*
 * Checks the triggers that hold enemies back and act on them when a hero touches their zone or a
 * kind's own call is made. A trigger lists enemies by identifier, and two sets of flags are at
 * stake: a spawning action switches on render, enabled and AI, while the in-game flags come back
 * only when no trigger lists the enemy any longer. The tests build a fake world, list enemies,
 * then fire by stepping the world with a hero in the zone, by calling Triggered directly, or
 * through the kind's own call.
 */
#include "BrEnemyTrigger.h"

#include "BrCharacterStateFreeFall.h"
#include "BrEnemyTriggerDesc.h"
#include "BrEnemyTriggerRun.h"
#include "BrEnemyTriggerRunDesc.h"
#include "BrEnemyTriggerSpawn.h"
#include "BrEnemyTriggerSpawnDesc.h"
#include "BrEnemyTriggerSpawnFall.h"
#include "BrEnemyTriggerSpawnFallDesc.h"
#include "BrEnemyTriggerYuppieResurrect.h"
#include "BrEnemyTriggerYuppieResurrectDesc.h"
#include "BrEnemyTriggerZEVBackup.h"
#include "BrEnemyTriggerZEVBackupDesc.h"
#include "BrRiotCop.h"
#include "BrTriggerTestSupport.h"
#include "BrZEV.h"
#include "NoxArrayException.h"
#include "NoxGameAssetManager.h"

#include <gtest/gtest.h>

#include <vector>

using BrTriggerTest::AddHero;
using BrTriggerTest::AddTrigger;

namespace
{
// Far from the origin, where the zones that heroes walk into stand. A hero placed here is handed
// to Triggered directly, so his position plays no part.
NoxVector3D const kFar(3000.0f, 0.0f, 0.0f);

// A riot cop that notes the requests to run away.
class RunningCop : public BrRiotCop
{
public:
    // Counts the request instead of passing it to the base class, so a knocked-out cop notes it
    // just as a standing one does.
    void RunAway() override { ++runs; }
    int runs = 0;
};

// An enemy placed out of play, as the scene reader leaves the enemies of a spawn trigger.
template <class T = BrRiotCop> BrFakeEnemy<T>* AddHeldEnemy(BrFakeWorld& world, NoxVector3D const& at = kFar)
{
    BrFakeEnemy<T>* enemy = world.AddEnemy<T>("RiotCop", at);
    // Render, enabled and AI are what a spawn action turns on again; the in-game pair returns
    // through the release by the last holder. Starting with all of them off lets a test tell which
    // of the two has happened.
    enemy->SetRender(false, true);
    enemy->SetEnabled(false, true);
    enemy->SetIsVisibleInGame(false);
    enemy->SetIsEnabledInGame(false);
    enemy->SetIsAIActive(false);
    return enemy;
}

// Null when no state is pending or the pending one is not a free fall. The pointer also serves as
// identity: an unchanged address after a second firing shows that the first request still stands.
BrCharacterStateFreeFall* PendingFall(BrEnemy* enemy)
{
    return dynamic_cast<BrCharacterStateFreeFall*>(enemy->GetStateMachine()->GetPendingState());
}

bool InPlay(BrGameAsset const* enemy)
{
    return enemy->GetIsVisibleInGame() && enemy->GetIsEnabledInGame();
}
} // namespace

TEST(BrEnemyTriggerList, KeepsIdentifiersInOrderPastItsFirstPlacesAndChecksIndices)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    BrEnemyTrigger* trigger = AddTrigger<BrEnemyTrigger, BrEnemyTriggerDesc>(world, kFar);
    for (int id = 1000; id < 1033; ++id)
        trigger->AddEnemy(id);
    ASSERT_EQ(trigger->GetEnemyCount(), 33u);
    for (unsigned int i = 0; i < 33; ++i)
        EXPECT_EQ(trigger->GetEnemy(i), 1000 + static_cast<int>(i));
    EXPECT_TRUE(trigger->IsEnemy(1032));
    EXPECT_FALSE(trigger->IsEnemy(999));
    // Index 33 is one past the last valid index, 32. Writing there must throw rather than extend
    // the list, and the later write at 32 replaces an entry without changing the count.
    EXPECT_THROW(trigger->GetEnemy(33), NoxArrayException);
    EXPECT_THROW(trigger->SetEnemy(33, 5), NoxArrayException);
    trigger->SetEnemy(32, 5);
    EXPECT_EQ(trigger->GetEnemy(32), 5);
    EXPECT_EQ(trigger->GetEnemyCount(), 33u);
    // Identifiers that name no enemy are released without harm.
    trigger->RemoveAllEnemies();
    EXPECT_EQ(trigger->GetEnemyCount(), 0u);
}

TEST(BrEnemyTriggerList, AnEnemyIsReleasedOnlyWhenItsLastHolderLetsGo)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    auto* enemy = AddHeldEnemy(world);
    int const id = enemy->GetID();
    // The enemy ends up with three entries: two in the first trigger, one in the second. Removing
    // one leaves both triggers holding it, deleting the first leaves one holder, and only deleting
    // the second brings the enemy back into play.
    BrEnemyTrigger* first = AddTrigger<BrEnemyTriggerSpawn, BrEnemyTriggerSpawnDesc>(world, kFar);
    BrEnemyTrigger* second = AddTrigger<BrEnemyTriggerRun, BrEnemyTriggerRunDesc>(world, kFar);
    first->AddEnemy(id);
    first->AddEnemy(id);
    second->AddEnemy(id);

    // Listed twice: removed once, the first trigger still holds it.
    first->RemoveEnemy(id);
    EXPECT_TRUE(first->IsEnemy(id));
    EXPECT_FALSE(InPlay(enemy));
    // Deleting a holder lets go of its entries; the other still holds the enemy.
    world.DeleteNow(first);
    EXPECT_FALSE(InPlay(enemy));
    world.DeleteNow(second);
    EXPECT_TRUE(InPlay(enemy));
    // The release touches the in-game flags only.
    EXPECT_FALSE(enemy->GetRender());
    EXPECT_FALSE(enemy->GetEnabled());
}

TEST(BrEnemyTriggerList, RemovingAnUnlistedEnemyStillReleasesIt)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    auto* enemy = AddHeldEnemy(world);
    BrEnemyTrigger* trigger = AddTrigger<BrEnemyTrigger, BrEnemyTriggerDesc>(world, kFar);
    // The trigger never listed this enemy: the release depends on whether a trigger still lists
    // it, not on an entry having been removed here.
    trigger->RemoveEnemy(enemy->GetID());
    EXPECT_TRUE(InPlay(enemy));
}

// The scene closes by deleting every object in one pass, in whatever order the manager lists them; the
// triggers hold identifiers, so none reaches an object deleted before it.
TEST(BrEnemyTriggerList, TheSceneClosesInAnyOrder)
{
    for (bool triggersFirst : {true, false})
    {
        SCOPED_TRACE(triggersFirst ? "triggers made first" : "enemies made first");
        BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
        std::vector<NoxGameAsset*> objects;
        std::vector<BrEnemyTrigger*> triggers;
        std::vector<BrEnemy*> enemies;
        // The order inside these two lambdas matters: the casts below take index 1 of the triggers
        // as the backup trigger and index 1 of the enemies as the ZEV.
        auto makeTriggers = [&]
        {
            triggers.push_back(AddTrigger<BrEnemyTriggerSpawn, BrEnemyTriggerSpawnDesc>(world, kFar));
            triggers.push_back(AddTrigger<BrEnemyTriggerZEVBackup, BrEnemyTriggerZEVBackupDesc>(world, kFar));
        };
        auto makeEnemies = [&]
        {
            enemies.push_back(AddHeldEnemy(world));
            enemies.push_back(world.AddEnemy<BrZEV>("ZEV", kFar));
        };
        if (triggersFirst)
        {
            makeTriggers();
            makeEnemies();
        }
        else
        {
            makeEnemies();
            makeTriggers();
        }
        for (BrEnemyTrigger* trigger : triggers)
            for (BrEnemy* enemy : enemies)
                trigger->AddEnemy(enemy->GetID());
        static_cast<BrEnemyTriggerZEVBackup*>(triggers[1])->SetZEV(static_cast<BrZEV*>(enemies[1]));
        // The ZEV goes first: the link answers null rather than a dangling address.
        world.DeleteNow(enemies[1]);
        EXPECT_EQ(static_cast<BrEnemyTriggerZEVBackup*>(triggers[1])->GetZEV(), nullptr);
        // As the scene closes: every world object goes in the same pass.
        NoxGameAssetManager* manager = world.app.GetGameAssetManager();
        NoxGameAsset* root = world.app.GetWorldRoot();
        std::vector<int> ids;
        // The walk relies on DeleteGameAsset leaving the child list whole until CleanUp: if child
        // 0 went at once, child 1 would move into its place and the loop would skip it. The
        // identifiers are kept because the objects cannot be touched after CleanUp.
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            ids.push_back(root->GetChild(i)->GetID());
            manager->DeleteGameAsset(root->GetChild(i));
        }
        manager->CleanUp();
        EXPECT_EQ(root->GetChildCount(), 0u);
        for (int const id : ids)
            EXPECT_EQ(manager->GetGameAssetByID(id), nullptr);
    }
}

TEST(BrEnemyTriggerKinds, EachKindTintsItsZone)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    struct Case
    {
        // Held through the base type, so GetZoneColour has to answer for the actual kind.
        BrTrigger* trigger;
        NoxColor tint;
    };
    Case const cases[] = {
        {AddTrigger<BrEnemyTrigger, BrEnemyTriggerDesc>(world, kFar), NoxColor(1.0f, 1.0f, 1.0f, 0.0f)},
        {AddTrigger<BrEnemyTriggerSpawn, BrEnemyTriggerSpawnDesc>(world, kFar), NoxColor(193, 28, 189, 100)},
        {AddTrigger<BrEnemyTriggerSpawnFall, BrEnemyTriggerSpawnFallDesc>(world, kFar),
         NoxColor(1.0f, 0.5f, 0.1f, 0.3f)},
        {AddTrigger<BrEnemyTriggerRun, BrEnemyTriggerRunDesc>(world, kFar), NoxColor(0, 0, 155, 100)},
        {AddTrigger<BrEnemyTriggerZEVBackup, BrEnemyTriggerZEVBackupDesc>(world, kFar),
         NoxColor(0.9f, 0.2f, 0.55f, 0.4f)},
        {AddTrigger<BrEnemyTriggerYuppieResurrect, BrEnemyTriggerYuppieResurrectDesc>(world, kFar),
         NoxColor(0.0f, 0.5f, 0.7f, 0.4f)},
    };
    for (Case const& c : cases)
    {
        NoxColor const tint = c.trigger->GetZoneColour();
        EXPECT_FLOAT_EQ(tint.GetRed(), c.tint.GetRed());
        EXPECT_FLOAT_EQ(tint.GetGreen(), c.tint.GetGreen());
        EXPECT_FLOAT_EQ(tint.GetBlue(), c.tint.GetBlue());
        EXPECT_FLOAT_EQ(tint.GetAlpha(), c.tint.GetAlpha());
    }
}

TEST(BrEnemyTriggerKinds, ASpawnTriggerBringsItsEnemiesInWhenAHeroWalksIn)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    auto* held = AddHeldEnemy(world);
    // This one is never listed. It serves first as a toucher that is no hero, then as proof that
    // the action reaches only listed enemies.
    auto* other = AddHeldEnemy(world);
    BrEnemyTrigger* trigger = AddTrigger<BrEnemyTriggerSpawn, BrEnemyTriggerSpawnDesc>(world, NoxVector3D());
    trigger->AddEnemy(held->GetID());
    trigger->AddEnemy(424242); // names nothing: skipped

    // An enemy in the zone fires nothing.
    trigger->Triggered(other);
    EXPECT_FALSE(held->GetRender());
    AddHero(world, NoxVector3D(10.0f, 0.0f, 0.0f));
    // The hero at x = 10 is inside the zone at the origin, so this step makes the touch. The count
    // is one afterwards, because the cop's earlier touch was not counted.
    world.Step(BrFakeWorld::FRAME60);
    EXPECT_EQ(trigger->GetTriggeredCount(), 1);
    EXPECT_TRUE(held->GetRender());
    EXPECT_TRUE(held->GetEnabled());
    EXPECT_TRUE(held->GetIsAIActive());
    EXPECT_FALSE(other->GetRender());
    // The in-game flags are not the action's: the enemy is still listed.
    EXPECT_FALSE(held->GetIsVisibleInGame());
}

TEST(BrEnemyTriggerKinds, AnEmptySpawnTriggerOnlyCountsTheHero)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    BrEnemyTrigger* trigger = AddTrigger<BrEnemyTriggerSpawn, BrEnemyTriggerSpawnDesc>(world, NoxVector3D());
    // Called directly, as the hero stands far from the zone. An empty list is no error, and the
    // firing still counts.
    trigger->Triggered(AddHero(world, kFar));
    EXPECT_EQ(trigger->GetTriggeredCount(), 1);
}

TEST(BrEnemyTriggerKinds, TwoHeroesInAFallingSpawnZoneDropEachEnemyOnceFrom600)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    // The starting height of -150 and the scrolling coefficient of 1 differ from what the fall
    // sets, so the checks below prove that both change while x stays at 3000.
    auto* enemy = AddHeldEnemy(world, NoxVector3D(3000.0f, -150.0f, 0.0f));
    enemy->SetVScrollingSpeedCoef(1.0f);
    BrEnemyTrigger* trigger =
        AddTrigger<BrEnemyTriggerSpawnFall, BrEnemyTriggerSpawnFallDesc>(world, NoxVector3D());
    trigger->AddEnemy(enemy->GetID());
    BrStateHero* first = AddHero(world, NoxVector3D(10.0f, 0.0f, 0.0f));
    BrStateHero* second = AddHero(world, NoxVector3D(-10.0f, 0.0f, 0.0f));
    trigger->Triggered(first);
    auto* falling = PendingFall(enemy);
    ASSERT_NE(falling, nullptr);
    trigger->Triggered(second);
    EXPECT_EQ(PendingFall(enemy), falling) << "the second is dropped";
    EXPECT_FLOAT_EQ(enemy->GetPosition().GetY(), BrEnemyTriggerSpawnFall::FALL_HEIGHT);
    EXPECT_FLOAT_EQ(enemy->GetPosition().GetX(), 3000.0f);
    EXPECT_EQ(enemy->GetVScrollingSpeedCoef(), 0.0f);
    EXPECT_TRUE(enemy->GetRender() && enemy->GetEnabled() && enemy->GetIsAIActive());
    // Both heroes are counted though the enemy falls once: the second firing is accepted, only its
    // fall is not.
    EXPECT_EQ(trigger->GetTriggeredCount(), 2);
}

TEST(BrEnemyTriggerKinds, ARunTriggerSendsEveryListedEnemyAway)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    auto* standing = world.AddEnemy<RunningCop>("RiotCop", kFar);
    auto* down = world.AddEnemy<RunningCop>("RiotCop", kFar);
    // Knocked out on purpose: unlike the backup call, the run action does not skip such an enemy.
    down->KO();
    BrEnemyTrigger* trigger = AddTrigger<BrEnemyTriggerRun, BrEnemyTriggerRunDesc>(world, NoxVector3D());
    trigger->AddEnemy(standing->GetID());
    trigger->AddEnemy(down->GetID());
    trigger->Triggered(world.AddEnemy<BrRiotCop>("RiotCop", kFar));
    EXPECT_EQ(standing->runs, 0);
    trigger->Triggered(AddHero(world, kFar));
    EXPECT_EQ(standing->runs, 1);
    EXPECT_EQ(down->runs, 1);
}

TEST(BrEnemyTriggerKinds, ABackupCallBringsInTheStandingEnemiesEachTime)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    auto* zev = world.AddEnemy<BrZEV>("ZEV", kFar);
    auto* down = AddHeldEnemy(world);
    auto* first = AddHeldEnemy(world);
    auto* second = AddHeldEnemy(world);
    // Knocked out, so the backup call must leave it hidden and still bring in the two listed after
    // it.
    down->KO();
    auto* trigger = AddTrigger<BrEnemyTriggerZEVBackup, BrEnemyTriggerZEVBackupDesc>(world, kFar);
    trigger->SetZEV(zev);
    for (BrEnemy* enemy :
         {static_cast<BrEnemy*>(down), static_cast<BrEnemy*>(first), static_cast<BrEnemy*>(second)})
        trigger->AddEnemy(enemy->GetID());
    // A hero walking in only counts.
    trigger->Triggered(AddHero(world, kFar));
    EXPECT_FALSE(first->GetRender());
    trigger->CallBackup();
    EXPECT_FALSE(down->GetRender());
    EXPECT_TRUE(first->GetRender() && first->GetEnabled() && first->GetIsAIActive());
    EXPECT_TRUE(second->GetRender() && second->GetIsAIActive());
    // Hidden again by hand so that the second call has something visible to do: the first call
    // does not use the trigger up.
    second->SetRender(false, true);
    trigger->CallBackup();
    EXPECT_TRUE(second->GetRender());
    EXPECT_EQ(trigger->GetZEV(), zev);
}

TEST(BrEnemyTriggerKinds, AResurrectionRevivesTheKnockedOutInListOrder)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    auto* standing = world.AddEnemy<BrRiotCop>("RiotCop", kFar);
    auto* first = world.AddEnemy<BrRiotCop>("RiotCop", kFar);
    auto* second = world.AddEnemy<BrRiotCop>("RiotCop", kFar);
    auto* trigger = AddTrigger<BrEnemyTriggerYuppieResurrect, BrEnemyTriggerYuppieResurrectDesc>(world, kFar);
    // An identifier with no enemy behind it comes first, so both the search and the revival must
    // pass over it to reach the cops.
    trigger->AddEnemy(424242);
    for (BrEnemy* enemy :
         {static_cast<BrEnemy*>(standing), static_cast<BrEnemy*>(first), static_cast<BrEnemy*>(second)})
        trigger->AddEnemy(enemy->GetID());
    EXPECT_FALSE(trigger->CanResurrect());
    // With nobody down, this must do nothing.
    trigger->ResurrectOne();
    EXPECT_FALSE(standing->IsKo());
    // Knocked out in the reverse of the list order. The first revival still takes the one listed
    // earlier, so the list decides and not the time of the knock-out.
    second->KO();
    first->KO();
    EXPECT_TRUE(trigger->CanResurrect());
    trigger->ResurrectOne();
    EXPECT_FALSE(first->IsKo());
    EXPECT_TRUE(second->IsKo());
    trigger->ResurrectOne();
    EXPECT_FALSE(second->IsKo());
    EXPECT_FALSE(trigger->CanResurrect());
}
