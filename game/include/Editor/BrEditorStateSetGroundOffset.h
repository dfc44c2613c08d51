#pragma once

#include "BrEditorStateSetValue.h"

// The ground offset tool (G), for a prop: vertical mouse motion raises or lowers the prop's picture above
// its ground point (its ground polygon drawn that far below it), never below 0, and so for every prop of its
// type at once; Return or a left click applies the typed offset and writes it into the prop type's entry of
// Obstacles.xml, which every prop of the type reads.
class BrEditorStateSetGroundOffset final : public BrEditorStateSetValue
{
public:
    explicit BrEditorStateSetGroundOffset(BrEditor* editor);

    // The tool's row of BrEditorValueTool's table.
    static BrEditorValueTool Row();

private:
    // Writes the prop's applied offset into its type's entry; says so when the type has none.
    static NoxUnicode WriteToCatalogue(BrEditor* editor, BrGameAsset* asset);
};
