#include "BrTriggerTypes.h"

#include "BrLinkTable.h"
#include "BrNames.h"

#include <gtest/gtest.h>

#include <string>

// The enemy triggers are known by their row of the link table (an identifier list of enemies), not by a list
// of names: the set pieces whose enemy lists are built as objects, and the triggers without links, are none.
TEST(BrTriggerTypes, TheEnemyTriggersAreThoseWhoseTableRowHoldsAnEnemyIdentifierList)
{
    struct Row
    {
        char const* type;
        bool enemies;
    } const rows[] = {
        {"EnemyTriggerSpawn", true}, {"EnemyTriggerSpawnFall", true}, {"EnemyTriggerRun", true},
        {"YuppieResurrect", true},   {"ZEVBackup", true},             {"0202Spawn", false},
        {"0203Free", false},         {"0401Lift", false},             {"DialogTrigger", false},
        {"0101Start", false},        {"Ninja", false},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.type);
        EXPECT_EQ(BrTriggerTypes::IsEnemyTriggerType(NoxUnicode(row.type)), row.enemies);
    }
    // Every row of the table for a trigger is a trigger type.
    for (BrLinkTable::Holder const& holder : BrLinkTable::All())
    {
        if (holder.m_Element == std::string(BrNames::SCENE_TRIGGER))
        {
            EXPECT_TRUE(BrTriggerTypes::IsTriggerType(NoxUnicode(holder.m_Type))) << holder.m_Type;
        }
    }
}
