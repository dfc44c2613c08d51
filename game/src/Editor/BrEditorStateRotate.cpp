/*
 * Describes the rotation tool as a row of settings, which BrEditorStateSetValue reads to turn
 * mouse motion into a new angle for the selected object.
 */
#include "BrEditorStateRotate.h"

#include "BrEditor.h"
#include "BrGameAsset.h"
#include "BrNames.h"
#include "BrScene.h"

BrEditorStateRotate::BrEditorStateRotate(BrEditor* editor)
    : BrEditorStateSetValue(editor, BrEditorValueTool::Kind::Rotation)
{
}

BrEditorValueTool BrEditorStateRotate::Row()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Rotate";
    tool.m_Axis = BrEditorValueTool::Axis::X;
    // Motion to the right turns clockwise: the angle minus the motion times the speed.
    tool.m_Factor = -1.0f;
    // The speed multiplies the factor: at speed 0.5, a motion of 10 to the right takes 90 to 85.
    tool.m_Speed = &BrEditor::GetRotateSpeed;
    tool.m_Rule = &BrScene::SCENE_NUMBER;
    tool.m_Element = BrNames::SCENE_ROT;
    tool.m_Read = [](BrGameAsset const* asset) { return asset->GetRotation(); };
    tool.m_Write = [](BrGameAsset* asset, float value) { asset->SetRotation(value); };
    return tool;
}
