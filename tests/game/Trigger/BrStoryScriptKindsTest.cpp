/*
 * Registers the level scripts' kinds on a test application's scene, then asks the trigger factory
 * for four scripts by name and checks the class, type name and inactive state of each.
 */
#include "../Application/BrTestApplication.h"
#include "BrLevelScriptKinds.h"
#include "BrScriptTrigger0201Start.h"
#include "BrScriptTrigger0202End.h"
#include "BrScriptTrigger0202Start.h"
#include "BrScriptTrigger0701Start.h"
#include "BrTriggerGenerator.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// A plain function for each script class, so the table can hold the checks as values; a null asset
// gives false.
template <class T> bool IsScript(BrGameAsset const* asset)
{
    return dynamic_cast<T const*>(asset) != nullptr;
}

// The level scripts' registration brings the van's scenes and the last scene into the factory.
TEST(BrStoryScriptKindsTest, TheFactoryMakesTheVanAndFinalScriptsByTheirNames)
{
    BrTestApplication app;
    // Has to come before the factory is asked for a script, since this is what makes the names
    // known.
    BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
    BrTriggerGenerator factory(&app);
    struct Row
    {
        char const* name;
        std::function<bool(BrGameAsset const*)> is;
    };
    Row const rows[] = {
        {"0201Start", IsScript<BrScriptTrigger0201Start>},
        {"0202Start", IsScript<BrScriptTrigger0202Start>},
        {"0202End", IsScript<BrScriptTrigger0202End>},
        {"0701Start", IsScript<BrScriptTrigger0701Start>},
    };
    for (Row const& row : rows)
    {
        BrGameAsset* script = factory.GenerateTrigger(NoxUnicode(row.name));
        ASSERT_NE(script, nullptr) << row.name;
        EXPECT_TRUE(row.is(script)) << row.name;
        // The type must equal the requested name, not just the class match.
        EXPECT_EQ(script->GetType().ToUTF8(), row.name);
        auto const* base = dynamic_cast<BrScriptTrigger const*>(script);
        // Stops the test here, because the next check dereferences base.
        ASSERT_NE(base, nullptr) << row.name;
        EXPECT_FALSE(base->GetIsActive()) << row.name;
    }
}
} // namespace
