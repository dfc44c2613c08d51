/*
 * Describes the scale tool as a row of settings for BrEditorStateSetValue, which changes the
 * selected object's scale by mouse or typed text.
 */
#include "BrEditorStateScale.h"

#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrNames.h"
#include "BrScene.h"

BrEditorStateScale::BrEditorStateScale(BrEditor* editor)
    : BrEditorStateSetValue(editor, BrEditorValueTool::Kind::Scale)
{
}

BrEditorValueTool BrEditorStateScale::Row()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Scale";
    tool.m_LabelType = "ScaleLabel";
    tool.m_LabelText = "Scale : ";
    tool.m_FieldType = "ScaleText";
    tool.m_Axis = BrEditorValueTool::Axis::X;
    tool.m_Factor = 1.0f;
    tool.m_Speed = &BrEditor::GetScaleSpeed;
    tool.m_Minimum = SMALLEST_SCALE;
    tool.m_MinimumIs = "the smallest scale the tool gives";
    tool.m_Rule = &BrScene::SCENE_NUMBER;
    tool.m_Element = BrNames::SCENE_SCALE;
    // The x scale stands for the whole: a write gives the same value to x and y.
    tool.m_Read = [](BrGameAsset const* asset) { return asset->GetScale().GetX(); };
    // The scene file keeps one scale for the three axes; z stays as it is while the tool runs.
    tool.m_Write = [](BrGameAsset* asset, float value)
    { asset->SetScale(NoxVector3D(value, value, asset->GetScale().GetZ())); };
    tool.m_Info = [](BrGameAsset const* asset) { return asset->GetScale().ToUnicode(); };
    // The whole vector is saved because m_Write could not bring back unequal axes: (2, 3, 1) would
    // return as (2, 2, 1).
    tool.m_Save = [](BrGameAsset const* asset) { return asset->GetScale(); };
    tool.m_Restore = [](BrGameAsset* asset, NoxVector3D const& saved) { asset->SetScale(saved); };
    return tool;
}
