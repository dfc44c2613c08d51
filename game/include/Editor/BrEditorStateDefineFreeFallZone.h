#pragma once

#include "BrEditorStatePolygon.h"

// The F tool: the polygon of the selected free-fall zone, or of a new one (a pit).
class BrEditorStateDefineFreeFallZone : public BrEditorStatePolygon
{
public:
    explicit BrEditorStateDefineFreeFallZone(BrEditor* editor);

protected:
    BrGameAsset* TakeSelection(BrGameAsset* selected, NoxUnicode& why) const override;
    BrGameAsset* MakeObject() const override;
    bool Finish(BrGameAsset* object, NoxUnicode& message) override;
};
