/*
 * Describes the trigger custom value tool as a row of settings for BrEditorStateSetValue, with
 * BrEditorKeptTrigger doing the reading and writing.
 */
#include "BrEditorStateSetTriggerCustomValue.h"

#include "BrEditor.h"
#include "BrEditorKeptTrigger.h"
#include "BrGameAsset.h"
#include "BrNames.h"
#include "BrScene.h"

BrEditorStateSetTriggerCustomValue::BrEditorStateSetTriggerCustomValue(BrEditor* editor)
    : BrEditorStateSetValue(editor, BrEditorValueTool::Kind::TriggerCustomValue)
{
}

BrEditorValueTool BrEditorStateSetTriggerCustomValue::Row()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Set Trigger Custom Value";
    tool.m_LabelType = "CustomValueLabel";
    tool.m_LabelText = "Custom value : ";
    tool.m_FieldType = "CustomValueText";
    // Checked before m_Read and m_Write are used, so an object that is no trigger does not reach
    // them.
    tool.m_Applies = &BrEditorKeptTrigger::IsTrigger;
    tool.m_AppliesTo = "a trigger";
    tool.m_Rule = &BrScene::SCENE_NUMBER;
    tool.m_Element = BrNames::SCENE_CUSTOM_VALUE;
    tool.m_Read = &BrEditorKeptTrigger::GetCustomValue;
    tool.m_Write = &BrEditorKeptTrigger::SetCustomValue;
    return tool;
}
