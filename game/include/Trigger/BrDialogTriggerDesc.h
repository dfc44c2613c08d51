#pragma once

#include "BrTriggerDesc.h"

// Creation parameters of a BrDialogTrigger: a trigger's (the dialog identifier is set after creation).
struct BrDialogTriggerDesc : public BrTriggerDesc
{
};
