#include "BrEditorStateHScrollChange.h"

#include "BrEditor.h"
#include "BrGameAsset.h"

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
    tool.m_Minimum = 0.0f;
    tool.m_Read = [](BrGameAsset const* asset) { return asset->GetHScrollingSpeedCoef(); };
    tool.m_Write = [](BrGameAsset* asset, float value) { asset->SetHScrollingSpeedCoef(value); };
    return tool;
}
