/*
 * Registers three script trigger classes with a scene, each call pairing a class with its
 * descriptor and type name. No links are passed, so Register's own default applies.
 */
#include "BrLevelFourSixKinds.h"

#include "BrScriptTrigger0401Lift.h"
#include "BrScriptTrigger0402Portal.h"
#include "BrScriptTrigger0602Sniper.h"
#include "BrTriggerKinds.h"

void BrLevelFourSixKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0401Lift, BrScriptTrigger0401LiftDesc>(scene, "0401Lift");
    BrTriggerKinds::Register<BrScriptTrigger0402Portal, BrScriptTrigger0402PortalDesc>(scene, "0402Portal");
    BrTriggerKinds::Register<BrScriptTrigger0602Sniper, BrScriptTrigger0602SniperDesc>(scene, "0602Sniper");
}
