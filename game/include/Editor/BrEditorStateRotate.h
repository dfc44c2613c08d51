#pragma once

#include "BrEditorStateSetValue.h"

// The rotation tool (R): horizontal mouse motion turns the selected object, to the right clockwise; it has no
// field: any key or a left or middle click keeps the angle, a right click puts back the one it had.
class BrEditorStateRotate final : public BrEditorStateSetValue
{
public:
    explicit BrEditorStateRotate(BrEditor* editor);

    // The tool's row of BrEditorValueTool's table.
    static BrEditorValueTool Row();
};
