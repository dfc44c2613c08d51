/*
 * Builds a bare test application, registers the level scripts' kinds on its scene, then asks a
 * trigger generator for each piece by its type name. A table pairs each name with a check on the
 * C++ class, so a name tied to the wrong class fails its own row. A second sniper request then
 * looks at its state before any scene has linked it.
 */
#include "../Application/BrTestApplication.h"
#include "BrLevelScriptKinds.h"
#include "BrScriptTrigger0401Lift.h"
#include "BrScriptTrigger0402Portal.h"
#include "BrScriptTrigger0602Sniper.h"
#include "BrTriggerGenerator.h"

#include <functional>
#include <gtest/gtest.h>

namespace
{
template <class T> bool IsLevelFourSixPiece(BrGameAsset const* asset)
{
    return dynamic_cast<T const*>(asset) != nullptr;
}
} // namespace

// The level scripts' table makes the lift, the joined doors and the sniper under their type names, idle.
TEST(BrLevelFourSixKindsTest, TheFactoryMakesTheLiftThePortalAndTheSniperByTheirNames)
{
    BrTestApplication app;
    BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
    BrTriggerGenerator factory(&app);
    struct Row
    {
        char const* name;
        std::function<bool(BrGameAsset const*)> is;
    };
    Row const rows[] = {
        {"0401Lift", IsLevelFourSixPiece<BrScriptTrigger0401Lift>},
        {"0402Portal", IsLevelFourSixPiece<BrScriptTrigger0402Portal>},
        {"0602Sniper", IsLevelFourSixPiece<BrScriptTrigger0602Sniper>},
    };
    for (Row const& row : rows)
    {
        BrGameAsset* script = factory.GenerateTrigger(NoxUnicode(row.name));
        // A null script ends the whole test here, since the checks below dereference it; the
        // failed EXPECT checks let the remaining rows run.
        ASSERT_NE(script, nullptr) << row.name;
        EXPECT_TRUE(row.is(script)) << row.name;
        EXPECT_EQ(script->GetType().ToUTF8(), row.name);
        auto const* base = dynamic_cast<BrScriptTrigger const*>(script);
        ASSERT_NE(base, nullptr) << row.name;
        EXPECT_FALSE(base->GetIsActive()) << row.name;
    }
    auto* sniper =
        dynamic_cast<BrScriptTrigger0602Sniper*>(factory.GenerateTrigger(NoxUnicode("0602Sniper")));
    ASSERT_NE(sniper, nullptr);
    EXPECT_EQ(sniper->GetSniper(), nullptr); // links come from the scene file
    EXPECT_EQ(sniper->GetLimitCount(), 0u);
}
