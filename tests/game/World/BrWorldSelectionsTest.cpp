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

// The kept list handed out as it is equals the walk of the children, through joins, leaves and new orders;
// a few of its objects found another way are put in its order.
TEST_F(BrWorldSelectionsTest, TheKeptListIsTheWalkOfTheChildrenAndGivesItsOrderToAFew)
{
    auto walk = [this](BrWorldSelections::Test test)
    {
        std::vector<NoxGameAsset*> found;
        for (unsigned int i = 0; i < app.GetWorldRoot()->GetChildCount(); ++i)
            if (test(app.GetWorldRoot()->GetChild(i)))
                found.push_back(app.GetWorldRoot()->GetChild(i));
        return found;
    };
    std::vector<NoxGameAsset*> all;
    for (int i = 0; i < 60; ++i)
        all.push_back(Add(i % 3 == 0));
    std::vector<NoxGameAsset*> const& kept = selections.Selected(app.GetWorldRoot(), IsMarked);
    EXPECT_EQ(kept, walk(IsMarked));
    EXPECT_EQ(&selections.Selected(app.GetWorldRoot(), IsMarked), &kept) << "the list the selections keep";
    EXPECT_EQ(selections.Selected(app.GetWorldRoot(), IsPlain), walk(IsPlain));
    EXPECT_EQ(kept, walk(IsMarked)) << "another test's list leaves this one where it is";
    std::vector<NoxGameAsset*> order(all.rbegin(), all.rend());
    app.GetWorldRoot()->SetChildOrder(order);
    EXPECT_EQ(selections.Selected(app.GetWorldRoot(), IsMarked), walk(IsMarked));
    // Any number of them, two as well as three; one or none stay as they are.
    using List = std::vector<NoxGameAsset*>;
    struct
    {
        List given;
        List ordered;
    } const cases[] = {
        {{all[3], all[57], all[30]}, {all[57], all[30], all[3]}},
        {{all[3], all[57]}, {all[57], all[3]}},
        {{all[57], all[3]}, {all[57], all[3]}},
        {{all[3]}, {all[3]}},
        {{}, {}},
    };
    for (auto const& c : cases)
    {
        List given = c.given;
        selections.InSelectionOrder(app.GetWorldRoot(), IsMarked, given);
        EXPECT_EQ(given, c.ordered) << c.given.size() << " given";
    }
    std::vector<NoxGameAsset*> few;
    app.GetWorldRoot()->RemoveChild(all[30]);
    all.push_back(Add(true));
    EXPECT_EQ(selections.Selected(app.GetWorldRoot(), IsMarked), walk(IsMarked));
    few = {all.back(), all[3], all[57]};
    selections.InSelectionOrder(app.GetWorldRoot(), IsMarked, few);
    EXPECT_EQ(few, (std::vector<NoxGameAsset*>{all[57], all[3], all.back()}));
    EXPECT_TRUE(selections.Selected(nullptr, IsMarked).empty()) << "no root, no objects";
}
