/*
 * Asks a trigger generator for six level scripts by type name, after their kinds are registered on
 * the test application's scene. Each result must be of the class its row expects, carry the
 * requested name as its type and be an inactive script trigger at step 0. No frame is run and no
 * hero is added, so the checks see the state straight after creation.
 */
#include "../Application/BrTestApplication.h"
#include "BrLevelScriptKinds.h"
#include "BrScriptTrigger0301Start.h"
#include "BrScriptTrigger0401Start.h"
#include "BrScriptTrigger0501Start.h"
#include "BrScriptTrigger0601Start.h"
#include "BrScriptTrigger0602End.h"
#include "BrScriptTrigger0602Start.h"
#include "BrTriggerGenerator.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// The pointer form of dynamic_cast gives null for another class instead of throwing, so a wrong
// kind shows up as false.
template <class T> bool IsIntroKind(BrGameAsset const* asset)
{
    return dynamic_cast<T const*>(asset) != nullptr;
}

// The level scripts' table makes the openings of levels three to six, the console room and FRedore's
// scene end under their type names, waiting untouched at step 0.
TEST(BrLevelIntroKindsTest, TheFactoryMakesEachOpeningByItsName)
{
    BrTestApplication app;
    BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
    BrTriggerGenerator factory(&app);
    struct Row
    {
        char const* name;
        // Each instantiation of the template takes the same base pointer, which lets checks for
        // six classes share one table.
        std::function<bool(BrGameAsset const*)> is;
    };
    Row const rows[] = {
        {"0301Start", IsIntroKind<BrScriptTrigger0301Start>},
        {"0401Start", IsIntroKind<BrScriptTrigger0401Start>},
        {"0501Start", IsIntroKind<BrScriptTrigger0501Start>},
        {"0601Start", IsIntroKind<BrScriptTrigger0601Start>},
        {"0602Start", IsIntroKind<BrScriptTrigger0602Start>},
        {"0602End", IsIntroKind<BrScriptTrigger0602End>},
    };
    for (Row const& row : rows)
    {
        BrGameAsset* script = factory.GenerateTrigger(NoxUnicode(row.name));
        ASSERT_NE(script, nullptr) << row.name;
        EXPECT_TRUE(row.is(script)) << row.name;
        EXPECT_EQ(script->GetType().ToUTF8(), row.name);
        // The active flag and the step are read through the common script base, so one check
        // serves all six classes.
        auto const* base = dynamic_cast<BrScriptTrigger const*>(script);
        ASSERT_NE(base, nullptr) << row.name;
        EXPECT_FALSE(base->GetIsActive()) << row.name;
        EXPECT_EQ(base->GetStep(), 0) << row.name;
    }
}
} // namespace
