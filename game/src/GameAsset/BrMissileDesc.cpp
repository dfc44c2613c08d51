#include "BrMissileDesc.h"

BrMissileDesc::BrMissileDesc() = default;
