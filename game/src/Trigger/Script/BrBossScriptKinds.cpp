#include "BrBossScriptKinds.h"

#include "BrScriptTrigger0103End.h"
#include "BrTriggerKinds.h"

void BrBossScriptKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0103End, BrScriptTrigger0103EndDesc>(scene, "0103End");
}
