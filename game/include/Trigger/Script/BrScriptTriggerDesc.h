#pragma once

#include "BrTriggerDesc.h"

// What every level script is made from: a trigger's values; each script's own record adds nothing.
struct BrScriptTriggerDesc : public BrTriggerDesc
{
};
