/*
 * Checks a list of callback and data pairs by running it and comparing the order of the calls.
 * Small callbacks append a letter and their data to one shared log, which CallAll clears, fills
 * through the list's Call and returns. The tests fix what adding and removing report, how a
 * removal reorders the entries, and what a walk does when a callback removes itself. Lists are
 * emptied before they are destroyed, by a guard or by the test itself.
 */
#include "CCallbacksList.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_ListCalls;

void F(void*, void* data) { g_ListCalls.push_back("f" + std::string(static_cast<char const*>(data))); }
void G(void*, void* data) { g_ListCalls.push_back("g" + std::string(static_cast<char const*>(data))); }
void H(void*, void* data) { g_ListCalls.push_back("h" + std::string(static_cast<char const*>(data))); }

char a[] = "a", b[] = "b", c[] = "c", d[] = "d";

std::vector<std::string> CallAll(CCallbacksList const& list)
{
    g_ListCalls.clear();
    list.Call();
    return g_ListCalls;
}

// Empties a list before it is destroyed, as its users do.
struct ListGuard
{
    CCallbacksList& list;
    ~ListGuard()
    {
        // A function without entries only makes Remove return false, so the guard need not know
        // what a test added.
        for (auto fn : {F, G, H})
            list.Remove(fn, CCallbacksList::ALL_DATA);
    }
};
} // namespace

TEST(CCallbacksList, AddRefusesNullAndFullListsButAcceptsAPairAlreadyThere)
{
    CCallbacksList list;
    // Declared after the list, so it is destroyed first and still finds the list alive.
    ListGuard guard{list};
    EXPECT_FALSE(list.Add(nullptr, a));
    EXPECT_TRUE(list.Add(F, a));
    EXPECT_TRUE(list.Add(F, b));
    EXPECT_TRUE(list.Add(G, a));
    EXPECT_TRUE(list.Add(H, a));
    EXPECT_EQ(list.GetCount(), 4u);
    EXPECT_FALSE(list.Add(G, b)); // full
    EXPECT_TRUE(list.Add(F, b));  // already there
    EXPECT_EQ(list.GetCount(), 4u);
    EXPECT_EQ(CallAll(list), (std::vector<std::string>{"fa", "fb", "ga", "ha"}));
}

TEST(CCallbacksList, RemovingEveryDataOfAFunction)
{
    CCallbacksList list;
    ListGuard guard{list};
    list.Add(F, a);
    list.Add(G, b);
    list.Add(F, c);
    EXPECT_FALSE(list.Remove(F, d));
    EXPECT_TRUE(list.Remove(F, CCallbacksList::ALL_DATA));
    EXPECT_EQ(CallAll(list), (std::vector<std::string>{"gb"}));
    EXPECT_FALSE(list.Remove(F, CCallbacksList::ALL_DATA));
    EXPECT_FALSE(list.Remove(nullptr, b));
}

TEST(CCallbacksList, RemovingOnePairMovesTheLastEntryIntoItsPlace)
{
    CCallbacksList list;
    ListGuard guard{list};
    list.Add(F, a);
    list.Add(G, b);
    list.Add(H, c);
    // F, G, H become H, G: the last entry fills place 0 and nothing is shifted.
    EXPECT_TRUE(list.Remove(F, a));
    EXPECT_EQ(CallAll(list), (std::vector<std::string>{"hc", "gb"}));
}

namespace
{
void* g_owner = nullptr;
CCallbacksList* g_list = nullptr;

void RecordOwner(void* owner, void*) { g_owner = owner; }

// Removes its own entry while the list runs.
void RemoveSelf(void*, void* data)
{
    g_ListCalls.push_back("self");
    g_list->Remove(RemoveSelf, data);
}
} // namespace

TEST(CCallbacksList, CallsGetTheOwnerAndTheOwnerIsSetOnce)
{
    CCallbacksList list;
    int owner = 0, other = 0;
    list.SetOwner(&owner);
    list.SetOwner(&other);
    EXPECT_EQ(list.GetOwner(), &owner);
    list.Add(RecordOwner, nullptr);
    list.Call();
    EXPECT_EQ(g_owner, &owner);
    // A ListGuard does not know RecordOwner, so this entry is taken out by hand.
    list.Remove(RecordOwner, nullptr);
}

TEST(CCallbacksList, ACallbackThatRemovesItselfShortensTheWalk)
{
    CCallbacksList list;
    ListGuard guard{list};
    g_list = &list;
    list.Add(RemoveSelf, a);
    list.Add(F, b);
    list.Add(G, c);
    // G moves into the freed first place and is not reached in this walk; F is.
    EXPECT_EQ(CallAll(list), (std::vector<std::string>{"self", "fb"}));
    // The second run starts from the reordered list: G at place 0, F at place 1.
    EXPECT_EQ(CallAll(list), (std::vector<std::string>{"gc", "fb"}));
}
