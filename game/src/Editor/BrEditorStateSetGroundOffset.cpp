/*
 * Describes the ground offset tool for BrEditorStateSetValue. While the value changes, all props
 * of the selected one's type under the same parent follow it; on confirming, WriteToCatalogue
 * stores it in the obstacle catalogue.
 */
#include "BrEditorStateSetGroundOffset.h"

#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrObstacleCatalogue.h"
#include "NoxApplication.h"

// An empty result means written, and the state then shows m_KeptIn; any other text is shown in its
// place.
NoxUnicode BrEditorStateSetGroundOffset::WriteToCatalogue(BrEditor* editor, BrGameAsset* asset)
{
    if (BrObstacleCatalogue::WriteGroundOffset(editor->GetEngine()->GetFileManager(), asset->GetType(),
                                               asset->GetGroundOffset()))
        return NoxUnicode();
    return NoxUnicode("no entry ") + asset->GetType() +
           NoxUnicode(" in Obstacles.xml: only this prop has the offset");
}

BrEditorStateSetGroundOffset::BrEditorStateSetGroundOffset(BrEditor* editor)
    : BrEditorStateSetValue(editor, BrEditorValueTool::Kind::GroundOffset)
{
}

BrEditorValueTool BrEditorStateSetGroundOffset::Row()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Set Ground Offset";
    tool.m_LabelType = "GroundOffsetLabel";
    tool.m_LabelText = "Ground Offset : ";
    tool.m_FieldType = "GroundOffsetText";
    tool.m_Factor = 1.0f;
    tool.m_Minimum = 0.0f;
    // A left click applies the field's text as Return does, instead of dropping it.
    tool.m_LeftClickConfirms = true;
    tool.m_Applies = [](BrGameAsset const* asset)
    { return dynamic_cast<BrObstacle const*>(asset) != nullptr; };
    tool.m_AppliesTo = "a prop (an 'Obstacle')";
    tool.m_Rule = &BrObstacleCatalogue::GROUND_OFFSET;
    tool.m_Element = "GroundOffset";
    tool.m_File = BrNames::OBSTACLES_FILE;
    tool.m_Read = [](BrGameAsset const* asset) { return asset->GetGroundOffset(); };
    // The offset is the type's: every prop of the type shows it at once, its ground polygon lowered with it.
    tool.m_Write = [](BrGameAsset* asset, float value)
    {
        // No m_Restore is set, so putting the value back also runs through here and resets the
        // whole type. Without a parent the count is 0 and only the asset itself changes.
        NoxGameAsset* world = asset->GetParent();
        unsigned int const count = world != nullptr ? world->GetChildCount() : 0;
        for (unsigned int i = 0; i < count; ++i)
        {
            auto* prop = dynamic_cast<BrObstacle*>(world->GetChild(i));
            if (prop != nullptr && prop != asset && prop->GetType() == asset->GetType())
            {
                prop->SetGroundOffset(value);
                // The refresh follows the new offset, since the zone is to show it.
                prop->RefreshPerspectiveCollisionZone();
            }
        }
        asset->SetGroundOffset(value);
        asset->RefreshPerspectiveCollisionZone();
    };
    // The offset belongs to the prop's type: every prop of the type has it from the next load on.
    tool.m_Confirmed = &WriteToCatalogue;
    tool.m_KeptIn = "written to Obstacles.xml";
    return tool;
}
