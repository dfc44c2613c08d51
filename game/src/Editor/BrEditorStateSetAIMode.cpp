/*
 * Describes the AI mode tool as a row of settings for BrEditorStateSetValue, which then steps the
 * selected enemy through whole-numbered modes.
 */
#include "BrEditorStateSetAIMode.h"

#include "BrEditor.h"
#include "BrEnemy.h"
#include "BrGameAsset.h"
#include "BrNames.h"
#include "BrScene.h"

BrEditorStateSetAIMode::BrEditorStateSetAIMode(BrEditor* editor)
    : BrEditorStateSetValue(editor, BrEditorValueTool::Kind::AIMode)
{
}

BrEditorValueTool BrEditorStateSetAIMode::Row()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Set AI Mode";
    tool.m_LabelType = "AIModeLabel";
    tool.m_LabelText = "AI Mode : ";
    tool.m_FieldType = "AIModeText";
    tool.m_Factor = 1.0f;
    // Mouse motion is cut to whole numbers: a motion of 1.7 counts as 1 and takes mode 2 to 3.
    tool.m_Whole = true;
    tool.m_Minimum = 0.0f;
    tool.m_Applies = [](BrGameAsset const* asset) { return dynamic_cast<BrEnemy const*>(asset) != nullptr; };
    tool.m_AppliesTo = "an enemy";
    tool.m_Rule = &BrScene::AI_MODE;
    tool.m_Element = BrNames::SCENE_AI_MODE;
    // The static casts here and below rely on m_Applies, which the state checks before it uses an
    // object.
    tool.m_Read = [](BrGameAsset const* asset)
    { return static_cast<float>(static_cast<BrEnemy const*>(asset)->GetAIMode()); };
    tool.m_Write = [](BrGameAsset* asset, float value)
    { static_cast<BrEnemy*>(asset)->SetAIMode(static_cast<int>(value)); };
    // Asked of the enemy itself, as the limit differs between kinds.
    tool.m_Maximum = [](BrGameAsset const* asset)
    { return static_cast<float>(static_cast<BrEnemy const*>(asset)->GetMaxAIMode()); };
    tool.m_MaximumIs = "the highest AI mode of the enemy's kind";
    return tool;
}
