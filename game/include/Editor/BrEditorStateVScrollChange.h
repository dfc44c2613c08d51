#pragma once

#include "BrEditorStateSetValue.h"

// The vertical scrolling coefficient tool (V): vertical mouse motion changes how the selected object follows
// the scrolling up and down, never below 0; a right click puts back the coefficient it had.
class BrEditorStateVScrollChange final : public BrEditorStateSetValue
{
public:
    explicit BrEditorStateVScrollChange(BrEditor* editor);

    // The tool's row of BrEditorValueTool's table.
    static BrEditorValueTool Row();
};
