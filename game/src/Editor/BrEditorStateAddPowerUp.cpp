/*
 * Supplies the prompt texts, the catalogue file and the scene names for placing a power up; the
 * catalogued base state does the work.
 */
#include "BrEditorStateAddPowerUp.h"

#include "BrNames.h"

namespace
{
BrEditorStateAddCatalogued::Values const kPowerUpValues{
    "Add Power Up",      "Power Up Type : ",      BrNames::Items::POWER_UPS_FILE,
    BrNames::SCENE_TYPE, BrNames::SCENE_POWER_UP, 1.0f};
} // namespace

BrEditorStateAddPowerUp::BrEditorStateAddPowerUp(BrEditor* editor, NoxVector2D const& position)
    : BrEditorStateAddCatalogued(editor, position, kPowerUpValues)
{
}
