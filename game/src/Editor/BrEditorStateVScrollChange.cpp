/*
 * Describes the vertical scroll coefficient as a row of settings for the shared value tool. The
 * constructor passes the matching Kind, and BrEditorValueTool::Get builds its table from Row.
 */
#include "BrEditorStateVScrollChange.h"

#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrNames.h"
#include "BrScene.h"

BrEditorStateVScrollChange::BrEditorStateVScrollChange(BrEditor* editor)
    : BrEditorStateSetValue(editor, BrEditorValueTool::Kind::VScroll)
{
}

BrEditorValueTool BrEditorStateVScrollChange::Row()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Set VScroll";
    tool.m_LabelType = "VScrollLabel";
    tool.m_LabelText = "VScroll : ";
    tool.m_FieldType = "VScrollText";
    // Replaces the default of -FLT_MAX, so BrEditorValueTool::Bound raises a value such as -2 to
    // 0.
    tool.m_Minimum = 0.0f;
    tool.m_Rule = &BrScene::SCENE_NUMBER;
    tool.m_Element = BrNames::SCENE_V_SCROLL_COEF;
    tool.m_Read = [](BrGameAsset const* asset) { return asset->GetVScrollingSpeedCoef(); };
    tool.m_Write = [](BrGameAsset* asset, float value) { asset->SetVScrollingSpeedCoef(value); };
    return tool;
}
