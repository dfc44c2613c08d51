#pragma once

#include "BrEditorFieldTyping.h"
#include "BrEditorState.h"
#include "BrEditorToolWidgets.h"
#include "BrEditorValueTool.h"
#include "NoxVector3D.h"

#include <string>

class BrGameAsset;

// A single-value property tool (scale, scrolling coefficients, depth, trigger custom value, AI mode,
// ground offset, rotation), run from its row of BrEditorValueTool; each tool is a small type over its row
// (BrEditorStateScale, BrEditorStateRotate, ...). While it is current, mouse motion changes the selected
// object's value at once; the value field takes a typed value that Return applies, the first character typed
// replacing the value shown and Backspace editing it; a key the field cannot take is said in the mode label;
// Return judges the text as typed by the rule of the value's reader (BrEditorValueTool::Refusal), and a
// value held at the tool's own bound is said too;
// a right click puts back the value the object had when the tool began; any other way out (Escape, a
// left or middle click, any key of a tool without a field) keeps the value the object holds, which the next
// Ctrl+S saves (the ground offset, which no scene holds, is written to its file then), and the mode label
// says which of the two happened. A label at the cursor shows the value. With nothing the tool works on
// selected, it goes back to idle.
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
    // As Return (with a field: the text it shows is applied, or refused, and then false) or any key
    // (without).
    bool EndForSave() override;
    // A tool that writes its own file holds the value the object shows, or a text typed, until it ends.
    bool HoldsUnwritten(std::string& file, std::string& value) const override;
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
    // Ends the tool: the value the object holds stays (a text typed and not applied is dropped), or with
    // putBack the one it had when the tool began comes back; the mode label says which.
    void Finish(BrGameAsset* target, bool putBack);
    // Ends the tool keeping the value the object holds, the mode label saying so after `first` and where
    // the value goes (the next Ctrl+S, or the tool's own file, which is written now) when it changed.
    void Keep(BrGameAsset* target, std::string const& first, bool changed);
    // What the tool puts back, as the object holds it now.
    NoxVector3D Current(BrGameAsset const* target) const;
    // The value the object had when the tool began.
    void PutBack(BrGameAsset* target);
    void SetFieldText(NoxUnicode const& text);

    BrEditorValueTool const& m_Tool;
    NoxVector3D m_Saved; // what a right click puts back
    BrEditorToolWidgets m_Widgets;
    BrEditorFieldTyping m_Typing;
    bool m_Refused = false; // the last text applied was refused
};
