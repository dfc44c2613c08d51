/*
 * Holds the behaviour that the editor's states share. Mouse moves pan the camera while the middle
 * button is down, and key presses place the guide lines or step the pick cursor, unless the state
 * takes typing. The remaining methods are helpers for derived states: a step for held keys, the
 * wording of a mode's ending, and two ways back to the idle state, one of them with a reason for
 * refusing the selection.
 */
#include "BrEditorState.h"

#include "BrEditor.h"
#include "BrEditorStateIdle.h"
#include "BrGameAsset.h"
#include "BrGuideLine.h"
#include "NoxApplication.h"
#include "NoxCamera.h"
#include "NoxKeyboard.h"
#include "NoxKeyboardEvent.h"
#include "NoxMouse.h"

namespace
{
constexpr float kPanBaseZ = 1800.0f; // world units: the camera distance at which a pixel pans one unit
constexpr float kPanStepZ = 100.0f;  // world units further back for every further unit per pixel
constexpr float kPanSlowestZ = 1900.0f;
} // namespace

BrEditorState::BrEditorState(BrEditor* editor) : NoxTState<BrEditor>(editor, 0) {}

// A derived state that overrides this has to call it as well, or its widgets stay switched on
// after the state is left.
void BrEditorState::Exit()
{
    RenderAllWidgets(false);
}

void BrEditorState::HandleMousePressed(NoxMouseButtonEvent const&) {}

void BrEditorState::HandleMouseReleased(NoxMouseButtonEvent const&) {}

void BrEditorState::HandleKeyboardReleased(NoxKeyboardEvent const&) {}

void BrEditorState::HandleMouseMoved(NoxInputEvent const&)
{
    BrEditor* editor = GetEditor();
    NoxMouse* mouse = editor->GetMouse();
    NoxCamera* camera = editor->GetEngine()->GetWorldCamera();
    if (mouse != nullptr && camera != nullptr && mouse->IsButtonDown(NOX_MOUSE_MIDDLE))
    {
        float const z = camera->GetPosition().GetZ();
        // World units per pixel grow with the camera's distance: z = 1900 gives (1900 - 1800) /
        // 100 = 1 and z = 2300 gives 5. Nearer than 1900 the factor is held at 1, because the
        // formula would fall to 0 at 1800 and turn negative below it, reversing the pan.
        float const k = z < kPanSlowestZ ? 1.0f : (z - kPanBaseZ) / kPanStepZ;
        // X is negated so that the scene follows the pointer: a drag to the right moves the camera
        // to the left.
        editor->SetCameraPosition(editor->GetCameraPosition() +
                                  NoxVector3D(-mouse->GetRelativeX() * k, mouse->GetRelativeY() * k, 0.0f));
        editor->ApplyCameraPosition();
    }
    editor->ResetPickCursor();
}

void BrEditorState::HandleKeyboardPressed(NoxKeyboardEvent const& event)
{
    BrEditor* editor = GetEditor();
    if (!editor->GetActivated() || TakesTyping())
        return;
    // The digits act only without Ctrl and Shift. Tab is handled outside this block because Shift
    // gives it its direction.
    if (!editor->IsCtrlDown() && !editor->IsShiftDown())
    {
        BrGuideLine* vertical = editor->GetVerticalGuideLine();
        BrGuideLine* horizontal = editor->GetHorisontalGuideLine();
        switch (event.GetKey())
        {
        case NOX_KEY_1:
            if (vertical != nullptr)
                vertical->SetPosition(editor->ComputeGroundPoint());
            break;
        case NOX_KEY_2:
            if (horizontal != nullptr)
                horizontal->SetPosition(editor->ComputeGroundPoint());
            break;
        case NOX_KEY_3:
            if (vertical != nullptr)
                vertical->SetPosition(NoxVector3D(0.0f, 0.0f, 0.0f));
            if (horizontal != nullptr)
                horizontal->SetPosition(NoxVector3D(0.0f, 0.0f, 0.0f));
            break;
        default:
            break;
        }
    }
    if (event.GetKey() == NOX_KEY_TAB)
        editor->AddToPickCursorModifier(editor->IsShiftDown() ? -1 : 1);
}

float BrEditorState::HeldKeyStep(NoxKey less, NoxKey more, float unitsPerSecond, float dt) const
{
    NoxKeyboard const* keyboard = GetEditor()->GetKeyboard();
    if (keyboard == nullptr)
        return 0.0f;
    // Opposite keys held together cancel out to 0. With 300 units a second and dt = 0.02, holding
    // only the key for more gives 6, and only the key for less gives -6.
    float direction = 0.0f;
    if (keyboard->IsKeyDown(more))
        direction += 1.0f;
    if (keyboard->IsKeyDown(less))
        direction -= 1.0f;
    return direction * unitsPerSecond * dt;
}

std::string BrEditorState::Says(Ending ending, std::string const& mode, std::string const& first,
                                std::string const& value, std::string const& where)
{
    // With mode "Move", first "x " and value "5" the endings read "Move: x 5 kept", "Move: x 5
    // stays as it was" and "Move: x put back to 5". The caller supplies the space at the end of
    // first; where is used for Kept alone.
    std::string const lead = mode + ": " + first;
    switch (ending)
    {
    case Ending::Kept:
        return lead + value + " kept" + (where.empty() ? std::string() : ", " + where);
    case Ending::Unchanged:
        return lead + value + " stays as it was";
    case Ending::PutBack:
        break;
    }
    return lead + "put back to " + value;
}

void BrEditorState::ReturnToIdle() const
{
    GetEditor()->ReturnToIdle();
}

void BrEditorState::RefuseSelection(char const* mode, char const* appliesTo) const
{
    BrEditor* editor = GetEditor();
    BrGameAsset const* selected = editor->GetSelectedGameAsset();
    // Reads for instance "Scale works on obstacles: select one first" without a selection;
    // otherwise the selected object is described after "not on".
    std::string const why =
        std::string(mode) + " works on " + appliesTo +
        (selected == nullptr ? ": select one first" : ", not on " + editor->Describe(selected));
    editor->ChangeState(new BrEditorStateIdle(editor, NoxUnicode(why.c_str())));
}
