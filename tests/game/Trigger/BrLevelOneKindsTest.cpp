/*
 * Takes a type name from a table row, has the trigger factory make that script, then checks the
 * result's class, the name it reports and its step. Covering another script takes its header and
 * one more row.
 */
#include "BrLevelOneKinds.h"
#include "../Application/BrTestApplication.h"
#include "BrLevelScriptKinds.h"
#include "BrScriptTrigger0101Doze.h"
#include "BrTriggerGenerator.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
template <class T> bool IsLevelOneScript(BrGameAsset const* asset)
{
    return dynamic_cast<T const*>(asset) != nullptr;
}

// The level scripts' table makes the first level's story scripts under their type names, idle at step 0.
TEST(BrLevelOneKindsTest, TheFactoryMakesTheFirstLevelsStoryScripts)
{
    BrTestApplication app;
    BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
    BrTriggerGenerator factory(&app);
    struct Row
    {
        char const* name;
        // Every instantiation of IsLevelOneScript has the same signature, so one loop can test for
        // a different class in each row.
        std::function<bool(BrGameAsset const*)> is;
    };
    Row const rows[] = {
        {"0101Doze", IsLevelOneScript<BrScriptTrigger0101Doze>},
    };
    for (Row const& row : rows)
    {
        BrGameAsset* script = factory.GenerateTrigger(NoxUnicode(row.name));
        ASSERT_NE(script, nullptr) << row.name;
        EXPECT_TRUE(row.is(script)) << row.name;
        EXPECT_EQ(script->GetType().ToUTF8(), row.name);
        auto const* base = dynamic_cast<BrScriptTrigger const*>(script);
        // ASSERT rather than EXPECT: a failed cast gives null, which the GetStep call below would
        // dereference.
        ASSERT_NE(base, nullptr) << row.name;
        EXPECT_EQ(base->GetStep(), 0) << row.name;
    }
}
} // namespace
