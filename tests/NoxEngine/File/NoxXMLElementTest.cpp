/*
 * Checks the XML element as a tree node: finding children by name, moving subtrees, copying, and
 * above all the order in which a tree is deleted. Deletion is observed through RecordedElement,
 * whose destructor adds its name to the shared g_Deleted list, so a test clears that list before
 * the deletion it looks at. Children go last to first, each after its own subtree, and this must
 * hold for wide and very deep trees as well. The last test covers copying of the separate
 * attribute type.
 */
#include "NoxTreeNodeException.h"
#include "NoxXMLAttribute.h"
#include "NoxXMLElement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Records the order in which elements are deleted.
std::vector<std::string> g_Deleted;

// The destructor body runs before the base class destructor, so the name can still be read. For
// the same reason, an element deleted with its children still attached is recorded before them.
class RecordedElement : public NoxXMLElement
{
public:
    explicit RecordedElement(char const* name) : NoxXMLElement(NoxUnicode(name), NoxUnicode("")) {}
    ~RecordedElement() override { g_Deleted.push_back(GetName().ToStdString()); }
};

// root > a (a1, a2), b (b1)
NoxXMLElement* BuildRecordedTree()
{
    // The caller owns the returned root; deleting it deletes the whole tree.
    auto* root = new RecordedElement("root");
    auto* a = new RecordedElement("a");
    auto* b = new RecordedElement("b");
    root->AddChild(a);
    root->AddChild(b);
    a->AddChild(new RecordedElement("a1"));
    a->AddChild(new RecordedElement("a2"));
    b->AddChild(new RecordedElement("b1"));
    return root;
}
} // namespace

TEST(NoxXMLElement, SearchChildNamedFindsTheFirstDirectChildWithTheExactName)
{
    NoxXMLElement root(NoxUnicode("Root"), NoxUnicode(""));
    auto* first = new NoxXMLElement(NoxUnicode("Name"), NoxUnicode("1"));
    auto* second = new NoxXMLElement(NoxUnicode("Name"), NoxUnicode("2"));
    auto* other = new NoxXMLElement(NoxUnicode("Other"), NoxUnicode(""));
    // The non-matching child is added first, so the search has to go past it, and two children
    // share the name to show that the earlier one wins.
    root.AddChild(other);
    root.AddChild(first);
    root.AddChild(second);
    other->AddChild(new NoxXMLElement(NoxUnicode("Deep"), NoxUnicode("")));

    EXPECT_EQ(root.SearchChildNamed(NoxUnicode("Name")), first);
    EXPECT_EQ(root.SearchChildNamed(NoxUnicode("name")), nullptr);
    EXPECT_EQ(root.SearchChildNamed(NoxUnicode("Deep")), nullptr);
    EXPECT_EQ(root.SearchChildNamed(NoxUnicode("Nam")), nullptr);
}

TEST(NoxXMLElement, DeleteAllChildrenDeletesLastChildFirstEachAfterItsSubtree)
{
    g_Deleted.clear();
    NoxXMLElement* root = BuildRecordedTree();
    root->DeleteAllChildren();
    // The walk starts at the last child b, empties it (b1) and then deletes it; a follows in the
    // same way with a2, a1 and a.
    EXPECT_EQ(g_Deleted, (std::vector<std::string>{"b1", "b", "a2", "a1", "a"}));
    EXPECT_EQ(root->GetChildCount(), 0u);
    EXPECT_EQ(root->GetName(), "root");

    // The emptied element stays usable.
    root->AddChild(new RecordedElement("c"));
    EXPECT_EQ(root->GetChildCount(), 1u);
    g_Deleted.clear();
    // The list was cleared just before, so only the root and the child added after the emptying
    // are recorded.
    delete root;
    // A derived destructor runs before the element's own, so the root is recorded first.
    EXPECT_EQ(g_Deleted, (std::vector<std::string>{"root", "c"}));
}

TEST(NoxXMLElement, DeleteAllChildrenWithoutChildrenDoesNothing)
{
    NoxXMLElement element(NoxUnicode("A"), NoxUnicode("x"));
    element.DeleteAllChildren();
    EXPECT_EQ(element.GetChildCount(), 0u);
    EXPECT_EQ(element.GetContent(), "x");
}

TEST(NoxXMLElement, DeletingARootDeletesTheWholeTreeInTheSameOrder)
{
    g_Deleted.clear();
    delete BuildRecordedTree();
    // The root's recording destructor runs first; the base destructor then deletes the children in
    // the DeleteAllChildren order.
    EXPECT_EQ(g_Deleted, (std::vector<std::string>{"root", "b1", "b", "a2", "a1", "a"}));
}

// A wide element (the walk fetches children ahead of it) is deleted in the same order as a narrow one.
TEST(NoxXMLElement, AWideTreeIsDeletedLastChildFirstEachAfterItsSubtree)
{
    g_Deleted.clear();
    auto* root = new RecordedElement("root");
    std::vector<std::string> expected{"root"};
    for (int i = 0; i < 300; ++i)
    {
        std::string const name = "c" + std::to_string(i);
        auto* child = new RecordedElement(name.c_str());
        root->AddChild(child);
        // i % 4 gives 0 to 3 grandchildren, so the wide list mixes leaves with elements that have
        // a subtree.
        for (int k = 0; k < i % 4; ++k)
            child->AddChild(new RecordedElement((name + "_" + std::to_string(k)).c_str()));
    }
    // Builds the expected order by counting down: c299 first with its grandchildren _2, _1, _0
    // before it, and c0, which has none, at the end.
    for (int i = 300; i-- > 0;)
    {
        std::string const name = "c" + std::to_string(i);
        for (int k = i % 4; k-- > 0;)
            expected.push_back(name + "_" + std::to_string(k));
        expected.push_back(name);
    }
    delete root;
    EXPECT_EQ(g_Deleted, expected);
}

// Fetching ahead is a hint: at either end of a child list, and on elements without children, it reads
// nothing out of range.
TEST(NoxXMLElement, PrefetchingAheadStaysWithinTheChildList)
{
    NoxXMLElement root;
    // The root has no children yet, so even index 0 is out of range for both calls.
    EXPECT_NO_THROW(root.PrefetchChildrenAhead(0));
    EXPECT_NO_THROW(root.PrefetchChildrenBehind(0));
    for (unsigned int stage = 0; stage < 3; ++stage)
        EXPECT_NO_THROW(root.Prefetch(stage));
    unsigned int const count = 300; // long enough to be fetched ahead
    for (unsigned int i = 0; i < count; ++i)
        root.AddChild(new NoxXMLElement(NoxUnicode("c"), NoxUnicode("")));
    // One child gets a child of its own, so fetching ahead meets both an element with a child list
    // and elements without one.
    root.GetChild(3)->AddChild(new NoxXMLElement(NoxUnicode("leaf"), NoxUnicode("")));
    // The indices crowd both ends of the list, where looking a few places ahead or behind would
    // leave it: 291 to 299 at the top, 0 to 8 at the bottom.
    for (unsigned int index : {0u, 1u, 2u, 3u, 7u, 8u, count - 9, count - 5, count - 3, count - 2, count - 1})
    {
        EXPECT_NO_THROW(root.PrefetchChildrenAhead(index)) << index;
        EXPECT_NO_THROW(root.PrefetchChildrenBehind(index)) << index;
    }
    EXPECT_NO_THROW(root.PrefetchChildrenAhead(count + 5)) << "past the end";
    root.DeleteAllChildren();
}

TEST(NoxXMLElement, AVeryDeepTreeIsDeletedWithoutExhaustingTheStack)
{
    auto* root = new NoxXMLElement;
    NoxXMLElement* leaf = root;
    // Each new element hangs under the previous one. A destructor calling itself once per level
    // would need 200000 nested calls, so deletion has to walk the tree in a loop.
    for (int i = 0; i < 200000; ++i)
    {
        auto* child = new NoxXMLElement;
        leaf->AddChild(child);
        leaf = child;
    }
    delete root;
}

TEST(NoxXMLElement, TakeChildrenMovesWholeSubtreesInOrderAfterTheOwnChildren)
{
    std::unique_ptr<NoxXMLElement> from(BuildRecordedTree());
    NoxXMLElement to(NoxUnicode("to"), NoxUnicode(""));
    // This child stays at index 0, and the children taken over follow it at 1 and 2. It is a plain
    // element, so its deletion is not recorded below.
    to.AddChild(new NoxXMLElement(NoxUnicode("own"), NoxUnicode("")));
    to.TakeChildren(*from);
    EXPECT_EQ(from->GetChildCount(), 0u);
    ASSERT_EQ(to.GetChildCount(), 3u);
    EXPECT_EQ(to.GetChild(1)->GetName(), NoxUnicode("a"));
    EXPECT_EQ(to.GetChild(2)->GetName(), NoxUnicode("b"));
    EXPECT_EQ(to.GetChild(1)->GetParent(), &to);
    ASSERT_EQ(to.GetChild(1)->GetChildCount(), 2u);
    EXPECT_EQ(to.GetChild(1)->GetChild(1)->GetName(), NoxUnicode("a2"));
    // Taking children from itself must leave the element as it was.
    to.TakeChildren(to);
    EXPECT_EQ(to.GetChildCount(), 3u);
    // Each element is deleted once, by its new owner.
    g_Deleted.clear();
    from.reset();
    // Only the emptied root goes here. The list is not cleared before the next check, so "root"
    // also leads the second expected order.
    EXPECT_EQ(g_Deleted, std::vector<std::string>{"root"});
    to.DeleteAllChildren();
    EXPECT_EQ(g_Deleted, (std::vector<std::string>{"root", "b1", "b", "a2", "a1", "a"}));
}

TEST(NoxXMLElement, CopyTakesNameAndContentButNoTreePlace)
{
    NoxXMLElement parent(NoxUnicode("P"), NoxUnicode(""));
    auto* source = new NoxXMLElement(NoxUnicode("Name"), NoxUnicode("Bob"));
    parent.AddChild(source);
    source->AddChild(new NoxXMLElement(NoxUnicode("Child"), NoxUnicode("")));

    // The source has both a parent and a child, so the null parent and the count of 0 below show
    // that neither is copied.
    NoxXMLElement copy(*source);
    EXPECT_EQ(copy.GetName(), "Name");
    EXPECT_EQ(copy.GetContent(), "Bob");
    EXPECT_EQ(copy.GetParent(), nullptr);
    EXPECT_EQ(copy.GetChildCount(), 0u);
}

TEST(NoxXMLElement, AssignmentKeepsTheTargetsParentAndChildren)
{
    NoxXMLElement parent(NoxUnicode("P"), NoxUnicode(""));
    auto* target = new NoxXMLElement(NoxUnicode("Old"), NoxUnicode("old"));
    parent.AddChild(target);
    target->AddChild(new NoxXMLElement(NoxUnicode("Kept"), NoxUnicode("")));

    // The source has a child of its own, to show that assignment neither takes it over nor drops
    // the target's child "Kept".
    NoxXMLElement source(NoxUnicode("New"), NoxUnicode("new"));
    source.AddChild(new NoxXMLElement(NoxUnicode("NotCopied"), NoxUnicode("")));
    *target = source;
    EXPECT_EQ(target->GetName(), "New");
    EXPECT_EQ(target->GetContent(), "new");
    EXPECT_EQ(target->GetParent(), &parent);
    ASSERT_EQ(target->GetChildCount(), 1u);
    EXPECT_EQ(target->GetChild(0)->GetName(), "Kept");
}

TEST(NoxXMLElement, TreeRulesComeFromTheTreeNode)
{
    NoxXMLElement a, b;
    auto* child = new NoxXMLElement;
    a.AddChild(child);
    // Adding a child again to the parent it already has changes nothing, while adding it to
    // another parent throws until it has been removed from the first.
    a.AddChild(child);
    EXPECT_EQ(a.GetChildCount(), 1u);
    EXPECT_THROW(b.AddChild(child), NoxTreeNodeException);
    a.RemoveChild(child);
    EXPECT_EQ(child->GetParent(), nullptr);
    // RemoveChild detaches without deleting, so the child now belongs to the test.
    delete child;
}

TEST(NoxXMLAttribute, CopiesNameAndValue)
{
    NoxXMLAttribute attribute;
    EXPECT_EQ(attribute.m_Name, "");
    attribute.m_Name = "id";
    attribute.m_Value = "7";
    NoxXMLAttribute copy(attribute);
    // Covers assignment to an existing attribute, next to the copy constructor above.
    NoxXMLAttribute assigned;
    assigned = attribute;
    EXPECT_EQ(copy.m_Name, "id");
    EXPECT_EQ(copy.m_Value, "7");
    EXPECT_EQ(assigned.m_Value, "7");
}
