#include "NoxTextField.h"

#include "NoxFont.h"
#include "NoxInputManager.h"
#include "NoxKeyboard.h"
#include "NoxKeyboardEvent.h"
#include "NoxTextFieldDesc.h"
#include "NoxWidgetParts.h"

NoxTextField::NoxTextField()
    : m_MaxLen(NO_MAX_LEN), m_Font(nullptr), m_IsEditing(true), m_Align(NOX_FONT_ALIGN_LEFT),
      m_FontColor(1.0f, 1.0f, 1.0f, 1.0f), m_FontSizeCoef(1.0f)
{
}

NoxTextField::~NoxTextField() = default;

void NoxTextField::Create(NoxTextFieldDesc* desc)
{
    NoxWidget::Create(desc);
    // The quad came after the transform: its box must learn where the widget stands.
    RefreshPosition(true);
    m_Font = desc->m_Font;
    m_IsEditing = desc->m_IsEditing;
    m_Align = desc->m_Align;
    m_FontColor = desc->m_FontColor;
    m_FontSizeCoef = desc->m_FontSizeCoef;

    NoxApplication* application = widgetparts::ApplicationOf(this);
    NoxInputManager* input = application != nullptr ? application->GetInputManager() : nullptr;
    NoxInputDevice* keyboard = nullptr;
    for (unsigned int i = 0; input != nullptr && i < input->GetDeviceCount() && keyboard == nullptr; ++i)
        if (dynamic_cast<NoxKeyboard*>(input->GetDevice(i)) != nullptr)
            keyboard = input->GetDevice(i);
    AddInputDevice(keyboard);
    // A field without the mouse flag still takes typing.
    if (input != nullptr)
        input->AddListner(this);
}

// An empty text, equal to "" (a cleared buffer would not be).
void NoxTextField::ClearText()
{
    m_Text = NoxUnicode();
}

void NoxTextField::RemoveLastUnit(NoxUnicode& text)
{
    const unsigned int length = text.Length();
    if (length > 0)
        text.Trunk(length); // the size counts the NUL: the last character's place becomes the NUL
}

void NoxTextField::SetMaxLen(unsigned int maxLen)
{
    if (maxLen == 0)
        return;
    if (m_MaxLen > maxLen && m_Text.Length() > maxLen)
        m_Text.Trunk(maxLen + 1);
    m_MaxLen = maxLen;
}

void NoxTextField::ProcessInputEvent(NoxInputEvent const& event)
{
    NoxWidget::ProcessInputEvent(event);
    if (!m_IsEditing || event.GetType() != NOX_EVENT_KEY_DOWN)
        return;
    auto const* key = dynamic_cast<NoxKeyboardEvent const*>(&event);
    if (key == nullptr)
        return;
    switch (key->GetKey())
    {
    case NOX_KEY_BACKSPACE:
        RemoveLastUnit(m_Text);
        return;
    case NOX_KEY_RETURN:
        m_IsEditing = false;
        return;
    default:
        break;
    }
    if (m_MaxLen != NO_MAX_LEN && m_Text.Length() >= m_MaxLen)
        return;
    // Keys that type nothing and control characters leave the text alone.
    const NoxUnicode typed = key->GetUnicode();
    if (typed.Length() > 0 && *typed[0] > 0x1F)
        m_Text += typed;
}

void NoxTextField::CursorPressedAndReleased(NoxCursor* cursor)
{
    NoxWidget::CursorPressedAndReleased(cursor);
    ClearText();
    m_IsEditing = true;
}

void NoxTextField::RenderText(NoxUnicode const& text, NoxFontAlign align) const
{
    if (m_Font == nullptr)
        return;
    // Colour and size are state of the shared font: every user sets both before drawing.
    m_Font->SetColor(m_FontColor);
    m_Font->SetSizeCoef(m_FontSizeCoef);
    m_Font->RenderUnicode(text, align);
}

void NoxTextField::RenderElements() const
{
    NoxWidget::RenderElements();
    RenderText(m_Text, m_Align);
}
