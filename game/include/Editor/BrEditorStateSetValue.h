#pragma once

#include "BrEditorFieldTyping.h"
#include "BrEditorState.h"
#include "BrEditorToolWidgets.h"
#include "BrEditorValueTool.h"
#include "NoxVector3D.h"

class BrGameAsset;

// A single-value property tool (scale, scrolling coefficients, depth, trigger custom value, AI mode,
// ground offset, rotation), run from its row of BrEditorValueTool; each tool is a small type over its row
// (BrEditorStateScale, BrEditorStateRotate, ...). While it is current, mouse motion changes the selected
// object's value at once; the value field takes a typed value that Return applies, the first character typed
// replacing the value shown and Backspace editing it; a key the field cannot take is said in the mode label;
// Return judges the text as typed by the rule of the value's reader (BrEditorValueTool::Refusal), and a
// value held at the tool's own bound is said too;
// a right click puts back the value the object had when the tool began; any mouse button or Escape ends the
// tool. A label at the cursor shows the value. With nothing the tool works on selected, it goes back to idle.
class BrEditorStateSetValue : public BrEditorState
{
public:
    BrEditorStateSetValue(BrEditor* editor, BrEditorValueTool::Kind kind);
    BrEditorStateSetValue(BrEditorStateSetValue const&) = delete;
    BrEditorStateSetValue& operator=(BrEditorStateSetValue const&) = delete;
    ~BrEditorStateSetValue() override = default;

    void Enter() override;
    void Update(float dt) override;
    void HandleMousePressed(NoxMouseButtonEvent const& event) override;
    void HandleMouseMoved(NoxInputEvent const& event) override;
    void HandleKeyboardPressed(NoxKeyboardEvent const& event) override;
    void RenderAllWidgets(bool show) override { m_Widgets.Show(show); }
    // The field's digits are typing, not guide-line keys.
    bool TakesTyping() const override { return m_Tool.HasField(); }

    BrEditorValueTool const& GetTool() const { return m_Tool; }
    BrEditorToolWidgets const& GetWidgets() const { return m_Widgets; }
    // The selected object when the tool works on it, else null.
    BrGameAsset* GetTarget() const;

private:
    // Applies the typed text: one its reader refuses leaves the object as it is, the tool saying why; one the
    // file's write refuses is put back (PutBack) and the refusal goes on.
    void ApplyTyped(BrGameAsset* target);
    // The value the object had when the tool began.
    void PutBack(BrGameAsset* target);
    void SetFieldText(NoxUnicode const& text);

    BrEditorValueTool const& m_Tool;
    NoxVector3D m_Saved; // what a right click puts back
    BrEditorToolWidgets m_Widgets;
    BrEditorFieldTyping m_Typing;
};
