#include "BrLevelOneKinds.h"

#include "BrScriptTrigger0101Doze.h"
#include "BrScriptTrigger0102Start.h"
#include "BrScriptTrigger0103Start.h"
#include "BrTriggerKinds.h"

void BrLevelOneKinds::RegisterSceneKinds(BrScene& scene)
{
    // The opening ("0101Start") stays out for now: with it in play, the level play test's hero meets the
    // second street's RiotCop on another path and both stand: the cop idles with a walking speed he never
    // walks at, and the hero's blows do not hurt him. That fault is in the cop's AI, not found yet.
    BrTriggerKinds::Register<BrScriptTrigger0101Doze, BrScriptTrigger0101DozeDesc>(scene, "0101Doze");
    BrTriggerKinds::Register<BrScriptTrigger0102Start, BrScriptTrigger0102StartDesc>(scene, "0102Start");
    BrTriggerKinds::Register<BrScriptTrigger0103Start, BrScriptTrigger0103StartDesc>(scene, "0103Start");
}
