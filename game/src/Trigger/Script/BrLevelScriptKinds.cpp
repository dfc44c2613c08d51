#include "BrLevelScriptKinds.h"

#include "BrBossScriptKinds.h"
#include "BrMidBossScriptKinds.h"
#include "BrLevelIntroKinds.h"
#include "BrFinalScriptKinds.h"
#include "BrLevelTwoKinds.h"
#include "BrLevelFourSixKinds.h"
#include "BrLevelFiveKinds.h"
#include "BrLevelOneKinds.h"
#include "BrScriptTrigger0101End.h"
#include "BrScriptTrigger0102End.h"
#include "BrScriptTrigger0201End.h"
#include "BrScriptTrigger0203End.h"
#include "BrScriptTrigger0203Start.h"
#include "BrScriptTrigger0204Start.h"
#include "BrScriptTrigger0301End.h"
#include "BrScriptTrigger0302End.h"
#include "BrScriptTrigger0302Start.h"
#include "BrScriptTrigger0401End.h"
#include "BrScriptTrigger0402End.h"
#include "BrScriptTrigger0402Start.h"
#include "BrScriptTrigger0501End.h"
#include "BrScriptTrigger0502Start.h"
#include "BrScriptTrigger0601End.h"
#include "BrSetPieceKinds.h"
#include "BrStoryScriptKinds.h"
#include "BrSurvivalKinds.h"
#include "BrTriggerKinds.h"

void BrLevelScriptKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0101End, BrScriptTrigger0101EndDesc>(scene, "0101End");
    BrTriggerKinds::Register<BrScriptTrigger0102End, BrScriptTrigger0102EndDesc>(scene, "0102End");
    BrTriggerKinds::Register<BrScriptTrigger0201End, BrScriptTrigger0201EndDesc>(scene, "0201End");
    BrTriggerKinds::Register<BrScriptTrigger0203Start, BrScriptTrigger0203StartDesc>(scene, "0203Start");
    BrTriggerKinds::Register<BrScriptTrigger0203End, BrScriptTrigger0203EndDesc>(scene, "0203End");
    BrTriggerKinds::Register<BrScriptTrigger0204Start, BrScriptTrigger0204StartDesc>(scene, "0204Start");
    BrTriggerKinds::Register<BrScriptTrigger0301End, BrScriptTrigger0301EndDesc>(scene, "0301End");
    BrTriggerKinds::Register<BrScriptTrigger0302Start, BrScriptTrigger0302StartDesc>(scene, "0302Start");
    BrTriggerKinds::Register<BrScriptTrigger0302End, BrScriptTrigger0302EndDesc>(scene, "0302End");
    BrTriggerKinds::Register<BrScriptTrigger0401End, BrScriptTrigger0401EndDesc>(scene, "0401End");
    BrTriggerKinds::Register<BrScriptTrigger0402Start, BrScriptTrigger0402StartDesc>(scene, "0402Start");
    BrTriggerKinds::Register<BrScriptTrigger0402End, BrScriptTrigger0402EndDesc>(scene, "0402End");
    BrTriggerKinds::Register<BrScriptTrigger0501End, BrScriptTrigger0501EndDesc>(scene, "0501End");
    BrTriggerKinds::Register<BrScriptTrigger0502Start, BrScriptTrigger0502StartDesc>(scene, "0502Start");
    BrTriggerKinds::Register<BrScriptTrigger0601End, BrScriptTrigger0601EndDesc>(scene, "0601End");
    BrSetPieceKinds::RegisterSceneKinds(scene);
    BrBossScriptKinds::RegisterSceneKinds(scene);
    BrStoryScriptKinds::RegisterSceneKinds(scene);
    BrMidBossScriptKinds::RegisterSceneKinds(scene);
    BrLevelIntroKinds::RegisterSceneKinds(scene);
    BrFinalScriptKinds::RegisterSceneKinds(scene);
    BrLevelTwoKinds::RegisterSceneKinds(scene);
    BrSurvivalKinds::RegisterSceneKinds(scene);
    BrLevelFourSixKinds::RegisterSceneKinds(scene);
    BrLevelFiveKinds::RegisterSceneKinds(scene);
    BrLevelOneKinds::RegisterSceneKinds(scene);
}
