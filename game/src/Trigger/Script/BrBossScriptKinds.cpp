/*
 * Registers two script trigger classes, each with its descriptor, in the scene it is given, under
 * fixed type names.
 */
#include "BrBossScriptKinds.h"

#include "BrScriptTrigger0103End.h"
#include "BrScriptTrigger0204End.h"
#include "BrTriggerKinds.h"

void BrBossScriptKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0103End, BrScriptTrigger0103EndDesc>(scene, "0103End");
    BrTriggerKinds::Register<BrScriptTrigger0204End, BrScriptTrigger0204EndDesc>(scene, "0204End");
}
