#include "BrEditorStateCreateLink.h"

#include "BrEditor.h"
#include "BrEditorLinks.h"
#include "BrEditorStateIdle.h"
#include "BrGameAsset.h"
#include "NoxApplication.h"
#include "NoxException.h"
#include "NoxKeyboardEvent.h"
#include "NoxMouseButtonEvent.h"

NoxColor const BrEditorStateCreateLink::HOLDER_COLOR(225, 141, 10, 100);

BrEditorStateCreateLink::BrEditorStateCreateLink(BrEditor* editor) : BrEditorState(editor) {}

void BrEditorStateCreateLink::Enter()
{
    BrEditor* editor = GetEditor();
    editor->SetModeNameLabel(NoxUnicode("Create Link"));
    BrGameAsset* holder = editor->GetSelectedGameAsset();
    if (holder == nullptr || !BrEditorLinks::IsLinkHolder(holder))
    {
        // Back to idle, saying where the link starts.
        editor->ChangeState(
            new BrEditorStateIdle(editor, BrEditorLinks::DescribeHolders(editor->GetEngine(), holder)));
        return;
    }
    holder->SetBoundingBoxColor(HOLDER_COLOR, true);
}

void BrEditorStateCreateLink::Update(float)
{
    GetEditor()->ComputeFocusedGameAsset();
}

void BrEditorStateCreateLink::Exit()
{
    BrEditorState::Exit();
    BrEditor* editor = GetEditor();
    // Selected again: the selection colour comes back in place of the holder's.
    editor->SetSelectedGameAsset(editor->GetSelectedGameAsset());
}

void BrEditorStateCreateLink::HandleKeyboardPressed(NoxKeyboardEvent const& event)
{
    BrEditorState::HandleKeyboardPressed(event);
    if (event.IsEnter())
        ReturnToIdle();
}

void BrEditorStateCreateLink::HandleMousePressed(NoxMouseButtonEvent const& event)
{
    BrEditorState::HandleMousePressed(event);
    if (event.GetButton() != NOX_MOUSE_LEFT)
    {
        ReturnToIdle();
        return;
    }
    BrEditor* editor = GetEditor();
    BrGameAsset* holder = editor->GetSelectedGameAsset();
    BrGameAsset* clicked = editor->PickAtPointer();
    try
    {
        // A click on an object the holder does not link to says so; the tool stays for the next click.
        if (BrEditorLinks::Toggle(editor->GetEngine(), holder, clicked) == nullptr && clicked != nullptr &&
            clicked != holder)
            editor->SetModeNameLabel(
                NoxUnicode(("Create Link : " + editor->Describe(holder) + " does not link to " +
                            editor->Describe(clicked) + "; it links to ")
                               .c_str()) +
                BrEditorLinks::DescribeTargets(holder));
    }
    catch (NoxException const& refused)
    {
        // A link the scene load would refuse is not made: back to idle, saying why.
        editor->ChangeState(new BrEditorStateIdle(editor, NoxUnicode(refused.GetMessage())));
    }
}
