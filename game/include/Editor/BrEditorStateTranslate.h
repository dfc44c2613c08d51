#pragma once

#include "BrEditorState.h"
#include "BrEditorToolWidgets.h"
#include "NoxVector3D.h"

#include <string>

class BrGameAsset;

// The move tool. The selected object jumps to the point of the ground plane under the cursor whenever
// the mouse moves, and the arrow keys nudge it: 1 unit a press, and while no Shift key is held a steady
// glide for as long as the key is down. A moved object stands on whole units. A label at the cursor shows
// the position. A mouse press ends the tool: the right button puts the object back where it stood, and so
// does any press that would leave it where the scene's reader refuses a place, or an enemy from the street
// outside the walking band (whose lines show while an enemy moves), saying why.
class BrEditorStateTranslate : public BrEditorState
{
public:
    static constexpr float GLIDE_SPEED = 600.0f; // world units per second while an arrow key is held

    explicit BrEditorStateTranslate(BrEditor* editor);
    BrEditorStateTranslate(BrEditorStateTranslate const&) = delete;
    BrEditorStateTranslate& operator=(BrEditorStateTranslate const&) = delete;
    ~BrEditorStateTranslate() override = default;

    void Enter() override;
    void Exit() override;
    void Update(float dt) override;
    void HandleMousePressed(NoxMouseButtonEvent const& event) override;
    void HandleMouseMoved(NoxInputEvent const& event) override;
    void HandleKeyboardPressed(NoxKeyboardEvent const& event) override;
    void RenderAllWidgets(bool show) override { m_Widgets.Show(show); }
    // As a left press: the place is kept unless it is refused and put back (false).
    bool EndForSave() override { return End(); }

    BrEditorToolWidgets const& GetWidgets() const { return m_Widgets; }

private:
    // Ends the tool as a left or middle press does: false when the place is refused and put back.
    bool End();
    void MoveTo(NoxVector3D position) const;
    // Why the scene's reader would refuse the object's place (x or y beyond BrScene::SCENE_NUMBER); empty
    // when it takes it.
    std::string PlaceRefusal(BrGameAsset const* object) const;
    // Why the object, an enemy, cannot stand at yPos; empty for other objects.
    std::string BandRefusal(BrGameAsset const* object, float yPos) const;

    NoxVector3D m_Saved; // where a right click puts the object back
    BrEditorToolWidgets m_Widgets;
};
