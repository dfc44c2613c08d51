#pragma once

#include "BrGameAsset.h"

struct BrGuideLineDesc;

// A thin red line of the level editor, crossing the whole level; its length is its scale.
class BrGuideLine : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    BrGuideLine();
    ~BrGuideLine() override;

    // NoxRendererException when the material shelf has no renderer.
    virtual void Create(BrGuideLineDesc* desc);
    // Keeps the line 2 units thick whatever scale it is given.
    void Update(float dt) override;

    bool GetIsVertical() const { return m_IsVertical; }

private:
    bool m_IsVertical;
};
