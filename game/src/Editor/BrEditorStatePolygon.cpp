/*
 * Draws and edits a ground polygon point by point, on an object that the derived state selects or
 * makes. While the tool runs, the last point of the polygon is not placed yet: it follows the
 * pointer, and each left click fixes it and adds a new one. Enter removes that trailing point and
 * hands the rest to Finish; a right click or a refusal restores the points saved at the start.
 * Every way out goes through Leave, which also removes an object made here when it is not kept.
 */
#include "BrEditorStatePolygon.h"

#include "BrCollisionZone.h"
#include "BrEditor.h"
#include "BrEditorStateIdle.h"
#include "BrGameAsset.h"
#include "NoxApplication.h"
#include "NoxException.h"
#include "NoxGameAssetManager.h"
#include "NoxKeyboardEvent.h"
#include "NoxMouseButtonEvent.h"

namespace
{
constexpr float kNudge = 1.0f; // own units per arrow key

// An outline of fewer points is no shape: the scene does not keep it.
constexpr unsigned int kLeastKeptPoints = 2;
} // namespace

BrEditorStatePolygon::BrEditorStatePolygon(BrEditor* editor, char const* modeName)
    : BrEditorState(editor), m_ModeName(modeName)
{
}

BrEditorStatePolygon::~BrEditorStatePolygon() = default;

// Goes through the handle each time, because the object may be deleted while the tool is open. One
// marked for deletion counts as gone, and callers must expect null.
BrGameAsset* BrEditorStatePolygon::GetEditedObject() const
{
    NoxGameAsset* object = m_Object.Get();
    return object != nullptr && !object->GetToDelete() ? dynamic_cast<BrGameAsset*>(object) : nullptr;
}

BrCollisionZone* BrEditorStatePolygon::GetPolygon() const
{
    BrGameAsset* object = GetEditedObject();
    return object != nullptr ? object->GetPerspectiveCollisionZone() : nullptr;
}

// Fails when there is no polygon or the ground point cannot be turned into the object's own
// coordinates; own is then not to be used.
bool BrEditorStatePolygon::ComputeCursorPoint(NoxVector2D& own) const
{
    BrCollisionZone const* polygon = GetPolygon();
    return polygon != nullptr &&
           polygon->ComputeOwnPoint(GetEditor()->ComputeGroundPoint().GetVector2D(), own);
}

void BrEditorStatePolygon::Enter()
{
    BrEditor* editor = GetEditor();
    editor->SetModeNameLabel(NoxUnicode(m_ModeName));
    NoxUnicode why;
    BrGameAsset* object = TakeSelection(editor->GetSelectedGameAsset(), why);
    // A reason is tested before the null object, since null without one is a request to make a new
    // object.
    if (why.Length() != 0)
    {
        Leave(why, false);
        return;
    }
    if (object == nullptr)
    {
        object = MakeObject();
        editor->GetEngine()->GetWorldRoot()->AddChild(object);
        object->SetRenderPerspectiveCollisionZone(true);
        // Remembered so that Leave can delete an object made here but never one the user had
        // selected.
        m_Made = true;
    }
    // Must be set before ComputeCursorPoint, which finds the polygon through this handle.
    m_Object = NoxGameAssetHandle(object);
    BrCollisionZone* polygon = object->GetPerspectiveCollisionZone();
    NoxVector2D point;
    if (polygon == nullptr || !ComputeCursorPoint(point))
    {
        Leave(NoxUnicode(m_ModeName) + NoxUnicode(" : the object has no ground of its own (a scale of 0?)"),
              true);
        return;
    }
    // Saved before the trailing point is added, so PutBack restores the outline without it. For an
    // object just made, this is whatever it was created with.
    m_Saved.clear();
    for (unsigned int i = 0; i < polygon->GetPointCount(); ++i)
        m_Saved.push_back(polygon->GetOwnPoint(i));
    m_SavedPosition = object->GetPosition();
    // This is the trailing point; the other handlers count on it being last.
    polygon->AddPoint(point, true);
}

void BrEditorStatePolygon::HandleMouseMoved(NoxInputEvent const& event)
{
    // The view pans first, so the trailing point stays under the pointer while it is dragged.
    BrEditorState::HandleMouseMoved(event);
    BrCollisionZone* polygon = GetPolygon();
    NoxVector2D point;
    // Only the last point moves, so those already placed stay where they were clicked.
    if (polygon != nullptr && polygon->GetPointCount() > 0 && ComputeCursorPoint(point))
        polygon->SetPoint(polygon->GetPointCount() - 1, point, true);
}

void BrEditorStatePolygon::HandleMousePressed(NoxMouseButtonEvent const& event)
{
    BrEditorState::HandleMousePressed(event);
    BrCollisionZone* polygon = GetPolygon();
    if (polygon == nullptr)
    {
        Leave(NoxUnicode(), false);
        return;
    }
    if (event.GetButton() == NOX_MOUSE_RIGHT)
    {
        // Restored before leaving, because Leave may delete the object that owns this polygon.
        PutBack(*GetEditedObject(), *polygon);
        Leave(NoxUnicode(), true);
        return;
    }
    NoxVector2D point;
    // The old trailing point stays as placed and the added one takes over at the same spot until
    // the pointer moves.
    if (event.GetButton() == NOX_MOUSE_LEFT && ComputeCursorPoint(point))
        polygon->AddPoint(point, true);
}

void BrEditorStatePolygon::HandleKeyboardPressed(NoxKeyboardEvent const& event)
{
    BrEditorState::HandleKeyboardPressed(event);
    BrGameAsset* object = GetEditedObject();
    BrCollisionZone* polygon = GetPolygon();
    if (polygon == nullptr)
    {
        Leave(NoxUnicode(), false);
        return;
    }
    unsigned int const count = polygon->GetPointCount();
    NoxKey const key = event.GetKey();
    bool const arrow =
        key == NOX_KEY_UP || key == NOX_KEY_DOWN || key == NOX_KEY_LEFT || key == NOX_KEY_RIGHT;
    if (arrow)
    {
        // With the trailing point alone, no placed point exists to nudge.
        if (count < 2)
            return;
        // Index count - 2 is the last placed point: with two placed and one trailing, count is 3
        // and point 1 moves. The trailing one would follow the pointer again anyway.
        NoxVector2D own = polygon->GetOwnPoint(count - 2);
        float const dx = key == NOX_KEY_RIGHT ? kNudge : (key == NOX_KEY_LEFT ? -kNudge : 0.0f);
        float const dy = key == NOX_KEY_UP ? kNudge : (key == NOX_KEY_DOWN ? -kNudge : 0.0f);
        own = NoxVector2D(own.GetX() + dx, own.GetY() + dy);
        polygon->SetPoint(count - 2, own, true);
        return;
    }
    if (key == NOX_KEY_DELETE)
    {
        // The last point placed goes; the one under the pointer stays there, so the next click is placed
        // where it is made, however many Deletes went before it.
        if (count > 1)
            polygon->RemovePoint(count - 2, true);
        return;
    }
    if (!event.IsEnter())
        return;
    // The trailing point was never clicked. Three clicks on an empty outline leave four points,
    // and Finish gets three.
    if (count > 0)
        polygon->RemovePoint(count - 1, true);
    NoxUnicode message;
    bool kept = false;
    try
    {
        kept = Finish(object, message);
    }
    catch (NoxException const&)
    {
        // The editor shows the refusal; the polygon refused is not left drawn.
        PutBack(*object, *polygon);
        // The count is read after PutBack, so an object made here with no points to restore is
        // dropped. The exception then goes on to the caller.
        Leave(NoxUnicode(), polygon->GetPointCount() < kLeastKeptPoints);
        throw;
    }
    // Finish only judges and stores; undoing a refused drawing is done here, for all derived
    // states alike.
    if (!kept)
        PutBack(*object, *polygon);
    // A refused new outline is back to its starting points by now, so a made object with fewer
    // than two is removed. A selected object stays, whatever the count.
    Leave(message, polygon->GetPointCount() < kLeastKeptPoints);
}

// Checks the number of points first and the shape only if that passes. On refusal, message names
// the object, the fault and the given outcome; on success it is left untouched.
bool BrEditorStatePolygon::AcceptsDrawnShape(BrGameAsset const& object, bool noPointsTaken,
                                             char const* outcome, NoxUnicode& message) const
{
    BrCollisionZone const* polygon = object.GetPerspectiveCollisionZone();
    if (polygon == nullptr)
        return true;
    std::vector<NoxVector2D> points;
    for (unsigned int i = 0; i < polygon->GetPointCount(); ++i)
        points.push_back(polygon->GetOwnPoint(i));
    std::string fault;
    // An empty outline escapes the count only when noPointsTaken is set; a non-empty one that is
    // too short is refused either way.
    if (points.size() < BrCollisionZone::MIN_POINTS && !(noPointsTaken && points.empty()))
        fault = "a 'CollisionZone' needs at least " + std::to_string(BrCollisionZone::MIN_POINTS) +
                " points, found " + std::to_string(points.size());
    else
        fault = BrCollisionZone::FindShapeFault(points, "'CollisionZone'");
    if (fault.empty())
        return true;
    message = NoxUnicode((GetEditor()->Describe(&object) +
                          ": the ground polygon just drawn is refused: " + fault + ": " + outcome)
                             .c_str());
    return false;
}

// Position and points are restored together, since the points are in the object's own coordinates
// and would land elsewhere if it had moved.
void BrEditorStatePolygon::PutBack(BrGameAsset& object, BrCollisionZone& polygon) const
{
    object.SetPosition(m_SavedPosition);
    polygon.RemoveAllPoints(false);
    // The flag is true for the last point alone: three saved points pass false, false, true. With
    // none saved the loop does not run, and the radius is computed below all the same.
    for (size_t i = 0; i < m_Saved.size(); ++i)
        polygon.AddPoint(m_Saved[i], i + 1 == m_Saved.size());
    polygon.ComputeBoundingRadius();
}

// Deletes the object only if the caller asks for it, it was made here and it still exists. An
// empty message gives the plain return to idle.
void BrEditorStatePolygon::Leave(NoxUnicode const& message, bool dropMade)
{
    BrEditor* editor = GetEditor();
    BrGameAsset* object = GetEditedObject();
    if (dropMade && m_Made && object != nullptr)
    {
        // Detached first, so the parent keeps no child that is being deleted.
        if (NoxGameAsset* parent = object->GetParent())
            parent->RemoveChild(object);
        editor->GetEngine()->GetGameAssetManager()->DeleteGameAsset(object);
        // Emptied so that later calls in this state find no object.
        m_Object = NoxGameAssetHandle();
    }
    if (message.Length() != 0)
        editor->ChangeState(new BrEditorStateIdle(editor, message));
    else
        ReturnToIdle();
}
