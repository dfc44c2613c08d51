#include "TestShippedScenes.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using testscenes::SceneObject;

// A player meets a ZEV's backup and a Yuppie's resurrection in the story's streets: at least two backup
// groups, each linked to a ZEV of its scene and calling enemies that no blocker waits for (the ZEV may be
// knocked out before he calls), and at least one resurrection linked to a Yuppie of its scene, whose
// enemies are in the street.
TEST(BrShippedFightLinks, StreetsPlaceZEVBackupsAndYuppieResurrections)
{
    unsigned int backups = 0;
    unsigned int resurrections = 0;
    for (auto const& [name, path] : testscenes::ShippedScenes())
    {
        if (name[0] != 'L')
            continue;
        SCOPED_TRACE(name);
        std::map<int, SceneObject> const objects = testscenes::ReadScene(path);
        std::set<int> waitedFor;
        for (auto const& [id, object] : objects)
            if (object.element == "ScrollBlocker")
                waitedFor.insert(object.enemies.begin(), object.enemies.end());
        auto const enemyOf = [&objects](int id, std::string const& type)
        {
            auto const found = objects.find(id);
            return found != objects.end() && found->second.element == "Enemy" &&
                   (type.empty() || found->second.type == type);
        };
        for (auto const& [id, object] : objects)
        {
            if (object.element != "Trigger")
                continue;
            if (object.type == "ZEVBackup")
            {
                ++backups;
                EXPECT_TRUE(enemyOf(object.link, "ZEV"))
                    << "backup " << id << " calls for a ZEV of the scene";
                EXPECT_FALSE(object.enemies.empty()) << "backup " << id;
                for (int enemy : object.enemies)
                {
                    EXPECT_TRUE(enemyOf(enemy, "")) << "backup " << id << " brings in " << enemy;
                    EXPECT_EQ(0u, waitedFor.count(enemy)) << "a blocker waits for backup enemy " << enemy;
                }
            }
            if (object.type == "YuppieResurrect")
            {
                ++resurrections;
                EXPECT_TRUE(enemyOf(object.link, "Yuppie")) << "resurrection " << id;
                EXPECT_FALSE(object.enemies.empty()) << "resurrection " << id;
                for (int enemy : object.enemies)
                    EXPECT_TRUE(enemyOf(enemy, "")) << "resurrection " << id << " brings back " << enemy;
            }
        }
    }
    EXPECT_GE(backups, 2u);
    EXPECT_GE(resurrections, 1u);
}
