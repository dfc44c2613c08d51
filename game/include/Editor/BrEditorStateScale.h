#pragma once

#include "BrEditorStateSetValue.h"

// The scale tool (S): horizontal mouse motion scales the selected object's x and y alike, never to 0; a typed
// scale is held above 0 too; a right click puts back the scale it had.
class BrEditorStateScale final : public BrEditorStateSetValue
{
public:
    static constexpr float SMALLEST_SCALE =
        0.01f; // a scale of 0 leaves the object's transform without an inverse

    explicit BrEditorStateScale(BrEditor* editor);

    // The tool's row of BrEditorValueTool's table.
    static BrEditorValueTool Row();
};
