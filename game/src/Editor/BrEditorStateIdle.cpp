/*
 * Waits between tools: it selects what is clicked, opens the menu, deletes the selection and turns
 * keys into the states that do the editing. A plain key is looked up in one table of keys and
 * makers, while Ctrl combinations take a separate path. Tools come back here when they end, with a
 * message if something has to be told. Nothing is kept from one visit to the next, since each
 * return builds a new idle state.
 */
#include "BrEditorStateIdle.h"

#include "BrEditor.h"
#include "BrEditorLinks.h"
#include "BrEditorStateCreateLink.h"
#include "BrEditorStateDefineCollisionZone.h"
#include "BrEditorStateDefineFreeFallZone.h"
#include "BrEditorStateDefinieUnjumpableZone.h"
#include "BrEditorStateDepthChange.h"
#include "BrEditorStateDialogIDChange.h"
#include "BrEditorStateDuplicateGameAsset.h"
#include "BrEditorStateHScrollChange.h"
#include "BrEditorStateLoadScene.h"
#include "BrEditorStateNewScene.h"
#include "BrEditorStateRotate.h"
#include "BrEditorStateScale.h"
#include "BrEditorStateSetAIMode.h"
#include "BrEditorStateSetGroundOffset.h"
#include "BrEditorStateSetTriggerCustomValue.h"
#include "BrEditorStateSetYLimits.h"
#include "BrEditorStateTranslate.h"
#include "BrEditorStateVScrollChange.h"
#include "BrGameAsset.h"
#include "BrScene.h"
#include "NoxApplication.h"
#include "NoxAxisAlignedBox.h"
#include "NoxCursor.h"
#include "NoxGameAssetManager.h"
#include "NoxKeyboardEvent.h"
#include "NoxMenu.h"
#include "NoxMesh.h"
#include "NoxMouseButtonEvent.h"
#include "NoxRenderer.h"

#include <algorithm>

namespace
{
constexpr int kErrorPriority = 1; // an error's way back to idle outranks the failed tool's own request

// Gives every tool constructor the same plain function signature, so the table can hold them as
// pointers. The new state is handed on to ChangeState.
template <class TState> BrEditorState* Make(BrEditor* editor)
{
    return new TState(editor);
}

// Each tool key and the state it opens.
BrEditorStateIdle::ToolKey const kToolKeys[] = {
    {NOX_KEY_T, "Translate", &Make<BrEditorStateTranslate>},
    {NOX_KEY_S, "Scale", &Make<BrEditorStateScale>},
    {NOX_KEY_R, "Rotate", &Make<BrEditorStateRotate>},
    {NOX_KEY_D, "Depth", &Make<BrEditorStateDepthChange>},
    {NOX_KEY_SPACE, "Depth", &Make<BrEditorStateDepthChange>},
    {NOX_KEY_H, "Set HScroll", &Make<BrEditorStateHScrollChange>},
    {NOX_KEY_V, "Set VScroll", &Make<BrEditorStateVScrollChange>},
    {NOX_KEY_Q, "Set AI Mode", &Make<BrEditorStateSetAIMode>},
    {NOX_KEY_X, "Set Trigger Custom Value", &Make<BrEditorStateSetTriggerCustomValue>},
    {NOX_KEY_I, "Set Dialog ID", &Make<BrEditorStateDialogIDChange>},
    {NOX_KEY_G, "Set Ground Offset", &Make<BrEditorStateSetGroundOffset>},
    {NOX_KEY_Y, "SetYLimits", &Make<BrEditorStateSetYLimits>},
    {NOX_KEY_J, "Unjumpable Zone", &Make<BrEditorStateDefinieUnjumpableZone>},
    {NOX_KEY_F, "Free Fall Zone", &Make<BrEditorStateDefineFreeFallZone>},
    {NOX_KEY_C, "Collision Zone", &Make<BrEditorStateDefineCollisionZone>},
    {NOX_KEY_L, "Create Link", &Make<BrEditorStateCreateLink>},
    {NOX_KEY_U, "Duplicate", &Make<BrEditorStateDuplicateGameAsset>},
};
} // namespace

BrEditorStateIdle::BrEditorStateIdle(BrEditor* editor) : BrEditorState(editor) {}

BrEditorStateIdle::BrEditorStateIdle(BrEditor* editor, NoxUnicode const& message)
    : BrEditorState(editor), m_Message(message)
{
    // Only the constructor with a message raises the priority; a plain return to idle keeps the
    // base state's value.
    m_Priority = kErrorPriority;
}

// The count comes from the array itself, so a new row needs no other change here.
BrEditorStateIdle::ToolKey const* BrEditorStateIdle::GetToolKeys(unsigned int& count)
{
    count = sizeof(kToolKeys) / sizeof(kToolKeys[0]);
    return kToolKeys;
}

// The first matching row wins, so a key listed twice would open only the earlier tool. Two keys
// may share a tool, as D and Space do for the depth.
BrEditorStateIdle::ToolKey const* BrEditorStateIdle::FindToolKey(NoxKey key)
{
    for (ToolKey const& row : kToolKeys)
        if (row.m_Key == key)
            return &row;
    return nullptr;
}

void BrEditorStateIdle::Enter()
{
    BrEditor* editor = GetEditor();
    // An empty message counts as none and shows the plain mode name.
    editor->SetModeNameLabel(m_Message.Length() != 0 ? m_Message : NoxUnicode("Idle"));
    editor->ApplyCollisionZoneDisplay();
}

void BrEditorStateIdle::Update(float)
{
    GetEditor()->ComputeFocusedGameAsset();
}

void BrEditorStateIdle::Exit()
{
    BrEditorState::Exit();
    // Focus is refreshed by Update, so without this the last object under the pointer would stay
    // focused in a tool that does not compute it.
    GetEditor()->SetFocusedGameAsset(nullptr);
}

void BrEditorStateIdle::HandleMousePressed(NoxMouseButtonEvent const& event)
{
    BrEditorState::HandleMousePressed(event);
    BrEditor* editor = GetEditor();
    if (event.GetButton() == NOX_MOUSE_LEFT)
    {
        BrGameAsset* picked = editor->PickAtPointer();
        // A click on empty ground picks null, which clears the selection.
        editor->SetSelectedGameAsset(picked);
        // What was picked, as messages and the scene file name it.
        editor->SetModeNameLabel(picked != nullptr
                                     ? NoxUnicode(("Idle : " + editor->Describe(picked)).c_str())
                                     : NoxUnicode("Idle"));
    }
    else if (event.GetButton() == NOX_MOUSE_RIGHT)
        OpenMenu();
}

// Places the menu at the cursor, moved inward where it would cross the edge of the view, then
// shows it. Without a menu or a cursor nothing happens.
void BrEditorStateIdle::OpenMenu()
{
    BrEditor* editor = GetEditor();
    NoxMenu* menu = editor->GetMenu();
    NoxApplication* engine = editor->GetEngine();
    if (menu == nullptr || engine->GetCursorCount() == 0)
        return;
    NoxVector3D const cursor = engine->GetCursor(0)->GetHotSpot();
    // The menu hangs under the HUD root, so the root's position is taken off the cursor's.
    NoxVector3D at = NoxVector3D(cursor.GetX(), cursor.GetY(), 0.0f) - engine->GetHUDRoot()->GetPosition();
    // Near the screen's edge it opens inside it, whole.
    NoxRenderer* renderer = engine->GetRenderer();
    NoxMesh* mesh = menu->GetMesh();
    // Without a renderer or a mesh box the size is unknown, and the menu opens at the cursor
    // unadjusted.
    if (renderer != nullptr && mesh != nullptr && mesh->GetBoundingBox() != nullptr)
    {
        NoxVector3D const scale = engine->GetHUDRoot()->GetScale();
        // Dividing by the root's scale gives half the view in the root's units: 800 pixels at
        // scale 2 give 200.
        float const halfWidth = 0.5f * static_cast<float>(renderer->GetViewportWidth()) / scale.GetX();
        float const halfHeight = 0.5f * static_cast<float>(renderer->GetViewportHeight()) / scale.GetY();
        NoxVector3D const low = mesh->GetBoundingBox()->GetMinimum();
        NoxVector3D const high = mesh->GetBoundingBox()->GetMaximum();
        // The box limits are offsets from the menu's position. With a half width of 200 and a box
        // from -50 to 50, x stays between -150 and 150, so 190 becomes 150. If the menu is wider
        // than the view, the outer max wins and its low edge stays in sight.
        at.SetX(std::max(-halfWidth - low.GetX(), std::min(at.GetX(), halfWidth - high.GetX())));
        at.SetY(std::max(-halfHeight - low.GetY(), std::min(at.GetY(), halfHeight - high.GetY())));
    }
    menu->SetPosition(at);
    menu->SetRender(true, true);
    menu->SetEnabled(true, true);
}

void BrEditorStateIdle::HandleKeyboardPressed(NoxKeyboardEvent const& event)
{
    BrEditorState::HandleKeyboardPressed(event);
    BrEditor* editor = GetEditor();
    // Keys still reach the base state above while the editor is off, but open no tool.
    if (!editor->GetActivated())
        return;
    NoxKey const key = event.GetKey();
    // Tested before the table, because the same letter can mean two things: L alone creates a
    // link, Ctrl+L loads a scene. A Ctrl key with no meaning of its own stops here too and opens
    // no tool.
    if (editor->IsCtrlDown())
    {
        HandleCtrlKey(key);
        return;
    }
    if (key == NOX_KEY_DELETE)
    {
        DeleteSelection();
        return;
    }
    ToolKey const* row = FindToolKey(key);
    if (row == nullptr)
        return;
    if (row->m_Make != nullptr)
        editor->ChangeState(row->m_Make(editor));
    else
        editor->SetModeNameLabel(NoxUnicode(row->m_Name) + NoxUnicode(" : not available yet"));
}

void BrEditorStateIdle::HandleCtrlKey(NoxKey key)
{
    BrEditor* editor = GetEditor();
    if (key == NOX_KEY_N)
        editor->ChangeState(new BrEditorStateNewScene(editor));
    else if (key == NOX_KEY_L)
        editor->ChangeState(new BrEditorStateLoadScene(editor));
}

// Takes the object out in a fixed order: name it in the label, clear the selection, drop the links
// to it, detach it and only then delete it. The earlier steps still need the object or a pointer
// to it.
void BrEditorStateIdle::DeleteSelection()
{
    BrEditor* editor = GetEditor();
    BrGameAsset* selected = editor->GetSelectedGameAsset();
    if (selected == nullptr)
    {
        RefuseSelection("Delete", "an object of the level");
        return;
    }
    // The label no longer names it as picked: it says what went.
    editor->SetModeNameLabel(NoxUnicode(("Deleted " + editor->Describe(selected)).c_str()));
    // Cleared before the deletion, so the editor is not left with a selected object that is gone.
    editor->SetSelectedGameAsset(nullptr);
    NoxApplication* engine = editor->GetEngine();
    // No other object keeps a link to it: not in the display, not in the next save.
    BrEditorLinks::ForgetEverywhere(engine, selected);
    NoxGameAsset* world = engine->GetWorldRoot();
    // Only a direct child of the world is detached here; an object under another parent goes
    // straight to the deletion.
    if (selected->GetParent() == world)
        world->RemoveChild(selected);
    engine->GetGameAssetManager()->DeleteGameAsset(selected);
}
