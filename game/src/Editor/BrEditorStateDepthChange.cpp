/*
 * Describes the depth value as one row for the shared value-setting state: its widgets, its scene
 * element and number rule, and its accessors.
 */
#include "BrEditorStateDepthChange.h"

#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrNames.h"
#include "BrScene.h"

BrEditorStateDepthChange::BrEditorStateDepthChange(BrEditor* editor)
    : BrEditorStateSetValue(editor, BrEditorValueTool::Kind::Depth)
{
}

BrEditorValueTool BrEditorStateDepthChange::Row()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Set Depth";
    tool.m_LabelType = "DepthLabel";
    tool.m_LabelText = "Depth : ";
    tool.m_FieldType = "DepthText";
    tool.m_Rule = &BrScene::SCENE_NUMBER;
    tool.m_Element = BrNames::SCENE_DEPTH;
    // The asset comes in as an argument, so the row holds on to no object.
    tool.m_Read = [](BrGameAsset const* asset) { return asset->GetDepth(); };
    tool.m_Write = [](BrGameAsset* asset, float value) { asset->SetDepth(value); };
    return tool;
}
