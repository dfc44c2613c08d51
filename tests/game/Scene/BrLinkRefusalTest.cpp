#include "BrEditorLinks.h"
#include "../Editor/BrEditorTestApp.h"
#include "BrLevelException.h"
#include "BrLevelScriptKinds.h"
#include "BrScene.h"
#include "BrSceneTestDocument.h"
#include "NoxException.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace BrSceneTestDocument;

namespace
{
std::string Trigger(int id, char const* type, std::string const& links)
{
    return Element("Trigger", Common(id, type, 100.0f * id, -200) + Leaf("CustomValue", "0") + links);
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

std::string Where(int element)
{
    return " (file \"Bad.xml\", element " + std::to_string(element) + " \"Trigger\")";
}

std::string const kObstacle = Element("Obstacle", Common(7, "Poubelle", 700, -200));
std::string const kWayPoint = Element("WayPoint", Common(90, "WayPoint", 900, -200));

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
        {"the prison door's Door naming an enemy", Free(3, "5", "6") + Enemy(5, "AgentSecu") + Enemy(6, "FratBoy"),
         invalid + "the 'Door' of the 'Trigger' 0203Free of level ID 3 names the 'Enemy' FratBoy of level ID 6, "
                   "not 'Obstacle'" +
             Where(2)},
        {"a Liberator naming an enemy who is no agent", Free(3, "6", "0") + Enemy(6, "FratBoy"),
         invalid + "the 'Liberator' of the 'Trigger' 0203Free of level ID 3 names the 'Enemy' FratBoy of level "
                   "ID 6, not 'Enemy' AgentSecu" +
             Where(2)},
        {"a SpeedTrigger naming an obstacle", Spawn(3, "0", "7") + kObstacle,
         invalid + "the 'SpeedTrigger' of the 'Trigger' 0202Spawn of level ID 3 names the 'Obstacle' Poubelle "
                   "of level ID 7, not 'Trigger' 0202Speed" +
             Where(2)},
        {"a Lever naming the chandelier itself",
         Trigger(3, "0302Lustre", Leaf("Lever", "7") + Leaf("Lustre", "7")) + kObstacle,
         invalid + "the 'Lever' of the 'Trigger' 0302Lustre of level ID 3 names level ID 7, which its 'Lustre' "
                   "names too" +
             Where(2)},
        {"a CameraArrival naming a portal", Trigger(3, "0402Portal", Leaf("OtherEnd", "4") + Leaf("CameraArrival", "4")) +
                                                 Portal(4, "0"),
         invalid + "the 'CameraArrival' of the 'Trigger' 0402Portal of level ID 3 names the 'Trigger' "
                   "0402Portal of level ID 4, not 'WayPoint'" +
             Where(2)},
        {"a Liberator naming its own trigger", Free(3, "3", "0"),
         invalid + "the 'Liberator' of the 'Trigger' 0203Free of level ID 3 names its own owner" + Where(2)},
        {"a NextTrigger naming itself", Spawn(3, "3"),
         invalid + "the 'NextTrigger' of the 'Trigger' 0202Spawn of level ID 3 names its own owner" + Where(2)},
        {"a portal's OtherEnd naming itself", Portal(3, "3"),
         invalid + "the 'OtherEnd' of the 'Trigger' 0402Portal of level ID 3 names its own owner" + Where(2)},
        {"a NextTrigger chain in a circle (the van scene that never ends)",
         Spawn(3, "4") + Spawn(4, "5") + Spawn(5, "3"),
         invalid + "the 'Trigger' 0202Spawn of level ID 3: its 'NextTrigger' chain never ends (3 -> 4 -> 5 -> 3)" +
             Where(2)},
        {"portals that do not pair up", Portal(3, "4") + Portal(4, "5") + Portal(5, "3"),
         invalid + "the 'Trigger' 0402Portal of level ID 3: its 'OtherEnd' names 4, whose 'OtherEnd' names 5: the "
                   "ends do not pair up" +
             Where(2)},
        // Links a set piece cannot play without, left empty or naming nothing.
        {"a prison door with no Door", Free(3, "5", "0") + Enemy(5, "AgentSecu"),
         invalid + "the 'Door' of the 'Trigger' 0203Free of level ID 3 names no object, but must name 'Obstacle'" +
             Where(2)},
        {"a chandelier with no lever", Trigger(3, "0302Lustre", Leaf("Lever", "0") + Leaf("Lustre", "7")) + kObstacle,
         invalid + "the 'Lever' of the 'Trigger' 0302Lustre of level ID 3 names no object, but must name any object" +
             Where(2)},
        {"a portal with no other end", Portal(3, "0") + kWayPoint,
         invalid + "the 'OtherEnd' of the 'Trigger' 0402Portal of level ID 3 names no object, but must name "
                   "'Trigger' 0402Portal" +
             Where(2)},
        {"a portal's CameraArrival naming an identifier no element has",
         Trigger(3, "0402Portal", Leaf("OtherEnd", "4") + Leaf("CameraArrival", "99")) + Portal(4, "3") + kWayPoint,
         invalid + "the 'CameraArrival' of the 'Trigger' 0402Portal of level ID 3 names no object, but must name "
                   "'WayPoint' (no element has level ID 99)" +
             Where(2)},
        {"a helicopter with no Target", Trigger(3, "0501Helico", Leaf("Target", "0")),
         invalid + "the 'Target' of the 'Trigger' 0501Helico of level ID 3 names no object, but must name "
                   "'WayPoint'" +
             Where(2)},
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

            auto const document = Parse(Scene(row.objects));
            BrScene check(nullptr);
            std::string checked;
            try
            {
                check.CheckDocument(document->GetXMLRoot(), "Bad.xml");
            }
            catch (BrLevelException const& error)
            {
                checked = error.GetMessage();
            }
            EXPECT_EQ(checked, row.message) << "the data check";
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
        std::string const text = Scene(Free(3, "5", "7") + Enemy(5, "AgentSecu") + kObstacle);
        app.WriteScene("Door", text);
        app.GetScene()->Load("Door", false);
        auto* free = dynamic_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(0));
        auto* door = dynamic_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(2));
        ASSERT_NE(free, nullptr);
        ASSERT_NE(door, nullptr);
        ASSERT_NO_THROW(app.GetScene()->Save()) << "a scene whose links are whole is saved";
        std::string const saved = app.ReadScene("Door");
        ASSERT_STREQ(BrEditorLinks::Toggle(&app, free, door), "7c") << "the click on its door takes it away";
        std::string message;
        try
        {
            app.GetScene()->Save();
        }
        catch (BrLevelException const& error)
        {
            message = error.GetMessage();
        }
        // Named by the level ID of the file as last written, which the unwritten file's numbers do not
        // replace.
        EXPECT_EQ(message,
                  "Invalid link while saving scene, the 'Door' of the 'Trigger' 0203Free of level ID 1 "
                  "names no object, but must name 'Obstacle' (file \"Door.xml\", not written)");
        EXPECT_EQ(app.GetScene()->GetSaveRefusedID(), free->GetID()) << "the editor shows the object named";
        EXPECT_EQ(app.ReadScene("Door"), saved) << "the file on disk stays as it was";
        ASSERT_STREQ(BrEditorLinks::Toggle(&app, free, door), "7c");
        EXPECT_NO_THROW(app.GetScene()->Save()) << "linked again, it is saved";
    }
}
