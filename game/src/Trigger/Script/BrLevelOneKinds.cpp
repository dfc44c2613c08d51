#include "BrLevelOneKinds.h"

#include "BrScriptTrigger0103Start.h"
#include "BrTriggerKinds.h"

void BrLevelOneKinds::RegisterSceneKinds(BrScene& scene)
{
    // The opening ("0101Start"), the meeting with Doze ("0101Doze") and Junior's line in the second street
    // ("0102Start") are built but stay out of the table for now: with them in play the level play test's
    // heroes stand still in the second street (held at the top of the pavement with nobody left to fight),
    // a fault not found yet.
    BrTriggerKinds::Register<BrScriptTrigger0103Start, BrScriptTrigger0103StartDesc>(scene, "0103Start");
}
