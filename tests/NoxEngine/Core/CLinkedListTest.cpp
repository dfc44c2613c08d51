/*
 * Checks that CLinkedList's destructor deletes the elements still linked, so they must come from
 * new, and runs the before-delete hook ahead of each. Hook and link destructor write to the shared
 * g_Order, which the test resets.
 */
#include "CAutoUpdatedList.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Gives access to the template's own append so the destructor's deleting path can be exercised.
class OwningList : public CLinkedList<CAutoUpdatedLink>
{
public:
    void Append(CAutoUpdatedLink* link) { AppendElement(link); }
};

std::vector<int> g_Order;
int g_LinksDeleted = 0;

struct CountedLink : CAutoUpdatedLink
{
    explicit CountedLink(int id) : m_Id(id) {}
    ~CountedLink() override
    {
        ++g_LinksDeleted;
        g_Order.push_back(m_Id);
    }
    int m_Id;
};

void BeforeDelete(CAutoUpdatedLink* link)
{
    // The negative ID marks the hook's entry, the positive one the destructor's.
    g_Order.push_back(-static_cast<CountedLink*>(link)->m_Id);
}
} // namespace

TEST(CLinkedList, DestructorDeletesTheElementsStillLinked)
{
    g_Order.clear();
    g_LinksDeleted = 0;
    {
        OwningList list;
        list.SetBeforeDeleteHook(BeforeDelete);
        list.Append(new CountedLink(1));
        list.Append(new CountedLink(2));
        EXPECT_EQ(list.GetCount(), 2u);
    }
    EXPECT_EQ(g_LinksDeleted, 2);
    // Hook and deletion alternate per element, from the head: -1, 1, then -2, 2.
    EXPECT_EQ(g_Order, (std::vector<int>{-1, 1, -2, 2}));
}
