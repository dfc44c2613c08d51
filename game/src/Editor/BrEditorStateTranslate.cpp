/*
 * Moves the selected object by pointer, by held arrow keys or by single arrow presses, all of
 * which end in MoveTo and its rounding down. Enter saves the starting position, which every undo
 * goes back to. A right click restores it at once; other buttons go through End, which checks the
 * final place and either keeps it or puts the object back. Places are not checked during the
 * movement, so an object may pass through positions where it could not be left.
 */
#include "BrEditorStateTranslate.h"

#include "BrDataNumber.h"
#include "BrEditor.h"
#include "BrEditorStateIdle.h"
#include "BrEnemy.h"
#include "BrGameAsset.h"
#include "BrKind.h"
#include "BrNames.h"
#include "BrScene.h"
#include "NoxKeyboardEvent.h"
#include "NoxMouseButtonEvent.h"

namespace
{
std::string At(NoxVector3D const& place)
{
    return "x " + BrDataNumber::Plain(place.GetX()) + ", y " + BrDataNumber::Plain(place.GetY());
}
} // namespace

BrEditorStateTranslate::BrEditorStateTranslate(BrEditor* editor) : BrEditorState(editor), m_Widgets(editor) {}

// Without a selection the tool is refused before any widget is made. For an enemy the Y limits are
// drawn as well, since End holds it to that band.
void BrEditorStateTranslate::Enter()
{
    BrEditor* editor = GetEditor();
    editor->SetModeNameLabel(NoxUnicode("Translate"));
    BrGameAsset* selected = editor->GetSelectedGameAsset();
    if (selected == nullptr)
    {
        RefuseSelection("Translate", "an object");
        return;
    }
    m_Widgets.MakeInfoLabel();
    // Must be taken before the first movement: both the right click and the refusals in End return
    // here.
    m_Saved = selected->GetPosition();
    if (KindCast<BrEnemy>(selected) != nullptr)
        editor->SetRenderYLimits(true);
}

void BrEditorStateTranslate::Exit()
{
    // Done for every object, so leaving does not depend on what is selected by then.
    GetEditor()->SetRenderYLimits(false);
    BrEditorState::Exit();
}

// An empty result means no objection. That covers objects that are not enemies and the case
// without a scene, so callers can ask about anything selected.
std::string BrEditorStateTranslate::BandRefusal(BrGameAsset const* object, float yPos) const
{
    BrScene const* scene = GetEditor()->GetScene();
    if (KindCast<BrEnemy>(object) == nullptr || scene == nullptr)
        return std::string();
    return scene->BandRefusal(object->GetType(), yPos, object->GetScale().GetX());
}

// Tests x first, then y, and reports the first value the scene file's number rule does not hold.
// The z value is not tested. A null object gives an empty result, which lets End call this before
// it looks at the selection.
std::string BrEditorStateTranslate::PlaceRefusal(BrGameAsset const* object) const
{
    if (object == nullptr)
        return std::string();
    NoxVector3D const place = object->GetPosition();
    for (bool const x : {true, false})
    {
        float const value = x ? place.GetX() : place.GetY();
        if (!BrScene::SCENE_NUMBER.Holds(value))
            return "Translate: " + GetEditor()->Describe(object) + " cannot stand at " + (x ? "x " : "y ") +
                   BrDataNumber::Plain(value) + ", " +
                   BrScene::SCENE_NUMBER.Demand(std::string("the '") +
                                                (x ? BrNames::SCENE_X_POS : BrNames::SCENE_Y_POS) +
                                                "' of the scene file") +
                   ": put back";
    }
    return std::string();
}

// Takes the position by value because it is rounded down before use. Without a selection it does
// nothing, so HandleMouseMoved can call it unconditionally.
void BrEditorStateTranslate::MoveTo(NoxVector3D position) const
{
    if (BrGameAsset* selected = GetEditor()->GetSelectedGameAsset())
    {
        position.Floor();
        selected->SetPosition(position);
    }
}

void BrEditorStateTranslate::Update(float dt)
{
    BrEditor* editor = GetEditor();
    BrGameAsset* selected = editor->GetSelectedGameAsset();
    if (selected == nullptr)
        return;
    // Shows the position as it is before this frame's glide.
    m_Widgets.FollowCursor(selected->GetPosition().ToUnicode());
    // Shift stops only the glide; the single steps in HandleKeyboardPressed do not look at it.
    if (editor->IsShiftDown())
        return;
    // Held keys glide at the same speed whatever the frame rate.
    NoxVector3D const glide(HeldKeyStep(NOX_KEY_LEFT, NOX_KEY_RIGHT, GLIDE_SPEED, dt),
                            HeldKeyStep(NOX_KEY_DOWN, NOX_KEY_UP, GLIDE_SPEED, dt), 0.0f);
    if (glide.GetX() != 0.0f || glide.GetY() != 0.0f)
        MoveTo(selected->GetPosition() + glide);
}

void BrEditorStateTranslate::HandleMouseMoved(NoxInputEvent const& event)
{
    BrEditorState::HandleMouseMoved(event);
    // A figure's feet follow the pointer, where the walking band is drawn.
    NoxVector3D point = GetEditor()->ComputeGroundPoint();
    BrGameAsset const* selected = GetEditor()->GetSelectedGameAsset();
    BrScene const* scene = GetEditor()->GetScene();
    // An object's position and its feet differ by the ground offset, so the offset is taken off
    // the pointer's height. With the pointer at y 40 and an offset of -30, the object goes to y
    // 70, and 70 - 30 puts the feet back at 40.
    if (selected != nullptr && scene != nullptr && KindCast<BrEnemy>(selected) != nullptr)
        point.SetY(point.GetY() - scene->GroundOffset(selected->GetType(), selected->GetScale().GetX()));
    MoveTo(point);
}

void BrEditorStateTranslate::HandleKeyboardPressed(NoxKeyboardEvent const& event)
{
    BrEditorState::HandleKeyboardPressed(event);
    BrGameAsset* selected = GetEditor()->GetSelectedGameAsset();
    if (selected == nullptr)
        return;
    NoxVector3D step(0.0f, 0.0f, 0.0f);
    switch (event.GetKey())
    {
    case NOX_KEY_UP:
        step = NoxVector3D(0.0f, 1.0f, 0.0f);
        break;
    case NOX_KEY_DOWN:
        step = NoxVector3D(0.0f, -1.0f, 0.0f);
        break;
    case NOX_KEY_LEFT:
        step = NoxVector3D(-1.0f, 0.0f, 0.0f);
        break;
    case NOX_KEY_RIGHT:
        step = NoxVector3D(1.0f, 0.0f, 0.0f);
        break;
    default:
        // Other keys leave before MoveTo, so they do not round the position either.
        return;
    }
    // The step starts from the rounded position: from x 12.7, the right key leads to 13 and the
    // left key to 11.
    NoxVector3D position = selected->GetPosition();
    position.Floor();
    MoveTo(position + step);
}

void BrEditorStateTranslate::HandleMousePressed(NoxMouseButtonEvent const& event)
{
    BrEditorState::HandleMousePressed(event);
    BrEditor* editor = GetEditor();
    BrGameAsset* selected = editor->GetSelectedGameAsset();
    // The old place is restored without the checks of End, even if it would fail them. A right
    // click with nothing selected falls through to End, which then simply returns to idle.
    if (selected != nullptr && event.GetButton() == NOX_MOUSE_RIGHT)
    {
        selected->SetPosition(m_Saved);
        editor->ChangeState(new BrEditorStateIdle(
            editor, NoxUnicode(Says(Ending::PutBack, "Translate", std::string(), At(m_Saved)).c_str())));
        return;
    }
    End();
}

// Returns false when the object was put back, and true when it stays or there was nothing to keep.
// The number check comes first and applies to any object; the band check matters only for enemies.
bool BrEditorStateTranslate::End()
{
    BrEditor* editor = GetEditor();
    BrGameAsset* selected = editor->GetSelectedGameAsset();
    // A refusal is only possible with a selected object, so selected can be used inside this
    // branch without another test.
    if (std::string const refusal = PlaceRefusal(selected); !refusal.empty())
    {
        // A place the scene's reader refuses is never kept, so no save writes it.
        selected->SetPosition(m_Saved);
        editor->ChangeState(new BrEditorStateIdle(editor, NoxUnicode(refusal.c_str())));
        return false;
    }
    // The saved height decides whether the band applies at all. An enemy that began inside must
    // end inside, while one that began outside skips the check wherever it ends. For other objects
    // both calls return an empty string.
    if (selected != nullptr && BandRefusal(selected, m_Saved.GetY()).empty())
    {
        // An enemy that stood on the street is not moved off it (the van riders and others waiting off
        // the street on purpose move freely).
        std::string const why = BandRefusal(selected, selected->GetPosition().GetY());
        if (!why.empty())
        {
            selected->SetPosition(m_Saved);
            editor->ChangeState(new BrEditorStateIdle(
                editor, NoxUnicode("The enemy \"") + selected->GetType() + NoxUnicode("\" would stand") +
                            NoxUnicode(why.c_str()) + NoxUnicode(": put back")));
            return false;
        }
    }
    // The place the object stays at is the scene's to save, and said so.
    if (selected != nullptr && !(selected->GetPosition() == m_Saved))
        editor->ChangeState(
            new BrEditorStateIdle(editor, NoxUnicode(Says(Ending::Kept, "Translate", std::string(),
                                                          At(selected->GetPosition()), "Ctrl+S saves it")
                                                         .c_str())));
    else
        ReturnToIdle();
    return true;
}
