#pragma once

#include "BrEditorStateSetValue.h"

// The AI mode tool (Q), for an enemy: vertical mouse motion steps the whole mode, one per pixel, between 0
// and the highest mode of the enemy's class; a typed mode is held there too; a right click puts back the
// mode it had.
class BrEditorStateSetAIMode final : public BrEditorStateSetValue
{
public:
    explicit BrEditorStateSetAIMode(BrEditor* editor);

    // The tool's row of BrEditorValueTool's table.
    static BrEditorValueTool Row();
};
