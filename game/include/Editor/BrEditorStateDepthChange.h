#pragma once

#include "BrEditorStateSetValue.h"

// The depth tool (D, Space): vertical mouse motion changes the selected object's depth, without bound; a
// typed depth may be negative; a right click puts back the depth it had.
class BrEditorStateDepthChange final : public BrEditorStateSetValue
{
public:
    explicit BrEditorStateDepthChange(BrEditor* editor);

    // The tool's row of BrEditorValueTool's table.
    static BrEditorValueTool Row();
};
