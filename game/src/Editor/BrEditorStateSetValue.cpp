#include "BrEditorStateSetValue.h"

#include "BrDataNumber.h"
#include "BrEditor.h"
#include "BrEditorStateIdle.h"
#include "BrGameAsset.h"
#include "NoxException.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"
#include "NoxMouse.h"
#include "NoxMouseButtonEvent.h"
#include "NoxTextField.h"

#include <cmath>
#include <string>

namespace
{
// A message that quotes what was typed, any character of it.
NoxUnicode Said(std::string const& text)
{
    NoxUnicode said;
    said.SetFromUTF8(text.data(), static_cast<unsigned int>(text.size()));
    return said;
}
} // namespace

BrEditorStateSetValue::BrEditorStateSetValue(BrEditor* editor, BrEditorValueTool::Kind kind)
    : BrEditorState(editor), m_Tool(BrEditorValueTool::Get(kind)), m_Widgets(editor),
      m_Typing(&BrEditorFieldTyping::IsAny, "", BrEditorFieldTyping::NO_LIMIT)
{
}

BrGameAsset* BrEditorStateSetValue::GetTarget() const
{
    BrGameAsset* selected = GetEditor()->GetSelectedGameAsset();
    if (selected == nullptr || (m_Tool.m_Applies != nullptr && !m_Tool.m_Applies(selected)))
        return nullptr;
    return selected;
}

void BrEditorStateSetValue::Enter()
{
    GetEditor()->SetModeNameLabel(NoxUnicode(m_Tool.m_Mode));
    BrGameAsset* target = GetTarget();
    if (target == nullptr)
    {
        RefuseSelection(m_Tool.m_Mode, m_Tool.m_AppliesTo);
        return;
    }
    m_Widgets.MakeInfoLabel();
    if (m_Tool.HasField())
        m_Widgets.MakeValueField(m_Tool.m_LabelType, m_Tool.m_LabelText, m_Tool.m_FieldType,
                                 m_Tool.Format(m_Tool.m_Read(target)));
    m_Typing.ReplaceOnFirstKey();
    m_Saved =
        m_Tool.m_Save != nullptr ? m_Tool.m_Save(target) : NoxVector3D(m_Tool.m_Read(target), 0.0f, 0.0f);
}

void BrEditorStateSetValue::Update(float)
{
    BrGameAsset* target = GetTarget();
    if (target == nullptr)
        return;
    m_Widgets.FollowCursor(m_Tool.m_Info != nullptr ? m_Tool.m_Info(target)
                                                    : m_Tool.Format(m_Tool.m_Read(target)));
}

void BrEditorStateSetValue::HandleMouseMoved(NoxInputEvent const& event)
{
    BrEditorState::HandleMouseMoved(event);
    BrGameAsset* target = GetTarget();
    NoxMouse const* mouse = GetEditor()->GetMouse();
    if (target == nullptr || mouse == nullptr)
        return;
    float motion =
        m_Tool.m_Axis == BrEditorValueTool::Axis::X ? mouse->GetRelativeX() : mouse->GetRelativeY();
    if (m_Tool.m_Whole)
        motion = std::trunc(motion);
    float factor = m_Tool.m_Factor;
    if (m_Tool.m_Speed != nullptr)
        factor *= (GetEditor()->*m_Tool.m_Speed)();
    // A text typed and not applied gives way to the mouse's value, and is said to.
    NoxTextField const* field = m_Widgets.GetValueField();
    std::string const dropped = field != nullptr && field->GetText() != m_Tool.Format(m_Tool.m_Read(target))
                                    ? "the typed " + BrDataNumber::Found(field->GetText()) + " is dropped"
                                    : std::string();
    // A dragged value lands on the tool's own step, however many moves brought it there.
    double dragged = static_cast<double>(m_Tool.m_Read(target)) + static_cast<double>(motion) * factor;
    double const step = std::fabs(static_cast<double>(factor));
    if (step > 0.0 && motion != 0.0f)
        dragged = std::round(dragged / step) * step;
    // The mouse goes no further than the tool gives and the file's reader takes, and the mode label says why
    // it stops.
    std::string held;
    auto value = static_cast<float>(m_Tool.Bound(target, dragged, "", held));
    if (!m_Tool.Refusal(value).empty())
    {
        value = static_cast<float>(m_Tool.m_Rule->Hold(value));
        held = m_Tool.HeldAt(value);
    }
    if (!held.empty() || !dropped.empty())
        GetEditor()->SetModeNameLabel(Said(std::string(m_Tool.m_Mode) + ": " + dropped +
                                           (dropped.empty() || held.empty() ? "" : ", ") + held));
    if (value == 0.0f)
        value = 0.0f; // no signed zero in the file
    m_Tool.m_Write(target, value);
    SetFieldText(m_Tool.Format(m_Tool.m_Read(target)));
}

void BrEditorStateSetValue::HandleKeyboardPressed(NoxKeyboardEvent const& event)
{
    BrEditorState::HandleKeyboardPressed(event);
    NoxKey const key = event.GetKey();
    if (!m_Tool.HasField())
    {
        // Without a field any key keeps the value and ends the tool; a modifier alone is no key yet.
        bool const modifier = key == NOX_KEY_LEFT_SHIFT || key == NOX_KEY_RIGHT_SHIFT ||
                              key == NOX_KEY_LEFT_CTRL || key == NOX_KEY_RIGHT_CTRL;
        if (!modifier)
            Finish(GetTarget(), false);
        return;
    }
    auto const outcome =
        m_Typing.Take(GetEditor(), m_Widgets.GetValueField(), event, NoxUnicode(m_Tool.m_Mode));
    // Escape is as a middle click: the value the mouse gave stays, the typed text is dropped.
    if (outcome == BrEditorFieldTyping::Outcome::Leave)
    {
        Finish(GetTarget(), false);
        return;
    }
    if (outcome != BrEditorFieldTyping::Outcome::Confirm)
        return;
    BrGameAsset* target = GetTarget();
    if (target == nullptr)
    {
        ReturnToIdle();
        return;
    }
    ApplyTyped(target);
}

void BrEditorStateSetValue::HandleMousePressed(NoxMouseButtonEvent const& event)
{
    BrEditorState::HandleMousePressed(event);
    BrGameAsset* target = GetTarget();
    if (target != nullptr && event.GetButton() == NOX_MOUSE_LEFT && m_Tool.m_LeftClickConfirms)
    {
        ApplyTyped(target);
        return;
    }
    Finish(target, event.GetButton() == NOX_MOUSE_RIGHT);
}

bool BrEditorStateSetValue::EndForSave()
{
    BrGameAsset* target = GetTarget();
    if (target == nullptr)
    {
        ReturnToIdle();
        return true;
    }
    if (!m_Tool.HasField())
    {
        Finish(target, false);
        return true;
    }
    ApplyTyped(target);
    return !m_Refused;
}

bool BrEditorStateSetValue::HoldsUnwritten(std::string& file, std::string& value) const
{
    BrGameAsset const* target = GetTarget();
    if (m_Tool.m_Confirmed == nullptr || target == nullptr)
        return false;
    NoxTextField const* field = m_Widgets.GetValueField();
    NoxUnicode const shown = m_Tool.Format(m_Tool.m_Read(target));
    bool const typed = field != nullptr && field->GetText() != shown;
    if (!typed && Current(target) == m_Saved)
        return false;
    file = m_Tool.m_File;
    value = (typed ? field->GetText() : shown).ToUTF8();
    return true;
}

NoxVector3D BrEditorStateSetValue::Current(BrGameAsset const* target) const
{
    return m_Tool.m_Save != nullptr ? m_Tool.m_Save(target) : NoxVector3D(m_Tool.m_Read(target), 0.0f, 0.0f);
}

void BrEditorStateSetValue::ApplyTyped(BrGameAsset* target)
{
    double value = m_Tool.m_Read(target);
    std::string held;
    if (NoxTextField const* field = m_Widgets.GetValueField())
    {
        // The text is judged as typed, as the file's reader would judge it: one it refuses is not given to
        // the object, so no save writes it; the tool stays, saying what the reader takes, its text editable.
        NoxUnicode const typed = field->GetText();
        std::string const refusal = m_Tool.Refusal(typed, value);
        m_Refused = !refusal.empty();
        if (m_Refused)
        {
            m_Typing.Refuse(GetEditor(), Said(refusal));
            return;
        }
        value = m_Tool.Bound(target, value, "'" + typed.ToUTF8() + "'", held);
    }
    // "-0" is 0: the file is not to hold a signed zero.
    if (value == 0.0)
        value = 0.0;
    m_Tool.m_Write(target, static_cast<float>(value));
    // A tool that writes its own file writes the value applied even when it is the one the object had.
    Keep(target, held.empty() ? std::string() : held + "; ",
         m_Tool.m_Confirmed != nullptr || Current(target) != m_Saved);
}

void BrEditorStateSetValue::Finish(BrGameAsset* target, bool putBack)
{
    if (target == nullptr)
    {
        ReturnToIdle();
        return;
    }
    std::string said;
    // A text typed and not applied is dropped, and said so: the field no longer shows it.
    NoxTextField const* field = m_Widgets.GetValueField();
    bool const dropped = field != nullptr && field->GetText() != m_Tool.Format(m_Tool.m_Read(target));
    if (dropped)
        said = "the typed " + BrDataNumber::Found(field->GetText()) + " is dropped, ";
    if (putBack)
    {
        PutBack(target);
        GetEditor()->ChangeState(new BrEditorStateIdle(
            GetEditor(),
            Said(Says(Ending::PutBack, m_Tool.m_Mode, said, BrDataNumber::Plain(m_Tool.m_Read(target))))));
        return;
    }
    bool const changed = Current(target) != m_Saved;
    if (!dropped && !changed)
        ReturnToIdle();
    else
        Keep(target, said, changed);
}

void BrEditorStateSetValue::Keep(BrGameAsset* target, std::string const& first, bool changed)
{
    std::string const value = BrDataNumber::Plain(m_Tool.m_Read(target));
    if (!changed)
    {
        GetEditor()->ChangeState(
            new BrEditorStateIdle(GetEditor(), Said(Says(Ending::Unchanged, m_Tool.m_Mode, first, value))));
        return;
    }
    NoxUnicode confirmed;
    try
    {
        if (m_Tool.m_Confirmed != nullptr)
            confirmed = m_Tool.m_Confirmed(GetEditor(), target);
    }
    catch (NoxException const&)
    {
        // Refused (a file not written over): the object keeps what the file still holds; the editor says why.
        PutBack(target);
        throw;
    }
    std::string const where = confirmed.Length() != 0 ? confirmed.ToUTF8() : std::string(m_Tool.m_KeptIn);
    GetEditor()->ChangeState(
        new BrEditorStateIdle(GetEditor(), Said(Says(Ending::Kept, m_Tool.m_Mode, first, value, where))));
}

void BrEditorStateSetValue::PutBack(BrGameAsset* target)
{
    if (m_Tool.m_Restore != nullptr)
        m_Tool.m_Restore(target, m_Saved);
    else
        m_Tool.m_Write(target, m_Saved.GetX());
}

void BrEditorStateSetValue::SetFieldText(NoxUnicode const& text)
{
    if (NoxTextField* field = m_Widgets.GetValueField())
        field->SetText(text);
    m_Typing.ReplaceOnFirstKey();
}
