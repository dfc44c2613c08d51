#include "BrScriptTrigger0302Lustre.h"

BrScriptTrigger0302Lustre::BrScriptTrigger0302Lustre() = default;

BrScriptTrigger0302Lustre::~BrScriptTrigger0302Lustre() = default;
