#include "TestShippedScenes.h"

#include "../Application/BrTestApplication.h"
#include "BrCollisionZone.h"
#include "BrScene.h"
#include "BrScriptTriggerSceneEnd.h"
#include "BrTriggerGenerator.h"
#include "BrTriggerTypes.h"
#include "NoxTObjectArray.h"
#include "NoxVector2D.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace
{
// An object's ground polygon in its own units: the centre's height and the left and right edges.
struct Ground
{
    float centre = 0.0f;
    float left = 0.0f;
    float right = 0.0f;
};

// The ground polygons of a catalogue's entries by name, each less the entry's ground offset.
std::map<std::string, Ground> Grounds(char const* catalogue)
{
    std::map<std::string, Ground> grounds;
    testscenes::ForEachEntry(
        catalogue,
        [&](std::string const& type, NoxXMLElement const& entry)
        {
            NoxXMLElement const* polygon = testscenes::Child(entry, "CollisionZone");
            NoxXMLElement const* offset = testscenes::Child(entry, "GroundOffset");
            if (polygon == nullptr || polygon->GetChildCount() < 2)
                return;
            NoxTObjectArray<NoxVector2D> points;
            Ground ground;
            ground.left = ground.right = polygon->GetChild(0)->GetContent().CastToFloat();
            for (unsigned int k = 0; k + 1 < polygon->GetChildCount(); k += 2)
            {
                float const x = polygon->GetChild(k)->GetContent().CastToFloat();
                points.Add(NoxVector2D(x, polygon->GetChild(k + 1)->GetContent().CastToFloat()));
                ground.left = std::min(ground.left, x);
                ground.right = std::max(ground.right, x);
            }
            ground.centre = BrCollisionZone::ComputeCentroid(points).GetY() -
                            (offset != nullptr ? offset->GetContent().CastToFloat() : 0.0f);
            grounds[type] = ground;
        });
    return grounds;
}

std::string Number(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

// A zone of the street that ends the scene once its enemies are down and a hero stands in it, or past it
// further along the street: the scene ends and level exits of the file, and the exit a script puts there.
struct Exit
{
    std::string what;
    float left;
    float right;
};

// Asks the game's own trigger classes which of a scene's triggers are its exits.
class ExitFinder
{
public:
    ExitFinder() : m_Factory(&m_App) { BrApplication::RegisterSceneKinds(*m_App.GetScene()); }

    std::vector<Exit> Find(std::map<int, testscenes::SceneObject> const& objects, float low, float high)
    {
        std::vector<Exit> exits;
        for (auto const& [id, object] : objects)
        {
            if (object.element != "Trigger")
                continue;
            BrGameAsset* trigger = m_Factory.GenerateTrigger(NoxUnicode(object.type.c_str()));
            std::string const named = "the exit " + object.type + " of level ID " + std::to_string(id);
            BrScriptTrigger::ScriptedExit scripted;
            if (dynamic_cast<BrScriptTriggerSceneEnd*>(trigger) != nullptr)
            {
                float const reach = BrTriggerTypes::Reach(object.scale);
                exits.push_back({named, object.x - reach, object.x + reach});
            }
            else if (auto* script = dynamic_cast<BrScriptTrigger*>(trigger);
                     script != nullptr && script->FindScriptedExit(scripted))
            {
                float const reach = BrTriggerTypes::SpanBand(low, high).m_Reach;
                float const x = scripted.m_Position.GetX();
                exits.push_back({"the exit " + std::string(scripted.m_Type) + " the " + object.type +
                                     " of level ID " + std::to_string(id) + " puts there",
                                 x - reach, x + reach});
            }
            trigger->DeleteThisGameAsset();
        }
        return exits;
    }

private:
    BrTestApplication m_App;
    BrTriggerGenerator m_Factory;
};

// What a player picks up (a power-up, a weapon no enemy holds) or breaks open to find it, where the scene
// places it.
struct Place
{
    std::string what;
    float ground; // the centre of its ground polygon, world units
    float left;
    float right;
};

struct Street
{
    std::vector<float> bandLows; // the walking band's edges on the street and on each lift's roof
    std::vector<float> bandHighs;
    NoxXMLElement const* end;
    std::vector<Exit> exits;
};

// Each rule's complaint, empty while the place keeps it.
struct Rule
{
    char const* what;
    std::string (*broken)(Place const& place, Street const& street);
};

Rule const kRules[] = {
    {"on the walking band",
     [](Place const& place, Street const& street)
     {
         for (size_t i = 0; i < street.bandLows.size(); ++i)
             if (place.ground >= street.bandLows[i] && place.ground <= street.bandHighs[i])
                 return std::string();
         return "its ground at " + Number(place.ground) + " is off the walking band from " +
                Number(street.bandLows[0]) + " to " + Number(street.bandHighs[0]);
     }},
    {"before the street's end",
     [](Place const& place, Street const& street)
     {
         if (street.end == nullptr)
             return std::string();
         BrScene::BrSceneCommon const end = BrScene::ReadCommon(*street.end);
         if (place.right <= end.m_XPos)
             return std::string();
         return "it reaches x " + Number(place.right) +
                ", past the street's end, the scroll blocker of level ID " + std::to_string(end.m_ID) +
                " at x " + Number(end.m_XPos);
     }},
    {"short of every exit",
     [](Place const& place, Street const& street)
     {
         for (Exit const& exit : street.exits)
             if (place.right >= exit.left)
                 return "it reaches x " + Number(place.right) + ", into " + exit.what + " (from x " +
                        Number(exit.left) + "; a hero there or further on ends the scene)";
         return std::string();
     }},
};
} // namespace

// A player meets every item a scene places, and every prop that hides one, in play: it lies on the walking
// band (or on the roof a freight lift carries the heroes to), short of the street's end, and short of every
// exit, which ends the scene as soon as the last enemy is down with a hero in it or further on.
TEST(BrShippedItemPlaces, ItemsAndThePropsHidingThemLieWhereAPlayerMeetsThem)
{
    std::map<std::string, std::map<std::string, Ground>> const grounds = {
        {"PowerUp", Grounds("powerups/PowerUps.xml")},
        {"Weapon", Grounds("weapons/Weapons.xml")},
        {"Obstacle", Grounds("obstacles/Obstacles.xml")}};
    ExitFinder exitFinder;
    std::vector<std::string> found;
    unsigned int places = 0;
    for (auto const& [name, path] : testscenes::ShippedScenes())
    {
        std::unique_ptr<NoxXMLFile> const document = testscenes::ReadDocument(path);
        NoxXMLElement const& root = *document->GetXMLRoot();
        std::map<int, testscenes::SceneObject> const objects = testscenes::ReadScene(path);
        float const low = root.GetChild(1)->GetChild(0)->GetContent().CastToFloat();
        float const high = root.GetChild(1)->GetChild(1)->GetContent().CastToFloat();
        Street street{{}, {}, BrScene::FindStreetEnd(root), exitFinder.Find(objects, low, high)};
        for (float const ride : BrScene::LiftRides(root))
        {
            street.bandLows.push_back(low + ride);
            street.bandHighs.push_back(high + ride);
        }
        std::set<int> held;
        for (auto const& [id, object] : objects)
            if (object.element == "Enemy")
                held.insert(object.weapon);
        for (auto const& [id, object] : objects)
        {
            bool const item =
                object.element == "PowerUp" || (object.element == "Weapon" && held.count(id) == 0);
            bool const hiding = object.element == "Obstacle" && !object.powerUps.empty();
            if (!item && !hiding)
                continue;
            auto const ground = grounds.at(object.element).find(object.type);
            ASSERT_NE(ground, grounds.at(object.element).end()) << name << ": " << object.type;
            Place const place{name + ": the " + object.element + " " + object.type + " of level ID " +
                                  std::to_string(id),
                              object.y + ground->second.centre * object.scale,
                              object.x + ground->second.left * object.scale,
                              object.x + ground->second.right * object.scale};
            ++places;
            for (Rule const& rule : kRules)
            {
                std::string const why = rule.broken(place, street);
                if (!why.empty())
                    found.push_back(place.what + " is not " + rule.what + ": " + why);
            }
        }
    }
    EXPECT_GT(places, 60u) << "the scenes' items were not found";
    EXPECT_EQ(found, std::vector<std::string>{});
}
