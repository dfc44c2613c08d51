#include "BrLevelOneKinds.h"

#include "BrTriggerKinds.h"

void BrLevelOneKinds::RegisterSceneKinds(BrScene&)
{
    // The first level's story scripts ("0101Start", "0101Doze", "0102Start", "0103Start") are built but stay
    // out of the table for now: with any of them in play the level play test's heroes take another path and
    // come to a standstill (in the second street against the vending machine short of the RiotCop's spawn,
    // or before a RiotCop who neither walks nor strikes; in the third before a TFox who drinks without end).
}
