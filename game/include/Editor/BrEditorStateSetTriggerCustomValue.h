#pragma once

#include "BrEditorStateSetValue.h"

// The trigger custom value tool (X), for a trigger: vertical mouse motion changes the free number the
// level scripts read, without bound, a typed value keeping its sign; a right click puts back the value it
// had.
class BrEditorStateSetTriggerCustomValue final : public BrEditorStateSetValue
{
public:
    explicit BrEditorStateSetTriggerCustomValue(BrEditor* editor);

    // The tool's row of BrEditorValueTool's table.
    static BrEditorValueTool Row();
};
