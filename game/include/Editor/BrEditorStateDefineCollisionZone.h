#pragma once

#include "BrEditorStatePolygon.h"

// The C tool: the ground polygon of the selected obstacle, whose entry of Obstacles.xml then holds it for
// every obstacle of that name made afterwards, or of the selected invisible wall, or of a new invisible
// wall. A character's polygons come from Characters.xml: the tool edits none and says so.
class BrEditorStateDefineCollisionZone : public BrEditorStatePolygon
{
public:
    explicit BrEditorStateDefineCollisionZone(BrEditor* editor);

protected:
    BrGameAsset* TakeSelection(BrGameAsset* selected, NoxUnicode& why) const override;
    BrGameAsset* MakeObject() const override;
    bool Finish(BrGameAsset* object, NoxUnicode& message) override;
};
