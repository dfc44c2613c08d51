/*
 * Describes the horizontal scrolling coefficient as one row for the shared value-setting state:
 * its widgets, its scene element and number rule, and its accessors.
 */
#include "BrEditorStateHScrollChange.h"

#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrNames.h"
#include "BrScene.h"

BrEditorStateHScrollChange::BrEditorStateHScrollChange(BrEditor* editor)
    : BrEditorStateSetValue(editor, BrEditorValueTool::Kind::HScroll)
{
}

BrEditorValueTool BrEditorStateHScrollChange::Row()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Set HScroll";
    tool.m_LabelType = "HScrollLabel";
    tool.m_LabelText = "HScroll : ";
    tool.m_FieldType = "HScrollText";
    // The lower bound is zero, so the row's range leaves out negative coefficients.
    tool.m_Minimum = 0.0f;
    tool.m_Rule = &BrScene::SCENE_NUMBER;
    tool.m_Element = BrNames::SCENE_H_SCROLL_COEF;
    tool.m_Read = [](BrGameAsset const* asset) { return asset->GetHScrollingSpeedCoef(); };
    tool.m_Write = [](BrGameAsset* asset, float value) { asset->SetHScrollingSpeedCoef(value); };
    return tool;
}
