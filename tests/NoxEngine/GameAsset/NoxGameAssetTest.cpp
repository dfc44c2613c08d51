/*
 * Exercises the game asset tree: positions and matrices, attachment, update order, versions,
 * drawing order and flags. The fixture creates traced assets through one manager, and their
 * overrides write to a log shared through a file-level pointer, so a test can compare the whole
 * call sequence as a single string. The base class calls made by those overrides carry control on
 * to messages, states and children. The pointer is set only between SetUp and TearDown, so logging
 * outside that span does nothing.
 */
#include "NoxGameAsset.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxGameAssetState.h"
#include "NoxMessage.h"
#include "NoxMessageException.h"
#include "NoxMessageManager.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace
{
// Points at the running fixture's log and is null between tests. The overrides have no other route
// to the fixture, so SetUp must run before the first entry is expected.
std::vector<std::string>* s_Log = nullptr;

void Log(std::string const& entry)
{
    if (s_Log)
        s_Log->push_back(entry);
}

// Logs its update, refresh and drawing, and can run an action during its update.
class Traced : public NoxGameAsset
{
public:
    // The entry and the action come before the base update, which goes on to the state and the
    // children. An action can therefore change the child list of its parent in the middle of the
    // parent's pass. It may even delete its own asset, so the object has to stay usable until this
    // method returns.
    void Update(float dt) override
    {
        Log("update " + m_Tag);
        if (m_OnUpdate)
            m_OnUpdate();
        NoxGameAsset::Update(dt);
    }
    // Counts rather than logs, so that moving an asset adds no entries to the sequences compared
    // through Joined.
    void RefreshPosition(bool parentChanged) override
    {
        ++m_Refreshes;
        NoxGameAsset::RefreshPosition(parentChanged);
    }
    void Render() override
    {
        Log("render " + m_Tag);
        NoxGameAsset::Render();
    }
    // Replaces the drawing of the asset's own elements with a log entry. Its place among the
    // "render" entries shows when the asset is drawn relative to its children.
    void RenderElements() const override { Log("elements " + m_Tag); }

    std::string m_Tag;
    std::function<void()> m_OnUpdate;
    int m_Refreshes = 0;
};

class NoxGameAssetTree : public ::testing::Test
{
protected:
    void SetUp() override { s_Log = &m_Log; }
    // Must clear the pointer before the members are destroyed: m_Log is declared after m_Manager,
    // so it goes first, and an entry logged while the manager is destroyed would reach a dead
    // vector.
    void TearDown() override { s_Log = nullptr; }

    // The position is relative to the parent, so attaching a child made at (10, 0, 0) to a root at
    // (100, 0, 0) puts it at 110 in the world. The tag is set after creation and before attaching,
    // so children join their parent in the order of the calls.
    Traced* Make(std::string tag, NoxVector3D position = NoxVector3D(0, 0, 0), NoxGameAsset* parent = nullptr)
    {
        NoxGameAssetDesc desc;
        desc.m_Position = position;
        Traced* asset = m_Manager.CreateGameAsset<Traced, NoxGameAssetDesc>(&desc, false);
        asset->m_Tag = std::move(tag);
        if (parent)
            asset->AttachTo(parent);
        return asset;
    }
    std::string Joined() const
    {
        std::string out;
        // The separator is left out while the result is still empty, so two entries give "update
        // root, update a" and an empty log gives an empty string.
        for (auto const& e : m_Log)
            out += (out.empty() ? "" : ", ") + e;
        return out;
    }

    NoxGameAssetManager m_Manager;
    std::vector<std::string> m_Log;
};

::testing::AssertionResult Same(NoxVector3D actual, NoxVector3D expected)
{
    // Compares by distance because rotation and matrix products leave rounding errors: the float
    // cosine of 90 degrees, for example, is not exactly zero.
    if ((actual - expected).Length() < 1e-4f)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << actual.ToString() << " instead of " << expected.ToString();
}

class RecordingState : public NoxGameAssetState
{
public:
    explicit RecordingState(std::string tag) : NoxGameAssetState(nullptr), m_Tag(std::move(tag)) {}
    void Enter() override { Log("enter " + m_Tag); }
    void Update(float) override { Log("state " + m_Tag); }
    void Exit() override {}
    // Any text but "Hit" is logged as "other", so an unexpected message shows up in the compared
    // sequence.
    void HandleMessage(NoxMessage* message) override
    {
        Log(std::string("message ") + (message->GetMessage() == "Hit" ? "Hit" : "other"));
    }

private:
    std::string m_Tag;
};
} // namespace

TEST_F(NoxGameAssetTree, MovingAParentMovesEveryDescendantAndNotTheOtherWayRound)
{
    Traced* root = Make("root", {100, 0, 0});
    Traced* child = Make("child", {10, 0, 0}, root);
    Traced* grandChild = Make("grandChild", {1, 0, 0}, child);
    // Plain sum along the chain while nothing is scaled or turned: 100 + 10 + 1.
    EXPECT_TRUE(Same(grandChild->GetWorldPosition(), {111, 0, 0}));

    root->SetPosition({200, 0, 0});
    EXPECT_TRUE(Same(child->GetWorldPosition(), {210, 0, 0}));
    EXPECT_TRUE(Same(grandChild->GetWorldPosition(), {211, 0, 0}));
    // The local position stays as set; only the world position follows the ancestors.
    EXPECT_TRUE(Same(grandChild->GetPosition(), {1, 0, 0}));

    child->SetPosition({20, 0, 0});
    EXPECT_TRUE(Same(root->GetWorldPosition(), {200, 0, 0}));
    EXPECT_TRUE(Same(grandChild->GetWorldPosition(), {221, 0, 0}));

    // The parent's scale and rotation reach the child: (20, 0, 0) scaled by 2, then turned by 90 degrees.
    root->SetScale({2, 2, 1});
    root->SetRotation(90.0f);
    // (20, 0, 0) becomes (40, 0, 0), then (0, 40, 0), and the root's position (200, 0, 0) is added
    // last.
    EXPECT_TRUE(Same(child->GetWorldPosition(), {200, 40, 0}));
    NoxMatrix world = child->GetCurrentTransformationMatrix();
    // Rows and columns count from 1 and the translation sits in column 4, so (2, 4) is the world
    // y.
    EXPECT_NEAR(world.Get(2, 4), 40.0f, 1e-4f);
}

// The world matrix is exactly the parent's times the translation, rotation and scale matrices, whatever
// changed last: matrices built on one change must not be reused after another.
TEST_F(NoxGameAssetTree, WorldMatrixIsExactlyTheProductAfterEveryChange)
{
    Traced* root = Make("root", {100, 50, 0});
    Traced* child = Make("child", {10, -4, 0}, root);
    // Rebuilds the local matrix from the public getters with nothing kept between calls, which
    // makes it an independent reference. With translation first in the product, scaling acts on a
    // point first, then rotation, then translation.
    auto local = [](NoxGameAsset* asset)
    {
        NoxMatrix translation = NoxMatrix::CreateIdentity(4);
        translation.Translate(asset->GetPosition());
        NoxMatrix rotation = NoxMatrix::CreateIdentity(4);
        rotation.Rotate(asset->GetRotation());
        NoxMatrix scale = NoxMatrix::CreateIdentity(4);
        scale.Scale(asset->GetScale());
        return translation * rotation * scale;
    };
    struct Step
    {
        char const* what;
        std::function<void()> change;
    };
    // The steps accumulate on the same two assets and alternate between scale, position and
    // rotation, on parent and child. A matrix kept from an earlier step would then differ from the
    // rebuilt one.
    const std::vector<Step> steps = {
        {"root scaled", [&] { root->SetScale({0.75f, 0.75f, 0.75f}); }},
        {"root moved", [&] { root->SetPosition({-33.3f, 7.1f, 0}); }},
        {"root scaled again", [&] { root->SetScale({2, 0.5f, 1}); }},
        {"root turned", [&] { root->SetRotation(37.0f); }},
        {"child turned", [&] { child->SetRotation(-12.5f); }},
        {"child moved", [&] { child->SetPosition({3.7f, 91.0f, 0}); }},
        {"child scaled", [&] { child->SetScale({1.5f, 1.5f, 1}); }},
        {"child back to plain", [&] {
             child->SetRotation(0.0f);
             child->SetScale({1, 1, 1});
         }},
        {"root moved last", [&] { root->SetPosition({0.1f, 0.2f, 0}); }},
    };
    for (Step const& step : steps)
    {
        step.change();
        // Equality is exact, with no tolerance. Grouping the products differently would be the
        // same in mathematics but could differ in the last bits and fail. The root has no parent,
        // so its world matrix is its local one.
        EXPECT_EQ(root->GetCurrentTransformationMatrix(), local(root)) << step.what;
        EXPECT_EQ(child->GetCurrentTransformationMatrix(), root->GetCurrentTransformationMatrix() * local(child))
            << step.what;
    }
}

TEST_F(NoxGameAssetTree, SettingTheSameValueChangesNothing)
{
    Traced* root = Make("root", {5, 5, 0});
    Traced* child = Make("child", {1, 0, 0}, root);
    // Baselines are taken after Make, because creating and attaching may already have refreshed
    // the assets.
    const int rootRefreshes = root->m_Refreshes;
    const int childRefreshes = child->m_Refreshes;
    root->SetPosition({5, 5, 0});
    // Unit scale and zero rotation count as unchanged because a new asset starts with them.
    root->SetScale({1, 1, 1});
    root->SetRotation(0.0f);
    EXPECT_EQ(root->m_Refreshes, rootRefreshes);
    EXPECT_EQ(child->m_Refreshes, childRefreshes);
}

// Each kind of matrix accumulates on its own, unlike the world matrix. Translation gives 1 + 10 =
// 11 although the root is turned and scaled, scale gives 2 * 4 = 8, and rotation gives 30 + 15 =
// 45 degrees.
TEST_F(NoxGameAssetTree, AccumulatedMatricesComposeAlongTheAncestors)
{
    Traced* root = Make("root", {1, 2, 0});
    Traced* child = Make("child", {10, 0, 0}, root);
    root->SetRotation(30.0f);
    child->SetRotation(15.0f);
    root->SetScale({2, 3, 1});
    child->SetScale({4, 1, 1});
    EXPECT_NEAR(child->ComputeTranslationMatrix().Get(1, 4), 11.0f, 1e-5f);
    EXPECT_NEAR(child->ComputeTranslationMatrix().Get(2, 4), 2.0f, 1e-5f);
    EXPECT_NEAR(child->ComputeScaleMatrix().Get(1, 1), 8.0f, 1e-5f);
    EXPECT_NEAR(child->ComputeRotationMatrix().Get(1, 1), std::cos(45.0f * 3.14159265f / 180.0f), 1e-5f);
}

TEST_F(NoxGameAssetTree, AttachToRules)
{
    Traced* a = Make("a");
    Traced* b = Make("b");
    Traced* c = Make("c");
    EXPECT_TRUE(c->AttachTo(nullptr)) << "a root reports true";
    EXPECT_TRUE(c->AttachTo(a));
    EXPECT_TRUE(c->AttachTo(a)) << "same parent";
    EXPECT_EQ(a->GetChildCount(), 1u);
    // A null parent does not detach; that takes Detach. The result tells whether the asset now has
    // the requested parent.
    EXPECT_FALSE(c->AttachTo(nullptr)) << "attached: stays attached";
    EXPECT_EQ(c->GetParent(), a);
    EXPECT_TRUE(c->AttachTo(b)) << "moving to another parent";
    EXPECT_EQ(a->GetChildCount(), 0u);
    EXPECT_EQ(b->GetChild(0), c);
    // c is b's child at this point, so accepting would make each the ancestor of the other and a
    // walk along the tree would never end.
    EXPECT_FALSE(b->AttachTo(c)) << "a loop is refused";
    EXPECT_FALSE(b->AttachTo(b));
    EXPECT_EQ(b->GetParent(), nullptr);
    // Detach returns the former parent, and null once there is none.
    EXPECT_EQ(c->Detach(), b);
    EXPECT_EQ(c->Detach(), nullptr);
}

TEST_F(NoxGameAssetTree, UpdateHandlesMessagesThenStateThenChildren)
{
    NoxMessageManager messages;
    Traced* root = Make("root");
    Make("child", {0, 0, 0}, root);
    // The change is only requested here. The "enter s" entry appears during the next update of
    // root.
    root->GetStateMachine()->ChangeState(new RecordingState("s"));
    messages.SendMessage(nullptr, root, "Hit", nullptr, 0);
    // Sending does not reach the asset by itself: the manager's update passes the message to
    // root's queue, and root's own update then handles it.
    messages.Update(0.0f);
    root->Update(0.1f); // the state is not current yet when the message is handled
    messages.SendMessage(nullptr, root, "Hit", nullptr, 0);
    messages.Update(0.0f);
    root->Update(0.1f);
    // The first "Hit" leaves no entry because no state was current when it was handled. The second
    // comes before "state s", which shows that messages go first.
    EXPECT_EQ(Joined(),
              "update root, enter s, state s, update child, update root, message Hit, state s, update child");
    EXPECT_EQ(root->GetQueuedMessageCount(), 0u);
    EXPECT_EQ(messages.GetMessageCount(), 0u) << "handled messages go back to their manager";
}

TEST_F(NoxGameAssetTree, MessageForAnotherObjectRaisesAndStaysQueued)
{
    Traced* root = Make("root");
    Traced* other = Make("other");
    NoxMessage wrong(nullptr, other, "Hit", nullptr, 0.0f);
    // The receiver is not checked on arrival, only when the queue is handled in Update.
    root->ReceiveMessage(&wrong);
    try
    {
        root->Update(0.1f);
        ADD_FAILURE() << "no exception";
    }
    catch (NoxMessageException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "A game asset received a message that it shouldn't have !");
    }
    // The exception leaves the message in the queue, so it is not dropped by the failed update.
    EXPECT_EQ(root->GetQueuedMessageCount(), 1u);
}

// Children that reshape the child list during the pass: every child present is updated exactly once.
TEST_F(NoxGameAssetTree, ChildrenMayJoinAndLeaveDuringTheUpdate)
{
    Traced* root = Make("root");
    Traced* a = Make("a", {}, root);
    Traced* b = Make("b", {}, root);
    Traced* c = Make("c", {}, root);
    Traced* d = Make("d", {}, root);
    Traced* late = Make("late");
    a->m_OnUpdate = [&] { a->DeleteThisGameAsset(); }; // leaves before b's turn
    b->m_OnUpdate = [&] { late->AttachTo(root); };     // a new child joins the pass
    c->m_OnUpdate = [&]
    {
        d->Detach();
        d->AttachTo(root);
    }; // d moves to the end of the list
    // The list goes from a, b, c, d to b, c, d once a leaves, then b, c, d, late, and finally b,
    // c, late, d. A pass that simply counted positions would skip b, which moves into a's place.
    root->Update(0.1f);
    EXPECT_EQ(Joined(), "update root, update a, update b, update c, update late, update d");
    EXPECT_EQ(root->GetChildCount(), 4u);
}

// The children's version moves as a child joins or leaves and as they are reordered; the members' version
// only as one joins or leaves (deleted, detached or moved to another parent).
TEST_F(NoxGameAssetTree, MembersVersionMovesAsChildrenJoinOrLeaveNotAsTheyAreReordered)
{
    Traced* root = Make("root");
    Traced* other = Make("other");
    Traced* a = Make("a", {}, root);
    Traced* b = Make("b", {}, root);
    uint32_t children = root->GetChildrenVersion();
    uint32_t members = root->GetMembersVersion();
    // Tells whether both versions moved exactly as stated since the last call, then takes the new
    // values as the baseline. Each check therefore covers only the change just before it.
    auto moved = [&](bool childrenMoved, bool membersMoved)
    {
        bool const same = (root->GetChildrenVersion() != children) == childrenMoved &&
                          (root->GetMembersVersion() != members) == membersMoved;
        children = root->GetChildrenVersion();
        members = root->GetMembersVersion();
        return same;
    };
    root->SetChildOrder({b, a});
    EXPECT_TRUE(moved(true, false)) << "reordered";
    Traced* c = Make("c", {}, root);
    EXPECT_TRUE(moved(true, true)) << "joined";
    // Moves without a Detach first; only the versions of the parent being left are checked.
    c->AttachTo(other);
    EXPECT_TRUE(moved(true, true)) << "moved to another parent";
    b->Detach();
    EXPECT_TRUE(moved(true, true)) << "detached";
    a->DeleteThisGameAsset();
    EXPECT_TRUE(moved(true, true)) << "deleted";
}

TEST_F(NoxGameAssetTree, ChildRemovedBeforeItsTurnIsNotUpdated)
{
    Traced* root = Make("root");
    Traced* a = Make("a", {}, root);
    Traced* b = Make("b", {}, root);
    a->m_OnUpdate = [&] { b->DeleteThisGameAsset(); };
    root->Update(0.1f);
    EXPECT_EQ(Joined(), "update root, update a");
}

TEST_F(NoxGameAssetTree, RenderOrderFollowsDepthAndTheRenderFlag)
{
    Traced* root = Make("root", {0, 0, 0});
    Make("behind", {0, 0, -1}, root);
    Make("level", {0, 0, 0}, root);
    Traced* front = Make("front", {0, 0, 1}, root);
    // Depth orders children within their own parent only. This one lies at 1 - 5 = -4 in total,
    // yet it is drawn inside front's turn, after "behind" and after root's elements.
    Make("frontChild", {0, 0, -5}, front);
    root->Render();
    EXPECT_EQ(Joined(),
              "render root, render behind, elements behind, elements root, render level, elements level, "
              "render front, render frontChild, elements frontChild, elements front");
    m_Log.clear();
    // Without recursion only root's own elements disappear; its children are still visited and
    // drawn.
    root->SetRender(false, false);
    root->Render();
    EXPECT_EQ(Joined(), "render root, render behind, elements behind, render level, elements level, "
                        "render front, render frontChild, elements frontChild, elements front");
    m_Log.clear();
    // With recursion no elements are drawn, but Render still visits the whole tree.
    root->SetRender(false, true);
    root->Render();
    EXPECT_EQ(Joined(), "render root, render behind, render level, render front, render frontChild");
}

TEST_F(NoxGameAssetTree, RecursiveFlagsReachEveryDescendant)
{
    Traced* root = Make("root");
    Traced* child = Make("child", {}, root);
    Traced* grandChild = Make("grandChild", {}, child);
    root->SetRenderAndEnabled(false);
    EXPECT_FALSE(grandChild->GetRender());
    EXPECT_FALSE(grandChild->GetEnabled());
    // Flags are stored in each object and not looked up through the parent, so enabling root alone
    // leaves the child disabled.
    root->SetEnabled(true, false);
    EXPECT_TRUE(root->GetEnabled());
    EXPECT_FALSE(child->GetEnabled());
    root->SetToDelete(true, true);
    EXPECT_TRUE(grandChild->GetToDelete());
}

TEST_F(NoxGameAssetTree, EqualityComparesIdentifiersOnly)
{
    // A second manager lets two distinct assets, even of different classes, carry the same
    // identifier.
    NoxGameAssetManager other;
    NoxGameAssetDesc desc;
    NoxGameAsset* here = Make("here");
    desc.m_ID = here->GetID();
    NoxGameAsset* there = other.CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(&desc, false);
    EXPECT_TRUE(*here == *there);
    EXPECT_FALSE(*here != *there);
}
