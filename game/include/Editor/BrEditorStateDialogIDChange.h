#pragma once

#include "BrEditorFieldTyping.h"
#include "BrEditorState.h"
#include "BrEditorToolWidgets.h"

// Chooses the dialog a dialog trigger plays: a field holding the trigger's dialog identifier. Return gives
// the trigger the typed identifier when "Dialogs.xml" holds a dialog of exactly that identifier; an unknown
// one is refused with a message and the tool stays, the text editable. The first character typed replaces
// the identifier shown. Escape or any mouse button cancels.
class BrEditorStateDialogIDChange : public BrEditorState
{
public:
    explicit BrEditorStateDialogIDChange(BrEditor* editor);
    BrEditorStateDialogIDChange(BrEditorStateDialogIDChange const&) = delete;
    BrEditorStateDialogIDChange& operator=(BrEditorStateDialogIDChange const&) = delete;
    ~BrEditorStateDialogIDChange() override = default;

    void Enter() override;
    void Update(float) override {}
    void HandleMousePressed(NoxMouseButtonEvent const& event) override;
    void HandleKeyboardPressed(NoxKeyboardEvent const& event) override;
    void RenderAllWidgets(bool show) override { m_Widgets.Show(show); }
    bool TakesTyping() const override { return true; }

    BrEditorToolWidgets const& GetWidgets() const { return m_Widgets; }
    // Whether the dialogs file holds a dialog of exactly that identifier, as a scene's reader finds it
    // (BrDialogBook::Holds); a malformed file raises BrGameAssetFileException naming it.
    bool IsDialogID(NoxUnicode const& id) const;

private:
    BrEditorToolWidgets m_Widgets;
    BrEditorFieldTyping m_Typing;
};
