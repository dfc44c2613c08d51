/*
 * Registers four story script triggers with a scene, two of them the start and end of 0202. Each
 * name is tied to a trigger class and its descriptor class, which must stay paired.
 */
#include "BrStoryScriptKinds.h"

#include "BrScriptTrigger0201Start.h"
#include "BrScriptTrigger0202End.h"
#include "BrScriptTrigger0202Start.h"
#include "BrScriptTrigger0701Start.h"
#include "BrTriggerKinds.h"

void BrStoryScriptKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0201Start, BrScriptTrigger0201StartDesc>(scene, "0201Start");
    BrTriggerKinds::Register<BrScriptTrigger0202Start, BrScriptTrigger0202StartDesc>(scene, "0202Start");
    BrTriggerKinds::Register<BrScriptTrigger0202End, BrScriptTrigger0202EndDesc>(scene, "0202End");
    BrTriggerKinds::Register<BrScriptTrigger0701Start, BrScriptTrigger0701StartDesc>(scene, "0701Start");
}
