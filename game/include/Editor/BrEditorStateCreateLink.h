#pragma once

#include "BrEditorState.h"
#include "NoxColor.h"

// Links the selected object (the holder) to the objects clicked with the left button, one link toggled
// per click by the link table (BrEditorLinks); Return or another button ends it. A selection that holds
// no links (or none) sends the editor back to idle at once, its mode label telling which kinds hold a link
// to the selection.
class BrEditorStateCreateLink : public BrEditorState
{
public:
    static NoxColor const HOLDER_COLOR;

    explicit BrEditorStateCreateLink(BrEditor* editor);

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMousePressed(NoxMouseButtonEvent const& event) override;
    void HandleKeyboardPressed(NoxKeyboardEvent const& event) override;
    void RenderAllWidgets(bool) override {}
};
