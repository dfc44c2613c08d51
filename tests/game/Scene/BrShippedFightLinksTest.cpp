#include "TestFiles.h"
#include "TestPaths.h"

#include "BrNames.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
struct SceneObject
{
    std::string element;
    std::string type;
    std::vector<int> enemies; // a trigger's or a blocker's list
    int link = 0;             // a backup trigger's ZEV, a resurrection trigger's Yuppie
};

// The objects of a shipped scene by level ID, as its file spells them.
std::map<int, SceneObject> ReadScene(std::filesystem::path const& file)
{
    NoxXMLFile document;
    std::vector<unsigned char> const bytes = testfiles::ReadBytes(file.string());
    document.LoadFromMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
    std::map<int, SceneObject> objects;
    NoxXMLElement const* root = document.GetXMLRoot();
    for (unsigned int i = 2; root != nullptr && i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const& element = *root->GetChild(i);
        if (element.GetChildCount() < 9)
            continue;
        SceneObject object;
        object.element = element.GetName().ToUTF8();
        object.type = element.GetChild(1)->GetContent().ToUTF8();
        for (unsigned int k = 9; k < element.GetChildCount(); ++k)
        {
            NoxXMLElement const& child = *element.GetChild(k);
            if (child.GetName() == BrNames::SCENE_ENEMIES)
                for (unsigned int e = 0; e < child.GetChildCount(); ++e)
                    object.enemies.push_back(child.GetChild(e)->GetContent().CastToInt());
            if (child.GetName() == "ZEV" || child.GetName() == "Yuppie")
                object.link = child.GetContent().CastToInt();
        }
        objects[element.GetChild(0)->GetContent().CastToInt()] = object;
    }
    return objects;
}
} // namespace

// A player meets a ZEV's backup and a Yuppie's resurrection in the story's streets: at least two backup
// groups, each linked to a ZEV of its scene and calling enemies that no blocker waits for (the ZEV may be
// knocked out before he calls), and at least one resurrection linked to a Yuppie of its scene, whose
// enemies are in the street.
TEST(BrShippedFightLinks, StreetsPlaceZEVBackupsAndYuppieResurrections)
{
    std::filesystem::path const levels = std::filesystem::path(testpaths::SourceDir()) / "data" / "levels";
    unsigned int backups = 0;
    unsigned int resurrections = 0;
    for (auto const& entry : std::filesystem::directory_iterator(levels))
    {
        std::string const name = entry.path().filename().string();
        if (entry.path().extension() != ".xml" || name[0] != 'L' || name == "Levels.xml")
            continue;
        SCOPED_TRACE(name);
        std::map<int, SceneObject> const objects = ReadScene(entry.path());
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
                EXPECT_TRUE(enemyOf(object.link, "ZEV")) << "backup " << id << " calls for a ZEV of the scene";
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
