/*
 * Checks where a way point's target lies, how its flags come out of a reset, how other assets drop
 * their pointers to it, and how a guide line keeps its thickness and its red material. Each test
 * builds its own BrTestApplication and creates assets through it from a filled description.
 * Deletion takes two steps: DeleteThisGameAsset asks for it and the asset manager's CleanUp
 * carries it out, so links and material counts are compared only after CleanUp.
 */
#include "BrWayPoint.h"
#include "BrCollisionZone.h"
#include "BrGuideLine.h"
#include "BrGuideLineDesc.h"
#include "BrWayPointDesc.h"

#include "../Application/BrTestApplication.h"
#include "NoxColorMaterial.h"
#include "NoxMesh.h"
#include "NoxRendererException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
// Links way points as a spot light does, by pointer, and lets go of one when told to.
class WayPointHolder : public BrGameAsset
{
public:
    // Removes every entry equal to the object, not just the first, so a holder that links the same
    // way point twice keeps no pointer to it. The order of the other entries stays.
    void ForgetGameAsset(BrGameAsset* object) override
    {
        links.erase(std::remove(links.begin(), links.end(), object), links.end());
    }
    std::vector<BrGameAsset*> links;
};

// The description must be complete before Create, which reads position and scale from it. The
// scale is the same on the three axes.
BrWayPoint* MakeWayPoint(BrTestApplication& app, NoxVector3D const& position, float scale = 1.0f)
{
    BrWayPointDesc desc;
    desc.m_Mouse = false;
    desc.m_Position = position;
    desc.m_Scale = NoxVector3D(scale, scale, scale);
    auto* point = app.Create<BrWayPoint>(desc);
    app.AddWorldChild(point);
    return point;
}
} // namespace

TEST(BrWayPoint, TheTargetLiesBelowAndLeftOfThePositionAndScalesWithIt)
{
    BrTestApplication app;
    struct Case
    {
        float scale;
        NoxVector2D target;
    };
    // The offset from position to target is (-60, -125) times the scale. At 0.75 it is (-45,
    // -93.75), so a point at (1000, 300) has its target at (955, 206.25).
    for (Case const& c : {Case{1.0f, {940.0f, 175.0f}}, Case{0.75f, {955.0f, 206.25f}}})
    {
        BrWayPoint* point = MakeWayPoint(app, NoxVector3D(1000.0f, 300.0f, 0.0f), c.scale);
        EXPECT_TRUE(point->GetPerspectiveCollisionZone()->GetCentroid() == c.target) << c.scale;
        EXPECT_EQ(point->GetPerspectiveCollisionZone()->GetPointCount(), 1u);
    }
    BrWayPoint* moved = MakeWayPoint(app, NoxVector3D());
    // Moving the point after its creation must carry the target along: 100 - 60 = 40 and 0 - 125 =
    // -125.
    moved->SetPosition(NoxVector3D(100.0f, 0.0f, 0.0f));
    EXPECT_TRUE(moved->GetPerspectiveCollisionZone()->GetCentroid() == NoxVector2D(40.0f, -125.0f));
}

TEST(BrWayPoint, NeverBlocksAndIsHiddenInPlay)
{
    BrTestApplication app;
    BrWayPoint* point = MakeWayPoint(app, NoxVector3D(0.0f, 0.0f, 0.0f));
    EXPECT_FALSE(point->GetCollisionBlock());
    EXPECT_FALSE(point->GetIsVisibleInGame());
    EXPECT_TRUE(point->GetIsEnabledInGame());
    // Before the reset only the in-game settings are read; after it, the live render and enabled
    // flags must agree with them.
    point->Reset();
    EXPECT_FALSE(point->GetRender());
    EXPECT_TRUE(point->GetEnabled());
}

TEST(BrWayPoint, HoldersLetGoOfADeletedWayPoint)
{
    BrTestApplication app;
    BrWayPoint* kept = MakeWayPoint(app, NoxVector3D());
    BrWayPoint* deleted = MakeWayPoint(app, NoxVector3D());
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    auto* first = app.Create<WayPointHolder>(desc);
    auto* second = app.Create<WayPointHolder>(desc);
    // The deleted point sits between two links to the kept one, which shows that only its own
    // entry goes and that duplicates of others survive.
    first->links = {kept, deleted, kept};
    second->links = {deleted};
    ASSERT_TRUE(deleted->DeleteThisGameAsset());
    app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(first->links, (std::vector<BrGameAsset*>{kept, kept}));
    EXPECT_TRUE(second->links.empty());

    // Links can also be dropped without a deletion: the way point itself lives on, and both
    // entries for it leave the first holder.
    kept->RemoveAllLinks();
    EXPECT_TRUE(first->links.empty());

    // A holder deleted in the same clean-up is not asked.
    BrWayPoint* last = MakeWayPoint(app, NoxVector3D());
    first->links = {last};
    ASSERT_TRUE(first->DeleteThisGameAsset());
    ASSERT_TRUE(last->DeleteThisGameAsset());
    app.GetGameAssetManager()->CleanUp();
    app.Update(0.1f);
}

TEST(BrGuideLine, StaysTwoUnitsThickAcrossItsLength)
{
    BrTestApplication app;
    for (bool vertical : {true, false})
    {
        BrGuideLineDesc desc;
        desc.m_Mouse = false;
        desc.m_IsVertical = vertical;
        desc.m_Scale = NoxVector3D(62000.0f, 62000.0f, 1.0f);
        auto* line = app.Create<BrGuideLine>(desc);
        EXPECT_EQ(line->GetIsVertical(), vertical);
        line->Update(0.1f);
        NoxVector3D const expected =
            vertical ? NoxVector3D(2.0f, 62000.0f, 1.0f) : NoxVector3D(62000.0f, 2.0f, 1.0f);
        EXPECT_TRUE(line->GetScale() == expected) << vertical;
        // A scale set from outside lasts only until the next Update, which puts the thickness
        // across the line back to 2.
        line->SetScale(NoxVector3D(5.0f, 5.0f, 1.0f));
        line->Update(0.1f);
        EXPECT_EQ(vertical ? line->GetScale().GetX() : line->GetScale().GetY(), 2.0f);
    }
}

TEST(BrGuideLine, DrawsInOpaqueRedFromTheShelfAndGivesItBack)
{
    BrTestApplication app;
    NoxMaterialShelf* shelf = app.GetMaterialShelf();
    BrGameAssetDesc plainDesc;
    plainDesc.m_Mouse = false;
    unsigned int const before = shelf->GetMaterialCount();
    BrGameAsset* plain = app.Create<BrGameAsset>(plainDesc);
    unsigned int const perObject = shelf->GetMaterialCount() - before; // outlines take theirs only when drawn
    ASSERT_TRUE(plain->DeleteThisGameAsset());
    // The plain object must be gone before the line is created, or its materials would be counted
    // again in the total expected below, which is one object's share plus the red one.
    app.GetGameAssetManager()->CleanUp();
    BrGuideLineDesc desc;
    desc.m_Mouse = false;
    auto* line = app.Create<BrGuideLine>(desc);
    auto* material = dynamic_cast<NoxColorMaterial*>(line->GetMesh()->GetMaterial());
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetColor().GetRed(), 1.0f);
    EXPECT_EQ(material->GetColor().GetGreen(), 0.0f);
    EXPECT_EQ(material->GetColor().GetAlpha(), 1.0f);
    EXPECT_EQ(shelf->GetMaterialCount(), before + perObject + 1);
    ASSERT_TRUE(line->DeleteThisGameAsset());
    app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(shelf->GetMaterialCount(), before);

    // Comes last, since the counts above need a working shelf. Creation has to fail with an
    // exception here, not hand back a line without its colour.
    shelf->Init(nullptr);
    EXPECT_THROW(app.Create<BrGuideLine>(desc), NoxRendererException);
}
