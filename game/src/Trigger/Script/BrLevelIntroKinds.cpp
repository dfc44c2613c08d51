/*
 * Registers six script trigger classes with a scene, five whose names end in Start and one in End.
 * Each call ties a class and its descriptor to a type name, and the text must agree with the
 * class, since the compiler cannot check that. A new kind needs its header and a line here.
 */
#include "BrLevelIntroKinds.h"

#include "BrScriptTrigger0301Start.h"
#include "BrScriptTrigger0401Start.h"
#include "BrScriptTrigger0501Start.h"
#include "BrScriptTrigger0601Start.h"
#include "BrScriptTrigger0602End.h"
#include "BrScriptTrigger0602Start.h"
#include "BrTriggerKinds.h"

void BrLevelIntroKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0301Start, BrScriptTrigger0301StartDesc>(scene, "0301Start");
    BrTriggerKinds::Register<BrScriptTrigger0401Start, BrScriptTrigger0401StartDesc>(scene, "0401Start");
    BrTriggerKinds::Register<BrScriptTrigger0501Start, BrScriptTrigger0501StartDesc>(scene, "0501Start");
    BrTriggerKinds::Register<BrScriptTrigger0601Start, BrScriptTrigger0601StartDesc>(scene, "0601Start");
    BrTriggerKinds::Register<BrScriptTrigger0602Start, BrScriptTrigger0602StartDesc>(scene, "0602Start");
    BrTriggerKinds::Register<BrScriptTrigger0602End, BrScriptTrigger0602EndDesc>(scene, "0602End");
}
