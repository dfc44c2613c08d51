#include "BrEditorStateSetYLimits.h"

#include "BrEditor.h"
#include "BrScene.h"
#include "NoxKeyboardEvent.h"

BrEditorStateSetYLimits::BrEditorStateSetYLimits(BrEditor* editor) : BrEditorState(editor), m_Widgets(editor)
{
}

void BrEditorStateSetYLimits::Enter()
{
    BrEditor* editor = GetEditor();
    editor->SetModeNameLabel(NoxUnicode("SetYLimits"));
    m_Widgets.MakeInfoLabel();
    editor->SetRenderYLimits(true);
}

void BrEditorStateSetYLimits::Exit()
{
    BrEditorState::Exit();
    GetEditor()->SetRenderYLimits(false);
}

void BrEditorStateSetYLimits::Move(float lower, float upper) const
{
    BrScene* scene = GetEditor()->GetScene();
    scene->SetMinYPos(scene->GetMinYPos() + lower);
    scene->SetMaxYPos(scene->GetMaxYPos() + upper);
}

void BrEditorStateSetYLimits::Update(float dt)
{
    float const speed = GetEditor()->IsShiftDown() ? FINE_GLIDE_SPEED : GLIDE_SPEED;
    Move(HeldKeyStep(NOX_KEY_DOWN, NOX_KEY_UP, speed, dt),
         HeldKeyStep(NOX_KEY_LEFT, NOX_KEY_RIGHT, speed, dt));
}

void BrEditorStateSetYLimits::HandleKeyboardPressed(NoxKeyboardEvent const& event)
{
    BrEditorState::HandleKeyboardPressed(event);
    float const step = GetEditor()->IsShiftDown() ? FINE_STEP : STEP;
    switch (event.GetKey())
    {
    case NOX_KEY_UP:
        Move(step, 0.0f);
        break;
    case NOX_KEY_DOWN:
        Move(-step, 0.0f);
        break;
    case NOX_KEY_LEFT:
        Move(0.0f, -step);
        break;
    case NOX_KEY_RIGHT:
        Move(0.0f, step);
        break;
    case NOX_KEY_RETURN:
    case NOX_KEY_NUMPAD_ENTER:
        ReturnToIdle();
        break;
    default:
        break;
    }
}

void BrEditorStateSetYLimits::HandleMousePressed(NoxMouseButtonEvent const& event)
{
    BrEditorState::HandleMousePressed(event);
    ReturnToIdle();
}
