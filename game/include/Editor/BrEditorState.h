#pragma once

#include "NoxInputCodes.h"
#include "NoxTState.h"

#include <string>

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

    // Ctrl+S while the state is current: the tool ends as its own way of keeping what it changed does, and
    // true when that kept what the screen shows, for the save that follows; false when the tool refused it
    // (it says why, and nothing is saved). A state with nothing of its own to keep stays, true.
    virtual bool EndForSave() { return true; }
    // What the state holds that no save of the scene writes and its own file does not hold yet (the ground
    // offset, which Obstacles.xml holds): false when nothing; else that file's name and the value held.
    virtual bool HoldsUnwritten(std::string& file, std::string& value) const
    {
        (void)file;
        (void)value;
        return false;
    }

    // The signed step of a value moved by a pair of held keys, at that many units per second over the
    // update's time step: a held key moves things as far at any frame rate.
    float HeldKeyStep(NoxKey less, NoxKey more, float unitsPerSecond, float dt) const;

    // The mode label's words as a tool ends, in one form for every tool: "<mode>: <first><value> kept,
    // <where>" (where the value goes: "Ctrl+S saves it", ...), "<mode>: <first><value> stays as it was" and
    // "<mode>: <first>put back to <value>"; `first` says what came before, ending in ", " or "; " (a typed
    // text dropped, a value held).
    enum class Ending
    {
        Kept,
        Unchanged,
        PutBack,
    };
    static std::string Says(Ending ending, std::string const& mode, std::string const& first,
                            std::string const& value, std::string const& where = std::string());

protected:
    // Requests a fresh idle state.
    void ReturnToIdle() const;
    // A tool that cannot start on the selection goes back to idle saying why: "<mode> works on <objects>:
    // select one first", or "..., not on <the selection as BrEditor::Describe names it>".
    void RefuseSelection(char const* mode, char const* appliesTo) const;
};
