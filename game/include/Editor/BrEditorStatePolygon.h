#pragma once

#include "BrEditorState.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"
#include "NoxVector2D.h"
#include "NoxVector3D.h"

#include <vector>

class BrCollisionZone;
class BrGameAsset;

// The shape of the tools that draw a ground polygon point by point (the zones, the collision zone): the
// selected object of the tool's kind, or a new one made at the world's origin. The polygon's last point
// follows the pointer; a left click leaves it and starts the next; the arrow keys nudge the last point
// left by one unit of the object's own coordinates; Delete takes the last point left back (the one under
// the pointer stays); Return finishes; the right button puts the polygon back as it was and removes an
// object the tool made.
//
// Points are kept in the object's own coordinates, as its polygon places them (turned, scaled and raised
// by a ground offset with the object): the point under the pointer is the one placed there, at once. A
// polygon the object's kind refuses on Return (or whose writing fails) is put back as the right button puts
// it back, so that what is drawn is what the scene and its catalogues hold.
class BrEditorStatePolygon : public BrEditorState
{
public:
    BrEditorStatePolygon(BrEditor* editor, char const* modeName);
    BrEditorStatePolygon(BrEditorStatePolygon const&) = delete;
    BrEditorStatePolygon& operator=(BrEditorStatePolygon const&) = delete;
    ~BrEditorStatePolygon() override;

    void Enter() override;
    void Update(float) override {}
    void HandleMouseMoved(NoxInputEvent const& event) override;
    void HandleMousePressed(NoxMouseButtonEvent const& event) override;
    void HandleKeyboardPressed(NoxKeyboardEvent const& event) override;
    void RenderAllWidgets(bool) override {}

    // Null before Enter and once the object is gone.
    BrGameAsset* GetEditedObject() const;
    BrCollisionZone* GetPolygon() const;
    bool GetMadeObject() const { return m_Made; }
    // The ground point under the cursor in the object's own coordinates; false when the object is
    // flattened (a scale of 0) and no point of its own lies there.
    bool ComputeCursorPoint(NoxVector2D& own) const;

protected:
    // The selection when the tool edits it, null to make a new object. A text in `why` refuses to start.
    virtual BrGameAsset* TakeSelection(BrGameAsset* selected, NoxUnicode& why) const = 0;
    // A new object of the tool's kind at the world's origin, registered, not attached.
    virtual BrGameAsset* MakeObject() const = 0;
    // After Return, the polygon finished: the object fits itself or its data file learns the polygon. Sets
    // what the mode label should say then (empty: the usual "Idle"); false when the polygon is refused, and
    // the tool puts back the one the object had.
    virtual bool Finish(BrGameAsset* object, NoxUnicode& message) = 0;
    // False, with the object, the reason and the outcome ("not kept") in `message`, when the polygon just
    // drawn is one its readers refuse: fewer than three points (none at all taken where `noPointsTaken`) or
    // a shape BrCollisionZone::FindShapeFault refuses.
    bool AcceptsDrawnShape(BrGameAsset const& object, bool noPointsTaken, char const* outcome,
                           NoxUnicode& message) const;

private:
    // Back to idle with the message; the object the tool made goes when it is to be dropped.
    void Leave(NoxUnicode const& message, bool dropMade);
    // The polygon and the object's place as they were at Enter.
    void PutBack(BrGameAsset& object, BrCollisionZone& polygon) const;

    char const* m_ModeName;
    NoxGameAssetHandle m_Object;
    bool m_Made = false;
    std::vector<NoxVector2D> m_Saved; // the polygon at Enter, own coordinates
    NoxVector3D m_SavedPosition;
};
