/*
 * Registers the two set-piece script triggers with a scene, pairing each trigger class and its
 * descriptor with a kind name.
 */
#include "BrSetPieceKinds.h"

#include "BrScriptTrigger0203Free.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrTriggerKinds.h"

void BrSetPieceKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0203Free, BrScriptTrigger0203FreeDesc>(scene, "0203Free");
    BrTriggerKinds::Register<BrScriptTrigger0302Lustre, BrScriptTrigger0302LustreDesc>(scene, "0302Lustre");
}
