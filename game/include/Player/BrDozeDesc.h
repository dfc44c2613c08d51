#pragma once

#include "BrCharacterDesc.h"

// Creation parameters of the mentor: a character of type "Doze" with a speech bubble who moves with the
// world.
struct BrDozeDesc : public BrCharacterDesc
{
    BrDozeDesc();
};
