/*
 * Checks a table that pairs script type names with the classes expected to play them. The kinds
 * are registered on the application's scene first, then a factory built on that same application
 * makes one script per row. Each result is checked twice over, by its C++ class and by the type
 * name it reports, and must not have started.
 */
#include "../Application/BrTestApplication.h"
#include "BrLevelScriptKinds.h"
#include "BrScriptTrigger0101End.h"
#include "BrScriptTrigger0101Start.h"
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
#include "BrTriggerGenerator.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
// The pointer form of dynamic_cast gives null on a mismatch instead of throwing. It also accepts a
// class derived from T, so this alone does not prove the exact class.
template <class T> bool IsScript(BrGameAsset const* asset)
{
    return dynamic_cast<T const*>(asset) != nullptr;
}

// The factory makes each level script under its type name, as the class that plays it.
TEST(BrLevelScriptKindsTest, TheFactoryMakesEachScriptByItsName)
{
    BrTestApplication app;
    BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
    BrTriggerGenerator factory(&app);
    struct Row
    {
        char const* name;
        std::function<bool(BrGameAsset const*)> is;
    };
    // Each name is the class name without its BrScriptTrigger prefix: "0203End" must give an
    // object that casts to BrScriptTrigger0203End and reports "0203End" as its type.
    Row const rows[] = {
        {"0101Start", IsScript<BrScriptTrigger0101Start>}, {"0101End", IsScript<BrScriptTrigger0101End>},
        {"0102End", IsScript<BrScriptTrigger0102End>},     {"0201End", IsScript<BrScriptTrigger0201End>},
        {"0203Start", IsScript<BrScriptTrigger0203Start>}, {"0203End", IsScript<BrScriptTrigger0203End>},
        {"0204Start", IsScript<BrScriptTrigger0204Start>}, {"0301End", IsScript<BrScriptTrigger0301End>},
        {"0302Start", IsScript<BrScriptTrigger0302Start>}, {"0302End", IsScript<BrScriptTrigger0302End>},
        {"0401End", IsScript<BrScriptTrigger0401End>},     {"0402Start", IsScript<BrScriptTrigger0402Start>},
        {"0402End", IsScript<BrScriptTrigger0402End>},     {"0501End", IsScript<BrScriptTrigger0501End>},
        {"0502Start", IsScript<BrScriptTrigger0502Start>}, {"0601End", IsScript<BrScriptTrigger0601End>},
    };
    for (Row const& row : rows)
    {
        BrGameAsset* script = factory.GenerateTrigger(NoxUnicode(row.name));
        // A null here ends the whole test, so later rows go unchecked; a failed EXPECT below lets
        // the loop carry on, with the row's name in the message.
        ASSERT_NE(script, nullptr) << row.name;
        EXPECT_TRUE(row.is(script)) << row.name;
        EXPECT_EQ(script->GetType().ToUTF8(), row.name);
        auto const* base = dynamic_cast<BrScriptTrigger const*>(script);
        ASSERT_NE(base, nullptr) << row.name;
        // Making a script must not set it going, so it is both inactive and at step 0.
        EXPECT_FALSE(base->GetIsActive()) << row.name;
        EXPECT_EQ(base->GetStep(), 0) << row.name;
    }
}
} // namespace
