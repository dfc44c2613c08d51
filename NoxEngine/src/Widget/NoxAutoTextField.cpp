/*
 * Completes typed text from a list of candidate values. While the field is being edited, each
 * input event first changes the text, if it is a key press that does so, and then recomputes the
 * proposal, which is a cached result of the text and the list. Tab turns the proposal into the
 * text, and drawing puts it beside what is already typed.
 */
#include "NoxAutoTextField.h"

#include "NoxAutoTextFieldDesc.h"
#include "NoxFont.h"
#include "NoxKeyboardEvent.h"
#include "NoxRenderer.h"
#include "NoxWidgetParts.h"

namespace
{
// The same units, whether or not either text stores its final NUL.
bool SameUnits(NoxUnicode const& a, NoxUnicode const& b)
{
    const unsigned int length = a.Length();
    return b.Length() == length && a.Compare(b) >= length;
}
} // namespace

NoxAutoTextField::NoxAutoTextField() = default;

NoxAutoTextField::~NoxAutoTextField() = default;

void NoxAutoTextField::Create(NoxAutoTextFieldDesc* desc)
{
    NoxTextField::Create(desc);
}

void NoxAutoTextField::ClearText()
{
    NoxTextField::ClearText();
    m_PossibleValue = NoxUnicode();
}

// Duplicates are kept, and the current proposal is not touched: it follows the list at the next
// input event handled while editing.
void NoxAutoTextField::AddPossibleValue(NoxUnicode const& value)
{
    m_PossibleValues.Add(value);
}

void NoxAutoTextField::RemovePossibleValue(NoxUnicode const& value)
{
    for (unsigned int i = 0; i < m_PossibleValues.GetSize(); ++i)
        if (SameUnits(m_PossibleValues[i], value))
        {
            m_PossibleValues.RemoveIndex(i);
            return;
        }
}

void NoxAutoTextField::ClearPossibleValues()
{
    m_PossibleValues.Clear();
}

NoxUnicode NoxAutoTextField::ComputePossibleValue() const
{
    const unsigned int length = m_Text.Length();
    if (length == 0)
        return NoxUnicode();
    int best = -1;
    unsigned int bestCommon = 0;
    for (unsigned int i = 0; i < m_PossibleValues.GetSize(); ++i)
    {
        NoxUnicode const& value = m_PossibleValues[i];
        // A value equal to the text would complete nothing. Skipping it lets a longer one follow:
        // with "abc" and "abcd" listed, Tab on "ab" gives "abc", and the next proposal is "abcd".
        if (SameUnits(value, m_Text))
            continue;
        const unsigned int common = m_Text.Compare(value);
        if (common < length)
            continue;
        // On equal common lengths the shorter value wins, and the earlier one if their lengths
        // match too.
        if (best < 0 || common > bestCommon ||
            (common == bestCommon && value.Length() < m_PossibleValues[best].Length()))
        {
            best = static_cast<int>(i);
            bestCommon = common;
        }
    }
    return best < 0 ? NoxUnicode() : m_PossibleValues[best];
}

void NoxAutoTextField::ProcessInputEvent(NoxInputEvent const& event)
{
    // Goes to NoxWidget directly: NoxTextField's own version would handle the same key a second
    // time.
    NoxWidget::ProcessInputEvent(event);
    if (!m_IsEditing)
        return;
    auto const* key = dynamic_cast<NoxKeyboardEvent const*>(&event);
    if (key != nullptr && event.GetType() == NOX_EVENT_KEY_DOWN)
    {
        switch (key->GetKey())
        {
        case NOX_KEY_TAB:
            if (m_PossibleValue.Length() > 0)
                m_Text = m_PossibleValue;
            break;
        case NOX_KEY_BACKSPACE:
            RemoveLastUnit(m_Text);
            break;
        default:
        {
            const NoxUnicode typed = key->GetUnicode();
            if (typed.Length() > 0 && *typed[0] != 0)
                m_Text += typed;
            break;
        }
        }
    }
    m_PossibleValue = ComputePossibleValue();
}

void NoxAutoTextField::RenderElements() const
{
    // Comes first because it also sets the shared font's colour and size, which the proposal
    // reuses.
    NoxTextField::RenderElements();
    NoxRenderer* renderer = widgetparts::RendererOf(this);
    if (m_Font == nullptr || renderer == nullptr)
        return;
    // The proposal starts where the last typed glyph ends, one cell higher; the metrics are the font's
    // own, not scaled by the field's size.
    const int length = static_cast<int>(m_Text.Length());
    const float w = m_Font->GetRealSymbolWidth();
    const float s = m_Font->GetRealSymbolSpacing();
    const float h = m_Font->GetRealSymbolHeight();
    renderer->PushMatrix(NOX_MODEL_MATRIX);
    // Three glyphs 10 wide with a spacing of 2 shift the proposal by 3 * 10 + 2 * 2 = 34.
    renderer->TranslateMatrix(
        NOX_MODEL_MATRIX,
        NoxVector3D(static_cast<float>(length) * w + static_cast<float>(length - 1) * s, h, 0.0f));
    m_Font->RenderUnicode(m_PossibleValue, NOX_FONT_ALIGN_LEFT);
    renderer->PopMatrix(NOX_MODEL_MATRIX);
}
