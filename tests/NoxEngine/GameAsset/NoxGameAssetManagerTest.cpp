/*
 * Exercises the manager that creates, numbers and deletes game assets, then the table that maps
 * identifiers to asset pointers. The manager tests build objects from descriptors, link them into
 * trees, mark some for deletion and run a cleanup, checking what survives each stage. Deletion has
 * two phases: marking leaves the memory valid, and a later cleanup destroys the object and clears
 * references to it. The table tests use made-up pointers and compare the results with a standard
 * map.
 */
#include "NoxGameAssetManager.h"
#include "CBind.h"
#include "NoxException.h"
#include "NoxGameAsset.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetHandle.h"
#include "NoxGameAssetIDTable.h"

#include <gtest/gtest.h>

#include <map>
#include <random>
#include <string>

namespace
{
// An id of 0 asks the manager for an automatic identifier. With forceNew set, a requested id that
// differs from the next automatic one is not honoured: the identifier test asks for 7 and gets 13.
NoxGameAsset* Create(NoxGameAssetManager& manager, int id = 0, bool forceNew = false)
{
    NoxGameAssetDesc desc;
    desc.m_ID = id;
    return manager.CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&desc, forceNew);
}

// Sets a flag when destroyed and, optionally, asks the manager to delete another object on its way out.
class Watched : public NoxGameAsset
{
public:
    // Runs while the manager is still destroying this object, so the request for the second object
    // reaches the manager in the middle of its cleanup.
    ~Watched() override
    {
        if (m_pDestroyed)
            *m_pDestroyed = true;
        if (m_pTakeAlong)
            GetGameAssetManager()->DeleteGameAsset(m_pTakeAlong);
    }
    // Not owned. The flag must outlive the object, because the destructor writes through this
    // pointer.
    bool* m_pDestroyed = nullptr;
    NoxGameAsset* m_pTakeAlong = nullptr;
};

// The flag is hooked up after creation because the descriptor has no place for it; until then the
// destructor would report nothing.
Watched* CreateWatched(NoxGameAssetManager& manager, bool& destroyed)
{
    NoxGameAssetDesc desc;
    Watched* watched = manager.CreateGameAsset<Watched, NoxGameAssetDesc>(&desc, false);
    watched->m_pDestroyed = &destroyed;
    return watched;
}
} // namespace

// Identifiers requested in turn (0 asks for an automatic one) and the identifier each object gets.
TEST(NoxGameAssetManager, IdentifierRules)
{
    struct Step
    {
        int requested;
        bool forceNew;
        int expected;
        int counterAfter;
    };
    // 0 can stand for a refusal because no accepted step in the table expects identifier 0.
    const int refused = 0;
    // An automatic identifier is the counter plus one. A request at or above the counter moves it
    // to the request plus one, so 10 leaves 11 and the next automatic identifier is 12, skipping
    // 11. Requesting 5 while the counter is 12 leaves it alone. Requesting 13 while it is 13 is
    // refused as a duplicate, yet the counter still moves to 14.
    const Step steps[] = {
        {0, false, 1, 1},         {0, false, 2, 2},    {0, false, 3, 3},  {10, false, 10, 11},
        {0, false, 12, 12},       {5, false, 5, 12},   {7, true, 13, 13}, {5, false, refused, 13},
        {13, false, refused, 14}, {-4, false, -4, 14},
    };
    NoxGameAssetManager manager;
    for (Step const& step : steps)
    {
        const std::string name = std::to_string(step.requested) + (step.forceNew ? " forced" : "");
        if (step.expected == refused)
        {
            try
            {
                Create(manager, step.requested, step.forceNew);
                ADD_FAILURE() << name << " was accepted";
            }
            catch (NoxException const& e)
            {
                EXPECT_STREQ(e.GetMessage(),
                             "You tried to create a game asset with an ID that already exists");
            }
        }
        else
        {
            EXPECT_EQ(Create(manager, step.requested, step.forceNew)->GetID(), step.expected) << name;
        }
        // Checked after refusals too, since a refused request can still move the counter.
        EXPECT_EQ(manager.GetLastID(), step.counterAfter) << name;
    }
    // Ten steps less two refusals leave eight objects, so valid indexes run from 0 to 7 and index
    // 8 below yields null.
    EXPECT_EQ(manager.GetGameAssetCount(), 8u);
    EXPECT_EQ(manager.GetGameAssetByID(0), nullptr);
    EXPECT_EQ(manager.GetGameAssetByID(10)->GetID(), 10);
    EXPECT_EQ(manager.GetGameAsset(8), nullptr);
}

TEST(NoxGameAssetManager, OneDescriptorCreatesSeveralObjectsAndStaysUnchanged)
{
    NoxGameAssetManager manager;
    NoxGameAssetDesc desc;
    desc.m_Name = "crate";
    desc.m_Position = NoxVector3D(1, 2, 3);
    NoxGameAsset* a = manager.CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&desc, false);
    NoxGameAsset* b = manager.CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&desc, false);
    // The identifier must remain 0 in the descriptor; had the first call written its result back,
    // the second would have requested a duplicate.
    EXPECT_EQ(desc.m_ID, 0);
    EXPECT_EQ(desc.m_pGameAssetManager, nullptr);
    EXPECT_NE(a->GetID(), b->GetID());
    EXPECT_TRUE(b->GetName() == "crate");
    EXPECT_TRUE(b->GetPosition() == NoxVector3D(1, 2, 3));
    EXPECT_EQ(b->GetGameAssetManager(), &manager);
    EXPECT_EQ(b->GetParent(), nullptr);
}

TEST(NoxGameAssetManager, DeletedObjectSurvivesUntilCleanUpAndReferencesThenReadNull)
{
    NoxGameAssetManager manager;
    NoxGameAsset* root = Create(manager);
    bool destroyed = false;
    Watched* child = CreateWatched(manager, destroyed);
    NoxGameAsset* grandChild = Create(manager);
    ASSERT_TRUE(child->AttachTo(root));
    ASSERT_TRUE(grandChild->AttachTo(child));
    // Saved now because grandChild dangles once the cleanup has run.
    const int grandChildID = grandChild->GetID();

    CBind holder;
    ASSERT_TRUE(holder.Bind(child));
    NoxGameAssetHandle handle(child);

    // Detaches the child from root at once and marks it with its whole subtree, while the memory
    // stays valid until the cleanup.
    EXPECT_TRUE(child->DeleteThisGameAsset());
    EXPECT_EQ(root->GetChildCount(), 0u);
    EXPECT_TRUE(child->GetToDelete());
    EXPECT_TRUE(grandChild->GetToDelete());
    EXPECT_TRUE(manager.CleanUpNeeded());
    EXPECT_FALSE(destroyed);
    EXPECT_EQ(static_cast<NoxGameAsset*>(holder.GetBindedObject()), child);
    EXPECT_EQ(handle.Get(), child);

    // Does its work here because the deletion above raised the cleanup request.
    manager.MonitorCleanUp();
    EXPECT_TRUE(destroyed);
    EXPECT_FALSE(manager.CleanUpNeeded());
    EXPECT_EQ(holder.GetBindedObject(), nullptr);
    EXPECT_FALSE(holder.Binded());
    EXPECT_EQ(handle.Get(), nullptr);
    EXPECT_EQ(manager.GetGameAssetByID(grandChildID), nullptr);
    EXPECT_EQ(manager.GetGameAssetCount(), 1u);
}

TEST(NoxGameAssetManager, ObjectWithoutManagerCannotDeleteItself)
{
    NoxGameAsset loose;
    EXPECT_FALSE(loose.DeleteThisGameAsset());
    EXPECT_FALSE(loose.GetToDelete());
}

TEST(NoxGameAssetManager, DeletionsAskedForByDestructorsHappenInTheSameCleanUp)
{
    NoxGameAssetManager manager;
    bool firstGone = false;
    bool secondGone = false;
    // Created before first, so a single pass in creation order would already have gone by it when
    // first's destructor asks for its deletion.
    Watched* second = CreateWatched(manager, secondGone);
    Watched* first = CreateWatched(manager, firstGone);
    first->m_pTakeAlong = second;
    manager.DeleteGameAsset(first);
    manager.CleanUp();
    EXPECT_TRUE(firstGone);
    EXPECT_TRUE(secondGone);
    EXPECT_EQ(manager.GetGameAssetCount(), 0u);
}

TEST(NoxGameAssetManager, DeletionByIdentifierWaitsForTheEndOfFrameCleanUp)
{
    NoxGameAssetManager manager;
    bool destroyed = false;
    Watched* watched = CreateWatched(manager, destroyed);
    manager.DeleteGameAssetByID(watched->GetID());
    // An unknown identifier is tolerated and changes nothing.
    manager.DeleteGameAssetByID(999);
    EXPECT_FALSE(manager.CleanUpNeeded());
    // Deletion by identifier raises no cleanup request, so this call destroys nothing and the
    // explicit CleanUp below is what does.
    manager.MonitorCleanUp();
    EXPECT_FALSE(destroyed);
    manager.CleanUp();
    EXPECT_TRUE(destroyed);
}

TEST(NoxGameAssetManager, UnregisteredObjectsAreNotMarked)
{
    NoxGameAssetManager manager;
    NoxGameAssetManager other;
    NoxGameAsset* foreign = Create(other);
    manager.DeleteGameAsset(foreign);
    EXPECT_FALSE(foreign->GetToDelete());
    EXPECT_FALSE(manager.CleanUpNeeded());
}

// Marking through the manager does not detach; the tree must still not keep a deleted object.
TEST(NoxGameAssetManager, DeletingAnAttachedObjectLeavesNoDanglingLinks)
{
    NoxGameAssetManager manager;
    NoxGameAsset* parent = Create(manager);
    NoxGameAsset* marked = Create(manager);
    NoxGameAsset* lateChild = Create(manager);
    marked->AttachTo(parent);
    manager.DeleteGameAsset(marked);
    lateChild->AttachTo(marked); // joined after the marking, so it is not marked itself
    manager.CleanUp();
    EXPECT_EQ(parent->GetChildCount(), 0u);
    EXPECT_EQ(lateChild->GetParent(), nullptr);
    EXPECT_FALSE(lateChild->GetToDelete());
    EXPECT_EQ(manager.GetGameAssetCount(), 2u);
}

TEST(NoxGameAssetManager, DeleteAllChildrenMarksEverySubtreeAndEmptiesTheList)
{
    NoxGameAssetManager manager;
    NoxGameAsset* root = Create(manager);
    NoxGameAsset* a = Create(manager);
    NoxGameAsset* b = Create(manager);
    NoxGameAsset* c = Create(manager);
    a->AttachTo(root);
    b->AttachTo(root);
    c->AttachTo(b);
    root->DeleteAllChildren();
    EXPECT_EQ(root->GetChildCount(), 0u);
    // Read before the cleanup, while the three pointers are still valid; c is reached through b.
    EXPECT_TRUE(a->GetToDelete() && b->GetToDelete() && c->GetToDelete());
    manager.CleanUp();
    EXPECT_EQ(manager.GetGameAssetCount(), 1u);
    EXPECT_EQ(manager.GetGameAsset(0), root);
}

TEST(NoxGameAssetManager, DeleteGameAssetsDeletesEverything)
{
    NoxGameAssetManager manager;
    bool destroyed = false;
    NoxGameAsset* root = Create(manager);
    CreateWatched(manager, destroyed)->AttachTo(root);
    // Destroys at once, with no separate cleanup call.
    manager.DeleteGameAssets();
    EXPECT_TRUE(destroyed);
    EXPECT_EQ(manager.GetGameAssetCount(), 0u);
    EXPECT_EQ(manager.GetGameAssetByID(1), nullptr);
}

namespace
{
// Gives distinct, non-null values for n from 0 up: 0 becomes 16 and 1 becomes 32. Null must be
// avoided because the table refuses it.
NoxGameAsset* FakeAsset(int n)
{
    // Never followed: the table only stores and compares the pointers.
    return reinterpret_cast<NoxGameAsset*>(static_cast<uintptr_t>(16 * (n + 1)));
}
} // namespace

TEST(NoxGameAssetIDTable, FindsInsertsAndRefusesDuplicates)
{
    NoxGameAssetIDTable table;
    EXPECT_EQ(table.Find(0), nullptr);
    table.Erase(3); // on an empty table
    EXPECT_TRUE(table.Insert(0, FakeAsset(0)));
    EXPECT_TRUE(table.Insert(-7, FakeAsset(1)));
    EXPECT_TRUE(table.Insert(2147483647, FakeAsset(2)));
    EXPECT_FALSE(table.Insert(-7, FakeAsset(3)));
    // Null is refused, which lets a null from Find mean that the identifier is absent.
    EXPECT_FALSE(table.Insert(5, nullptr));
    EXPECT_EQ(table.Find(-7), FakeAsset(1));
    EXPECT_EQ(table.Find(2147483647), FakeAsset(2));
    EXPECT_EQ(table.GetCount(), 3u);
    table.Clear();
    EXPECT_EQ(table.Find(0), nullptr);
    EXPECT_TRUE(table.Insert(0, FakeAsset(4)));
}

// Many insertions and erasures in mixed order, across several growths, against an ordered map: erasing
// inside a run of neighbouring entries must leave every other entry findable.
TEST(NoxGameAssetIDTable, AgreesWithAMapThroughGrowthAndErasure)
{
    NoxGameAssetIDTable table;
    std::map<int, NoxGameAsset*> expected;
    // The fixed seed makes a failure repeatable with the same standard library.
    std::mt19937 random(77);
    std::uniform_int_distribution<int> pick(-300, 3000);
    for (int step = 0; step < 20000; ++step)
    {
        // The first 2000 steps use consecutive identifiers to build dense runs: 0 and 1 are
        // inserted, 2 is erased while absent, 3 and 4 are inserted. Later steps pick at random,
        // hitting present and absent entries, negatives included.
        const int id = step < 2000 ? step : pick(random);
        if (step % 3 == 2)
        {
            table.Erase(id);
            expected.erase(id);
        }
        else
        {
            // emplace keeps the existing value on a duplicate, so the table must likewise refuse
            // and keep its older pointer.
            const bool added = expected.emplace(id, FakeAsset(step)).second;
            EXPECT_EQ(table.Insert(id, FakeAsset(step)), added);
        }
        // A full sweep is costly, so it runs on 21 of the 20000 steps; it also probes absent
        // identifiers, which must give null.
        if (step % 997 == 0)
            for (int probe = -300; probe <= 3000; ++probe)
            {
                auto found = expected.find(probe);
                ASSERT_EQ(table.Find(probe), found == expected.end() ? nullptr : found->second) << probe;
            }
    }
    // Covers the steps after the last sweep, at step 19940.
    EXPECT_EQ(table.GetCount(), expected.size());
    for (auto const& entry : expected)
        EXPECT_EQ(table.Find(entry.first), entry.second);
}
