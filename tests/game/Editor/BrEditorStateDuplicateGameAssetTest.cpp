/*
 * Drives the editor's duplicate key over a small scene of five objects and checks what the copy
 * holds, where it lands and what is refused. The fixture writes and loads the scene, switches the
 * editor on, and hands out objects by their place under the world root. A copy takes a key press
 * and then a frame: the press asks for it and the state's update makes it. The tests therefore
 * compare the count of world children before and after, and take the last child as the copy.
 */
#include "BrEditorStateDuplicateGameAsset.h"

#include "BrCollisionZone.h"
#include "BrEditorStateIdle.h"
#include "BrEditorTestApp.h"
#include "BrObstacle.h"
#include "BrScene.h"
#include "NoxLabel.h"

#include <gtest/gtest.h>

using namespace BrSceneTestDocument;

namespace
{
struct DuplicateFixture
{
    DuplicateFixture()
    {
        // The tests pick objects by the order written here: 0 the obstacle, 1 the decoration, 2
        // the enemy, 3 the trigger, 4 the waypoint. An element put in between would shift those
        // indices.
        std::string objects;
        objects += Element("Obstacle", Common(1, "Poubelle", 100, -200, 5, 30, 1.5f, 0.5f, 0.25f));
        objects += Element("Decoration", Common(2, "L1_Sky", -300, 50, -8, 0, 4, 0.2f, 0.3f));
        objects += Element("Enemy",
                           Common(3, "FratBoy", 0, -150) + List("ToSpawnOnDeath", {}) + Leaf("Weapon", "0"));
        objects += Element("Trigger", Common(4, "0101Start", 10, -200, 0, 0, 100) + Leaf("CustomValue", "0"));
        objects += Element("WayPoint", Common(5, "WayPoint", 50, -100));
        app.WriteScene("Copies", Scene(objects));
        app.GetScene()->Load("Copies", false);
        app.GetScene()->SetName("Copies");
        app.Editor()->SetActivated(true);
        app.Frame();
    }
    BrGameAsset* Child(unsigned int i) const
    {
        return dynamic_cast<BrGameAsset*>(app.GetWorldRoot()->GetChild(i));
    }
    // Finds the copy because a new object is appended to the world root. Before a copy is made,
    // the last child is not one of the tests' sources.
    BrGameAsset* LastChild() const { return Child(app.GetWorldRoot()->GetChildCount() - 1); }
    unsigned int Count() const { return app.GetWorldRoot()->GetChildCount(); }
    // U with the object selected and the cursor over a world point, then the one-shot state's update.
    void Duplicate(BrGameAsset* selected, float x, float y)
    {
        // Selection and cursor have to be set before the key, since the copy is made from the one
        // and placed at the other.
        app.Editor()->SetSelectedGameAsset(selected);
        app.PointAtWorld(x, y);
        app.Press(NOX_KEY_U);
        app.Frame(); // the state's update makes the copy
    }

    BrEditorTestApp app;
};
} // namespace

TEST(BrEditorStateDuplicateGameAsset, AnObstacleCopyStandsUnderTheCursorWithItsPolygonWhereTheSourcesSits)
{
    DuplicateFixture f;
    auto* source = dynamic_cast<BrObstacle*>(f.Child(0));
    ASSERT_NE(source, nullptr);
    unsigned int const before = f.Count();
    f.Duplicate(source, 400.0f, -100.0f);
    ASSERT_EQ(f.Count(), before + 1);
    auto* copy = dynamic_cast<BrObstacle*>(f.LastChild());
    ASSERT_NE(copy, nullptr);
    EXPECT_NE(copy->GetID(), source->GetID());
    EXPECT_EQ(copy->GetType(), source->GetType());
    EXPECT_NEAR(copy->GetPosition().GetX(), 400.0f, 0.5f);
    EXPECT_NEAR(copy->GetPosition().GetY(), -100.0f, 0.5f);
    // The source's depth of 5 is carried by GetDepth alone; the position keeps a Z of 0.
    EXPECT_FLOAT_EQ(copy->GetPosition().GetZ(), 0.0f);
    EXPECT_FLOAT_EQ(copy->GetRotation(), source->GetRotation());
    EXPECT_FLOAT_EQ(copy->GetScale().GetX(), source->GetScale().GetX());
    EXPECT_FLOAT_EQ(copy->GetDepth(), 5.0f);
    EXPECT_FLOAT_EQ(copy->GetHScrollingSpeedCoef(), 0.5f);
    EXPECT_FLOAT_EQ(copy->GetVScrollingSpeedCoef(), 0.25f);

    BrCollisionZone const* from = source->GetPerspectiveCollisionZone();
    BrCollisionZone const* to = copy->GetPerspectiveCollisionZone();
    ASSERT_GT(from->GetPointCount(), 2u);
    ASSERT_EQ(to->GetPointCount(), from->GetPointCount());
    // From (100, -200) to the cursor at (400, -100) the shift is about (300, 100). The polygon's
    // own points must match unshifted, while the points from GetPoint must move by exactly this
    // much.
    NoxVector3D const shift = copy->GetPosition() - source->GetPosition();
    for (unsigned int i = 0; i < from->GetPointCount(); ++i)
    {
        EXPECT_NEAR(to->GetOwnPoint(i).GetX(), from->GetOwnPoint(i).GetX(), 1e-3f) << i;
        EXPECT_NEAR(to->GetPoint(i).GetX(), from->GetPoint(i).GetX() + shift.GetX(), 0.05f) << i;
        EXPECT_NEAR(to->GetPoint(i).GetY(), from->GetPoint(i).GetY() + shift.GetY(), 0.05f) << i;
    }
    EXPECT_EQ(f.app.Editor()->GetSelectedGameAsset(), source) << "the source stays selected";
}

TEST(BrEditorStateDuplicateGameAsset, ADecorationCopyIsADecorationTheSaveWrites)
{
    DuplicateFixture f;
    BrGameAsset* source = f.Child(1);
    f.Duplicate(source, 200.0f, 0.0f);
    // Gives the one-shot state a frame to hand back to idle, so that the second U starts a new
    // copy.
    f.app.Frame();
    f.Duplicate(source, -200.0f, 0.0f);
    BrGameAsset* copy = f.LastChild();
    EXPECT_EQ(copy->GetType(), "L1_Sky");
    EXPECT_TRUE(f.app.GetScene()->IsDecoration(copy));
    f.app.Frame();
    f.app.Press(NOX_KEY_S, {NOX_KEY_LEFT_CTRL});
    std::string const saved = f.app.ReadScene("Copies");
    size_t count = 0;
    // Counts the type's occurrences in the saved text, stepping one character past each match so
    // that the search moves on.
    for (size_t at = saved.find("<Type>L1_Sky</Type>"); at != std::string::npos;
         at = saved.find("<Type>L1_Sky</Type>", at + 1))
        ++count;
    EXPECT_EQ(count, 3u) << "the source and its two copies";
}

TEST(BrEditorStateDuplicateGameAsset, CharactersTriggersAndWayPointsAreRefusedWithAMessage)
{
    for (unsigned int index : {2u, 3u, 4u})
    {
        // A fresh fixture for each index keeps one refusal's message from passing for the next
        // one's.
        DuplicateFixture f;
        unsigned int const before = f.Count();
        f.Duplicate(f.Child(index), 0.0f, 0.0f);
        EXPECT_EQ(f.Count(), before) << index;
        // The refusal outlasts the state: after this frame the editor is idle again, yet the mode
        // name still shows the message.
        f.app.Frame();
        EXPECT_NE(dynamic_cast<BrEditorStateIdle*>(f.app.State()), nullptr) << index;
        EXPECT_EQ(f.app.Editor()->GetModeName().ToUTF8(), "Only obstacles and decorations can be duplicated")
            << index;
    }
}

TEST(BrEditorStateDuplicateGameAsset, NothingSelectedCopiesNothingAndTwoPressesInAFrameCopyOnce)
{
    DuplicateFixture f;
    unsigned int const before = f.Count();
    f.Duplicate(nullptr, 0.0f, 0.0f);
    EXPECT_EQ(f.Count(), before);
    EXPECT_EQ(f.app.Editor()->GetModeName(), "Idle");
    f.app.Frame();

    f.app.Editor()->SetSelectedGameAsset(f.Child(0));
    f.app.Press(NOX_KEY_U);
    f.app.Press(NOX_KEY_U);
    f.app.Frame();
    // A second copy left waiting by the second press would appear in this extra frame.
    f.app.Frame();
    EXPECT_EQ(f.Count(), before + 1);
}
