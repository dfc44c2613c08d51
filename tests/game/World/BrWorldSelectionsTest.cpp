#include "BrWorldSelections.h"
#include "../Application/BrTestApplication.h"
#include "NoxGameAsset.h"
#include "NoxGameAssetDesc.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{
bool IsMarked(NoxGameAsset const* object)
{
    return object->GetType() == NoxUnicode("marked");
}

bool IsPlain(NoxGameAsset const* object)
{
    return !IsMarked(object);
}

class BrWorldSelectionsTest : public ::testing::Test
{
protected:
    NoxGameAsset* Add(bool marked, NoxGameAsset* root = nullptr)
    {
        NoxGameAssetDesc desc;
        NoxGameAsset* object = app.Create<NoxGameAsset>(desc);
        object->SetType(NoxUnicode(marked ? "marked" : "plain"));
        (root != nullptr ? root : app.GetWorldRoot())->AddChild(object);
        return object;
    }
    std::vector<NoxGameAsset*> Select(BrWorldSelections::Test test, NoxGameAsset* root = nullptr)
    {
        std::vector<NoxGameAsset*> out{nullptr}; // the answer replaces what the list held
        selections.Select(root != nullptr ? root : app.GetWorldRoot(), test, out);
        return out;
    }

    BrTestApplication app;
    BrWorldSelections selections;
};
} // namespace

// The answer is the children that pass the test, in child order, as the children are when asked: after one
// joins, one leaves and the root orders them again.
TEST_F(BrWorldSelectionsTest, FollowsTheChildrenInTheirOrder)
{
    NoxGameAsset* a = Add(true);
    NoxGameAsset* b = Add(false);
    NoxGameAsset* c = Add(true);
    using List = std::vector<NoxGameAsset*>;
    EXPECT_EQ(Select(IsMarked), (List{a, c}));
    EXPECT_EQ(Select(IsPlain), (List{b}));
    NoxGameAsset* d = Add(true);
    EXPECT_EQ(Select(IsMarked), (List{a, c, d}));
    app.GetWorldRoot()->SetChildOrder({d, b, a, c});
    EXPECT_EQ(Select(IsMarked), (List{d, a, c}));
    app.GetWorldRoot()->RemoveChild(a);
    EXPECT_EQ(Select(IsMarked), (List{d, c}));
    EXPECT_EQ(Select(IsPlain), (List{b}));
    std::vector<NoxGameAsset*> none{a};
    selections.Select(nullptr, IsMarked, none);
    EXPECT_TRUE(none.empty()) << "no root, no objects";
}

// Asking again while the children stay as they are reads the kept list; each test has its own, built once
// per change of the children.
TEST_F(BrWorldSelectionsTest, BuildsAListOncePerChangeOfTheChildren)
{
    for (int i = 0; i < 100; ++i)
        Add(i % 10 == 0);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Select(IsMarked).size(), 10u);
    EXPECT_EQ(selections.GetBuildCount(), 1u);
    Select(IsPlain);
    EXPECT_EQ(selections.GetBuildCount(), 2u);
    Add(true);
    for (int i = 0; i < 50; ++i)
        EXPECT_EQ(Select(IsMarked).size(), 11u);
    EXPECT_EQ(selections.GetBuildCount(), 3u);
}

// Another root is another world: its children only, from a list of its own.
TEST_F(BrWorldSelectionsTest, AnotherRootStartsAfresh)
{
    NoxGameAsset* first = Add(true);
    EXPECT_EQ(Select(IsMarked), std::vector<NoxGameAsset*>{first});
    NoxGameAssetDesc desc;
    NoxGameAsset* other = app.Create<NoxGameAsset>(desc);
    NoxGameAsset* second = Add(true, other);
    EXPECT_EQ(Select(IsMarked, other), std::vector<NoxGameAsset*>{second});
    EXPECT_EQ(Select(IsMarked), std::vector<NoxGameAsset*>{first});
}
