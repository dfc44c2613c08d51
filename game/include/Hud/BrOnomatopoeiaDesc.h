#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a hit word: a level object's; the type text is the word.
struct BrOnomatopoeiaDesc : public BrGameAssetDesc
{
    BrOnomatopoeiaDesc();
};
