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
int g_Deleted = 0;

struct Counted : CAutoUpdatedLink
{
    explicit Counted(int id) : m_Id(id) {}
    ~Counted() override
    {
        ++g_Deleted;
        g_Order.push_back(m_Id);
    }
    int m_Id;
};

void BeforeDelete(CAutoUpdatedLink* link)
{
    g_Order.push_back(-static_cast<Counted*>(link)->m_Id);
}
} // namespace

TEST(CLinkedList, DestructorDeletesTheElementsStillLinked)
{
    g_Order.clear();
    g_Deleted = 0;
    {
        OwningList list;
        list.SetBeforeDeleteHook(BeforeDelete);
        list.Append(new Counted(1));
        list.Append(new Counted(2));
        EXPECT_EQ(list.GetCount(), 2u);
    }
    EXPECT_EQ(g_Deleted, 2);
    EXPECT_EQ(g_Order, (std::vector<int>{-1, 1, -2, 2}));
}
