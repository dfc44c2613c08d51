#pragma once

#include "NoxTObjectArray.h"
#include "NoxVector3D.h"
#include "NoxWidget.h"

class NoxGameAsset;
class NoxRay;
struct NoxCursorDesc;

// A pointer on the HUD. It follows the mouse in viewport pixels (origin at the viewport's bottom-left
// corner, y up), the frame in which the HUD is laid out. The application updates and draws its
// registered cursors after the HUD, and every widget with the mouse flag tests each cursor against its
// own box on mouse events; the cursor itself dispatches nothing.
class NoxCursor : public NoxWidget
{
public:
    using NoxWidget::Create;

    NoxCursor();
    ~NoxCursor() override;

    // A widget's creation: with the mouse flag the cursor listens to the first mouse.
    virtual void Create(NoxCursorDesc* desc);
    // The widget's update; then, once the mouse has placed it, its hot spot is kept on the pointer.
    void Update(float dt) override;

    // Moves on every mouse motion, enabled or not, so that its hot spot lies on the mouse; every other
    // event is ignored.
    void ProcessInputEvent(NoxInputEvent const& event) override;

    // The hot spot: the top-left corner of the cursor's quad, which is centred on its position.
    NoxVector3D GetHotSpot() const;
    // True when the hot spot lies inside the widget's mesh box as drawn: its corners carried by the
    // widget's world transform, the ancestors' scales included (X and Y only, edges included). Both must
    // have a mesh.
    virtual bool IsOver(NoxWidget* widget);

    // Every object of the tree under root (root included) whose box the ray from the world camera through
    // the hot spot meets, nearest first; objects at equal distance keep the order of the walk.
    NoxTObjectArray<NoxGameAsset*> ComputePerspectivePick(NoxGameAsset* root) const;
    // One step of the pick: tests asset, inserts it by distance, then visits its children in order.
    void RecursivePerspectivePick(NoxTObjectArray<NoxGameAsset*>& assets, NoxTObjectArray<NoxVector3D>& hits,
                                  NoxGameAsset* asset, NoxRay const& ray) const;

private:
    // From the position to the hot spot.
    NoxVector3D HotSpotOffset() const;

    NoxVector3D m_Pointer;  // the mouse's last place, viewport pixels
    bool m_Pointed = false; // the mouse has placed the cursor
};
