#pragma once

#include "BrGameAssetDesc.h"

// Creation parameters of a BrScrollBlocker: those of every level object; the type text decides the
// direction it holds ("RightScrollBlocker" or "ScrollBlocker" the scrolling of progress to the right).
struct BrScrollBlockerDesc : public BrGameAssetDesc
{
};
