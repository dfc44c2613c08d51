/*
 * Registers one script trigger class and its descriptor in the scene under a fixed type name.
 */
#include "BrFinalScriptKinds.h"

#include "BrScriptTrigger0603Start.h"
#include "BrTriggerKinds.h"

void BrFinalScriptKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0603Start, BrScriptTrigger0603StartDesc>(scene, "0603Start");
}
