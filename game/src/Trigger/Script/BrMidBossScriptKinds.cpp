/*
 * Registers two script trigger classes with a scene, each with its descriptor under a type name
 * matching its class.
 */
#include "BrMidBossScriptKinds.h"

#include "BrScriptTrigger0303Start.h"
#include "BrScriptTrigger0403Start.h"
#include "BrTriggerKinds.h"

void BrMidBossScriptKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0303Start, BrScriptTrigger0303StartDesc>(scene, "0303Start");
    BrTriggerKinds::Register<BrScriptTrigger0403Start, BrScriptTrigger0403StartDesc>(scene, "0403Start");
}
