/*
 * Registers four script trigger classes with a scene, each with its descriptor and type name. The
 * calls share no state beyond the scene, and all of them leave the links argument to its default.
 */
#include "BrLevelOneKinds.h"

#include "BrScriptTrigger0101Doze.h"
#include "BrScriptTrigger0101Start.h"
#include "BrScriptTrigger0102Start.h"
#include "BrScriptTrigger0103Start.h"
#include "BrTriggerKinds.h"

void BrLevelOneKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0101Start, BrScriptTrigger0101StartDesc>(scene, "0101Start");
    BrTriggerKinds::Register<BrScriptTrigger0101Doze, BrScriptTrigger0101DozeDesc>(scene, "0101Doze");
    BrTriggerKinds::Register<BrScriptTrigger0102Start, BrScriptTrigger0102StartDesc>(scene, "0102Start");
    BrTriggerKinds::Register<BrScriptTrigger0103Start, BrScriptTrigger0103StartDesc>(scene, "0103Start");
}
