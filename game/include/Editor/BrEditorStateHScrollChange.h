#pragma once

#include "BrEditorStateSetValue.h"

// The horizontal scrolling coefficient tool (H): vertical mouse motion changes how the selected object
// follows the scrolling sideways, never below 0; a right click puts back the coefficient it had.
class BrEditorStateHScrollChange final : public BrEditorStateSetValue
{
public:
    explicit BrEditorStateHScrollChange(BrEditor* editor);

    // The tool's row of BrEditorValueTool's table.
    static BrEditorValueTool Row();
};
