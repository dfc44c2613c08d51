/*
 * Checks how a hero stoops for an item, takes or uses it, and straightens up again. On entry the
 * item is disabled but still drawn; when the stoop ends a power-up is used or a weapon changes
 * hands, and the second animation follows before the hero goes idle. If the state is cut short or
 * refused before that point, the item is enabled again. The tests place items next to a hero,
 * enter the state and step until the hand-over or the end shows.
 */
#include "BrCharacterStatePickUp.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateInPain.h"
#include "BrCharacterStateTestWorld.h"
#include "BrPowerUp.h"
#include "BrWeapon.h"

#include <gtest/gtest.h>

namespace
{
class BrPickUp : public ::testing::Test
{
protected:
    // Makes a 20 by 20 object of the wanted class and sets its type afterwards. For a weapon the
    // type becomes part of the animation names that the tests compare.
    template <class T> T* AddItem(char const* type, NoxVector3D const& position)
    {
        T* item = world.AddBlock<T>(position, 20, 20);
        item->SetType(type);
        return item;
    }

    BrCharacterStatePickUp* PickUpOf(BrCharacter* hero)
    {
        return BrStateTestWorld::StateOf<BrCharacterStatePickUp>(hero);
    }

    BrStateTestWorld world;
};
} // namespace

TEST_F(BrPickUp, PowerUpIsUsedWhenTheStoopEndsAndTheHeroKeepsItsWeapon)
{
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), 1.0f);
    auto* carried = AddItem<BrWeapon>("Golf", NoxVector3D(0, 0, 0));
    // Hidden and disabled like a weapon in the hand, so that it does not count as lying on the
    // ground.
    carried->SetRenderAndEnabled(false);
    hero->SetWeaponID(carried->GetID());
    auto* drink = AddItem<BrPowerUp>("EnergyDrinkCanette", NoxVector3D(10, 0, 0));
    // Starts from nothing so that the drink's gain of 5 can be read directly.
    hero->SetCurrentStamina(0);
    world.Enter(hero, new BrCharacterStatePickUp(hero, drink), 0.1f);
    BrCharacterStatePickUp* pickUp = PickUpOf(hero);
    ASSERT_NE(pickUp, nullptr);
    EXPECT_TRUE(pickUp->GetDownAnimation() == "Brute_RecupGolfDown");
    // Both names carry "Golf", because a power-up leaves the weapon in the hand unchanged.
    EXPECT_TRUE(pickUp->GetUpAnimation() == "Brute_RecupGolfUp");
    EXPECT_TRUE(hero->GetSpriteAnimationPlayer()->GetMirrorX());
    EXPECT_FALSE(drink->GetEnabled());
    EXPECT_TRUE(drink->GetRender());

    // The drink disappearing marks the end of the stoop. The hero is still in the state then, as
    // the upward animation remains to be played.
    world.StepUntil(0.1f, 20, [&] { return !drink->GetRender(); });
    EXPECT_EQ(hero->GetCurrentStamina(), 5);
    EXPECT_EQ(hero->GetWeaponID(), carried->GetID());
    EXPECT_NE(PickUpOf(hero), nullptr);
    world.StepUntil(0.1f, 20, [&] { return PickUpOf(hero) == nullptr; });
    EXPECT_NE(BrStateTestWorld::StateOf<BrCharacterStateIdle>(hero), nullptr);
}

TEST_F(BrPickUp, NewWeaponReplacesTheCarriedOneWhichIsPutDown)
{
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0), -1.0f);
    auto* taser = AddItem<BrWeapon>("Taser", NoxVector3D(0, 0, 0));
    taser->SetRenderAndEnabled(false);
    hero->SetWeaponID(taser->GetID());
    auto* club = AddItem<BrWeapon>("Golf", NoxVector3D(10, 0, 0));
    world.Enter(hero, new BrCharacterStatePickUp(hero, club), 0.1f);
    EXPECT_TRUE(PickUpOf(hero)->GetDownAnimation() == "Brute_RecupTaserDown");
    // The way down is named after the weapon held so far, the way up after the new one, so the two
    // names differ when weapons are exchanged.
    EXPECT_TRUE(PickUpOf(hero)->GetUpAnimation() == "Brute_RecupGolfUp");
    EXPECT_FALSE(hero->GetSpriteAnimationPlayer()->GetMirrorX());
    world.StepUntil(0.1f, 20, [&] { return hero->GetWeaponID() == club->GetID(); });
    // Being put down costs the old weapon one of its drops, and it is drawn again, while the new
    // one vanishes into the hand.
    EXPECT_EQ(taser->GetDropsLeft(), BrWeapon::DROPS - 1);
    EXPECT_TRUE(taser->GetRender());
    EXPECT_FALSE(club->GetEnabled());
    EXPECT_FALSE(club->GetRender());
}

TEST_F(BrPickUp, WeaponIdentifierWithoutObjectCountsAsEmptyHands)
{
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0));
    // No object has this identifier. The state must look the weapon up and not rely on the number
    // being other than zero; the animation name then has no weapon part.
    hero->SetWeaponID(9999);
    auto* drink = AddItem<BrPowerUp>("Drink", NoxVector3D(10, 0, 0));
    world.Enter(hero, new BrCharacterStatePickUp(hero, drink), 0.1f);
    EXPECT_TRUE(PickUpOf(hero)->GetDownAnimation() == "Brute_RecupDown");
}

TEST_F(BrPickUp, HeroDoesNotMoveWhileStooping)
{
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0));
    auto* drink = AddItem<BrPowerUp>("Drink", NoxVector3D(10, 0, 0));
    world.Enter(hero, new BrCharacterStatePickUp(hero, drink), 0.1f);
    // Given after the entry, so the updates of the state have to keep the hero in place
    // themselves.
    hero->SetVelocity(NoxVector3D(150, 0, 0));
    world.Step(0.1f, 2);
    EXPECT_NEAR(hero->GetPosition().GetX(), 0.0f, 1e-3f);
}

// A pick-up cut short before the stoop ends, or refused, leaves the item to be picked up again.
TEST_F(BrPickUp, InterruptedPickUpGivesTheItemBack)
{
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0));
    auto* drink = AddItem<BrPowerUp>("Drink", NoxVector3D(10, 0, 0));
    world.Enter(hero, new BrCharacterStatePickUp(hero, drink), 0.1f);
    // Comes one frame into the stoop, before the drink has been used, so leaving the state must
    // enable it again.
    world.Enter(hero, new BrCharacterStateInPain(hero, 4), 0.1f);
    EXPECT_TRUE(drink->GetEnabled());
    // Two seconds later the drink is still drawn, so the abandoned pick-up did not use it after
    // all.
    world.Step(0.1f, 20);
    EXPECT_TRUE(drink->GetRender());
}

TEST_F(BrPickUp, RefusedPickUpGivesTheItemBack)
{
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0));
    auto* drink = AddItem<BrPowerUp>("Drink", NoxVector3D(10, 0, 0));
    hero->GetStateMachine()->ChangeState(new BrCharacterStateInPain(hero, 4));
    // No frame runs between the two requests. The pain wins, and the pick-up must give its item
    // back without ever having been entered.
    hero->GetStateMachine()->ChangeState(new BrCharacterStatePickUp(hero, drink));
    EXPECT_TRUE(drink->GetEnabled());
}

TEST_F(BrPickUp, ItemGoneDuringTheStoopIsNotTouched)
{
    BrStateHero* hero = world.AddHero("Brute", 0, NoxVector3D(0, 0, 0));
    auto* club = AddItem<BrWeapon>("Golf", NoxVector3D(10, 0, 0));
    world.Enter(hero, new BrCharacterStatePickUp(hero, club), 0.1f);
    // The club goes while the stoop is under way, so the state must find out at the end of the
    // stoop that its item no longer exists.
    world.app.GetGameAssetManager()->DeleteGameAsset(club);
    world.app.GetGameAssetManager()->CleanUp();
    world.StepUntil(0.1f, 20, [&] { return PickUpOf(hero) == nullptr; });
    // The pick-up still runs to its end, but the hero's hands stay empty instead of keeping the
    // identifier of the deleted club.
    EXPECT_EQ(hero->GetWeaponID(), 0);
}
