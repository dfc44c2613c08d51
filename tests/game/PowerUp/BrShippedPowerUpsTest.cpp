#include "TestShippedScenes.h"

#include "BrPowerUp.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace
{
NoxXMLElement const* Child(NoxXMLElement const& element, char const* name)
{
    for (unsigned int i = 0; i < element.GetChildCount(); ++i)
        if (element.GetChild(i)->GetName() == name)
            return element.GetChild(i);
    return nullptr;
}

// The entries of a shipped catalogue: the text of each entry's first child, and the entry.
template <class Visit> void ForEachEntry(char const* file, Visit const& visit)
{
    NoxXMLFile document;
    std::vector<unsigned char> const bytes =
        testfiles::ReadBytes(std::string(testpaths::SourceDir()) + "/data/" + file);
    document.LoadFromMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
    NoxXMLElement const* root = document.GetXMLRoot();
    for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
        if (root->GetChild(i)->GetChildCount() > 0)
            visit(root->GetChild(i)->GetChild(0)->GetContent().ToUTF8(), *root->GetChild(i));
}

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
// tablets the Archeology achievement asks for are all in the story's streets.
TEST(BrShippedPowerUps, EveryKindIsPlacedAndTheCollectiblesHideInBreakableProps)
{
    std::set<std::string> kinds;
    ForEachEntry("powerups/PowerUps.xml",
                 [&](std::string const& kind, NoxXMLElement const&) { kinds.insert(kind); });
    ASSERT_EQ(kinds.size(), 29u);
    std::set<std::string> breakable;
    ForEachEntry("obstacles/Obstacles.xml",
                 [&](std::string const& type, NoxXMLElement const& entry)
                 {
                     NoxXMLElement const* animations = Child(entry, "Animations");
                     if (animations != nullptr && animations->GetChildCount() >= 2)
                         breakable.insert(type);
                 });

    std::map<std::string, std::set<std::string>> placed; // kind -> scenes
    std::set<std::string> tabletsInStreets;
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
            if (name[0] == 'L' && object.type.rfind("Tablette", 0) == 0)
                tabletsInStreets.insert(object.type);
        }
    }
    for (std::string const& kind : kinds)
        EXPECT_EQ(placed.count(kind), 1u) << kind << " is placed in no shipped scene";
    EXPECT_EQ(tabletsInStreets, (std::set<std::string>{"TabletteAkido", "TabletteJudo", "TabletteJujitsu",
                                                       "TabletteKarate", "TabletteKendo", "TabletteKungfu"}));
}
