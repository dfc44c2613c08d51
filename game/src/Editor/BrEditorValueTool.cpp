#include "BrEditorValueTool.h"

#include "BrDataNumber.h"
#include "BrDataRange.h"

#include "BrEditorStateDepthChange.h"
#include "BrEditorStateHScrollChange.h"
#include "BrEditorStateRotate.h"
#include "BrEditorStateScale.h"
#include "BrEditorStateSetAIMode.h"
#include "BrEditorStateSetGroundOffset.h"
#include "BrEditorStateSetTriggerCustomValue.h"
#include "BrEditorStateVScrollChange.h"

#include <algorithm>
#include <cfloat>
#include <string>

BrEditorValueTool::BrEditorValueTool() : m_Minimum(-FLT_MAX) {}

BrEditorValueTool const& BrEditorValueTool::Get(Kind kind)
{
    // In the order of Kind.
    static BrEditorValueTool const tools[] = {BrEditorStateScale::Row(),
                                              BrEditorStateVScrollChange::Row(),
                                              BrEditorStateHScrollChange::Row(),
                                              BrEditorStateDepthChange::Row(),
                                              BrEditorStateSetTriggerCustomValue::Row(),
                                              BrEditorStateSetAIMode::Row(),
                                              BrEditorStateSetGroundOffset::Row(),
                                              BrEditorStateRotate::Row()};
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

std::string BrEditorValueTool::Refusal(float value) const
{
    if (m_Rule->Holds(value))
        return std::string();
    return std::string(m_Mode) + ": " + BrDataNumber::Plain(value) + " is refused, the '" + m_Element +
           "' of " + m_File + " must be " + m_Rule->Describe();
}

std::string BrEditorValueTool::HeldAt(float value) const
{
    return std::string(m_Mode) + ": held at " + BrDataNumber::Plain(value) + ", the '" + m_Element + "' of " +
           m_File + " must be " + m_Rule->Describe();
}
