#pragma once

#include "NoxInputCodes.h"
#include "NoxTState.h"

class BrEditor;
class NoxInputEvent;
class NoxKeyboardEvent;
class NoxMouseButtonEvent;

// The base of every editor state: camera panning with the middle mouse button, the guide-line keys 1, 2
// and 3, and Tab and Shift + Tab stepping through overlapping objects under the cursor. A state's handlers
// call these first. Every editor state has priority 0: of two requests before the editor's next update,
// the first one counts.
class BrEditorState : public NoxTState<BrEditor>
{
public:
    explicit BrEditorState(BrEditor* editor);
    BrEditorState(BrEditorState const& other) = default;
    BrEditorState& operator=(BrEditorState const& other) = default;
    ~BrEditorState() override = default;

    // Hides the state's own widgets.
    void Exit() override;
    virtual void HandleMousePressed(NoxMouseButtonEvent const& event);
    virtual void HandleMouseReleased(NoxMouseButtonEvent const& event);
    virtual void HandleMouseMoved(NoxInputEvent const& event);
    virtual void HandleKeyboardPressed(NoxKeyboardEvent const& event);
    virtual void HandleKeyboardReleased(NoxKeyboardEvent const& event);
    // Attaches (true) or detaches (false) the state's own labels and fields.
    virtual void RenderAllWidgets(bool show) = 0;

    BrEditor* GetEditor() const { return m_pOwner; }
    // True for a state whose text field takes the keys: digits and Tab are then typing, not guide-line
    // moves or pick steps.
    virtual bool TakesTyping() const { return false; }

    // The signed step of a value moved by a pair of held keys, at that many units per second over the
    // update's time step: a held key moves things as far at any frame rate.
    float HeldKeyStep(NoxKey less, NoxKey more, float unitsPerSecond, float dt) const;

protected:
    // Requests a fresh idle state.
    void ReturnToIdle() const;
    // A tool that cannot start on the selection goes back to idle saying why: "<mode> works on <objects>:
    // select one first", or "..., not on <the selection as BrEditor::Describe names it>".
    void RefuseSelection(char const* mode, char const* appliesTo) const;
};
