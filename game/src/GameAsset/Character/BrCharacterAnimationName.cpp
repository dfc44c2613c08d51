/*
 * Builds an animation name from character type, weapon type and suffix, and rebuilds it only when
 * either type changes: "Hero", "Golf" and "Coup1" give "Hero_GolfCoup1". The returned reference is
 * to the cached member, so a later rebuild changes it.
 */
#include "BrCharacterAnimationName.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "NoxGameAsset.h"

BrCharacterAnimationName::BrCharacterAnimationName(char const* suffix) : m_Suffix(suffix), m_Built(false) {}

NoxUnicode const& BrCharacterAnimationName::Get(BrCharacter const* character)
{
    static NoxUnicode const noWeapon;
    NoxGameAsset* weapon = BrCharacterStateHelpers::GetWeaponObject(character);
    NoxUnicode const& weaponType = weapon != nullptr ? weapon->GetType() : noWeapon;
    if (!m_Built || !(m_Type == character->GetType()) || !(m_Weapon == weaponType))
    {
        m_Type = character->GetType();
        m_Weapon = weaponType;
        m_Name = m_Type + "_" + m_Weapon + m_Suffix;
        m_Built = true;
    }
    return m_Name;
}
