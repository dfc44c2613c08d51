/*
 * Drives the editor's polygon tools through key presses, pointer moves and clicks, then checks the
 * polygon, the world's children, the mode label and the files on disk. PolygonApp sets up a
 * running editor with a one-entry obstacle catalogue, and kPolygonTools lets one test body run for
 * the three tools. A drawing goes through Start, some clicks, then Return to keep it or the right
 * button to drop it, with a Frame after that before the idle state is checked. From Start on, the
 * polygon carries a trailing point that follows the pointer, so the counts expected midway are one
 * above the points placed. Later tests follow a finished polygon into Obstacles.xml or a saved
 * scene, and check that a refused shape changes neither.
 */
#include "BrCollisionZone.h"
#include "BrEditorStateDefineCollisionZone.h"
#include "BrEditorStateDefineFreeFallZone.h"
#include "BrEditorStateDefinieUnjumpableZone.h"
#include "BrEditorStateIdle.h"
#include "BrEditorTestApp.h"
#include "BrEnemyDesc.h"
#include "BrFreeFallZone.h"
#include "BrFreeFallZoneDesc.h"
#include "BrInvisibleObstacle.h"
#include "BrInvisibleObstacleDesc.h"
#include "BrObstacle.h"
#include "BrObstacleCatalogue.h"
#include "BrObstacleDesc.h"
#include "BrProfile.h"
#include "BrRiotCop.h"
#include "BrUnjumpableZone.h"
#include "BrUnjumpableZoneDesc.h"
#include "NoxCamera.h"
#include "NoxSpriteManager.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{
// Test application with the editor active and a catalogue holding one obstacle, Barrel. Tests that
// loop over tools or shapes mostly build a new one per round, so that world counts and files start
// from the same state.
class PolygonApp : public BrEditorTestApp
{
public:
    PolygonApp()
    {
        // The sprite manager, the image and the catalogue are in place before the editor is
        // activated and the first frame runs.
        m_pSpriteManager = new NoxSpriteManager(this);
        // 8 by 8 pixels at 32 bits take 8 * 8 * 4 = 256 bytes, here all of one value: the tests
        // look at geometry, not at the picture.
        testfiles::WriteTGA(data.File("Barrel.tga"), 8, 8, 32, std::vector<unsigned char>(8 * 8 * 4, 200));
        testfiles::WriteText(data.File("Obstacles.xml"), kCatalogue);
        Editor()->SetActivated(true);
        Frame();
    }
    // The tool's key, then the editor's update that enters it.
    BrEditorStatePolygon* Start(NoxKey key)
    {
        // The key press alone does not change the state, so the state is read after the frame. The
        // cast gives null when the editor is in some state other than a polygon tool; callers that
        // use the result check it first.
        Press(key);
        Frame();
        return dynamic_cast<BrEditorStatePolygon*>(State());
    }
    // PointAtWorld places the pointer without telling the editor, so the motion event is sent by
    // hand. Tests that want a pointer already in place, with no motion seen by the tool, call
    // PointAtWorld alone.
    void MoveTo(float x, float y)
    {
        PointAtWorld(x, y);
        NoxInputEvent moved(NOX_EVENT_MOUSE_MOVED, mouse);
        Editor()->ProcessInputEvent(moved);
    }
    // The motion brings the trailing point to the spot, then the click fixes it there and opens a
    // new trailing point. A polygon that held n points holds n + 1 afterwards.
    void ClickAt(float x, float y)
    {
        MoveTo(x, y);
        Click(NOX_MOUSE_LEFT);
    }
    // Counts the direct children of the world root. Compared before and after an action, it shows
    // whether a tool left an object behind or took one away.
    unsigned int WorldCount() const { return GetWorldRoot()->GetChildCount(); }
    bool Idle() const { return dynamic_cast<BrEditorStateIdle*>(State()) != nullptr; }

    // Builds the object from its description and hangs it under the world root, where WorldCount
    // sees it. It does not select the object: a test that wants a tool to edit it calls
    // SetSelectedGameAsset before Start.
    template <class T, class TDesc> T* Add(TDesc& desc)
    {
        T* object = m_pGameAssetManager->CreateGameAsset<T, TDesc>(&desc);
        m_pWorldRoot->AddChild(object);
        return object;
    }

    // Barrel's polygon is the triangle (-10, -5), (10, -5), (0, 5) around the obstacle's own
    // place, with a ground offset of 30. Tests search the file for the XPos of -10 to see whether
    // this polygon is still there, and compare the whole text to see that nothing was written, so
    // changes here reach those checks too.
    static constexpr char const* kCatalogue =
        "<Obstacles><Obstacle><Name>Barrel</Name><GroundOffset>30</GroundOffset><CollisionZone>"
        "<XPos>-10</XPos><YPos>-5</YPos><XPos>10</XPos><YPos>-5</YPos><XPos>0</XPos><YPos>5</YPos>"
        "</CollisionZone><Animations><Animation>Barrel</Animation></Animations></Obstacle></Obstacles>\n";
};

// Compares a point in world coordinates, allowing 0.05 for the rounding of the way from pointer to
// world to the object's own units and back. The ASSERT leaves this helper but not the calling
// test, so callers check the point count themselves where later steps depend on it.
void ExpectPlacedAt(BrCollisionZone const* polygon, unsigned int index, float x, float y)
{
    ASSERT_LT(index, polygon->GetPointCount());
    EXPECT_NEAR(polygon->GetPoint(index).GetX(), x, 0.05f) << "point " << index;
    EXPECT_NEAR(polygon->GetPoint(index).GetY(), y, 0.05f) << "point " << index;
}

// One polygon tool: its key, the mode label it shows, and the type of object it makes when nothing
// is selected.
struct PolygonRow
{
    NoxKey key;
    char const* mode;
    // Compared with GetType of the new object, and used again as type and name in the save's
    // expected message.
    char const* type;
    // Checks the object's C++ class, which the type string alone would not prove.
    std::function<bool(NoxGameAsset const*)> made;
};

// A null object gives false, since dynamic_cast of null is null. The save and load test relies on
// this for world children that are not game assets.
template <class T> bool DrawnAs(NoxGameAsset const* object)
{
    return dynamic_cast<T const*>(object) != nullptr;
}

// The collision tool makes an invisible obstacle only when nothing is selected; with an obstacle
// selected it edits that obstacle's polygon instead.
std::vector<PolygonRow> const kPolygonTools = {
    {NOX_KEY_J, "Define Unjumpable Zone", "UnjumpableZone", DrawnAs<BrUnjumpableZone>},
    {NOX_KEY_F, "Define Free Fall Zone", "FreeFallZone", DrawnAs<BrFreeFallZone>},
    {NOX_KEY_C, "Define Collision Zone", "InvisibleObstacle", DrawnAs<BrInvisibleObstacle>},
};
} // namespace

// Follows the point count through a whole drawing: 1 on entry, 4 after three clicks, 3 after
// Delete, 4 again after the next click and 3 after Return.
TEST(BrEditorPolygonTool, WithNothingSelectedANewObjectIsDrawnPointByPointUnderThePointer)
{
    for (PolygonRow const& row : kPolygonTools)
    {
        SCOPED_TRACE(row.mode);
        PolygonApp app;
        unsigned int const before = app.WorldCount();
        // The pointer is placed before the tool starts, because the first point appears under it
        // on entry, without any motion event.
        app.PointAtWorld(-100.0f, -150.0f);
        BrEditorStatePolygon* tool = app.Start(row.key);
        ASSERT_NE(tool, nullptr);
        EXPECT_EQ(app.Editor()->GetModeName(), row.mode);
        ASSERT_EQ(app.WorldCount(), before + 1);
        BrGameAsset* made = tool->GetEditedObject();
        EXPECT_TRUE(row.made(made));
        EXPECT_EQ(made->GetType(), row.type);
        EXPECT_FLOAT_EQ(made->GetHScrollingSpeedCoef(), 1.0f);
        EXPECT_EQ(app.Editor()->GetSelectedGameAsset(), nullptr) << "the selection stays";
        BrCollisionZone* polygon = tool->GetPolygon();
        ASSERT_EQ(polygon->GetPointCount(), 1u);
        ExpectPlacedAt(polygon, 0, -100.0f, -150.0f);

        app.ClickAt(-100.0f, -150.0f);
        app.ClickAt(200.0f, -150.0f);
        app.ClickAt(200.0f, -50.0f);
        app.MoveTo(0.0f, 0.0f);
        // Three fixed points and the trailing one: 1 on entry plus one for each of the three
        // clicks.
        ASSERT_EQ(polygon->GetPointCount(), 4u);
        // Delete takes the trailing point; the next motion moves the one before it.
        app.Press(NOX_KEY_DELETE);
        // With the trailing point gone, the third corner, clicked at (200, -50), follows the
        // pointer again and ends at (210, -40).
        app.MoveTo(210.0f, -40.0f);
        ASSERT_EQ(polygon->GetPointCount(), 3u);
        ExpectPlacedAt(polygon, 2, 210.0f, -40.0f);
        // Fixes the moved corner and opens a fourth point, which Return must drop again.
        app.Click(NOX_MOUSE_LEFT);
        app.Press(NOX_KEY_RETURN);
        ASSERT_EQ(polygon->GetPointCount(), 3u) << "the trailing point goes on Return";
        // Fitted to its points, which stay where they were drawn.
        ExpectPlacedAt(polygon, 0, -100.0f, -150.0f);
        ExpectPlacedAt(polygon, 1, 200.0f, -150.0f);
        ExpectPlacedAt(polygon, 2, 210.0f, -40.0f);
        // The points run from -100 to 210 in x, so the middle of their extent is 55 and their mean
        // about 103. Either is above 50, so the check does not depend on which of the two the
        // object is centred on.
        EXPECT_GT(made->GetPosition().GetX(), 50.0f) << "the object moved onto its polygon";
        app.Frame();
        EXPECT_TRUE(app.Idle());
    }
}

// Turning, uneven scale and ground offset together make world and own coordinates differ, so a
// conversion that leaves one of them out puts the points in the wrong place. The zones start
// without points and the barrel with the three of its catalogue entry.
TEST(BrEditorPolygonTool, OnATurnedScaledRaisedObjectPointsLandUnderThePointerAndNudgesUseItsOwnUnits)
{
    for (PolygonRow const& row : kPolygonTools)
    {
        SCOPED_TRACE(row.mode);
        PolygonApp app;
        BrGameAsset* object = nullptr;
        if (row.key == NOX_KEY_J)
        {
            BrUnjumpableZoneDesc desc;
            object = app.Add<BrUnjumpableZone>(desc);
        }
        else if (row.key == NOX_KEY_F)
        {
            BrFreeFallZoneDesc desc;
            object = app.Add<BrFreeFallZone>(desc);
        }
        else
        {
            BrObstacleDesc desc;
            desc.m_Type = "Barrel";
            desc.m_StartAnimation = "Barrel";
            object = app.Add<BrObstacle>(desc);
            // Shows that the catalogue entry was read, before the offset is set by hand below.
            ASSERT_FLOAT_EQ(object->GetGroundOffset(), 30.0f);
        }
        object->SetGroundOffset(row.key == NOX_KEY_C ? 30.0f : 12.0f);
        object->SetRotation(30.0f);
        object->SetScale(NoxVector3D(2.0f, 1.5f, 1.0f));
        object->SetPosition(NoxVector3D(300.0f, -100.0f, 0.0f));
        app.Editor()->SetSelectedGameAsset(object);
        unsigned int const before = app.WorldCount();
        // Index of the first point the tool will add: the points an object already has keep their
        // places in front of it.
        unsigned int const had = object->GetPerspectiveCollisionZone()->GetPointCount();

        app.PointAtWorld(250.0f, -80.0f);
        BrEditorStatePolygon* tool = app.Start(row.key);
        ASSERT_NE(tool, nullptr);
        ASSERT_EQ(tool->GetEditedObject(), object);
        // With an object selected the tool edits that one, so the world gains no child.
        EXPECT_EQ(app.WorldCount(), before);
        BrCollisionZone* polygon = object->GetPerspectiveCollisionZone();
        ASSERT_EQ(polygon->GetPointCount(), had + 1);
        ExpectPlacedAt(polygon, had, 250.0f, -80.0f);
        // On round the barrel's turned triangle, so that the sides of its polygon do not cross.
        app.ClickAt(250.0f, -80.0f);
        app.ClickAt(250.0f, -150.0f);
        app.MoveTo(330.0f, -20.0f);
        ExpectPlacedAt(polygon, had + 1, 250.0f, -150.0f);
        ExpectPlacedAt(polygon, had + 2, 330.0f, -20.0f);

        // Own coordinates are read here because a nudge is one unit along the object's own axes.
        // On this turned, scaled object that is not one unit in the world.
        NoxVector2D const own = polygon->GetOwnPoint(had + 1);
        NoxVector2D const trailing = polygon->GetOwnPoint(had + 2);
        // Right, right and left add up to +1 in x; up and two downs add up to -1 in y, up being
        // +1. The keys move the last fixed point, at had + 1, and not the trailing one after it.
        for (NoxKey key :
             {NOX_KEY_RIGHT, NOX_KEY_RIGHT, NOX_KEY_UP, NOX_KEY_LEFT, NOX_KEY_DOWN, NOX_KEY_DOWN})
            app.Press(key);
        EXPECT_FLOAT_EQ(polygon->GetOwnPoint(had + 1).GetX(), own.GetX() + 1.0f);
        EXPECT_FLOAT_EQ(polygon->GetOwnPoint(had + 1).GetY(), own.GetY() - 1.0f);
        EXPECT_FLOAT_EQ(polygon->GetOwnPoint(had + 2).GetX(), trailing.GetX()) << "the trailing point stays";
        // Left and up undo the net nudge of (+1, -1), so the point is back under the spot that was
        // clicked.
        app.Press(NOX_KEY_LEFT);
        app.Press(NOX_KEY_UP);
        ExpectPlacedAt(polygon, had + 1, 250.0f, -150.0f);
        // A zone drawn from nothing takes a third point: two points enclose no ground.
        unsigned int const third = had == 0 ? 1 : 0;
        if (third != 0)
            app.ClickAt(330.0f, -20.0f);

        app.Press(NOX_KEY_RETURN);
        // Return drops the trailing point. The barrel keeps 3 + 2 = 5 points, the one at (330,
        // -20) being dropped; a zone has 0 + 2 + 1 = 3, as its third click fixed that point first.
        ASSERT_EQ(polygon->GetPointCount(), had + 2 + third) << app.Editor()->GetModeName().ToUTF8();
        ExpectPlacedAt(polygon, had, 250.0f, -80.0f);
        ExpectPlacedAt(polygon, had + 1, 250.0f, -150.0f);
        // A refresh of the object changes nothing: the points are in place already.
        object->SetPosition(object->GetPosition() + NoxVector3D(0.0f, 0.0f, 1.0f));
        // Moving by one in z and back makes the object update twice and ends at the same position,
        // so a point that shifts would show a correction applied a second time.
        object->SetPosition(object->GetPosition() - NoxVector3D(0.0f, 0.0f, 1.0f));
        ExpectPlacedAt(polygon, had + 1, 250.0f, -150.0f);
        EXPECT_FLOAT_EQ(object->GetRotation(), 30.0f);
    }
}

// Cancels a new drawing and then an edit of an existing zone. The first must remove the object the
// tool made, the second must keep the object and give back its points.
TEST(BrEditorPolygonTool, TheRightButtonPutsThePolygonBackAndRemovesAnObjectTheToolMade)
{
    for (PolygonRow const& row : kPolygonTools)
    {
        SCOPED_TRACE(row.mode);
        PolygonApp app;
        unsigned int const before = app.WorldCount();
        app.PointAtWorld(0.0f, -100.0f);
        BrEditorStatePolygon* tool = app.Start(row.key);
        ASSERT_NE(tool, nullptr);
        app.ClickAt(0.0f, -100.0f);
        app.ClickAt(100.0f, -100.0f);
        app.Click(NOX_MOUSE_RIGHT);
        app.Frame();
        EXPECT_TRUE(app.Idle());
        EXPECT_EQ(app.WorldCount(), before) << "the empty object is gone";

        // Return with nothing drawn leaves nothing either.
        app.Start(row.key);
        // The polygon holds just the trailing point here. Return drops it, and the object left
        // without points is removed.
        app.Press(NOX_KEY_RETURN);
        app.Frame();
        EXPECT_EQ(app.WorldCount(), before);
    }
    // An object the tool did not make keeps exactly the points it had.
    PolygonApp app;
    BrUnjumpableZoneDesc desc;
    auto* zone = app.Add<BrUnjumpableZone>(desc);
    zone->SetPosition(NoxVector3D(500.0f, -50.0f, 0.0f));
    BrCollisionZone* polygon = zone->GetPerspectiveCollisionZone();
    // The points are in the zone's own units. The flag is true only with the last one, when the
    // polygon is complete.
    polygon->AddPoint(NoxVector2D(-20.0f, -20.0f), false);
    polygon->AddPoint(NoxVector2D(20.0f, -20.0f), false);
    polygon->AddPoint(NoxVector2D(0.0f, 20.0f), true);
    app.Editor()->SetSelectedGameAsset(zone);
    app.Start(NOX_KEY_J);
    // Start brings the three points to four and the click to five. The two Deletes go back to
    // three, the last of them under the pointer, so at most two old points are still in place, and
    // the nudge then disturbs another. The right button thus has to restore positions as well as
    // the count, which is three either way.
    app.ClickAt(600.0f, -60.0f);
    app.Press(NOX_KEY_DELETE);
    app.Press(NOX_KEY_DELETE);
    app.Press(NOX_KEY_UP);
    app.Click(NOX_MOUSE_RIGHT);
    app.Frame();
    ASSERT_EQ(polygon->GetPointCount(), 3u);
    // The zone's position plus its own point: 500 - 20 = 480 and -50 - 20 = -70. The third point
    // gives 500 + 0 and -50 + 20 = -30.
    ExpectPlacedAt(polygon, 0, 480.0f, -70.0f);
    ExpectPlacedAt(polygon, 2, 500.0f, -30.0f);
    // Still having a parent shows that cancelling did not take the zone out of the world.
    EXPECT_NE(zone->GetParent(), nullptr);
}

// The refusal is seen in three ways: the editor is idle again, the mode label mentions a
// character, and neither the polygon nor the number of world children has changed.
TEST(BrEditorPolygonTool, OnACharacterTheCollisionToolEditsNothingAndSaysSo)
{
    PolygonApp app;
    BrEnemyDesc desc;
    desc.m_Type = "RiotCop";
    auto* cop = app.Add<BrRiotCop>(desc);
    app.Editor()->SetSelectedGameAsset(cop);
    unsigned int const points = cop->GetPerspectiveCollisionZone()->GetPointCount();
    unsigned int const before = app.WorldCount();
    app.Press(NOX_KEY_C);
    app.Frame(2);
    EXPECT_TRUE(app.Idle());
    EXPECT_NE(app.Editor()->GetModeName().ToUTF8().find("character"), std::string::npos)
        << app.Editor()->GetModeName().ToUTF8();
    EXPECT_EQ(cop->GetPerspectiveCollisionZone()->GetPointCount(), points);
    EXPECT_EQ(app.WorldCount(), before);
}

// Replaces the triangle from the catalogue by a rectangle of 80 by 40 around the barrel, then
// creates a second barrel to read the entry back.
TEST(BrEditorPolygonTool, AnObstaclesPolygonIsWrittenToItsEntryAndTheNextObstacleOfThatNameHasIt)
{
    PolygonApp app;
    BrObstacleDesc desc;
    desc.m_Type = "Barrel";
    desc.m_StartAnimation = "Barrel";
    auto* barrel = app.Add<BrObstacle>(desc);
    barrel->SetPosition(NoxVector3D(100.0f, -100.0f, 0.0f));
    app.Editor()->SetSelectedGameAsset(barrel);
    BrCollisionZone* polygon = barrel->GetPerspectiveCollisionZone();
    // Delete takes the old points back, leaving the one under the pointer; four new ones follow.
    app.Start(NOX_KEY_C);
    // Three old points and the trailing one make four, so three Deletes leave one, which the first
    // click below moves to the first corner.
    for (int i = 0; i < 3; ++i)
        app.Press(NOX_KEY_DELETE);
    // The corners go round the rectangle in order, as the entry refuses sides that cross. Four
    // clicks leave five points, and Return drops the fifth.
    for (auto const& p :
         {std::pair<float, float>{60.0f, -120.0f}, {140.0f, -120.0f}, {140.0f, -80.0f}, {60.0f, -80.0f}})
        app.ClickAt(p.first, p.second);
    app.Press(NOX_KEY_RETURN);
    app.Frame();
    EXPECT_TRUE(app.Idle());
    EXPECT_NE(app.Editor()->GetModeName().ToUTF8().find("Obstacles.xml"), std::string::npos);
    ASSERT_EQ(polygon->GetPointCount(), 4u);
    ExpectPlacedAt(polygon, 0, 60.0f, -120.0f);
    ExpectPlacedAt(polygon, 2, 140.0f, -80.0f);

    std::string const written = testfiles::ReadText(app.data.File("Obstacles.xml"));
    // The new corners lie 40 units to either side of the barrel, so an XPos of -10 could only be
    // left over from the old triangle.
    EXPECT_EQ(written.find("<XPos>-10</XPos>"), std::string::npos) << written;
    // A new obstacle of that name reads the polygon, around its own place and under its ground offset.
    BrObstacleDesc next;
    next.m_Type = "Barrel";
    next.m_StartAnimation = "Barrel";
    // The same place as the first barrel, so that the points of the two can be compared directly
    // in the world.
    next.m_Position = NoxVector3D(100.0f, -100.0f, 0.0f);
    auto* second = app.Add<BrObstacle>(next);
    BrCollisionZone const* read = second->GetPerspectiveCollisionZone();
    ASSERT_EQ(read->GetPointCount(), 4u);
    for (unsigned int i = 0; i < 4; ++i)
    {
        EXPECT_NEAR(read->GetPoint(i).GetX(), polygon->GetPoint(i).GetX(), 0.01f);
        EXPECT_NEAR(read->GetPoint(i).GetY(), polygon->GetPoint(i).GetY(), 0.01f);
    }
}

// The type Ghost has no entry in the catalogue, while its animation is the barrel's. The drawing
// ends as usual, but the label reports that nothing was written and the file stays the same to the
// last character.
TEST(BrEditorPolygonTool, AnObstacleWithoutEntryWritesNothingAndSaysSo)
{
    PolygonApp app;
    BrObstacleDesc desc;
    desc.m_Type = "Ghost";
    desc.m_StartAnimation = "Barrel";
    auto* ghost = app.Add<BrObstacle>(desc);
    app.Editor()->SetSelectedGameAsset(ghost);
    app.PointAtWorld(0.0f, 0.0f);
    app.Start(NOX_KEY_C);
    app.ClickAt(10.0f, 0.0f);
    app.ClickAt(20.0f, 10.0f);
    app.Press(NOX_KEY_RETURN);
    app.Frame();
    EXPECT_TRUE(app.Idle());
    EXPECT_NE(app.Editor()->GetModeName().ToUTF8().find("nothing written"), std::string::npos);
    EXPECT_EQ(testfiles::ReadText(app.data.File("Obstacles.xml")), PolygonApp::kCatalogue);
}

// Delete as often as it is pressed takes back the points there are but never the one under the pointer: the
// clicks that follow are all taken, however many Deletes went before them.
TEST(BrEditorPolygonTool, DeletesBeyondThePointsThereAreLoseNoClickThatFollows)
{
    // Three Deletes use up exactly the barrel's own points; four and six go on pressing when just
    // the point under the pointer is left.
    for (int deletes : {3, 4, 6})
    {
        SCOPED_TRACE(std::to_string(deletes) + " Deletes on a polygon of 3 points");
        PolygonApp app;
        BrObstacleDesc desc;
        desc.m_Type = "Barrel";
        desc.m_StartAnimation = "Barrel";
        auto* barrel = app.Add<BrObstacle>(desc);
        barrel->SetPosition(NoxVector3D(100.0f, -100.0f, 0.0f));
        app.Editor()->SetSelectedGameAsset(barrel);
        // The pointer already at the first corner: its click comes without a move.
        app.PointAtWorld(60.0f, -120.0f);
        BrEditorStatePolygon* tool = app.Start(NOX_KEY_C);
        ASSERT_NE(tool, nullptr);
        for (int i = 0; i < deletes; ++i)
            app.Press(NOX_KEY_DELETE);
        // The one point left has to be the trailing one: the next click fixes it, and without it
        // that click would place nothing.
        ASSERT_EQ(tool->GetPolygon()->GetPointCount(), 1u);
        ExpectPlacedAt(tool->GetPolygon(), 0, 60.0f, -120.0f);
        // No motion comes first, so this click succeeds only if the trailing point already sits at
        // the pointer's place after the Deletes.
        app.Click(NOX_MOUSE_LEFT);
        app.ClickAt(140.0f, -120.0f);
        app.ClickAt(100.0f, -80.0f);
        app.Press(NOX_KEY_RETURN);
        app.Frame();
        EXPECT_TRUE(app.Idle());
        EXPECT_NE(app.Editor()->GetModeName().ToUTF8().find("written to Obstacles.xml"), std::string::npos)
            << app.Editor()->GetModeName().ToUTF8();
        BrCollisionZone const* polygon = barrel->GetPerspectiveCollisionZone();
        ASSERT_EQ(polygon->GetPointCount(), 3u);
        ExpectPlacedAt(polygon, 0, 60.0f, -120.0f);
        ExpectPlacedAt(polygon, 1, 140.0f, -120.0f);
        ExpectPlacedAt(polygon, 2, 100.0f, -80.0f);
        std::string const written = testfiles::ReadText(app.data.File("Obstacles.xml"));
        EXPECT_EQ(written.find("<XPos>-10</XPos>"), std::string::npos) << written;
    }
}

// The thinnest ground the shape rule takes is at least a step of the pointer at the editor's opening zoom in
// the game's default window, so that anything a designer can draw and see as ground is taken.
TEST(BrEditorPolygonTool, TheThinnestGroundTakenIsAtLeastAStepOfThePointerAtTheOpeningZoom)
{
    PolygonApp app;
    // Twice the half height is the height of world seen at that camera depth; divided by the
    // window's rows it gives the world units the pointer crosses in one step of a row.
    float const step = 2.0f * app.GetWorldCamera()->GetHalfHeightAt(BrEditor::START_CAMERA_Z) /
                       static_cast<float>(BrProfile::DEFAULT_HEIGHT);
    // Shows that an offset of 2 units, as in the shapes clicked a step off one row, is finer than
    // one step of the pointer at this zoom.
    EXPECT_GT(step, 2.0f);
    EXPECT_LE(step, BrCollisionZone::MIN_THICKNESS);
}

// A polygon the obstacle's entry refuses (sides that cross, too few points, so thin that it shows as a line,
// no entry to write it to) is not left drawn: the obstacle shows again the polygon it had, which its entry
// still holds. The label says that the polygon just drawn is refused and why, not that the file is unsound.
TEST(BrEditorPolygonTool, ARefusedObstaclePolygonIsPutBackAsTheCatalogueHoldsIt)
{
    // Start of the label for a refused barrel. It names the obstacle and the polygon just drawn,
    // and the reason follows.
    std::string const refused =
        "the 'Obstacle' Barrel (new, not in the scene file yet): the ground polygon just drawn is refused: ";
    // One refused drawing. The reasons count points and sides from 1: in the first row, side 1
    // from (60, -120) to (140, -80) and side 3 from (140, -120) to (60, -80) meet at (100, -100).
    // In the row a step off, the middle point lies 60 * 2 / 120 = 1.00 from the line through the
    // other two.
    struct Row
    {
        char const* what;
        char const* type;
        std::vector<std::pair<float, float>> points; // clicked, in the world
        // Searched for within the label, so it may be just a part of it.
        std::string told;
    } const rows[] = {
        {"sides that cross",
         "Barrel",
         {{60.0f, -120.0f}, {140.0f, -80.0f}, {140.0f, -120.0f}, {60.0f, -80.0f}},
         refused + "the sides 1 and 3 of the 'CollisionZone' cross"},
        {"too few points",
         "Barrel",
         {{60.0f, -120.0f}, {140.0f, -80.0f}},
         refused + "a 'CollisionZone' needs at least 3 points, found 2"},
        {"clicked along one row",
         "Barrel",
         {{61.3f, -117.9f}, {87.9f, -117.9f}, {113.1f, -117.9f}},
         refused + "the points of the 'CollisionZone' lie on one line"},
        {"clicked a step off one row",
         "Barrel",
         {{40.0f, -120.0f}, {100.0f, -120.0f}, {160.0f, -118.0f}},
         refused + "the 'CollisionZone' is 1.00 units thick at its thinnest"},
        {"a corner given twice",
         "Barrel",
         {{60.0f, -120.0f}, {140.0f, -120.0f}, {140.0f, -120.0f}, {100.0f, -80.0f}},
         refused + "the point 3 of the 'CollisionZone' repeats the point 2"},
        {"no entry", "Ghost", {{60.0f, -120.0f}, {140.0f, -80.0f}, {140.0f, -120.0f}}, "nothing written"},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.what);
        PolygonApp app;
        BrObstacleDesc desc;
        desc.m_Type = row.type;
        desc.m_StartAnimation = "Barrel";
        auto* barrel = app.Add<BrObstacle>(desc);
        barrel->SetPosition(NoxVector3D(100.0f, -100.0f, 0.0f));
        BrCollisionZone const* polygon = barrel->GetPerspectiveCollisionZone();
        std::vector<NoxVector2D> before;
        // Copies the points as they lie in the world before the tool touches them, to compare
        // after the refusal.
        for (unsigned int i = 0; i < polygon->GetPointCount(); ++i)
            before.push_back(polygon->GetPoint(i));
        app.Editor()->SetSelectedGameAsset(barrel);
        app.Start(NOX_KEY_C);
        // One Delete for each old point, so that the clicks below make up the whole polygon.
        for (unsigned int i = 0; i < before.size(); ++i)
            app.Press(NOX_KEY_DELETE);
        for (auto const& p : row.points)
            app.ClickAt(p.first, p.second);
        app.Press(NOX_KEY_RETURN);
        app.Frame();
        EXPECT_TRUE(app.Idle());
        EXPECT_NE(app.Editor()->GetModeName().ToUTF8().find(row.told), std::string::npos)
            << app.Editor()->GetModeName().ToUTF8();
        // The save's message for an unsound node begins with this word; a refused drawing must not
        // be reported that way.
        EXPECT_EQ(app.Editor()->GetModeName().ToUTF8().find("Invalid"), std::string::npos)
            << app.Editor()->GetModeName().ToUTF8();
        EXPECT_EQ(testfiles::ReadText(app.data.File("Obstacles.xml")), PolygonApp::kCatalogue);
        ASSERT_EQ(polygon->GetPointCount(), before.size());
        for (unsigned int i = 0; i < before.size(); ++i)
            ExpectPlacedAt(polygon, i, before[i].GetX(), before[i].GetY());
    }
}

// Draws one zone of each kind on the same spot, saves the scene, loads it into the same
// application and looks for both zones at their old world positions.
TEST(BrEditorPolygonTool, ZonesDrawnInTheEditorAreSavedAndLoadedAgainWhereTheyWereDrawn)
{
    PolygonApp app;
    for (NoxKey key : {NOX_KEY_J, NOX_KEY_F})
    {
        app.PointAtWorld(-300.0f, -200.0f);
        app.Start(key);
        app.ClickAt(-300.0f, -200.0f);
        app.ClickAt(-100.0f, -200.0f);
        app.ClickAt(-200.0f, -100.0f);
        app.Press(NOX_KEY_RETURN);
        app.Frame();
    }
    // The name decides the file, so it is set before the save and used again for the load.
    app.GetScene()->SetName(NoxUnicode("Zones"));
    app.GetScene()->Save();
    std::string const saved = app.ReadScene("Zones");
    EXPECT_NE(saved.find("<UnjumpableZone>"), std::string::npos);
    EXPECT_NE(saved.find("<FreeFallZone>"), std::string::npos);
    app.GetScene()->Load(NoxUnicode("Zones"), false);
    unsigned int zones = 0;
    for (unsigned int i = 0; i < app.GetWorldRoot()->GetChildCount(); ++i)
    {
        // Null for a child that is not a game asset; DrawnAs is then false for both types and the
        // child is skipped before it is used.
        auto* object = dynamic_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(i));
        if (!DrawnAs<BrUnjumpableZone>(object) && !DrawnAs<BrFreeFallZone>(object))
            continue;
        ++zones;
        BrCollisionZone const* polygon = object->GetPerspectiveCollisionZone();
        ASSERT_EQ(polygon->GetPointCount(), 3u);
        ExpectPlacedAt(polygon, 0, -300.0f, -200.0f);
        ExpectPlacedAt(polygon, 2, -200.0f, -100.0f);
    }
    // Two also shows that loading replaced the scene: with the drawn zones still there beside the
    // loaded ones it would be four.
    EXPECT_EQ(zones, 2u);
}

// A zone drawn with sides that cross, or back along itself so that its points lie on one line, encloses
// nothing anybody can touch: the save refuses it, naming it, selects it and writes nothing.
TEST(BrEditorPolygonTool, AZoneWhoseSidesCrossOrWhosePointsLieOnOneLineIsNeitherKeptNorSaved)
{
    using Points = std::vector<std::pair<float, float>>;
    // A shape and the reason it is refused for. The same reason is expected from the tool and from
    // the save, which differ in the owner put in place of %s.
    struct
    {
        char const* what;
        Points points;
        char const* fault;
    } const shapes[] = {
        {"two corners swapped",
         {{-300.0f, -200.0f}, {-100.0f, -100.0f}, {-100.0f, -200.0f}, {-300.0f, -100.0f}},
         "the sides 1 and 3 of the 'CollisionZone' %scross: a ground polygon goes round its ground once"},
        {"drawn back along itself",
         {{-300.0f, -200.0f}, {-100.0f, -200.0f}, {-300.0f, -200.0f}},
         "the points of the 'CollisionZone' %slie on one line: it encloses no ground, and nothing can ever "
         "touch it"},
        // Kept relative to their centre, the clicks are a few millionths off their row.
        {"clicked along one row",
         {{-287.3f, -151.7f}, {-187.1f, -151.7f}, {-86.9f, -151.7f}, {13.7f, -151.7f}},
         "the points of the 'CollisionZone' %slie on one line: it encloses no ground, and nothing can ever "
         "touch it"},
        {"clicked a step off one row",
         {{-300.0f, -200.0f}, {-200.0f, -200.0f}, {-100.0f, -198.0f}},
         "the 'CollisionZone' %sis 1.00 units thick at its thinnest: a ground polygon is at least 5 units "
         "thick, or it shows as a line"},
        {"closed by clicking its first point again",
         {{-300.0f, -200.0f}, {-100.0f, -200.0f}, {-200.0f, -100.0f}, {-300.0f, -200.0f}},
         "the point 4 of the 'CollisionZone' %srepeats the point 1: a ground polygon gives each corner once, "
         "and its last side closes it by itself"},
    };
    // A sound shape that the tool keeps, needed to get a zone into the world before its points are
    // replaced.
    Points const triangle = {{-300.0f, -200.0f}, {-100.0f, -200.0f}, {-200.0f, -100.0f}};
    for (PolygonRow const& row : kPolygonTools)
        for (auto const& shape : shapes)
        {
            SCOPED_TRACE(std::string(row.mode) + ", " + shape.what);
            PolygonApp app;
            app.GetScene()->SetName(NoxUnicode("Zones"));
            // Saves the scene before anything is drawn, so that there is a file whose text must
            // survive the refused save.
            app.GetScene()->Save();
            std::string const saved = app.ReadScene("Zones");
            unsigned int const before = app.WorldCount();
            // Draws the points with the tool and returns the object it worked on, read before
            // Return because the tool is left after that. For a refused shape that object has been
            // removed again, so the pointer may be compared with null but not used.
            auto draw = [&](Points const& points) {
                app.PointAtWorld(points[0].first, points[0].second);
                BrEditorStatePolygon* tool = app.Start(row.key);
                BrGameAsset* zone = tool != nullptr ? tool->GetEditedObject() : nullptr;
                for (auto const& point : points)
                    app.ClickAt(point.first, point.second);
                app.Press(NOX_KEY_RETURN);
                app.Frame();
                return zone;
            };
            // Puts the owner in place of the two characters %s. The owner brings its own trailing
            // space, so an empty one leaves the sentence correctly spaced. A fault text without %s
            // would make replace throw.
            auto expected = [&](char const* owner) {
                std::string fault = shape.fault;
                fault.replace(fault.find("%s"), 2, owner);
                return fault;
            };

            // Drawn in the tool: refused on Return, and the zone it made is gone.
            ASSERT_NE(draw(shape.points), nullptr);
            std::string const label = app.Editor()->GetModeName().ToUTF8();
            EXPECT_NE(label.find(expected("")), std::string::npos) << label;
            EXPECT_NE(label.find("not kept"), std::string::npos) << label;
            // The count matches the one before the drawing, so the next drawing starts from an
            // unchanged world.
            EXPECT_EQ(app.WorldCount(), before) << "the refused zone is not left drawn";

            // Given that shape another way: the save refuses it, names and selects it, and writes nothing.
            BrGameAsset* zone = draw(triangle);
            ASSERT_NE(zone, nullptr);
            ASSERT_EQ(app.WorldCount(), before + 1) << app.Editor()->GetModeName().ToUTF8();
            BrCollisionZone* polygon = zone->GetPerspectiveCollisionZone();
            // Setting the points directly goes round the check made on Return. They are taken as
            // own coordinates here, so the shape lands shifted by the zone's position, which
            // changes neither its crossings nor its thickness.
            polygon->RemoveAllPoints(false);
            for (size_t i = 0; i < shape.points.size(); ++i)
                polygon->AddPoint(NoxVector2D(shape.points[i].first, shape.points[i].second),
                                  i + 1 == shape.points.size());
            // Clears the selection so that finding the zone selected afterwards can only be the
            // work of the save.
            app.Editor()->SetSelectedGameAsset(nullptr);
            app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
            app.Frame();
            std::string const owner = std::string("of the '") + row.type + "' " + row.type +
                                      " (new, not in the scene file yet) ";
            // The whole label is compared, not just a part: the node's type and name, the fault,
            // the file and the fact that it was not written.
            EXPECT_EQ(app.Editor()->GetModeName().ToUTF8(),
                      "Invalid node while saving scene, " + expected(owner.c_str()) +
                          " (file \"Zones.xml\", not written)");
            EXPECT_EQ(app.Editor()->GetSelectedGameAsset(), zone) << "the zone named is selected";
            EXPECT_EQ(app.ReadScene("Zones"), saved) << "nothing is written";
        }
}
