#include "BrTriggerGenerator.h"

#include "../Application/BrTestApplication.h"
#include "BrDialogTrigger.h"
#include "BrEnemyTriggerRun.h"
#include "BrEnemyTriggerSpawn.h"
#include "BrEnemyTriggerSpawnFall.h"
#include "BrEnemyTriggerYuppieResurrect.h"
#include "BrEnemyTriggerZEVBackup.h"
#include "BrSceneKeptElement.h"
#include "BrTriggerKinds.h"
#include "NoxArrayException.h"
#include "NoxException.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
class BrTriggerFactory : public ::testing::Test
{
protected:
    BrTriggerFactory() : factory(&app) { BrTriggerKinds::RegisterSceneKinds(*app.GetScene()); }

    BrTestApplication app;
    BrTriggerGenerator factory;
};

template <class T> bool Is(BrGameAsset const* asset)
{
    return dynamic_cast<T const*>(asset) != nullptr;
}
} // namespace

TEST_F(BrTriggerFactory, ListsItsFiftyFourNamesInTheirFixedOrder)
{
    ASSERT_EQ(factory.GetTypeNameCount(), 54u);
    EXPECT_EQ(factory.GetTypeName(0), "0101Start");
    EXPECT_EQ(factory.GetTypeName(24), "0303Start");
    EXPECT_EQ(factory.GetTypeName(45), "0701Start");
    EXPECT_EQ(factory.GetTypeName(47), "SurvivalUR");
    EXPECT_EQ(factory.GetTypeName(48), "EnemyTriggerSpawn");
    EXPECT_EQ(factory.GetTypeName(53), "DialogTrigger");
    EXPECT_THROW(factory.GetTypeName(54), NoxArrayException);
}

// Every name makes an object whose type text is the name, with the scrolling coefficients 1 and no parent;
// the names whose classes are built make those classes, the others stand in as their scene elements.
TEST_F(BrTriggerFactory, EveryNameMakesItsClass)
{
    struct Built
    {
        char const* name;
        std::function<bool(BrGameAsset const*)> is;
    };
    Built const built[] = {
        {"EnemyTriggerSpawn", Is<BrEnemyTriggerSpawn>},
        {"EnemyTriggerSpawnFall", Is<BrEnemyTriggerSpawnFall>},
        {"EnemyTriggerRun", Is<BrEnemyTriggerRun>},
        {"YuppieResurrect", Is<BrEnemyTriggerYuppieResurrect>},
        {"ZEVBackup", Is<BrEnemyTriggerZEVBackup>},
        {"DialogTrigger", Is<BrDialogTrigger>},
    };
    for (unsigned int i = 0; i < factory.GetTypeNameCount(); ++i)
    {
        NoxUnicode const name = factory.GetTypeName(i);
        SCOPED_TRACE(name.ToUTF8());
        BrGameAsset* trigger = factory.GenerateTrigger(name);
        ASSERT_NE(trigger, nullptr);
        EXPECT_EQ(trigger->GetType(), name);
        EXPECT_EQ(trigger->GetHScrollingSpeedCoef(), 1.0f);
        EXPECT_EQ(trigger->GetVScrollingSpeedCoef(), 1.0f);
        EXPECT_EQ(trigger->GetParent(), nullptr);
        EXPECT_EQ(app.GetGameAssetManager()->GetGameAssetByID(trigger->GetID()), trigger);
        bool isBuilt = false;
        for (Built const& b : built)
            if (name == b.name)
            {
                isBuilt = true;
                EXPECT_TRUE(b.is(trigger));
                auto* zone = dynamic_cast<BrTrigger*>(trigger);
                ASSERT_NE(zone, nullptr);
                EXPECT_EQ(zone->GetScale().GetX(), 100.0f);
                EXPECT_EQ(zone->GetCustomValue(), 0.0f);
            }
        if (!isBuilt)
        {
            EXPECT_TRUE(Is<BrSceneKeptElement>(trigger) || Is<BrTrigger>(trigger));
        }
    }
}

TEST_F(BrTriggerFactory, RefusesNearMissNamesWithoutTakingAnIdentifier)
{
    for (char const* name : {"0101start", "0101Start ", " 0101Start", "", "DialogTrigger2", "dialogtrigger",
                             "EnemyTrigger", "Trigger"})
    {
        SCOPED_TRACE(std::string("\"") + name + "\"");
        int const lastID = app.GetGameAssetManager()->GetLastID();
        unsigned int const count = app.GetGameAssetManager()->GetGameAssetCount();
        try
        {
            factory.GenerateTrigger(NoxUnicode(name));
            ADD_FAILURE() << "no exception";
        }
        catch (NoxException const& error)
        {
            EXPECT_NE(
                std::string(error.GetMessage()).find("You tried to generate a trigger that doesn't exist"),
                std::string::npos);
        }
        EXPECT_EQ(app.GetGameAssetManager()->GetLastID(), lastID);
        EXPECT_EQ(app.GetGameAssetManager()->GetGameAssetCount(), count);
    }
}

TEST_F(BrTriggerFactory, TwoCallsMakeTwoObjectsWithFollowingIdentifiers)
{
    BrGameAsset* first = factory.GenerateTrigger(NoxUnicode("ZEVBackup"));
    BrGameAsset* second = factory.GenerateTrigger(NoxUnicode("ZEVBackup"));
    EXPECT_NE(first, second);
    EXPECT_EQ(second->GetID(), first->GetID() + 1);
    EXPECT_EQ(static_cast<BrEnemyTriggerZEVBackup*>(first)->GetZEV(), nullptr);
    EXPECT_EQ(static_cast<BrEnemyTriggerZEVBackup*>(first)->GetEnemyCount(), 0u);
}
