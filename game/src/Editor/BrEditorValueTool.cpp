#include "BrEditorValueTool.h"

#include "BrEditor.h"
#include "BrEditorKeptTrigger.h"
#include "BrEnemy.h"
#include "BrGameAsset.h"
#include "BrObstacle.h"
#include "BrObstacleCatalogue.h"
#include "NoxApplication.h"

#include <algorithm>
#include <cfloat>
#include <string>

namespace
{
constexpr float kSmallestScale = 0.01f; // a scale of 0 leaves the object's transform without an inverse

template <class T> bool Is(BrGameAsset const* asset)
{
    return dynamic_cast<T const*>(asset) != nullptr;
}

NoxUnicode WrittenGroundOffset(BrEditor* editor, BrGameAsset* asset)
{
    if (BrObstacleCatalogue::WriteGroundOffset(editor->GetEngine()->GetFileManager(), asset->GetType(),
                                               asset->GetGroundOffset()))
        return NoxUnicode();
    return NoxUnicode("No entry ") + asset->GetType() +
           NoxUnicode(" in Obstacles.xml: only this prop has the offset");
}

BrEditorValueTool MakeScale()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Scale";
    tool.m_LabelType = "ScaleLabel";
    tool.m_LabelText = "Scale : ";
    tool.m_FieldType = "ScaleText";
    tool.m_Axis = BrEditorValueTool::Axis::X;
    tool.m_Factor = 1.0f;
    tool.m_Speed = &BrEditor::GetScaleSpeed;
    tool.m_Minimum = kSmallestScale;
    tool.m_BoundTyped = true;
    tool.m_Filter = BrEditorValueTool::Filter::SignedDecimal;
    tool.m_Read = [](BrGameAsset const* asset) { return asset->GetScale().GetX(); };
    // The scene file keeps one scale for the three axes; z stays as it is while the tool runs.
    tool.m_Write = [](BrGameAsset* asset, float value)
    { asset->SetScale(NoxVector3D(value, value, asset->GetScale().GetZ())); };
    tool.m_Info = [](BrGameAsset const* asset) { return asset->GetScale().ToUnicode(); };
    tool.m_Save = [](BrGameAsset const* asset) { return asset->GetScale(); };
    tool.m_Restore = [](BrGameAsset* asset, NoxVector3D const& saved) { asset->SetScale(saved); };
    return tool;
}

BrEditorValueTool MakeVScroll()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Set VScroll";
    tool.m_LabelType = "VScrollLabel";
    tool.m_LabelText = "VScroll : ";
    tool.m_FieldType = "VScrollText";
    tool.m_Minimum = 0.0f;
    tool.m_Read = [](BrGameAsset const* asset) { return asset->GetVScrollingSpeedCoef(); };
    tool.m_Write = [](BrGameAsset* asset, float value) { asset->SetVScrollingSpeedCoef(value); };
    return tool;
}

BrEditorValueTool MakeHScroll()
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

BrEditorValueTool MakeDepth()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Set Depth";
    tool.m_LabelType = "DepthLabel";
    tool.m_LabelText = "Depth : ";
    tool.m_FieldType = "DepthText";
    tool.m_Filter = BrEditorValueTool::Filter::SignedDecimal;
    tool.m_Read = [](BrGameAsset const* asset) { return asset->GetDepth(); };
    tool.m_Write = [](BrGameAsset* asset, float value) { asset->SetDepth(value); };
    return tool;
}

BrEditorValueTool MakeTriggerCustomValue()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Set Trigger Custom Value";
    tool.m_LabelType = "CustomValueLabel";
    tool.m_LabelText = "Custom value : ";
    tool.m_FieldType = "CustomValueText";
    // The value has no bound, so its field keeps the sign: a negative value can be typed and confirmed.
    tool.m_Filter = BrEditorValueTool::Filter::SignedDecimal;
    tool.m_Applies = &BrEditorKeptTrigger::IsTrigger;
    tool.m_Read = &BrEditorKeptTrigger::GetCustomValue;
    tool.m_Write = &BrEditorKeptTrigger::SetCustomValue;
    return tool;
}

BrEditorValueTool MakeAIMode()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Set AI Mode";
    tool.m_LabelType = "AIModeLabel";
    tool.m_LabelText = "AI Mode : ";
    tool.m_FieldType = "AIModeText";
    tool.m_Factor = 1.0f;
    tool.m_Whole = true;
    tool.m_Minimum = 0.0f;
    tool.m_BoundTyped = true;
    tool.m_Filter = BrEditorValueTool::Filter::Digits;
    tool.m_Applies = &Is<BrEnemy>;
    tool.m_Read = [](BrGameAsset const* asset)
    { return static_cast<float>(static_cast<BrEnemy const*>(asset)->GetAIMode()); };
    tool.m_Write = [](BrGameAsset* asset, float value)
    { static_cast<BrEnemy*>(asset)->SetAIMode(static_cast<int>(value)); };
    tool.m_Maximum = [](BrGameAsset const* asset)
    { return static_cast<float>(static_cast<BrEnemy const*>(asset)->GetMaxAIMode()); };
    return tool;
}

BrEditorValueTool MakeGroundOffset()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Set Ground Offset";
    tool.m_LabelType = "GroundOffsetLabel";
    tool.m_LabelText = "Ground Offset : ";
    tool.m_FieldType = "GroundOffsetText";
    tool.m_Factor = 1.0f;
    tool.m_Minimum = 0.0f;
    tool.m_LeftClickConfirms = true;
    tool.m_Applies = &Is<BrObstacle>;
    tool.m_Read = [](BrGameAsset const* asset) { return asset->GetGroundOffset(); };
    tool.m_Write = [](BrGameAsset* asset, float value) { asset->SetGroundOffset(value); };
    // The offset belongs to the prop's type: every prop of the type has it from the next load on.
    tool.m_Confirmed = &WrittenGroundOffset;
    return tool;
}

BrEditorValueTool MakeRotation()
{
    BrEditorValueTool tool;
    tool.m_Mode = "Rotate";
    tool.m_Axis = BrEditorValueTool::Axis::X;
    // Motion to the right turns clockwise: the angle minus the motion times the speed.
    tool.m_Factor = -1.0f;
    tool.m_Speed = &BrEditor::GetRotateSpeed;
    tool.m_Read = [](BrGameAsset const* asset) { return asset->GetRotation(); };
    tool.m_Write = [](BrGameAsset* asset, float value) { asset->SetRotation(value); };
    return tool;
}
} // namespace

BrEditorValueTool::BrEditorValueTool() : m_Minimum(-FLT_MAX) {}

BrEditorValueTool const& BrEditorValueTool::Get(Kind kind)
{
    static BrEditorValueTool const tools[] = {
        MakeScale(),  MakeVScroll(),      MakeHScroll(), MakeDepth(), MakeTriggerCustomValue(),
        MakeAIMode(), MakeGroundOffset(), MakeRotation()};
    return tools[static_cast<int>(kind)];
}

NoxUnicode BrEditorValueTool::FilterText(NoxUnicode const& text, Filter filter)
{
    std::string kept;
    std::string const typed = text.ToUTF8();
    for (char const c : typed)
    {
        bool const digit = c >= '0' && c <= '9';
        bool const point = c == '.' && filter != Filter::Digits;
        bool const sign = c == '-' && filter == Filter::SignedDecimal && kept.empty();
        if (digit || point || sign)
            kept += c;
    }
    return NoxUnicode(kept.c_str());
}

float BrEditorValueTool::Bound(BrGameAsset const* asset, float value) const
{
    value = std::max(value, m_Minimum);
    if (m_Maximum != nullptr)
        value = std::min(value, m_Maximum(asset));
    return value;
}

NoxUnicode BrEditorValueTool::Format(float value) const
{
    return m_Whole ? NoxUnicode(static_cast<int>(value)) : NoxUnicode(value);
}
