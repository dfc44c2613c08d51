#pragma once

#include "BrGameAssetDesc.h"

class NoxFont;

// Creation parameters of a BrBubble.
struct BrBubbleDesc : public BrGameAssetDesc
{
    BrBubbleDesc();

    NoxFont* m_Font; // measures and draws the text; not owned
};
