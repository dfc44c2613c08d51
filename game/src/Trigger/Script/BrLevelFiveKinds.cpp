/*
 * Registers four script trigger classes with a scene. Each call ties a class and its descriptor to
 * the type name given as text, so the name must match the class beside it.
 */
#include "BrLevelFiveKinds.h"

#include "BrScriptTrigger0501Helico.h"
#include "BrScriptTrigger0502End.h"
#include "BrScriptTrigger0502Lift.h"
#include "BrScriptTrigger0502Missile.h"
#include "BrTriggerKinds.h"

void BrLevelFiveKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0501Helico, BrScriptTrigger0501HelicoDesc>(scene, "0501Helico");
    BrTriggerKinds::Register<BrScriptTrigger0502Lift, BrScriptTrigger0502LiftDesc>(scene, "0502Lift");
    BrTriggerKinds::Register<BrScriptTrigger0502Missile, BrScriptTrigger0502MissileDesc>(scene, "0502Missile");
    BrTriggerKinds::Register<BrScriptTrigger0502End, BrScriptTrigger0502EndDesc>(scene, "0502End");
}
