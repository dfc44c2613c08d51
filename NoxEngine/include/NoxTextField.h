#pragma once

#include "NoxColor.h"
#include "NoxFontAlign.h"
#include "NoxUnicode.h"
#include "NoxWidget.h"

class NoxFont;
struct NoxTextFieldDesc;

// A one-line text entry. While editing it appends the character of every key pressed on the first
// keyboard, removes the last one on Backspace and stops editing on Return; a click empties it and starts
// editing. It draws only its text: no caret, nothing that shows the editing state. Its box is the
// widget's quad, as created or as its owner sizes it.
class NoxTextField : public NoxWidget
{
public:
    using NoxWidget::Create;

    static constexpr unsigned int NO_MAX_LEN = 0xFFFFFFFFu;

    NoxTextField();
    ~NoxTextField() override;

    // Takes font, editing state, alignment, colour and size, and listens to the first keyboard of the
    // input manager (NoxInputException "You tried to add an invalid device." without one).
    virtual void Create(NoxTextFieldDesc* desc);
    virtual void ClearText();

    // The cursor dispatch, then typing while editing, enabled or not.
    void ProcessInputEvent(NoxInputEvent const& event) override;
    // Click callback, then the text is emptied and editing starts.
    void CursorPressedAndReleased(NoxCursor* cursor) override;
    void RenderElements() const override;

    // Neither the limit nor the editing state is consulted.
    void SetText(NoxUnicode const& text) { m_Text = text; }
    NoxUnicode GetText() const { return m_Text; }
    void SetFont(NoxFont* font) { m_Font = font; }
    NoxFont* GetFont() const { return m_Font; }
    float GetFontSizeCoef() const { return m_FontSizeCoef; }
    void SetIsEditing(bool editing) { m_IsEditing = editing; }
    bool GetIsEditing() const { return m_IsEditing; }
    // The most code units typing may bring the text to; 0 changes nothing. Lowering the limit cuts a longer
    // text down to it.
    void SetMaxLen(unsigned int maxLen);
    unsigned int GetMaxLen() const { return m_MaxLen; }

    // The field keeps the size it was given.
    void ComputeOptimalSize() {}

protected:
    // Draws text with the field's font, colour, size and alignment under the current model matrix.
    void RenderText(NoxUnicode const& text, NoxFontAlign align) const;
    static void RemoveLastUnit(NoxUnicode& text);

    unsigned int m_MaxLen;
    NoxFont* m_Font; // not owned
    NoxUnicode m_Text;
    bool m_IsEditing;
    NoxFontAlign m_Align;
    NoxColor m_FontColor;
    float m_FontSizeCoef;
};
