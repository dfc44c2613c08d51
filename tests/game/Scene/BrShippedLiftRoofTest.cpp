#include "TestShippedScenes.h"

#include "BrTriggerTypes.h"
#include "BrWayPoint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>

using testscenes::SceneObject;

namespace
{
struct Stretch
{
    float low;
    float high;
};

// A trigger's zone along one axis of the street, from its place and its reach.
Stretch ZoneAlong(float place, float scale)
{
    float const reach = BrTriggerTypes::Reach(scale);
    return {place - reach, place + reach};
}
} // namespace

// The freight lift's street and roof as shipped: the cabin's floor (the lift's zone along the street) reaches
// from the open side to its wall, so a hero standing against the wall is aboard; the roof's fight lies across
// the whole walking band once the roof has come down, beside the floor but not on it (nobody starts it
// during the ride), between the floor and the launcher's zone: every way from the cabin to the launcher
// starts the fight.
TEST(BrShippedLiftRoof, TheRoofsFightLiesOnTheWayFromTheCabinToTheLauncher)
{
    auto const path = testscenes::ShippedScenes().at("L5S2.xml");
    std::map<int, SceneObject> const objects = testscenes::ReadScene(path);
    auto const document = testscenes::ReadDocument(path);
    NoxXMLElement const* limits = document->GetXMLRoot()->GetChild(1);
    float const bandLow = limits->GetChild(0)->GetContent().CastToFloat();
    float const bandHigh = limits->GetChild(1)->GetContent().CastToFloat();

    SceneObject const* lift = nullptr;
    SceneObject const* end = nullptr;
    SceneObject const* launcher = nullptr;
    for (auto const& [id, object] : objects)
    {
        if (object.element != "Trigger")
            continue;
        lift = object.type == "0502Lift" ? &object : lift;
        end = object.type == "0502End" ? &object : end;
        launcher = object.type == "0502Missile" ? &object : launcher;
    }
    ASSERT_NE(lift, nullptr);
    ASSERT_NE(end, nullptr);
    ASSERT_NE(launcher, nullptr);

    // The ride: the target's ground point comes down to the lift's height.
    NoxXMLElement const* liftElement = nullptr;
    NoxXMLElement const* root = document->GetXMLRoot();
    for (unsigned int i = 2; i < root->GetChildCount(); ++i)
        if (root->GetChild(i)->GetChild(1)->GetContent() == "0502Lift")
            liftElement = root->GetChild(i);
    ASSERT_NE(liftElement, nullptr);
    NoxXMLElement const* targetLink = testscenes::Child(*liftElement, "Target");
    ASSERT_NE(targetLink, nullptr);
    SceneObject const& target = objects.at(targetLink->GetContent().CastToInt());
    float const ride = target.y + BrWayPoint::TARGET_Y * target.scale - lift->y;
    EXPECT_GT(ride, 0.0f);

    Stretch const floor = ZoneAlong(lift->x, lift->scale);
    Stretch const liftRows = ZoneAlong(lift->y, lift->scale);
    EXPECT_LE(liftRows.low, bandLow);
    EXPECT_GE(liftRows.high, bandHigh);
    // The cabin's walls: the floor reaches each wall the cabin carries.
    NoxXMLElement const* riders = testscenes::Child(*liftElement, "GameAssets");
    ASSERT_NE(riders, nullptr);
    int walls = 0;
    for (unsigned int i = 0; i < riders->GetChildCount(); ++i)
    {
        int const id = riders->GetChild(i)->GetContent().CastToInt();
        for (unsigned int k = 2; k < root->GetChildCount(); ++k)
        {
            NoxXMLElement const& element = *root->GetChild(k);
            if (element.GetName() != "InvisibleObstacle" || element.GetChild(0)->GetContent().CastToInt() != id)
                continue;
            NoxXMLElement const* zone = testscenes::Child(element, "CollisionZone");
            ASSERT_NE(zone, nullptr);
            float left = 1e9f;
            float right = -1e9f;
            for (unsigned int p = 0; p < zone->GetChildCount(); p += 2)
            {
                float const x = element.GetChild(2)->GetContent().CastToFloat() +
                                zone->GetChild(p)->GetContent().CastToFloat();
                left = std::min(left, x);
                right = std::max(right, x);
            }
            ++walls;
            // A wall on the floor's right closes it; a hero against it stands on the floor.
            EXPECT_GT(left, lift->x) << "wall " << id;
            EXPECT_LE(left, floor.high) << "wall " << id;
            EXPECT_GT(right, floor.high) << "wall " << id;
        }
    }
    EXPECT_EQ(walls, 1);

    Stretch const fight = ZoneAlong(end->x, end->scale);
    Stretch const fightRows = ZoneAlong(end->y - ride, end->scale);
    EXPECT_LE(fightRows.low, bandLow);
    EXPECT_GE(fightRows.high, bandHigh);
    Stretch const launching = ZoneAlong(launcher->x, launcher->scale);
    EXPECT_LT(fight.high, floor.low) << "a hero on the cabin's floor would start the fight during the ride";
    EXPECT_GT(fight.high, launching.high) << "the way from the cabin to the launcher passes the fight by";
    EXPECT_LT(fight.low, floor.low);
}
