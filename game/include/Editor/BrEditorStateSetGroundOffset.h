#pragma once

#include "BrEditorStateSetValue.h"

// The ground offset tool (G), for a prop: vertical mouse motion raises or lowers the prop's picture above
// its ground point, never below 0; Return or a left click applies the typed offset and writes it into the
// prop type's entry of Obstacles.xml, which every prop of the type reads from the next load on.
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
