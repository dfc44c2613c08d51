/*
 * Tests a list whose links know the list they are in, so that destroying either side leaves no
 * stale pointer in the other. Covered are order and ownership on Add and Remove, destruction in
 * different orders, the four hooks and copying. Chain verifies the list's structure, while Record
 * turns hook calls into strings held in g_Events, which the hook test must clear first.
 */
#include "CAutoUpdatedList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_Events;

// The link's object must be a std::string, as it is cast without a check. The suffix tells whether
// the link had a list at the moment of the call.
void Record(char const* what, CAutoUpdatedLink* link)
{
    g_Events.push_back(std::string(what) + ":" + *static_cast<std::string*>(link->GetObject()) +
                       (link->GetList() ? ":in" : ":out"));
}
void BeforeAdd(CAutoUpdatedLink* link)
{
    Record("beforeAdd", link);
}
void AfterAdd(CAutoUpdatedLink* link)
{
    Record("afterAdd", link);
}
void BeforeRemove(CAutoUpdatedLink* link)
{
    Record("beforeRemove", link);
}
void AfterRemove(CAutoUpdatedLink* link)
{
    Record("afterRemove", link);
}

// Walks forward from the head and also checks each back pointer, the count and the tail, so a
// half-updated neighbour fails even when the forward order looks right.
std::vector<CAutoUpdatedLink*> Chain(CAutoUpdatedList const& list)
{
    std::vector<CAutoUpdatedLink*> links;
    for (CAutoUpdatedLink* link = list.GetHead(); link; link = link->GetNext())
    {
        if (link->GetNext())
        {
            EXPECT_EQ(link->GetNext()->GetPrevious(), link);
        }
        links.push_back(link);
    }
    EXPECT_EQ(links.size(), list.GetCount());
    EXPECT_EQ(links.empty() ? nullptr : links.back(), list.GetTail());
    return links;
}
} // namespace

TEST(CAutoUpdatedList, AddKeepsOrderAndRefusesForeignLinks)
{
    int owner = 0, otherOwner = 0;
    CAutoUpdatedList list, other;
    list.SetObject(&owner);
    other.SetObject(&otherOwner);
    CAutoUpdatedLink a, b;
    EXPECT_FALSE(list.Add(nullptr));
    EXPECT_TRUE(list.Add(&a));
    EXPECT_TRUE(list.Add(&b));
    // Adding a link again to its own list succeeds but changes nothing: the order stays a, b and a
    // is not moved to the end.
    EXPECT_TRUE(list.Add(&a));
    // A link belongs to one list at a time; it must be removed from the first before another
    // accepts it.
    EXPECT_FALSE(other.Add(&a));
    EXPECT_EQ(Chain(list), (std::vector<CAutoUpdatedLink*>{&a, &b}));
    EXPECT_EQ(a.GetContainer(), &owner);
    EXPECT_EQ(other.GetCount(), 0u);
    // Only the list that holds the link may remove it.
    EXPECT_FALSE(other.Remove(&a));
    EXPECT_TRUE(list.Remove(&a));
    EXPECT_EQ(a.GetContainer(), nullptr);
    EXPECT_TRUE(other.Add(&a));
    EXPECT_EQ(a.GetContainer(), &otherOwner);
}

TEST(CAutoUpdatedList, DestroyingAMiddleLinkKeepsTheOthersLinked)
{
    CAutoUpdatedList list;
    CAutoUpdatedLink a, c;
    CAutoUpdatedLink* b = new CAutoUpdatedLink();
    list.Add(&a);
    list.Add(b);
    list.Add(&c);
    // The link's destructor takes it out of the list, joining a and c and lowering the count to 2.
    delete b;
    EXPECT_EQ(Chain(list), (std::vector<CAutoUpdatedLink*>{&a, &c}));
    EXPECT_EQ(list.GetCount(), 2u);
}

TEST(CAutoUpdatedList, DestroyingTheListFreesItsLinks)
{
    int owner = 0;
    // Declared outside the block so that the links outlive the list.
    CAutoUpdatedLink a, b;
    {
        CAutoUpdatedList list;
        list.SetObject(&owner);
        list.Add(&a);
        list.Add(&b);
    }
    EXPECT_EQ(a.GetContainer(), nullptr);
    EXPECT_EQ(b.GetList(), nullptr);
    EXPECT_EQ(a.GetNext(), nullptr);
    CAutoUpdatedList again;
    // A freed link is fully reusable, not just cleared.
    EXPECT_TRUE(again.Add(&b));
}

TEST(CAutoUpdatedList, RemoveAllFreesEveryLink)
{
    CAutoUpdatedList list;
    // Clearing an empty list returns false, whichever flag is passed.
    EXPECT_FALSE(list.RemoveAll(true));
    EXPECT_FALSE(list.RemoveAll(false));
    CAutoUpdatedLink links[3];
    for (CAutoUpdatedLink& link : links)
        list.Add(&link);
    EXPECT_TRUE(list.RemoveAll(true));
    EXPECT_EQ(list.GetCount(), 0u);
    EXPECT_EQ(list.GetHead(), nullptr);
    for (CAutoUpdatedLink& link : links)
    {
        EXPECT_EQ(link.GetList(), nullptr);
        EXPECT_EQ(link.GetPrevious(), nullptr);
        EXPECT_EQ(link.GetNext(), nullptr);
    }
    // The middle link is used because it had neighbours on both sides before the clearing.
    EXPECT_TRUE(list.Add(&links[1]));
}

TEST(CAutoUpdatedList, HooksRunAroundAddAndRemove)
{
    g_Events.clear();
    std::string name = "x";
    CAutoUpdatedLink link;
    link.SetObject(&name);
    {
        CAutoUpdatedList list;
        list.SetBeforeAddHook(BeforeAdd);
        list.SetAfterAddHook(AfterAdd);
        list.SetBeforeRemoveHook(BeforeRemove);
        list.SetAfterRemoveHook(AfterRemove);
        list.Add(&link);
        list.Remove(&link);
        // Left in the list on purpose: the list's destructor must run the remove hooks as well,
        // which gives the last two events.
        list.Add(&link);
    }
    // Both add hooks see the link still out and both remove hooks see it still in, so GetList
    // changes only after the second hook of each pair. A hook cannot use it to tell before from
    // after.
    std::vector<std::string> expected = {
        "beforeAdd:x:out", "afterAdd:x:out", "beforeRemove:x:in", "afterRemove:x:in",
        "beforeAdd:x:out", "afterAdd:x:out", "beforeRemove:x:in", "afterRemove:x:in",
    };
    EXPECT_EQ(g_Events, expected);
}

TEST(CAutoUpdatedList, LinksAndListsCanBeDestroyedInAnyOrder)
{
    // Characters hunting each other: each owns a list of its hunters and a link in its prey's list.
    struct Character
    {
        CAutoUpdatedList hunters;
        CAutoUpdatedLink prey;
    };
    Character* a = new Character();
    Character* b = new Character();
    Character* c = new Character();
    a->hunters.SetObject(a);
    b->hunters.SetObject(b);
    c->hunters.SetObject(c);
    b->hunters.Add(&a->prey);
    a->hunters.Add(&b->prey);
    a->hunters.Add(&c->prey);
    // Works in both directions: a's list frees the links of b and c, and a's own link leaves b's
    // list.
    delete a;
    EXPECT_EQ(b->prey.GetContainer(), nullptr);
    EXPECT_EQ(c->prey.GetContainer(), nullptr);
    EXPECT_EQ(b->hunters.GetCount(), 0u);
    // Possible because deleting a has freed this link.
    b->hunters.Add(&c->prey);
    delete c;
    EXPECT_EQ(b->hunters.GetCount(), 0u);
    delete b;
}

TEST(CAutoUpdatedList, CopiesAreEmptyAndAssignmentCopiesNothing)
{
    int owner = 0;
    CAutoUpdatedList list;
    list.SetObject(&owner);
    CAutoUpdatedLink a;
    list.Add(&a);
    // The copy takes over neither links nor object; a link sits in one list and could not be
    // shared.
    CAutoUpdatedList copy(list);
    EXPECT_EQ(copy.GetCount(), 0u);
    EXPECT_EQ(copy.GetObject(), nullptr);
    // Assigning an empty list must not drop the link already held.
    list = copy;
    EXPECT_EQ(list.GetCount(), 1u);
    CAutoUpdatedLink linkCopy(a);
    EXPECT_EQ(linkCopy.GetList(), nullptr);
}
