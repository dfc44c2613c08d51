#include "BrScene.h"

#include "BrEnemyRoster.h"
#include "BrLevelException.h"
#include "BrSceneTestDocument.h"
#include "BrTrigger.h"
#include "BrTriggerKinds.h"
#include "NoxXMLElement.h"

#include <gtest/gtest.h>

#include <string>

using namespace BrSceneTestDocument;

namespace
{
// A trigger with no links of its own (a dialog trigger names its dialog).
std::string Trigger(int id, char const* type, float x, float y, float scale, std::string const& after = "")
{
    return Element("Trigger", Common(id, type, x, y, 0.0f, 0.0f, scale) + Leaf("CustomValue", "0") + after);
}

std::string Refusal(NoxXMLElement const* root)
{
    BrScene scene(nullptr);
    try
    {
        scene.CheckTriggersSpanBand(root, "Street.xml");
    }
    catch (BrLevelException const& error)
    {
        return error.GetMessage();
    }
    return std::string();
}
} // namespace

// A trigger that a hero walks into reaches across the scene's whole walking band (here -300 to -60), or a hero
// on the back or front row of the street walks past it; the data check refuses one that does not, naming the
// file and the element. The one holding the player start (10, -200), the kinds used where they stand or fired
// by others, and one on the street a freight lift carries the heroes to are left as placed.
TEST(BrSceneTriggerBand, ATriggerAHeroWalksIntoReachesAcrossTheWalkingBand)
{
    struct Row
    {
        char const* what;
        std::string objects;
        std::string message; // empty: accepted
    } const rows[] = {
        {"a spawn trigger across the band", Trigger(5, "EnemyTriggerSpawn", 900, -180, 120), ""},
        {"a spawn trigger at the middle of the band only",
         Trigger(5, "EnemyTriggerSpawn", 900, -200, 100),
         "Invalid trigger while loading scene, the trigger 'EnemyTriggerSpawn' of level ID 5 reaches from -300 "
         "to -100, not across the walking band from -300 to -60: a hero walking along the band's edge passes it "
         "by (file \"Street.xml\", element 2 \"Trigger\")"},
        {"an exit short of the front row", Trigger(6, "0102End", 4000, -170, 120),
         "Invalid trigger while loading scene, the trigger '0102End' of level ID 6 reaches from -290 to -50, not "
         "across the walking band from -300 to -60: a hero walking along the band's edge passes it by (file "
         "\"Street.xml\", element 2 \"Trigger\")"},
        // A scale that is no size of a street's zone gives the zone the default reach in play.
        {"a dialog trigger of no size", Trigger(7, "DialogTrigger", 300, -180, 0, Leaf("DialogID", "A")),
         "Invalid trigger while loading scene, the trigger 'DialogTrigger' of level ID 7 reaches from -280 "
         "to -80, not across the walking band from -300 to -60: a hero walking along the band's edge passes "
         "it by (file \"Street.xml\", element 2 \"Trigger\")"},
        {"a spawn trigger past any street's size", Trigger(7, "EnemyTriggerSpawn", 300, -180, 200000),
         "Invalid trigger while loading scene, the trigger 'EnemyTriggerSpawn' of level ID 7 reaches from "
         "-280 to -80, not across the walking band from -300 to -60: a hero walking along the band's edge "
         "passes it by (file \"Street.xml\", element 2 \"Trigger\")"},
        {"the start trigger at the player start", Trigger(8, "0101Start", 0, -200, 100), ""},
        {"a scene start away from the player start", Trigger(8, "0303Start", 900, -200, 100),
         "Invalid trigger while loading scene, the trigger '0303Start' of level ID 8 reaches from -300 to -100, "
         "not across the walking band from -300 to -60: a hero walking along the band's edge passes it by (file "
         "\"Street.xml\", element 2 \"Trigger\")"},
        {"a door", Trigger(9, "0402Portal", 900, -150, 100, Leaf("OtherEnd", "9")), ""},
        {"a van roof's end, which its waves fire", Trigger(9, "0202End", 5000, 600, 100), ""},
        {"an end on the roof a lift rises to",
         Element("WayPoint", Common(17, "WayPoint", 350, 825)) +
             Trigger(18, "0502Lift", 350, -200, 140, Leaf("Target", "17") + List("GameAssets", {})) +
             Trigger(22, "0502End", 0, 720, 120),
         ""},
        {"an end on that roof short of its back row",
         Element("WayPoint", Common(17, "WayPoint", 350, 825)) +
             Trigger(18, "0502Lift", 350, -200, 140, Leaf("Target", "17") + List("GameAssets", {})) +
             Trigger(22, "0502End", 0, 750, 100),
         "Invalid trigger while loading scene, the trigger '0502End' of level ID 22 reaches from 650 to 850, not "
         "across the walking band from -300 to -60: a hero walking along the band's edge passes it by (file "
         "\"Street.xml\", element 4 \"Trigger\")"},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.what);
        auto const document = Parse(Scene(row.objects));
        EXPECT_EQ(Refusal(document->GetXMLRoot()), row.message);
    }
}

// The zone reaches as far as the scene file's scale says, on either side of its place: a trigger is placed
// across the street by its file.
TEST(BrSceneTriggerBand, ASceneTriggersZoneReachesItsScale)
{
    BrSceneTestApp app;
    BrEnemyRoster::RegisterSceneKinds(*app.GetScene());
    BrTriggerKinds::RegisterSceneKinds(*app.GetScene());
    app.WriteScene("Wide", Scene(Trigger(5, "EnemyTriggerSpawn", 400, -180, 140, List("Enemies", {})) +
                                 Trigger(6, "EnemyTriggerRun", 800, -180, -3, List("Enemies", {}))));
    app.GetScene()->Load("Wide", false);
    BrTrigger* wide = nullptr;
    BrTrigger* odd = nullptr;
    for (unsigned int i = 0; i < app.GetWorldRoot()->GetChildCount(); ++i)
        if (auto* trigger = dynamic_cast<BrTrigger*>(app.GetWorldRoot()->GetChild(i)))
            (trigger->GetType() == NoxUnicode("EnemyTriggerSpawn") ? wide : odd) = trigger;
    ASSERT_NE(wide, nullptr);
    ASSERT_NE(odd, nullptr);
    EXPECT_EQ(wide->GetScale().GetX(), 140.0f);
    EXPECT_EQ(wide->GetScale().GetY(), 140.0f);
    EXPECT_EQ(odd->GetScale().GetY(), 100.0f) << "a scale that is no size keeps the default";
}
