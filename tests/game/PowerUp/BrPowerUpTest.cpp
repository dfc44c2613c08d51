/*
 * Runs pick-ups through a small game world and checks what they change: hit points, stamina,
 * score, achievement tablets, the links props keep to an item, and which item the action key
 * chooses. Each test builds its own BrItemTestWorld and adds heroes, items and props through it.
 * Effects are tested by calling Use directly, which must act at once; the key is tested by
 * pressing it, stepping the world into the pick-up state and stepping on until the hero is idle
 * again.
 */
#include "BrPowerUp.h"

#include "BrAchievementArcheology.h"
#include "BrItemTestWorld.h"
#include "BrObstacle.h"
#include "BrObstacleDesc.h"

#include <gtest/gtest.h>

namespace
{
// One row of the table: the hero's state set before the item is used, then the state expected
// right after. The multiplier belongs to the hero and scales score only.
struct EffectCase
{
    char const* item;
    char const* hero;
    int hitPoints;  // before
    int stamina;    // before
    int multiplier;
    int hitPointsAfter;
    int staminaAfter;
    int scoreAfter;
};
} // namespace

TEST(BrPowerUp, EffectsOnThePickingHero)
{
    // Burger heals a third of the maximum in whole numbers: 10 + 33 = 43, while 90 + 33 stops at
    // 100. Stamina stops at 10 in the same way, so 8 ends at 10, but 2 + 5 gives 7. Scores are
    // multiplied by the hero's factor: CoupeOr is worth 200, so a factor of 3 gives 600.
    EffectCase const cases[] = {
        {"Burger", "Big", 10, 0, 1, 43, 0, 0},
        {"Burger", "Big", 90, 0, 1, 100, 0, 0},
        {"Burger", "Tiny", 1, 0, 1, 1, 0, 0}, // a third of 2 is 0
        {"TrousseSoin", "Big", 5, 0, 1, 100, 0, 0},
        {"EnergyDrinkBouteille", "Big", 100, 8, 1, 100, 10, 0},
        {"EnergyDrinkCanette", "Big", 100, 2, 1, 100, 7, 0},
        {"CoupeOr", "Big", 100, 0, 3, 100, 0, 600},
        {"CoupeBronze", "Big", 100, 0, 1, 100, 0, 100},
        {"CoupeArgent", "Big", 100, 0, 1, 100, 0, 150},
        {"PiecePoing", "Big", 100, 0, 1, 100, 0, 300},
        {"Statuette03Bronze", "Big", 100, 0, 1, 100, 0, 200},
        {"Statuette02Argent", "Big", 100, 0, 1, 100, 0, 300},
        {"Statuette04Or", "Big", 100, 0, 2, 100, 0, 800},
        {"TropheeBrasBronze", "Big", 100, 0, 1, 100, 0, 150},
        {"TropheeBrasArgent", "Big", 100, 0, 1, 100, 0, 200},
        {"TropheeBrasOr", "Big", 100, 0, 1, 100, 0, 300},
        {"TabletteKarate", "Big", 100, 0, 1, 100, 0, 200},
        {"TabletteKungfu", "Big", 100, 0, 1, 100, 0, 500},
        {"Pebble", "Big", 50, 3, 1, 50, 3, 0},
    };
    for (EffectCase const& c : cases)
    {
        SCOPED_TRACE(c.item);
        // A fresh world for each row keeps score and stamina of one case from leaking into the
        // next.
        BrItemTestWorld world;
        world.app.LoadProfiles();
        BrStateHero* hero = world.AddHero(c.hero, 0, NoxVector3D(0, 0, 0));
        hero->SetCurrentHitPoints(c.hitPoints);
        hero->SetCurrentStamina(c.stamina);
        hero->SetScoreMultiplier(c.multiplier);
        BrPowerUp* item = world.AddPowerUp(c.item, NoxVector3D(0, 0, 0));
        item->Use(hero);
        EXPECT_EQ(hero->GetCurrentHitPoints(), c.hitPointsAfter);
        EXPECT_EQ(hero->GetCurrentStamina(), c.staminaAfter);
        EXPECT_EQ(hero->GetScore(), c.scoreAfter);
        // The item is used up and hidden even when it changed nothing, as with Pebble or the
        // Burger on Tiny.
        EXPECT_FALSE(item->GetEnabled());
        EXPECT_FALSE(item->GetRender());
    }
}

TEST(BrPowerUp, TabletsCountForTheirAchievement)
{
    BrItemTestWorld world;
    world.app.LoadProfiles();
    BrStateHero* hero = world.AddHero("Big", 0, NoxVector3D(0, 0, 0));
    auto* archeology = dynamic_cast<BrAchievementArcheology*>(
        world.app.GetCurrentProfile()->GetAchievement(ACHIEVEMENT_ARCHEOLOGY));
    ASSERT_NE(archeology, nullptr);
    unsigned int const tablets = BrAchievementArcheology::TABLET_COUNT;
    // Starts at the count, which is no valid index, so a tablet that is not found fails the
    // assertion below instead of testing a wrong one.
    unsigned int karate = tablets;
    for (unsigned int i = 0; i < tablets; ++i)
        if (std::string(BrAchievementArcheology::GetTabletType(i)) == "TabletteKarate")
            karate = i;
    ASSERT_LT(karate, tablets);
    EXPECT_FALSE(archeology->GetTablet(karate));
    world.AddPowerUp("TabletteKarate", NoxVector3D(0, 0, 0))->Use(hero);
    EXPECT_TRUE(archeology->GetTablet(karate));
    // A cup only scores. After it, the karate tablet must still be the single one marked.
    world.AddPowerUp("CoupeOr", NoxVector3D(0, 0, 0))->Use(hero);
    for (unsigned int i = 0; i < tablets; ++i)
        EXPECT_EQ(archeology->GetTablet(i), i == karate);
}

// A prop holds the item back until it breaks; the item leaves no prop listing it when it goes.
TEST(BrPowerUp, PropsHoldingTheItemAreUnlinkedWhenItGoes)
{
    BrItemTestWorld world;
    // The type has to be described before the crate is created; its Name is the one that
    // desc.m_Type asks for.
    testfiles::WriteText(world.app.data.File("Obstacles.xml"),
                         "<Obstacles><Obstacle><Name>Crate</Name><Animations><Animation>Crate</Animation>"
                         "</Animations></Obstacle></Obstacles>");
    world.MakeAnimation("Crate", 1, 0.1f, true);
    BrPowerUp* item = world.AddPowerUp("Burger", NoxVector3D(0, 0, 0));
    BrObstacleDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = "Crate";
    auto* crate = world.app.Create<BrObstacle>(desc);
    EXPECT_FALSE(item->IsTriggered());
    crate->AddSpawnOnKO(item->GetID());
    EXPECT_TRUE(item->IsTriggered());
    // First way to unlink: the item stays alive and takes itself off the crate's list.
    item->RemoveAllLinks();
    EXPECT_FALSE(crate->IsSpawnOnKO(item->GetID()));
    crate->AddSpawnOnKO(item->GetID());
    // Kept aside because the item cannot be asked for its ID once it has been deleted.
    int const id = item->GetID();
    item->DeleteThisGameAsset();
    world.app.GetGameAssetManager()->CleanUp();
    EXPECT_FALSE(crate->IsSpawnOnKO(id));
}

// The action key on an item: the first enabled one under the hero, in the world's order, from Idle or Walk;
// also with controls off. A used item is never picked up again.
TEST(BrPowerUp, ActionKeyPicksUpTheFirstItemUnderTheHero)
{
    BrItemTestWorld world;
    BrStateHero* hero = world.AddHero("Big", 0, NoxVector3D(0, 0, 0));
    world.GiveControls(hero);
    hero->SetEnableControls(false);
    // Starting from zero makes the drink's effect readable: 0 + 5 = 5 once it has been picked up.
    hero->SetCurrentStamina(0);
    // Added first, so it leads the world's order, yet at 300 units it is out of reach and must be
    // passed over. The drink and the club both lie 10 units from the hero, so only their order
    // decides between them.
    BrPowerUp* far = world.AddPowerUp("CoupeOr", NoxVector3D(300, 0, 0));
    BrPowerUp* drink = world.AddPowerUp("EnergyDrinkCanette", NoxVector3D(10, 0, 0));
    BrWeapon* club = world.AddWeapon("Golf", NoxVector3D(-10, 0, 0));
    world.PressOnHero(hero, ACTION_USE);
    world.Step(0.1f);
    ASSERT_NE(BrStateTestWorld::StateOf<BrCharacterStatePickUp>(hero), nullptr);
    EXPECT_EQ(BrStateTestWorld::StateOf<BrCharacterStatePickUp>(hero)->GetItem(), drink);
    world.StepUntil(0.1f, 30, [&] { return BrStateTestWorld::StateOf<BrCharacterStateIdle>(hero) != nullptr; });
    EXPECT_EQ(hero->GetCurrentStamina(), 5);
    EXPECT_TRUE(far->GetEnabled());
    // No weapon yet: one press takes one item, and the club stays where it is.
    EXPECT_EQ(hero->GetWeaponID(), 0);

    // The drink is gone: the next press takes the club.
    world.PressOnHero(hero, ACTION_USE);
    world.Step(0.1f);
    ASSERT_NE(BrStateTestWorld::StateOf<BrCharacterStatePickUp>(hero), nullptr);
    EXPECT_EQ(BrStateTestWorld::StateOf<BrCharacterStatePickUp>(hero)->GetItem(), club);
    world.StepUntil(0.1f, 30, [&] { return BrStateTestWorld::StateOf<BrCharacterStateIdle>(hero) != nullptr; });
    EXPECT_EQ(hero->GetWeaponID(), club->GetID());

    // Nothing under the hero any more: the key starts no pick-up.
    world.PressOnHero(hero, ACTION_USE);
    world.Step(0.1f);
    EXPECT_EQ(BrStateTestWorld::StateOf<BrCharacterStatePickUp>(hero), nullptr);
}
