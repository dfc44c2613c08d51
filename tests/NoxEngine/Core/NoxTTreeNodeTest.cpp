/*
 * Builds small trees from nodes on the stack and checks that the two sides of a link, the parent's
 * child list and the child's parent pointer, change together. Adding and removing reach the child
 * through the virtual SetParent, which lets the derived node count its parent changes. Refused or
 * ignored operations must leave both sides as they were.
 */
#include "NoxTTreeNode.h"

#include <gtest/gtest.h>

namespace
{
struct Node : NoxTTreeNode<Node>
{
    void SetParent(Node* parent) override
    {
        // Counts calls, then forwards so that the base still records the parent.
        ++m_ParentChanges;
        NoxTTreeNode<Node>::SetParent(parent);
    }
    int m_ParentChanges = 0;
};

// Runs f and gives the message of the error it raised, or a fixed text if none, so one comparison
// checks both that it raised and why.
template <typename F> std::string TreeErrorOf(F f)
{
    try
    {
        f();
    }
    catch (NoxTreeNodeException const& e)
    {
        return e.GetMessage();
    }
    return "no exception";
}
} // namespace

TEST(NoxTTreeNode, ChildrenKeepInsertionOrderAndKnowTheirParent)
{
    Node root, a, b, c;
    root.AddChild(&a);
    root.AddChild(&b);
    root.AddChild(&c);
    EXPECT_EQ(root.GetChildCount(), 3u);
    EXPECT_EQ(b.GetParent(), &root);
    root.RemoveChild(&b);
    EXPECT_EQ(b.GetParent(), nullptr);
    // One change when added, one when removed.
    EXPECT_EQ(b.m_ParentChanges, 2);
    EXPECT_EQ(root.GetChild(0), &a);
    EXPECT_EQ(root.GetChild(1), &c);
    EXPECT_THROW(root.GetChild(2), NoxArrayException);
}

TEST(NoxTTreeNode, AddingAPresentChildIsIgnored)
{
    Node root, a;
    root.AddChild(&a);
    root.AddChild(&a);
    EXPECT_EQ(root.GetChildCount(), 1u);
    // The second add stops before reaching SetParent.
    EXPECT_EQ(a.m_ParentChanges, 1);
}

TEST(NoxTTreeNode, TreeErrorsRaiseAndChangeNothing)
{
    Node root, other, a;
    other.AddChild(&a);
    EXPECT_EQ(TreeErrorOf([&] { root.AddChild(&a); }), "You tried to add a child that already has a parent");
    EXPECT_EQ(TreeErrorOf([&] { root.AddChild(nullptr); }), "You tried to add a Null pointer as a child");
    EXPECT_EQ(TreeErrorOf([&] { root.RemoveChild(nullptr); }),
              "You tried to remove a Null pointer as a child");
    // The parent of a is other, so root ignores this without raising.
    root.RemoveChild(&a);
    EXPECT_EQ(a.GetParent(), &other);
    EXPECT_EQ(root.GetChildCount(), 0u);
}

TEST(NoxTTreeNode, ACopyStartsDetached)
{
    Node root, a;
    root.AddChild(&a);
    Node copy(root);
    EXPECT_EQ(copy.GetChildCount(), 0u);
    Node copyOfChild(a);
    EXPECT_EQ(copyOfChild.GetParent(), nullptr);
}

// Removal finds the child wherever it is (the search runs from the end) and keeps the others in order.
TEST(NoxTTreeNode, RemovingChildrenKeepsTheOthersInOrder)
{
    Node root;
    Node kids[6];
    for (Node& kid : kids)
        root.AddChild(&kid);
    root.RemoveChild(&kids[5]);
    root.RemoveChild(&kids[0]);
    // The children are now 1, 2, 3 and 4, so this one leaves from the middle.
    root.RemoveChild(&kids[3]);
    root.RemoveChild(&kids[3]); // no longer a child: nothing happens
    ASSERT_EQ(root.GetChildCount(), 3u);
    EXPECT_EQ(root.GetChild(0), &kids[1]);
    EXPECT_EQ(root.GetChild(1), &kids[2]);
    EXPECT_EQ(root.GetChild(2), &kids[4]);
    EXPECT_EQ(kids[3].GetParent(), nullptr);
    EXPECT_EQ(kids[4].GetParent(), &root);
    while (root.GetChildCount() > 0)
        root.RemoveChild(root.GetChild(root.GetChildCount() - 1));
    EXPECT_EQ(kids[1].GetParent(), nullptr);
}
