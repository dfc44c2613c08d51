#include "BrGuideLineDesc.h"

BrGuideLineDesc::BrGuideLineDesc() : m_IsVertical(true) {}
