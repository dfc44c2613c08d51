#pragma once

#include "BrEditorStatePolygon.h"

// The J tool: the polygon of the selected unjumpable zone, or of a new one (a ground where no jump starts).
class BrEditorStateDefinieUnjumpableZone : public BrEditorStatePolygon
{
public:
    explicit BrEditorStateDefinieUnjumpableZone(BrEditor* editor);

protected:
    BrGameAsset* TakeSelection(BrGameAsset* selected, NoxUnicode& why) const override;
    BrGameAsset* MakeObject() const override;
    bool Finish(BrGameAsset* object, NoxUnicode& message) override;
};
