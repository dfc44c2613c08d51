/*
 * Supplies the prompt texts, the catalogue file and the scene names for placing a weapon; the
 * catalogued base state does the work.
 */
#include "BrEditorStateAddWeapon.h"

#include "BrNames.h"

namespace
{
BrEditorStateAddCatalogued::Values const kWeaponValues{
    "Add Weapon",        "Weapon Type : ",      BrNames::Items::WEAPONS_FILE,
    BrNames::SCENE_TYPE, BrNames::SCENE_WEAPON, 1.0f};
} // namespace

BrEditorStateAddWeapon::BrEditorStateAddWeapon(BrEditor* editor, NoxVector2D const& position)
    : BrEditorStateAddCatalogued(editor, position, kWeaponValues)
{
}
