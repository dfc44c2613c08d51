#pragma once

#include "BrEditorState.h"
#include "NoxUnicode.h"

class BrGameAsset;

// Copies the selected obstacle or decoration to the point of the ground plane under the cursor, then goes
// back to idle: a one-shot state, current for one update. The copy takes the type text, rotation, scale,
// depth and scrolling coefficients, and an obstacle's ground polygon in its own coordinates, so the copy's
// polygon sits on the copy as the source's sits on the source. Other objects are refused with a message:
// a copy of a trigger, a zone or a character would be a picture without its behaviour, which the scene
// file cannot hold.
class BrEditorStateDuplicateGameAsset : public BrEditorState
{
public:
    explicit BrEditorStateDuplicateGameAsset(BrEditor* editor);

    void Enter() override {}
    void Update(float dt) override;
    void RenderAllWidgets(bool) override {}

    // The copy, or null when nothing was copied.
    BrGameAsset* DuplicateSelectedGameAsset();
    // Why the last call copied nothing, when it refused the selection.
    NoxUnicode const& GetRefusal() const { return m_Refusal; }

private:
    NoxUnicode m_Refusal;
};
