#include "../Application/BrTestApplication.h"
#include "BrLevelScriptKinds.h"
#include "BrScriptTrigger0603Start.h"
#include "BrTriggerGenerator.h"

#include <gtest/gtest.h>

namespace
{
// The level scripts' registration brings the final boss script into the factory under its type name.
TEST(BrFinalScriptKindsTest, TheFactoryMakesTheFinalBossScriptByItsName)
{
    BrTestApplication app;
    BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
    BrTriggerGenerator factory(&app);
    BrGameAsset* script = factory.GenerateTrigger(NoxUnicode("0603Start"));
    ASSERT_NE(script, nullptr);
    EXPECT_NE(dynamic_cast<BrScriptTrigger0603Start*>(script), nullptr);
    EXPECT_EQ(script->GetType().ToUTF8(), "0603Start");
}
} // namespace
