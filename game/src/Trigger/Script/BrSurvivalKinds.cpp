/*
 * Registers the two survival script triggers with a scene, pairing each trigger class and its
 * descriptor with a kind name.
 */
#include "BrSurvivalKinds.h"

#include "BrScriptTriggerSurvival1.h"
#include "BrScriptTriggerSurvivalUR.h"
#include "BrTriggerKinds.h"

void BrSurvivalKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTriggerSurvival1, BrScriptTriggerSurvival1Desc>(scene, "Survival1");
    BrTriggerKinds::Register<BrScriptTriggerSurvivalUR, BrScriptTriggerSurvivalURDesc>(scene, "SurvivalUR");
}
