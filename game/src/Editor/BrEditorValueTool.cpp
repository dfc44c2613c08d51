/*
 * Holds the settings that tell the shared value editing how each tool behaves, and turns them into
 * limits, displayed values and messages. Get picks a tool's row by its Kind. Two kinds of limit
 * are kept apart: Bound moves a value to the nearest end of the tool's range, while the Refusal
 * methods reject what the data file's number rule does not accept.
 */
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

#include <cfloat>
#include <string>

// The lowest finite float, so a row that sets no minimum has no practical lower bound. FLT_MIN
// would not do, being a small positive number.
BrEditorValueTool::BrEditorValueTool() : m_Minimum(-FLT_MAX) {}

// The rows are built once, on the first call, and the returned reference stays valid until the
// program ends. Kind is used directly as the index, so a new Kind needs its row at the same
// position.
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

// Writes held only when the value had to change and otherwise leaves the caller's string alone.
// With a minimum of 0 and given as "-3", the result is 0 and held begins with "-3 is held at";
// with given empty it begins with "held at". The maximum is a function because it may depend on
// the asset, and a null one means no upper limit.
double BrEditorValueTool::Bound(BrGameAsset const* asset, double value, std::string const& given,
                                std::string& held) const
{
    double bound = value;
    char const* why = m_MinimumIs;
    if (value < m_Minimum)
        bound = m_Minimum;
    else if (m_Maximum != nullptr && value > m_Maximum(asset))
    {
        bound = m_Maximum(asset);
        why = m_MaximumIs;
    }
    if (bound != value)
        held = (given.empty() ? std::string() : given + " is ") + "held at " + BrDataNumber::Plain(bound) +
               ", " + why;
    return bound;
}

NoxUnicode BrEditorValueTool::Format(float value) const
{
    // The conversion to int drops the fraction, so 2.9 is shown as 2.
    return m_Whole ? NoxUnicode(static_cast<int>(value)) : NoxUnicode(value);
}

std::string BrEditorValueTool::Refusal(float value) const
{
    if (m_Rule->Holds(value))
        return std::string();
    return std::string(m_Mode) + ": " + BrDataNumber::Plain(value) + " is refused, " + Demand();
}

// On success the result is empty and value comes from the rule's Read. An empty field is described
// in words, since a pair of quotes with nothing between them would be hard to notice.
std::string BrEditorValueTool::Refusal(NoxUnicode const& typed, double& value) const
{
    if (m_Rule->Read(typed, value))
        return std::string();
    std::string const shown =
        typed.Length() == 0 ? std::string("an empty value") : "'" + typed.ToUTF8() + "'";
    // What makes the text no number, when the rule's own words would not say it.
    std::string const flaw = BrDataNumber::Flaw(typed);
    return std::string(m_Mode) + ": " + shown + " is refused, " + (flaw.empty() ? Demand() : flaw);
}

std::string BrEditorValueTool::HeldAt(float value) const
{
    return "held at " + BrDataNumber::Plain(value) + ", " + Demand();
}

std::string BrEditorValueTool::Demand() const
{
    return m_Rule->Demand(std::string("the '") + m_Element + "' of " + m_File);
}
