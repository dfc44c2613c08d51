#include "BrLevelOneKinds.h"

#include "BrScriptTrigger0101Doze.h"
#include "BrTriggerKinds.h"

void BrLevelOneKinds::RegisterSceneKinds(BrScene& scene)
{
    // The opening ("0101Start"), Junior's line ("0102Start") and his arrival ("0103Start") stay out for now:
    // with any of them in play the level play test's heroes come to a standstill on another path (in the
    // second street at the vending machine or before a RiotCop whose blows and walk never come, in the third
    // before a TFox who drinks without end). Without the opening the street holds no Doze, and the meeting
    // places the scene's end at once.
    BrTriggerKinds::Register<BrScriptTrigger0101Doze, BrScriptTrigger0101DozeDesc>(scene, "0101Doze");
}
