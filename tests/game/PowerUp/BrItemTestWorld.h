/*
 * Prepares a world in which power-ups and weapons can be created, placed and picked up by heroes
 * of different strength. The constructor passes the heroes to the base world, then writes both
 * catalogues and registers the animations. This has to be done before an item is made, because
 * items look up their polygon on creation. The power-up catalogue is built from the game's own
 * effect table, so a new effect is covered without a change here.
 */
#pragma once

#include "../GameAsset/Character/BrCharacterStateTestWorld.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStatePickUp.h"
#include "BrPowerUp.h"
#include "BrWeapon.h"

#include <string>

// The fixture world of the character states with the shipped-style item catalogues and the items' animations:
// every item has a 40 x 20 ground polygon around its position.
class BrItemTestWorld : public BrStateTestWorld
{
public:
    // Heroes: "Brute" (10 hit points, 5 stamina), "Big" (100 hit points, 10 stamina), "Tiny" (2 hit points).
    static std::string Characters()
    {
        // Starts from the standard entry and replaces the values in its text. The lengths 14 and
        // 11 are those of the searched strings and must change with them. If the standard values
        // change, find returns npos and replace throws.
        std::string big = Entry("Big", 2, 4, 2);
        big.replace(big.find("<HitPoints>10<"), 14, "<HitPoints>100<");
        big.replace(big.find("<Stamina>5<"), 11, "<Stamina>10<");
        std::string tiny = Entry("Tiny", 2, 4, 2);
        tiny.replace(tiny.find("<HitPoints>10<"), 14, "<HitPoints>2<");
        return "<Characters>" + Entry("Brute", 2, 4, 2) + big + tiny + "</Characters>";
    }

    // Corners at 20 units either side and 10 in depth, shared by all the items.
    static std::string Zone()
    {
        return "<CollisionZone><XPos>-20</XPos><YPos>-10</YPos><XPos>20</XPos><YPos>-10</YPos><XPos>20</XPos>"
               "<YPos>10</YPos><XPos>-20</XPos><YPos>10</YPos></CollisionZone>";
    }

    BrItemTestWorld() : BrStateTestWorld(Characters())
    {
        MakeCharacterAnimations("Big");
        MakeCharacterAnimations("Tiny");
        std::string powerUps = "<PowerUps>";
        unsigned int rows = 0;
        BrPowerUp::EffectRow const* effects = BrPowerUp::GetEffectRows(rows);
        for (unsigned int i = 0; i < rows; ++i)
        {
            powerUps += std::string("<PowerUp><Type>") + effects[i].m_Name + "</Type>" + Zone() + "</PowerUp>";
            MakeAnimation(std::string("Item_") + effects[i].m_Name, 2, 0.1f, true);
        }
        // Pebble is not taken from the effect table, so it needs its own animation and catalogue
        // entry.
        MakeAnimation("Item_Pebble", 1, 0.1f, true);
        powerUps += "<PowerUp><Type>Pebble</Type>" + Zone() + "</PowerUp></PowerUps>";
        testfiles::WriteText(app.data.File("PowerUps.xml"), powerUps);
        testfiles::WriteText(app.data.File("Weapons.xml"), "<Weapons><Weapon><Type>Golf</Type>" + Zone() +
                                                             "</Weapon><Weapon><Type>Taser</Type>" + Zone() +
                                                             "</Weapon></Weapons>");
        for (char const* name : {"Arme_Golf", "Arme_Taser"})
            MakeAnimation(name, 2, 0.1f, true);
    }

    BrPowerUp* AddPowerUp(char const* type, NoxVector3D const& position)
    {
        // The type and position have to be set before Create, which builds the item from the
        // description. Only then is it put into the world.
        BrPowerUpDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = position;
        BrPowerUp* item = app.Create<BrPowerUp>(desc);
        app.AddWorldChild(item);
        return item;
    }

    BrWeapon* AddWeapon(char const* type, NoxVector3D const& position)
    {
        BrWeaponDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = position;
        BrWeapon* weapon = app.Create<BrWeapon>(desc);
        app.AddWorldChild(weapon);
        return weapon;
    }

    // A press of the action key reaching the hero as the input manager hands it over.
    void PressOnHero(BrPlayer* hero, BrAction action)
    {
        // The key is the one bound to the action for this hero's player index. Only the press is
        // sent, no release.
        NoxKeyboardEvent event(NOX_EVENT_KEY_DOWN, app.keyboard, KeyOf(hero->GetPlayerIndex(), action), "");
        hero->ProcessInputEvent(event);
    }
};
