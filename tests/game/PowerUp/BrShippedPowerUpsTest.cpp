#include "TestShippedScenes.h"

#include "BrPowerUp.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{
bool Collectible(std::string const& kind)
{
    BrPowerUp::EffectRow const* row = BrPowerUp::FindEffect(NoxUnicode(kind.c_str()));
    return row != nullptr &&
           (row->m_Effect == BrPowerUp::Effect::Score || row->m_Effect == BrPowerUp::Effect::Tablet);
}
} // namespace

// Every kind of the power-up catalogue lies somewhere a player can find it: each is placed in a story street
// or a survival arena. The collectibles (cups, statuettes, trophies, the fist coin and the tablets) are
// hidden in breakable props of their scene, so that breaking them is how a player finds them, and the six
// tablets the Archeology achievement asks for are all in the story's streets, none in an arena.
TEST(BrShippedPowerUps, EveryKindIsPlacedAndTheCollectiblesHideInBreakableProps)
{
    std::set<std::string> kinds;
    testscenes::ForEachEntry("powerups/PowerUps.xml",
                             [&](std::string const& kind, NoxXMLElement const&) { kinds.insert(kind); });
    ASSERT_EQ(kinds.size(), 29u);
    std::set<std::string> breakable;
    testscenes::ForEachEntry("obstacles/Obstacles.xml",
                             [&](std::string const& type, NoxXMLElement const& entry)
                             {
                                 NoxXMLElement const* animations = testscenes::Child(entry, "Animations");
                                 if (animations != nullptr && animations->GetChildCount() >= 2)
                                     breakable.insert(type);
                             });

    std::map<std::string, std::set<std::string>> placed; // kind -> scenes
    std::set<std::string> tabletsInStreets;
    std::set<std::string> tabletsInArenas;
    for (auto const& [name, path] : testscenes::ShippedScenes())
    {
        SCOPED_TRACE(name);
        std::map<int, testscenes::SceneObject> const objects = testscenes::ReadScene(path);
        std::set<int> hidden;
        for (auto const& [id, object] : objects)
            if (object.element == "Obstacle" && breakable.count(object.type) != 0)
                hidden.insert(object.powerUps.begin(), object.powerUps.end());
        for (auto const& [id, object] : objects)
        {
            if (object.element != "PowerUp")
                continue;
            placed[object.type].insert(name);
            if (Collectible(object.type))
            {
                EXPECT_EQ(hidden.count(id), 1u) << object.type << " " << id << " lies in the open";
            }
            if (object.type.rfind("Tablette", 0) == 0)
                (name[0] == 'L' ? tabletsInStreets : tabletsInArenas).insert(object.type);
        }
    }
    for (std::string const& kind : kinds)
        EXPECT_EQ(placed.count(kind), 1u) << kind << " is placed in no shipped scene";
    EXPECT_EQ(tabletsInStreets, (std::set<std::string>{"TabletteAkido", "TabletteJudo", "TabletteJujitsu",
                                                       "TabletteKarate", "TabletteKendo", "TabletteKungfu"}));
    EXPECT_EQ(tabletsInArenas, std::set<std::string>{}) << "the loading tips before survival tell of none";
}
