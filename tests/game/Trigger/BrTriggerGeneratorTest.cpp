/*
 * Tests the trigger factory: the list of type names it offers, the class each name produces, the
 * names it refuses and the identifiers its objects get. Each test starts from a new application
 * with the scene kinds registered on its scene, so objects and identifiers from one test do not
 * reach the next. The main test walks a table that runs parallel to the factory's own list and
 * compares class, defaults and registration name by name. The others pin chosen positions of that
 * list, show that a refused name leaves the object manager as it was, and show that repeated calls
 * share nothing.
 */
#include "BrTriggerGenerator.h"

#include "../Application/BrTestApplication.h"
#include "BrDialogTrigger.h"
#include "BrEnemyTriggerRun.h"
#include "BrEnemyTriggerSpawn.h"
#include "BrEnemyTriggerSpawnFall.h"
#include "BrEnemyTriggerYuppieResurrect.h"
#include "BrEnemyTriggerZEVBackup.h"
#include "BrScriptTrigger.h"
#include "BrScriptTrigger0101Doze.h"
#include "BrScriptTrigger0101End.h"
#include "BrScriptTrigger0101Start.h"
#include "BrScriptTrigger0102End.h"
#include "BrScriptTrigger0102Start.h"
#include "BrScriptTrigger0103End.h"
#include "BrScriptTrigger0103Start.h"
#include "BrScriptTrigger0201End.h"
#include "BrScriptTrigger0201Start.h"
#include "BrScriptTrigger0202End.h"
#include "BrScriptTrigger0202Spawn.h"
#include "BrScriptTrigger0202Speed.h"
#include "BrScriptTrigger0202Start.h"
#include "BrScriptTrigger0203End.h"
#include "BrScriptTrigger0203Free.h"
#include "BrScriptTrigger0203Start.h"
#include "BrScriptTrigger0204End.h"
#include "BrScriptTrigger0204Scroll.h"
#include "BrScriptTrigger0204Start.h"
#include "BrScriptTrigger0301End.h"
#include "BrScriptTrigger0301Start.h"
#include "BrScriptTrigger0302End.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrScriptTrigger0302Start.h"
#include "BrScriptTrigger0303Start.h"
#include "BrScriptTrigger0401End.h"
#include "BrScriptTrigger0401Lift.h"
#include "BrScriptTrigger0401Start.h"
#include "BrScriptTrigger0402End.h"
#include "BrScriptTrigger0402Portal.h"
#include "BrScriptTrigger0402Start.h"
#include "BrScriptTrigger0403Start.h"
#include "BrScriptTrigger0501End.h"
#include "BrScriptTrigger0501Helico.h"
#include "BrScriptTrigger0501Start.h"
#include "BrScriptTrigger0502End.h"
#include "BrScriptTrigger0502Lift.h"
#include "BrScriptTrigger0502Missile.h"
#include "BrScriptTrigger0502Start.h"
#include "BrScriptTrigger0601End.h"
#include "BrScriptTrigger0601Start.h"
#include "BrScriptTrigger0602End.h"
#include "BrScriptTrigger0602Sniper.h"
#include "BrScriptTrigger0602Start.h"
#include "BrScriptTrigger0603Start.h"
#include "BrScriptTrigger0701Start.h"
#include "BrScriptTriggerSurvival1.h"
#include "BrScriptTriggerSurvivalUR.h"
#include "BrTrigger.h"
#include "NoxArrayException.h"
#include "NoxException.h"

#include <gtest/gtest.h>

#include <string>
#include <typeinfo>

namespace
{
// The factory over the game's scene kinds, registered as the game registers them.
class BrTriggerFactory : public ::testing::Test
{
protected:
    // The factory gets only the application's address here; the kinds are registered in the body,
    // which runs once both members exist and before a test makes its first trigger.
    BrTriggerFactory() : factory(&app) { BrApplication::RegisterSceneKinds(*app.GetScene()); }

    // Must stay declared before the factory: members are built in this order and destroyed in
    // reverse, so the application exists for the factory's whole life.
    BrTestApplication app;
    BrTriggerGenerator factory;
};

// Made as exactly that class, not a stand-in, a base or a neighbour's class.
template <class T> bool Exactly(BrGameAsset const* asset)
{
    // The null test comes first because binding a reference to a null pointer's target is
    // undefined; a missing object simply counts as a mismatch.
    if (asset == nullptr)
        return false;
    BrGameAsset const& object = *asset;
    // On a reference to a polymorphic object typeid gives the dynamic type, so a class derived
    // from T fails here although a dynamic_cast to T would accept it.
    return typeid(object) == typeid(T);
}
} // namespace

TEST_F(BrTriggerFactory, ListsItsFiftyFourNamesInTheirFixedOrder)
{
    // Fatal on a wrong count, since the positions read below are meaningful only for a list of
    // this length.
    ASSERT_EQ(factory.GetTypeNameCount(), 54u);
    EXPECT_EQ(factory.GetTypeName(0), "0101Start");
    EXPECT_EQ(factory.GetTypeName(24), "0303Start");
    EXPECT_EQ(factory.GetTypeName(45), "0701Start");
    // Positions 47 and 48 are the border between the level scripts and the triggers that follow,
    // which the next test relies on.
    EXPECT_EQ(factory.GetTypeName(47), "SurvivalUR");
    EXPECT_EQ(factory.GetTypeName(48), "EnemyTriggerSpawn");
    EXPECT_EQ(factory.GetTypeName(53), "DialogTrigger");
    // With 54 names the last valid index is 53, so 54 is the first one out of range and must throw
    // rather than return some text.
    EXPECT_THROW(factory.GetTypeName(54), NoxArrayException);
}

// Every name of the list makes its own class, one row per name: a name whose registration is lost (or
// points at another class) fails here. Each trigger has the name as its type text, the scrolling
// coefficients 1, no parent, the scale 100 and a custom value of 0, and is known to the object manager; a
// level script (the 48 names before the enemy triggers) waits inactive at its first step.
TEST_F(BrTriggerFactory, EveryNameMakesItsOwnClass)
{
    struct Row
    {
        char const* name;
        // A plain function pointer is enough, because each row stores one instantiation of Exactly
        // and the class to compare with is fixed in it.
        bool (*made)(BrGameAsset const*);
    };
    Row const rows[] = {
        {"0101Start", Exactly<BrScriptTrigger0101Start>},
        {"0101Doze", Exactly<BrScriptTrigger0101Doze>},
        {"0101End", Exactly<BrScriptTrigger0101End>},
        {"0102Start", Exactly<BrScriptTrigger0102Start>},
        {"0102End", Exactly<BrScriptTrigger0102End>},
        {"0103Start", Exactly<BrScriptTrigger0103Start>},
        {"0103End", Exactly<BrScriptTrigger0103End>},
        {"0201Start", Exactly<BrScriptTrigger0201Start>},
        {"0201End", Exactly<BrScriptTrigger0201End>},
        {"0202Start", Exactly<BrScriptTrigger0202Start>},
        {"0202Spawn", Exactly<BrScriptTrigger0202Spawn>},
        {"0202Speed", Exactly<BrScriptTrigger0202Speed>},
        {"0202End", Exactly<BrScriptTrigger0202End>},
        {"0203Start", Exactly<BrScriptTrigger0203Start>},
        {"0203Free", Exactly<BrScriptTrigger0203Free>},
        {"0203End", Exactly<BrScriptTrigger0203End>},
        {"0204Start", Exactly<BrScriptTrigger0204Start>},
        {"0204Scroll", Exactly<BrScriptTrigger0204Scroll>},
        {"0204End", Exactly<BrScriptTrigger0204End>},
        {"0301Start", Exactly<BrScriptTrigger0301Start>},
        {"0301End", Exactly<BrScriptTrigger0301End>},
        {"0302Start", Exactly<BrScriptTrigger0302Start>},
        {"0302Lustre", Exactly<BrScriptTrigger0302Lustre>},
        {"0302End", Exactly<BrScriptTrigger0302End>},
        {"0303Start", Exactly<BrScriptTrigger0303Start>},
        {"0401Start", Exactly<BrScriptTrigger0401Start>},
        {"0401Lift", Exactly<BrScriptTrigger0401Lift>},
        {"0401End", Exactly<BrScriptTrigger0401End>},
        {"0402Start", Exactly<BrScriptTrigger0402Start>},
        {"0402Portal", Exactly<BrScriptTrigger0402Portal>},
        {"0402End", Exactly<BrScriptTrigger0402End>},
        {"0403Start", Exactly<BrScriptTrigger0403Start>},
        {"0501Start", Exactly<BrScriptTrigger0501Start>},
        {"0501Helico", Exactly<BrScriptTrigger0501Helico>},
        {"0501End", Exactly<BrScriptTrigger0501End>},
        {"0502Start", Exactly<BrScriptTrigger0502Start>},
        {"0502Lift", Exactly<BrScriptTrigger0502Lift>},
        {"0502Missile", Exactly<BrScriptTrigger0502Missile>},
        {"0502End", Exactly<BrScriptTrigger0502End>},
        {"0601Start", Exactly<BrScriptTrigger0601Start>},
        {"0601End", Exactly<BrScriptTrigger0601End>},
        {"0602Start", Exactly<BrScriptTrigger0602Start>},
        {"0602Sniper", Exactly<BrScriptTrigger0602Sniper>},
        {"0602End", Exactly<BrScriptTrigger0602End>},
        {"0603Start", Exactly<BrScriptTrigger0603Start>},
        {"0701Start", Exactly<BrScriptTrigger0701Start>},
        {"Survival1", Exactly<BrScriptTriggerSurvival1>},
        {"SurvivalUR", Exactly<BrScriptTriggerSurvivalUR>},
        {"EnemyTriggerSpawn", Exactly<BrEnemyTriggerSpawn>},
        {"EnemyTriggerSpawnFall", Exactly<BrEnemyTriggerSpawnFall>},
        {"EnemyTriggerRun", Exactly<BrEnemyTriggerRun>},
        {"YuppieResurrect", Exactly<BrEnemyTriggerYuppieResurrect>},
        {"ZEVBackup", Exactly<BrEnemyTriggerZEVBackup>},
        {"DialogTrigger", Exactly<BrDialogTrigger>},
    };
    constexpr unsigned int LEVEL_SCRIPTS = 48;
    // Has to be fatal: the loop runs to the factory's count but indexes the table, so a name added
    // to the factory without a row would read past the table's end.
    ASSERT_EQ(factory.GetTypeNameCount(), sizeof(rows) / sizeof(rows[0]));
    for (unsigned int i = 0; i < factory.GetTypeNameCount(); ++i)
    {
        NoxUnicode const name = factory.GetTypeName(i);
        SCOPED_TRACE(name.ToUTF8());
        // The rows follow the list's order, so that each name is met once.
        ASSERT_EQ(name, rows[i].name);
        BrGameAsset* trigger = factory.GenerateTrigger(name);
        // Fatal, as the object is dereferenced right below.
        ASSERT_NE(trigger, nullptr);
        BrGameAsset const& made = *trigger;
        EXPECT_TRUE(rows[i].made(trigger)) << "made as " << typeid(made).name();
        EXPECT_EQ(trigger->GetType(), name);
        EXPECT_EQ(trigger->GetHScrollingSpeedCoef(), 1.0f);
        EXPECT_EQ(trigger->GetVScrollingSpeedCoef(), 1.0f);
        EXPECT_EQ(trigger->GetParent(), nullptr);
        // Looking the identifier up must give back this very object, which shows that the factory
        // registered it and not merely numbered it.
        EXPECT_EQ(app.GetGameAssetManager()->GetGameAssetByID(trigger->GetID()), trigger);
        auto* zone = dynamic_cast<BrTrigger*>(trigger);
        ASSERT_NE(zone, nullptr);
        EXPECT_EQ(zone->GetScale().GetX(), 100.0f);
        EXPECT_EQ(zone->GetCustomValue(), 0.0f);
        auto const* script = dynamic_cast<BrScriptTrigger const*>(trigger);
        // Compares two truth values, so it fails both ways: index 47 must be a level script, and
        // index 48 must not be one.
        EXPECT_EQ(script != nullptr, i < LEVEL_SCRIPTS);
        if (script != nullptr)
        {
            EXPECT_FALSE(script->GetIsActive());
            EXPECT_EQ(script->GetStep(), 0);
        }
    }
}

TEST_F(BrTriggerFactory, RefusesNearMissNamesWithoutTakingAnIdentifier)
{
    // The names differ from real ones by case, by a space at either end, by an extra character or
    // by being only a part, so matching has to be on the whole exact text.
    for (char const* name : {"0101start", "0101Start ", " 0101Start", "", "DialogTrigger2", "dialogtrigger",
                             "EnemyTrigger", "Trigger"})
    {
        // The quotes make a leading or trailing space visible in a failure message.
        SCOPED_TRACE(std::string("\"") + name + "\"");
        // Both numbers are taken anew for each name and compared after the refusal, so a failure
        // points at the name that caused it.
        int const lastID = app.GetGameAssetManager()->GetLastID();
        unsigned int const count = app.GetGameAssetManager()->GetGameAssetCount();
        // Written out instead of EXPECT_THROW because the message is checked as well as the type.
        try
        {
            factory.GenerateTrigger(NoxUnicode(name));
            // Reached only if the call returns; it is not fatal, so the remaining names are still
            // tried.
            ADD_FAILURE() << "no exception";
        }
        catch (NoxException const& error)
        {
            // Searches for the sentence inside the message, so further text around it does not
            // matter.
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
    // Holds only while nothing else is created between the two calls; making a trigger must
    // therefore use up exactly one identifier.
    EXPECT_EQ(second->GetID(), first->GetID() + 1);
    // The static_cast relies on the class that the table test establishes for this name. A new
    // trigger starts with no ZEV and no enemies, and making the second one has not changed the
    // first.
    EXPECT_EQ(static_cast<BrEnemyTriggerZEVBackup*>(first)->GetZEV(), nullptr);
    EXPECT_EQ(static_cast<BrEnemyTriggerZEVBackup*>(first)->GetEnemyCount(), 0u);
}
