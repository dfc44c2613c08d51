#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a character: a level object's, drawn at three quarters of its size, and whether
// it gets a speech bubble. The type text selects the character's entry of "Characters.xml".
struct BrCharacterDesc : public BrGameAssetDesc
{
    BrCharacterDesc();
    BrCharacterDesc(BrCharacterDesc const& other) = default;
    BrCharacterDesc& operator=(BrCharacterDesc const& other) = default;
    ~BrCharacterDesc();

    bool m_HasBubble; // the character creates its speech bubble
};
