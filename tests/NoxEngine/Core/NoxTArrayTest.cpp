/*
 * Checks an array that holds pointers without copying what they point to. Storage grows and
 * shrinks in blocks, bad indexes give null instead of an error, and only the deleting calls
 * destroy elements. The helper classes count destructor runs, and one of them also removes itself
 * from its array while it is being destroyed.
 */
#include "NoxTArray.h"

#include <gtest/gtest.h>

namespace
{
struct Counted
{
    explicit Counted(int* deaths) : m_Deaths(deaths) {}
    virtual ~Counted() { ++*m_Deaths; }
    int* m_Deaths;
};

// Removes itself from its owning array when deleted, as managed objects do.
struct SelfRemoving
{
    SelfRemoving(NoxTArray<SelfRemoving>* owner, int* deaths) : m_Owner(owner), m_Deaths(deaths) {}
    ~SelfRemoving()
    {
        m_Owner->Remove(this);
        ++*m_Deaths;
    }
    NoxTArray<SelfRemoving>* m_Owner;
    int* m_Deaths;
};
} // namespace

TEST(NoxTArray, ReadsOutOfRangeGiveNull)
{
    NoxTArray<int> a;
    EXPECT_EQ(a[0], nullptr);
    int x = 1, y = 2, z = 3;
    a.Add(&x);
    a.Add(&y);
    a.Add(&z);
    EXPECT_EQ(a[2], &z);
    EXPECT_EQ(a[3], nullptr);
    // Remove takes an index or a pointer. The suffix selects the index version; a plain 0 could
    // convert to either and would be ambiguous.
    EXPECT_EQ(a.Remove(5ul), nullptr);
    EXPECT_EQ(a.GetSize(), 3u);
}

TEST(NoxTArray, StorageFollowsTheSizeInBlocksOf32)
{
    NoxTArray<int> a;
    int v[40];
    for (int i = 0; i < 33; ++i)
        a.Add(&v[i]);
    // 33 pointers need a second block of 32; one removal brings them back to a single block.
    EXPECT_EQ(a.GetCapacity(), 64u);
    a.Remove(&v[0]);
    EXPECT_EQ(a.GetCapacity(), 32u);
    EXPECT_EQ(a[0], &v[1]);
    EXPECT_TRUE(a.SetSize(1));
    EXPECT_EQ(a.GetCapacity(), 32u);
    EXPECT_EQ(a.Remove(0ul), &v[1]);
    EXPECT_EQ(a.GetCapacity(), 0u);
    EXPECT_EQ(a.GetSize(), 0u);
}

TEST(NoxTArray, SmallBlocksForShortLists)
{
    int v[6];
    NoxTArray<int> a(4);
    for (int i = 0; i < 5; ++i)
        a.Add(&v[i]);
    EXPECT_EQ(a.GetCapacity(), 8u);
    NoxTArray<int> copy(a);
    // Five pointers give 8 slots only in blocks of 4, so the copy has taken over the block size as
    // well.
    EXPECT_EQ(copy.GetCapacity(), 8u);
    EXPECT_EQ(copy[4], &v[4]);
    a.SetSize(1);
    EXPECT_EQ(a.GetCapacity(), 4u);
    NoxTArray<int> one(0); // taken as blocks of one slot
    one.Add(&v[5]);
    one.Add(&v[5]);
    EXPECT_EQ(one.GetCapacity(), 2u);
}

TEST(NoxTArray, UniqueAddKeepsOneCopy)
{
    NoxTArray<int> a;
    int x = 0;
    a.Add(&x, true);
    a.Add(&x, true);
    EXPECT_EQ(a.GetSize(), 1u);
    a.Add(&x, false);
    EXPECT_EQ(a.GetSize(), 2u);
    // The pointer is stored twice, and one call takes out a single entry.
    EXPECT_EQ(a.Remove(&x), &x);
    EXPECT_EQ(a.GetSize(), 1u);
    int absent = 0;
    EXPECT_EQ(a.Remove(&absent), nullptr);
}

TEST(NoxTArray, DeleteAllSkipsNullSlotsAndFreesStorage)
{
    int deaths = 0;
    NoxTArray<Counted> a;
    a.Add(new Counted(&deaths));
    a.Add(nullptr);
    a.Add(new Counted(&deaths));
    a.DeleteAll();
    EXPECT_EQ(deaths, 2);
    EXPECT_EQ(a.GetCapacity(), 0u);
}

TEST(NoxTArray, DeleteAllSurvivesElementsThatRemoveThemselves)
{
    int deaths = 0;
    NoxTArray<SelfRemoving> a;
    for (int i = 0; i < 5; ++i)
        a.Add(new SelfRemoving(&a, &deaths));
    // Each destructor calls Remove on the array being emptied, so DeleteAll can't count on sizes
    // or positions staying put while it runs; each element must still be deleted exactly once.
    a.DeleteAll();
    EXPECT_EQ(deaths, 5);
    EXPECT_EQ(a.GetSize(), 0u);
}

TEST(NoxTArray, DeleteRemovesAndDeletes)
{
    int deaths = 0;
    NoxTArray<Counted> a;
    Counted* c = new Counted(&deaths);
    a.Add(c);
    a.Delete(c);
    EXPECT_EQ(deaths, 1);
    EXPECT_EQ(a.GetSize(), 0u);
}

TEST(NoxTArray, AssignmentAndCopyAreShallow)
{
    NoxTArray<int> a;
    int x = 0, y = 0;
    a.Add(&x);
    a.Add(&y);
    NoxTArray<int> b;
    b = a;
    NoxTArray<int> c(a);
    EXPECT_EQ(b.GetSize(), 2u);
    EXPECT_EQ(b[1], &y);
    EXPECT_EQ(c[0], &x);
}

TEST(NoxTArray, MemCopyIsClippedToTheSlotsInUse)
{
    NoxTArray<int> a;
    int x = 0;
    // An empty array has no slot in use, so there is nothing to copy into.
    EXPECT_FALSE(a.MemCopy(0, &x, 4));
    a.Add(nullptr);
    int* source[2] = {&x, &x};
    // Offsets and lengths are in bytes. The source holds two pointers but one slot is in use, so
    // one is copied and the size stays 1.
    EXPECT_TRUE(a.MemCopy(0, source, sizeof(source)));
    EXPECT_EQ(a[0], &x);
    EXPECT_EQ(a.GetSize(), 1u);
    EXPECT_FALSE(a.MemCopy(sizeof(int*), source, sizeof(int*)));
    EXPECT_FALSE(a.MemCopy(0, nullptr, 4));
    EXPECT_FALSE(a.MemCopy(0, source, 0));
}
