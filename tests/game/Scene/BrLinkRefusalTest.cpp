#include "BrEditorLinks.h"
#include "../Editor/BrEditorTestApp.h"
#include "BrLevelException.h"
#include "BrLevelScriptKinds.h"
#include "BrScene.h"
#include "BrSceneTestDocument.h"
#include "NoxException.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using namespace BrSceneTestDocument;

namespace
{
std::string Trigger(int id, char const* type, std::string const& links)
{
    // Across the walking band (-300 to -60), as a hero walks into it.
    return Element("Trigger",
                   Common(id, type, 100.0f * id, -180, 0, 0, 120) + Leaf("CustomValue", "0") + links);
}

std::string Enemy(int id, char const* type)
{
    return Element("Enemy", Common(id, type, 100.0f * id, -150) + List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0"));
}

std::string Free(int id, char const* liberator, char const* door)
{
    return Trigger(id, "0203Free", Leaf("Liberator", liberator) + List("Enemies", {}) + Leaf("Door", door));
}

std::string Spawn(int id, char const* next, std::string const& speed = "")
{
    return Trigger(id, "0202Spawn",
                   List("GameAssets", {}, "Name") + Leaf("NextTrigger", next) +
                       (speed.empty() ? std::string() : Leaf("SpeedTrigger", speed)));
}

// The camera arrives at the way point kWayPoint.
std::string Portal(int id, char const* otherEnd)
{
    return Trigger(id, "0402Portal", Leaf("OtherEnd", otherEnd) + Leaf("CameraArrival", "90"));
}

std::string InBad(int element, char const* name = "Trigger")
{
    return " (file \"Bad.xml\", element " + std::to_string(element) + " \"" + name + "\")";
}

std::string Blocker(int id, std::initializer_list<int> enemies)
{
    return Element("ScrollBlocker", Common(id, "RightScrollBlocker", 100.0f * id, 0) + List("Enemies", enemies));
}

std::string EnemyTrigger(int id, char const* type, std::initializer_list<int> enemies)
{
    return Trigger(id, type, List("Enemies", enemies));
}

// An enemy trigger at x whose zone the file gives that scale.
std::string SizedEnemyTrigger(int id, float x, float scale, std::initializer_list<int> enemies)
{
    return Element("Trigger", Common(id, "EnemyTriggerSpawn", x, -200, 0, 0, scale) +
                                  Leaf("CustomValue", "0") + List("Enemies", enemies));
}

std::string Light(int id, std::initializer_list<int> enemies)
{
    return Element("SpotLight", Common(id, "SpotLight", 100.0f * id, -120) + List("WayPoints", {}) +
                                    List("Enemies", enemies) + Leaf("Origin", "0"));
}

std::string const kObstacle = Element("Obstacle", Common(7, "Poubelle", 700, -200));
std::string const kWayPoint = Element("WayPoint", Common(90, "WayPoint", 900, -200));
std::string const kPrisonDoor = Element("Obstacle", Common(8, "L23_P2_PortePrison", 800, -200));
// What a set piece that brings in or carries the street's objects may name.
std::string const kStreetObjects = "'Decoration' or 'Obstacle' or 'InvisibleObstacle' or 'UnjumpableZone' or "
                                   "'FreeFallZone' or 'Enemy' or 'Weapon' or 'PowerUp'";

// What the data check's shared scene check (a scene with no world) says of the objects; empty when nothing.
std::string CheckMessage(std::string const& objects)
{
    auto const document = Parse(Scene(objects));
    BrScene check(nullptr);
    try
    {
        check.CheckDocument(document->GetXMLRoot(), "Bad.xml");
    }
    catch (BrLevelException const& error)
    {
        return error.GetMessage();
    }
    return std::string();
}

struct DamagedLink
{
    char const* what;
    std::string objects; // the first is element 2
    std::string message;
};

// The link mistakes a designer makes, each refused with the file, the element, the link and the identifiers.
std::vector<DamagedLink> DamagedLinks()
{
    std::string const invalid = "Invalid link while loading scene, ";
    return {
        {"the prison door's Door naming an enemy",
         Free(3, "5", "6") + Enemy(5, "AgentSecu") + Enemy(6, "FratBoy"),
         invalid +
             "the 'Door' of the 'Trigger' 0203Free of level ID 3 names the 'Enemy' FratBoy of level ID 6, "
             "not 'Obstacle' L23_P2_PortePrison" +
             InBad(2)},
        {"a Liberator naming an enemy who is no agent", Free(3, "6", "0") + Enemy(6, "FratBoy"),
         invalid +
             "the 'Liberator' of the 'Trigger' 0203Free of level ID 3 names the 'Enemy' FratBoy of level "
             "ID 6, not 'Enemy' AgentSecu" +
             InBad(2)},
        {"a SpeedTrigger naming an obstacle", Spawn(3, "0", "7") + kObstacle,
         invalid +
             "the 'SpeedTrigger' of the 'Trigger' 0202Spawn of level ID 3 names the 'Obstacle' Poubelle "
             "of level ID 7, not 'Trigger' 0202Speed" +
             InBad(2)},
        {"a Lever naming the chandelier itself",
         Trigger(3, "0302Lustre", Leaf("Lever", "7") + Leaf("Lustre", "7")) + kObstacle,
         invalid +
             "the 'Lever' of the 'Trigger' 0302Lustre of level ID 3 names level ID 7, which its 'Lustre' "
             "names too" +
             InBad(2)},
        {"a CameraArrival naming a portal",
         Trigger(3, "0402Portal", Leaf("OtherEnd", "4") + Leaf("CameraArrival", "4")) + Portal(4, "0"),
         invalid +
             "the 'CameraArrival' of the 'Trigger' 0402Portal of level ID 3 names the 'Trigger' "
             "0402Portal of level ID 4, not 'WayPoint'" +
             InBad(2)},
        {"a Liberator naming its own trigger", Free(3, "3", "0"),
         invalid + "the 'Liberator' of the 'Trigger' 0203Free of level ID 3 names its own owner" + InBad(2)},
        {"a NextTrigger naming itself", Spawn(3, "3"),
         invalid + "the 'NextTrigger' of the 'Trigger' 0202Spawn of level ID 3 names its own owner" +
             InBad(2)},
        {"a portal's OtherEnd naming itself", Portal(3, "3"),
         invalid + "the 'OtherEnd' of the 'Trigger' 0402Portal of level ID 3 names its own owner" + InBad(2)},
        {"a NextTrigger chain in a circle (the van scene that never ends)",
         Spawn(3, "4") + Spawn(4, "5") + Spawn(5, "3"),
         invalid +
             "the 'Trigger' 0202Spawn of level ID 3: its 'NextTrigger' chain never ends (3 -> 4 -> 5 -> 3)" +
             InBad(2)},
        {"portals that do not pair up", Portal(3, "4") + Portal(4, "5") + Portal(5, "3"),
         invalid +
             "the 'Trigger' 0402Portal of level ID 3: its 'OtherEnd' names 4, whose 'OtherEnd' names 5: the "
             "ends do not pair up" +
             InBad(2)},
        // Links a set piece cannot play without, left empty or naming nothing.
        {"a prison door with no Door", Free(3, "5", "0") + Enemy(5, "AgentSecu"),
         invalid +
             "the 'Door' of the 'Trigger' 0203Free of level ID 3 names no object, but must name 'Obstacle' "
             "L23_P2_PortePrison" +
             InBad(2)},
        {"a chandelier with no lever",
         Trigger(3, "0302Lustre", Leaf("Lever", "0") + Leaf("Lustre", "7")) + kObstacle,
         invalid +
             "the 'Lever' of the 'Trigger' 0302Lustre of level ID 3 names no object, but must name "
             "'Decoration' or 'Obstacle'" +
             InBad(2)},
        {"a portal with no other end", Portal(3, "0") + kWayPoint,
         invalid +
             "the 'OtherEnd' of the 'Trigger' 0402Portal of level ID 3 names no object, but must name "
             "'Trigger' 0402Portal" +
             InBad(2)},
        {"a portal's CameraArrival naming an identifier no element has",
         Trigger(3, "0402Portal", Leaf("OtherEnd", "4") + Leaf("CameraArrival", "99")) + Portal(4, "3") +
             kWayPoint,
         invalid +
             "the 'CameraArrival' of the 'Trigger' 0402Portal of level ID 3 names no object, but must name "
             "'WayPoint' (no element has level ID 99)" +
             InBad(2)},
        {"a helicopter with no Target", Trigger(3, "0501Helico", Leaf("Target", "0")),
         invalid +
             "the 'Target' of the 'Trigger' 0501Helico of level ID 3 names no object, but must name "
             "'WayPoint'" +
             InBad(2)},
        // Levels that could never be finished: a blocker that never lets go, a door that stays shut, portals
        // that lead the heroes past the doors they need, a set piece that takes away the scene's end.
        {"a scroll blocker waiting for itself", Blocker(3, {3}),
         invalid +
             "the 'Enemies' of the 'ScrollBlocker' RightScrollBlocker of level ID 3 names its own owner" +
             InBad(2, "ScrollBlocker")},
        {"a scroll blocker waiting for another blocker", Blocker(3, {4}) + Blocker(4, {}),
         invalid +
             "the 'Enemies' of the 'ScrollBlocker' RightScrollBlocker of level ID 3 names the "
             "'ScrollBlocker' "
             "RightScrollBlocker of level ID 4, not 'Enemy'" +
             InBad(2, "ScrollBlocker")},
        {"a scroll blocker waiting for a prop", Blocker(3, {7}) + kObstacle,
         invalid +
             "the 'Enemies' of the 'ScrollBlocker' RightScrollBlocker of level ID 3 names the 'Obstacle' "
             "Poubelle of level ID 7, not 'Enemy'" +
             InBad(2, "ScrollBlocker")},
        {"a scroll blocker waiting for an enemy a trigger beyond it brings in",
         Blocker(3, {6}) + EnemyTrigger(5, "EnemyTriggerSpawn", {6}) + Enemy(6, "FratBoy"),
         invalid +
             "the 'Enemies' of the 'ScrollBlocker' RightScrollBlocker of level ID 3 names level ID 6, whom "
             "the "
             "'Trigger' EnemyTriggerSpawn of level ID 5 brings in only at x 500, beyond the blocker at x "
             "300: "
             "the heroes can never get there, and it holds them for good" +
             InBad(2, "ScrollBlocker")},
        {"a scroll blocker waiting for a van rider a wave beyond it brings in",
         Blocker(3, {6}) +
             Trigger(5, "0202Spawn", List("GameAssets", {6}, "Name") + Leaf("NextTrigger", "0")) +
             Enemy(6, "FratBoy"),
         invalid +
             "the 'Enemies' of the 'ScrollBlocker' RightScrollBlocker of level ID 3 names level ID 6, whom "
             "the "
             "'Trigger' 0202Spawn of level ID 5 brings in only at x 500, beyond the blocker at x 300: the "
             "heroes can never get there, and it holds them for good" +
             InBad(2, "ScrollBlocker")},
        // The zone reaches as far as it does in play: its scale, or the default reach for a scale that is no
        // size.
        {"a scroll blocker waiting for an enemy a small zone just beyond it brings in",
         Blocker(3, {6}) + SizedEnemyTrigger(5, 380, 50, {6}) + Enemy(6, "FratBoy"),
         invalid +
             "the 'Enemies' of the 'ScrollBlocker' RightScrollBlocker of level ID 3 names level ID 6, "
             "whom the 'Trigger' EnemyTriggerSpawn of level ID 5 brings in only at x 380, beyond the "
             "blocker at x 300: the heroes can never get there, and it holds them for good" +
             InBad(2, "ScrollBlocker")},
        {"a scroll blocker waiting for an enemy a zone of no size beyond it brings in",
         Blocker(3, {6}) + SizedEnemyTrigger(5, 550, -300, {6}) + Enemy(6, "FratBoy"),
         invalid +
             "the 'Enemies' of the 'ScrollBlocker' RightScrollBlocker of level ID 3 names level ID 6, "
             "whom the 'Trigger' EnemyTriggerSpawn of level ID 5 brings in only at x 550, beyond the "
             "blocker at x 300: the heroes can never get there, and it holds them for good" +
             InBad(2, "ScrollBlocker")},
        // The heroes may keep out of the light wherever it stands.
        {"a scroll blocker waiting for an enemy a spot light before it holds",
         Light(2, {6}) + Blocker(3, {6}) + Enemy(6, "FratBoy"),
         invalid +
             "the 'Enemies' of the 'ScrollBlocker' RightScrollBlocker of level ID 3 names level ID 6, "
             "whom the 'SpotLight' SpotLight of level ID 2 brings in only when it catches a hero: the "
             "heroes may keep out of its light, and it holds them for good" +
             InBad(3, "ScrollBlocker")},
        // A ZEV's backup comes only when he calls it, which he may never do.
        {"a scroll blocker waiting for an enemy a ZEV's backup brings in",
         Trigger(2, "ZEVBackup", List("Enemies", {6}) + Leaf("ZEV", "5")) + Blocker(3, {6}) +
             Enemy(5, "ZEV") + Enemy(6, "AgentSecu"),
         invalid +
             "the 'Enemies' of the 'ScrollBlocker' RightScrollBlocker of level ID 3 names level ID 6, "
             "whom the 'Trigger' ZEVBackup of level ID 2 brings in only when its ZEV calls them: the "
             "heroes may knock the ZEV out before he calls, and it holds them for good" +
             InBad(3, "ScrollBlocker")},
        {"a Yuppie in a ZEV's backup",
         Trigger(3, "ZEVBackup", List("Enemies", {6}) + Leaf("ZEV", "5")) + Enemy(5, "ZEV") +
             Enemy(6, "Yuppie"),
         invalid +
             "the 'Enemies' of the 'Trigger' ZEVBackup of level ID 3 names the 'Enemy' Yuppie of level ID 6, "
             "not 'Enemy' other than 'Enemy' Yuppie" +
             InBad(2)},
        {"the prison door's Door naming another prop", Free(3, "5", "7") + Enemy(5, "AgentSecu") + kObstacle,
         invalid +
             "the 'Door' of the 'Trigger' 0203Free of level ID 3 names the 'Obstacle' Poubelle of level ID "
             "7, "
             "not 'Obstacle' L23_P2_PortePrison" +
             InBad(2)},
        {"the lift door's Door naming another prop",
         Trigger(3, "0401Lift", List("Enemies", {}) + Leaf("Door", "8")) + kPrisonDoor,
         invalid +
             "the 'Door' of the 'Trigger' 0401Lift of level ID 3 names the 'Obstacle' L23_P2_PortePrison of "
             "level ID 8, not 'Obstacle' L41_P2_PorteAscenseur" +
             InBad(2)},
        {"portals paired crosswise",
         Portal(3, "5") + Portal(4, "6") + Portal(5, "3") + Portal(6, "4") + kWayPoint,
         invalid +
             "the 'OtherEnd' of the 'Trigger' 0402Portal of level ID 3 pairs it with level ID 5 across the "
             "pair "
             "of level IDs 4 and 6: each pair must lie apart along the street, or the heroes come out past a "
             "door they need" +
             InBad(2)},
        {"the freight lift carrying the missile",
         Trigger(3, "0502Lift", Leaf("Target", "90") + List("GameAssets", {4})) +
             Trigger(4, "0502Missile", Leaf("Launcher", "7")) + kObstacle + kWayPoint,
         invalid +
             "the 'GameAssets' of the 'Trigger' 0502Lift of level ID 3 names the 'Trigger' 0502Missile of "
             "level ID 4, not " +
             kStreetObjects + InBad(2)},
        {"the freight lift carrying the end trigger",
         Trigger(3, "0502Lift", Leaf("Target", "90") + List("GameAssets", {4})) + Trigger(4, "0502End", "") +
             kWayPoint,
         invalid +
             "the 'GameAssets' of the 'Trigger' 0502Lift of level ID 3 names the 'Trigger' 0502End of level "
             "ID 4, not " +
             kStreetObjects + InBad(2)},
        {"a wave carrying the end trigger",
         Trigger(3, "0202Spawn", List("GameAssets", {4}, "Name") + Leaf("NextTrigger", "0")) +
             Trigger(4, "0202End", ""),
         invalid +
             "the 'GameAssets' of the 'Trigger' 0202Spawn of level ID 3 names the 'Trigger' 0202End of level "
             "ID 4, not " +
             kStreetObjects + InBad(2)},
        // Furniture links whose classes pass over what they cannot use, silently until now.
        {"a prop's PowerUps naming an enemy",
         Element("Obstacle", Common(3, "Poubelle", 300, -200) + List("PowerUps", {5})) + Enemy(5, "FratBoy"),
         invalid +
             "the 'PowerUps' of the 'Obstacle' Poubelle of level ID 3 names the 'Enemy' FratBoy of level ID "
             "5, "
             "not 'PowerUp'" +
             InBad(2, "Obstacle")},
        {"a spot light's WayPoints naming an enemy",
         Element("SpotLight", Common(3, "SpotLight", 300, -120) + List("WayPoints", {5}) +
                                  List("Enemies", {}) + Leaf("Origin", "0")) +
             Enemy(5, "FratBoy"),
         invalid +
             "the 'WayPoints' of the 'SpotLight' SpotLight of level ID 3 names the 'Enemy' FratBoy of level "
             "ID "
             "5, not 'WayPoint'" +
             InBad(2, "SpotLight")},
        // Links that took any object.
        {"a Lever naming a way point",
         Trigger(3, "0302Lustre", Leaf("Lever", "90") + Leaf("Lustre", "7")) + kObstacle + kWayPoint,
         invalid +
             "the 'Lever' of the 'Trigger' 0302Lustre of level ID 3 names the 'WayPoint' WayPoint of level "
             "ID 90, not 'Decoration' or 'Obstacle'" +
             InBad(2)},
        {"a Sniper naming the end trigger",
         Trigger(3, "0602Sniper", Leaf("Sniper", "4") + List("Limits", {})) + Trigger(4, "0602End", ""),
         invalid +
             "the 'Sniper' of the 'Trigger' 0602Sniper of level ID 3 names the 'Trigger' 0602End of level ID "
             "4, not 'Decoration' or 'Obstacle'" +
             InBad(2)},
    };
}
} // namespace

// The game refuses each damaged link at load, the set pieces built or kept as read, and the scene in play
// stays; the data check's shared scene check (a scene with no world) refuses it with the same message.
TEST(BrLinkRefusal, EveryDamagedLinkIsRefusedAtLoadAndByTheDataCheckWithFileElementLinkAndIdentifiers)
{
    for (bool built : {false, true})
    {
        BrEditorTestApp app;
        app.GetScene()->SetOpenForEditing(false); // as the game opens scenes
        if (built)
            BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
        app.WriteScene("Good", Scene(Element("Decoration", Common(1, "L1_Sky"))));
        app.GetScene()->Load("Good", false);
        for (DamagedLink const& row : DamagedLinks())
        {
            SCOPED_TRACE(row.what);
            app.WriteScene("Bad", Scene(row.objects));
            std::string message;
            try
            {
                app.GetScene()->Load("Bad", false);
            }
            catch (BrLevelException const& error)
            {
                message = error.GetMessage();
            }
            EXPECT_EQ(message, row.message);
            EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 1u) << "the scene in play stays";
            EXPECT_EQ(CheckMessage(row.objects), row.message) << "the data check";
        }
    }
}

// The shipped shapes load: a chain that ends, portals that pair up, a lever apart from its chandelier.
TEST(BrLinkRefusal, LinksTheTableAllowsLoad)
{
    BrEditorTestApp app;
    BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
    app.WriteScene("Fine", Scene(Spawn(3, "4") + Spawn(4, "5") + Spawn(5, "0") + Portal(8, "9") + Portal(9, "8") +
                                 kWayPoint +
                                 Trigger(11, "0302Lustre", Leaf("Lever", "12") + Leaf("Lustre", "7")) + kObstacle +
                                 Element("Obstacle", Common(12, "Poubelle", 1200, -200))));
    EXPECT_NO_THROW(app.GetScene()->Load("Fine", false));
    EXPECT_EQ(app.GetWorldRoot()->GetChildCount(), 9u);
}

// The link tool refuses, as the load would, the link that closes a NextTrigger circle or leaves portals that
// do not pair up, and leaves the links as they were; built and kept set pieces alike.
TEST(BrLinkRefusal, TheLinkToolRefusesALinkThatClosesAChainOrBreaksAPair)
{
    for (bool built : {false, true})
    {
        SCOPED_TRACE(built ? "built" : "kept");
        BrEditorTestApp app;
        if (built)
            BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
        app.WriteScene("Links", Scene(Spawn(1, "0") + Spawn(2, "0") + Spawn(3, "0") + Portal(4, "5") +
                                      Portal(5, "4") + Portal(6, "7") + Portal(7, "6") + kWayPoint));
        app.GetScene()->Load("Links", false);
        auto at = [&app](unsigned int i) { return dynamic_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(i)); };
        ASSERT_STREQ(BrEditorLinks::Toggle(&app, at(0), at(1)), "5a");
        ASSERT_STREQ(BrEditorLinks::Toggle(&app, at(1), at(2)), "5a");
        std::string message;
        try
        {
            BrEditorLinks::Toggle(&app, at(2), at(0));
        }
        catch (NoxException const& error)
        {
            message = error.GetMessage();
        }
        // The objects are named as the designer finds them: element, type and the file's level ID.
        std::string const spawn = "the 'Trigger' 0202Spawn of level ID ";
        EXPECT_EQ(message, "The link tool refuses to link the 'NextTrigger' of " + spawn + "3 to " + spawn +
                               "1: its 'NextTrigger' chain never ends (" + spawn + "3 -> " + spawn + "1 -> " +
                               spawn + "2 -> " + spawn + "3) (file \"Links.xml\")");
        for (BrEditorLinks::Link const& link : BrEditorLinks::GetLinks(&app, at(2)))
            EXPECT_NE(link.m_Target, at(0)) << "no link was made";

        // Two pairs of portals: an end of one pair is refused as the other end of the other's.
        EXPECT_THROW(BrEditorLinks::Toggle(&app, at(5), at(3)), NoxException);
        EXPECT_THROW(BrEditorLinks::Toggle(&app, at(3), at(6)), NoxException);
        for (BrEditorLinks::Link const& link : BrEditorLinks::GetLinks(&app, at(5)))
            EXPECT_NE(link.m_Target, at(3)) << "no link was made";
    }
}

// A link the set piece cannot play without, emptied in the editor, keeps the scene from being saved over the
// one on disk (which the game would then refuse to load); the message names the object as the editor knows it.
TEST(BrLinkRefusal, ASceneWhoseRequiredLinkIsEmptyIsNotSaved)
{
    for (bool built : {false, true})
    {
        SCOPED_TRACE(built ? "built" : "kept");
        BrEditorTestApp app;
        if (built)
            BrLevelScriptKinds::RegisterSceneKinds(*app.GetScene());
        std::string const text = Scene(Free(3, "5", "8") + Enemy(5, "AgentSecu") + kPrisonDoor);
        app.WriteScene("Door", text);
        app.GetScene()->Load("Door", false);
        auto* free = dynamic_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(0));
        auto* door = dynamic_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(2));
        ASSERT_NE(free, nullptr);
        ASSERT_NE(door, nullptr);
        ASSERT_NO_THROW(app.GetScene()->Save()) << "a scene whose links are whole is saved";
        std::string const saved = app.ReadScene("Door");
        ASSERT_STREQ(BrEditorLinks::Toggle(&app, free, door), "7c") << "the click on its door takes it away";
        std::string message = testfiles::MessageOf<BrLevelException>([&] { app.GetScene()->Save(); });
        // Named by the level ID of the file, which a save keeps.
        EXPECT_EQ(
            message,
            "Invalid link while saving scene, the 'Door' of the 'Trigger' 0203Free of level ID 3 "
            "names no object, but must name 'Obstacle' L23_P2_PortePrison (file \"Door.xml\", not written)");
        EXPECT_EQ(app.GetScene()->GetSaveRefusedID(), free->GetID()) << "the editor shows the object named";
        EXPECT_EQ(app.ReadScene("Door"), saved) << "the file on disk stays as it was";
        ASSERT_STREQ(BrEditorLinks::Toggle(&app, free, door), "7c");
        EXPECT_NO_THROW(app.GetScene()->Save()) << "linked again, it is saved";
    }
}

// What a scroll blocker waits for may be held out of play by what the heroes meet before it: a zone that
// reaches back to the blocker, however its scale is written; a spot light holding enemies the blocker does
// not wait for.
TEST(BrLinkRefusal, ABlockersEnemiesBroughtInBeforeItLoad)
{
    struct Row
    {
        char const* what;
        std::string objects;
    } const rows[] = {
        {"a zone whose reach ends at the blocker",
         Blocker(3, {6}) + SizedEnemyTrigger(5, 350, 50, {6}) + Enemy(6, "FratBoy")},
        {"a zone of no size whose default reach ends at the blocker",
         Blocker(3, {6}) + SizedEnemyTrigger(5, 400, 0, {6}) + Enemy(6, "FratBoy")},
        {"a wide zone beyond the blocker reaching back over it",
         Blocker(3, {6}) + SizedEnemyTrigger(5, 900, 650, {6}) + Enemy(6, "FratBoy")},
        {"a spot light holding another enemy",
         Light(2, {7}) + Blocker(3, {6}) + Enemy(6, "FratBoy") + Enemy(7, "FratBoy")},
    };
    for (Row const& row : rows)
        EXPECT_EQ(CheckMessage(row.objects), "") << row.what;
}

// A spot light given an enemy a scroll blocker waits for in the editor keeps the scene from being saved, as
// the game would refuse it; unlinked again, the scene is saved.
TEST(BrLinkRefusal, ASceneWhoseBlockerWaitsForAnEnemyASpotLightHoldsIsNotSaved)
{
    BrEditorTestApp app;
    app.WriteScene("Light", Scene(Light(1, {}) + Blocker(2, {3}) + Enemy(3, "FratBoy")));
    app.GetScene()->Load("Light", false);
    auto at = [&app](unsigned int i) { return dynamic_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(i)); };
    ASSERT_NE(at(0), nullptr);
    ASSERT_NE(at(2), nullptr);
    ASSERT_NO_THROW(app.GetScene()->Save());
    std::string const saved = app.ReadScene("Light");
    BrEditorLinks::Toggle(&app, at(0), at(2));
    std::string message = testfiles::MessageOf<BrLevelException>([&] { app.GetScene()->Save(); });
    EXPECT_EQ(message, "Invalid link while saving scene, the 'Enemies' of the 'ScrollBlocker' "
                       "RightScrollBlocker of level ID 2 names level ID 3, whom the 'SpotLight' SpotLight of "
                       "level ID 1 brings in only when it catches a hero: the heroes may keep out of its "
                       "light, and it holds them for good (file \"Light.xml\", not written)");
    EXPECT_EQ(app.GetScene()->GetSaveRefusedID(), at(1)->GetID()) << "the editor shows the blocker";
    EXPECT_EQ(app.ReadScene("Light"), saved) << "the file on disk stays as it was";
    BrEditorLinks::Toggle(&app, at(0), at(2));
    EXPECT_NO_THROW(app.GetScene()->Save()) << "unlinked, it is saved";
}

// Wave chains and portal pairs among many: each link is judged as the whole chain or every other pair
// shows it, the first faulty element in the file named.
TEST(BrLinkRefusal, ChainsAndPairsAmongManyAreJudgedAsAWhole)
{
    auto portal = [](int id, float x, int otherEnd)
    {
        return Element("Trigger", Common(id, "0402Portal", x, -200) + Leaf("CustomValue", "0") +
                                      Leaf("OtherEnd", std::to_string(otherEnd)) +
                                      Leaf("CameraArrival", "90"));
    };
    // Forty pairs of portals 2k+1 and 2k+2, each pair's ends at the places the function gives.
    using Places = std::pair<float, float>;
    auto pairs = [&](std::function<Places(int pair)> const& places)
    {
        std::string text;
        for (int k = 0; k < 40; ++k)
            text += portal(2 * k + 1, places(k).first, 2 * k + 2) +
                    portal(2 * k + 2, places(k).second, 2 * k + 1);
        return text + kWayPoint;
    };
    // Side by side, but for the one pair moved to the places given.
    auto moved = [&](int pair, float left, float right)
    {
        return pairs([=](int k)
                     { return k == pair ? Places(left, right) : Places(100.0f * k, 100.0f * k + 50.0f); });
    };
    // Waves 1 to count, each naming the next and the last the one given.
    auto chain = [](int count, int last)
    {
        std::string text;
        for (int id = 1; id <= count; ++id)
            text += Spawn(id, std::to_string(id < count ? id + 1 : last).c_str());
        return text;
    };
    std::string const invalid = "Invalid link while loading scene, ";
    std::string const apart =
        ": each pair must lie apart along the street, or the heroes come out past a door they need";
    struct Row
    {
        char const* what;
        std::string objects;
        std::string message; // empty: accepted
    } const rows[] = {
        {"forty pairs side by side", moved(-1, 0, 0), ""},
        {"forty pairs one inside the other",
         pairs([](int k) { return Places(10.0f * k, 1000.0f - 10.0f * k); }), ""},
        {"pairs whose ends meet at one place",
         pairs([](int k) { return Places(100.0f * k, 100.0f * k + 100.0f); }), ""},
        {"the last of forty pairs reaching back into the first", moved(39, 25, 4000),
         invalid +
             "the 'OtherEnd' of the 'Trigger' 0402Portal of level ID 1 pairs it with level ID 2 across "
             "the pair of level IDs 79 and 80" +
             apart + InBad(2)},
        {"a pair among forty reaching out of the one it lies in", moved(20, 2010, 2120),
         invalid +
             "the 'OtherEnd' of the 'Trigger' 0402Portal of level ID 41 pairs it with level ID 42 across "
             "the pair of level IDs 43 and 44" +
             apart + InBad(42)},
        {"a chain of forty waves that ends", chain(40, 0), ""},
        {"a chain of six waves whose last leads back to the first", chain(6, 1),
         invalid +
             "the 'Trigger' 0202Spawn of level ID 1: its 'NextTrigger' chain never ends (1 -> 2 -> 3 -> "
             "4 -> 5 -> 6 -> 1)" +
             InBad(2)},
        {"a chain running into a circle it is no part of", chain(6, 4),
         invalid +
             "the 'Trigger' 0202Spawn of level ID 4: its 'NextTrigger' chain never ends (4 -> 5 -> 6 -> 4)" +
             InBad(5)},
        {"a wave whose level ID an earlier one has, on a circle the earlier one is not",
         Spawn(3, "0") + Spawn(3, "4") + Spawn(4, "3"),
         invalid + "the 'Trigger' 0202Spawn of level ID 3: its 'NextTrigger' chain never ends (3 -> 4 -> 3)" +
             InBad(3)},
    };
    for (Row const& row : rows)
        EXPECT_EQ(CheckMessage(row.objects), row.message) << row.what;
}

// A ZEV's backup linked in the editor to an enemy a blocker waits for keeps the scene from being saved, as
// the game would refuse it.
TEST(BrLinkRefusal, ASceneWhereAZEVsBackupCanHoldTheStreetIsNotSaved)
{
    BrEditorTestApp app;
    app.WriteScene("Backup",
                   Scene(Trigger(2, "ZEVBackup", List("Enemies", {}) + Leaf("ZEV", "5")) + Blocker(3, {6}) +
                         Enemy(5, "ZEV") + Enemy(6, "AgentSecu") + Enemy(7, "Yuppie")));
    app.GetScene()->Load("Backup", false);
    auto at = [&app](unsigned int i) { return dynamic_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(i)); };
    ASSERT_NE(at(3), nullptr);
    std::string const saved = app.ReadScene("Backup");
    EXPECT_EQ(BrEditorLinks::Toggle(&app, at(4), at(0)), nullptr)
        << "the link tool links no Yuppie to a backup";
    ASSERT_NE(BrEditorLinks::Toggle(&app, at(3), at(0)), nullptr) << "the agent";
    std::string message = testfiles::MessageOf<BrLevelException>([&] { app.GetScene()->Save(); });
    EXPECT_EQ(message,
              "Invalid link while saving scene, the 'Enemies' of the 'ScrollBlocker' RightScrollBlocker of "
              "level ID 3 names level ID 6, whom the 'Trigger' ZEVBackup of level ID 2 brings in only when "
              "its ZEV calls them: the heroes may knock the ZEV out before he calls, and it holds them for "
              "good (file \"Backup.xml\", not written)");
    EXPECT_EQ(app.ReadScene("Backup"), saved) << "the file on disk stays as it was";
}
