#include "BrWorldGrid.h"
#include "../Application/BrTestApplication.h"
#include "BrCollisionZone.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "NoxRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace
{
class BrWorldGridTest : public ::testing::Test
{
protected:
    BrGameAsset* Add(float x, float width)
    {
        BrGameAsset* object = Make(x, width);
        app.AddWorldChild(object);
        return object;
    }

    // An object with a ground polygon of that width about x, out of the world.
    BrGameAsset* Make(float x, float width)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = NoxVector3D(x, 0.0f, 0.0f);
        BrGameAsset* object = app.Create<BrGameAsset>(desc);
        BrCollisionZone* zone = object->GetPerspectiveCollisionZone();
        zone->AddPoint(NoxVector2D(-width / 2, -10), false);
        zone->AddPoint(NoxVector2D(width / 2, -10), false);
        zone->AddPoint(NoxVector2D(width / 2, 10), false);
        zone->AddPoint(NoxVector2D(-width / 2, 10), true);
        object->RefreshPerspectiveCollisionZone();
        return object;
    }

    std::vector<NoxGameAsset*> Query(float minX, float maxX)
    {
        std::vector<NoxGameAsset*> out;
        app.CollectInBand(minX, maxX, out);
        return out;
    }

    // Index of each object among the world's children.
    int ChildIndex(NoxGameAsset* object)
    {
        NoxGameAsset* root = app.GetWorldRoot();
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
            if (root->GetChild(i) == object)
                return static_cast<int>(i);
        return -1;
    }

    BrTestApplication app;
};
} // namespace

TEST_F(BrWorldGridTest, SmallWorldOffersEveryChildInOrder)
{
    std::vector<BrGameAsset*> objects;
    for (int i = 0; i < 10; ++i)
        objects.push_back(Add(i * 1000.0f, 50.0f));
    std::vector<NoxGameAsset*> found = Query(0.0f, 10.0f);
    ASSERT_EQ(found.size(), 10u);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(found[i], objects[i]);
}

// Every object whose extent meets the range is offered, in child order; far ones are not.
TEST_F(BrWorldGridTest, LargeWorldOffersWhatMeetsTheRange)
{
    NoxRandom::Seed(7);
    std::vector<BrGameAsset*> objects;
    for (int i = 0; i < 400; ++i)
        objects.push_back(
            Add(NoxRandom::NextFloat() * 40000.0f - 20000.0f, 20.0f + NoxRandom::NextFloat() * 200.0f));
    objects.push_back(Add(0.0f, 100000.0f)); // a wall across the level
    for (int q = 0; q < 200; ++q)
    {
        const float centre = NoxRandom::NextFloat() * 40000.0f - 20000.0f;
        const float reach = NoxRandom::NextFloat() * 300.0f;
        std::vector<NoxGameAsset*> found = Query(centre - reach, centre + reach);
        for (size_t i = 1; i < found.size(); ++i)
            EXPECT_LT(ChildIndex(found[i - 1]), ChildIndex(found[i]));
        for (BrGameAsset* object : objects)
        {
            BrCollisionZone* zone = object->GetPerspectiveCollisionZone();
            const bool meets = zone->ComputeRightBoundary() >= centre - reach &&
                               zone->ComputeLeftBoundary() <= centre + reach;
            const bool offered = std::find(found.begin(), found.end(), object) != found.end();
            if (meets)
            {
                EXPECT_TRUE(offered) << "query " << q;
            }
        }
        EXPECT_LT(found.size(), 60u);
    }
}

TEST_F(BrWorldGridTest, RebuildsOncePerFrameAndWhenTheWorldChanges)
{
    for (int i = 0; i < 100; ++i)
        Add(i * 100.0f, 50.0f);
    BrWorldGrid& grid = app.GetWorldGrid();
    Query(0, 10);
    const unsigned int builds = grid.GetBuildCount();
    Query(0, 10);
    Query(0, 10);
    EXPECT_EQ(grid.GetBuildCount(), builds);
    grid.Invalidate(); // a new frame
    Query(0, 10);
    EXPECT_EQ(grid.GetBuildCount(), builds + 1);
    BrGameAsset* late = Add(5.0f, 10.0f);
    std::vector<NoxGameAsset*> found = Query(0, 10);
    EXPECT_NE(std::find(found.begin(), found.end(), late), found.end());
}

TEST_F(BrWorldGridTest, DeletedObjectIsNotOffered)
{
    std::vector<BrGameAsset*> objects;
    for (int i = 0; i < 100; ++i)
        objects.push_back(Add(i * 100.0f, 50.0f));
    Query(0, 300);
    BrGameAsset* doomed = objects[1];
    const int doomedID = doomed->GetID();
    app.GetGameAssetManager()->DeleteGameAsset(doomed);
    app.GetGameAssetManager()->CleanUp();
    // Another child takes its place, so the child count alone does not reveal the change.
    BrGameAsset* newcomer = Add(100.0f, 50.0f);
    std::vector<NoxGameAsset*> found = Query(0, 300);
    for (NoxGameAsset* object : found)
        EXPECT_NE(object->GetID(), doomedID);
    EXPECT_NE(std::find(found.begin(), found.end(), newcomer), found.end());
}

// Within one frame an object leaves the world for another parent and one made earlier joins it: the count
// and the last identifier stay as they were, yet the lookup follows the world's children.
TEST_F(BrWorldGridTest, ObjectsThatLeaveOrJoinBetweenQueriesAreFollowed)
{
    std::vector<BrGameAsset*> objects;
    for (int i = 0; i < 100; ++i)
        objects.push_back(Add(i * 100.0f, 50.0f));
    BrGameAsset* outsider = Add(150.0f, 50.0f);
    outsider->Detach();
    Query(0, 300);
    BrGameAsset* leaver = objects[1];
    leaver->Detach();
    objects[50]->AddChild(leaver);
    app.AddWorldChild(outsider);
    std::vector<NoxGameAsset*> found = Query(0, 300);
    EXPECT_EQ(std::find(found.begin(), found.end(), leaver), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), outsider), found.end());
    EXPECT_NE(std::find(found.begin(), found.end(), objects[2]), found.end());
}

// Objects the world gains and loses through AddObject and RemoveObject between two queries of a frame
// (thrown and spent): every query offers exactly what meets its range and is still a child, in child
// order, and the index follows without being built again.
TEST_F(BrWorldGridTest, ObjectsTheWorldGainsAndLosesWithinAFrameAreFollowedWithoutABuild)
{
    NoxRandom::Seed(11);
    for (int i = 0; i < 100; ++i)
        Add(i * 100.0f, 50.0f);
    BrWorldGrid& grid = app.GetWorldGrid();
    Query(0, 10);
    const unsigned int builds = grid.GetBuildCount();
    // What each query must offer: the children whose extent meets the range.
    auto expected = [this](float minX, float maxX)
    {
        std::vector<NoxGameAsset*> meets;
        NoxGameAsset* root = app.GetWorldRoot();
        for (unsigned int i = 0; i < root->GetChildCount(); ++i)
        {
            BrCollisionZone* zone =
                static_cast<BrGameAsset*>(root->GetChild(i))->GetPerspectiveCollisionZone();
            if (zone->ComputeRightBoundary() >= minX && zone->ComputeLeftBoundary() <= maxX)
                meets.push_back(root->GetChild(i));
        }
        return meets;
    };
    auto offered = [this](float minX, float maxX)
    {
        std::vector<NoxGameAsset*> found = Query(minX, maxX);
        std::vector<NoxGameAsset*> meets;
        for (NoxGameAsset* object : found)
        {
            EXPECT_EQ(object->GetParent(), app.GetWorldRoot());
            BrCollisionZone* zone = static_cast<BrGameAsset*>(object)->GetPerspectiveCollisionZone();
            if (zone->ComputeRightBoundary() >= minX && zone->ComputeLeftBoundary() <= maxX)
                meets.push_back(object);
        }
        return meets;
    };
    std::vector<BrGameAsset*> thrown;
    for (int step = 0; step < 60; ++step)
    {
        // A narrow object, now and then one wider than the index's cells, and now and then one that leaves:
        // made before the frame or thrown in it.
        const float x = NoxRandom::NextFloat() * 10000.0f;
        BrGameAsset* object = Make(x, step % 10 == 9 ? 20000.0f : 30.0f);
        app.AddObject(object);
        thrown.push_back(object);
        if (step % 3 == 2)
        {
            NoxGameAsset* root = app.GetWorldRoot();
            NoxGameAsset* leaving = step % 2 == 0
                                        ? static_cast<NoxGameAsset*>(thrown[static_cast<size_t>(step / 2)])
                                        : root->GetChild(static_cast<unsigned int>(step));
            if (leaving->GetParent() == root)
                app.RemoveObject(leaving);
        }
        for (float const centre : {x, NoxRandom::NextFloat() * 10000.0f})
            ASSERT_EQ(offered(centre - 40.0f, centre + 40.0f), expected(centre - 40.0f, centre + 40.0f))
                << "step " << step;
    }
    EXPECT_EQ(grid.GetBuildCount(), builds);
}
