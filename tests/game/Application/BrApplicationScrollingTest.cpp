/*
 * Tests how the application scrolls the world. Direction, speed and automatic scrolling are set as
 * requests that Update brings into force; it also gathers the scroll blockers that stand in the
 * way, moves the offset and tells the world's objects. The tests therefore make a request, let
 * time run with Update or RunFor, and then read the state. Blockers and the block flag hold back
 * requested scrolling, while automatic scrolling goes on in spite of them.
 */
#include "BrApplication.h"

#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrScrollBlocker.h"
#include "BrTestApplication.h"
#include "NoxArrayException.h"

#include <gtest/gtest.h>

namespace
{
NoxVector3D const kLeft(-1.0f, 0.0f, 0.0f);
NoxVector3D const kRight(1.0f, 0.0f, 0.0f);

class BrApplicationScrolling : public ::testing::Test
{
protected:
    // The position decides whether the blocker can take effect: x 0 is on screen, 5000 is far
    // outside it.
    BrScrollBlocker* AddBlocker(NoxVector3D const& blocked, float x)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_Position = NoxVector3D(x, 0.0f, 0.0f);
        BrScrollBlocker* blocker = app.Create<BrScrollBlocker>(desc);
        blocker->SetBlockedDirection(blocked);
        app.AddWorldChild(blocker);
        return blocker;
    }

    BrGameAsset* AddObject(bool puppet)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        desc.m_IsScriptPuppet = puppet;
        BrGameAsset* object = app.Create<BrGameAsset>(desc);
        app.AddWorldChild(object);
        return object;
    }

    // The leading hero's request of every frame.
    void RequestScrolling(NoxVector3D const& direction)
    {
        // Both calls are needed for requested scrolling: the direction says where to, the flag
        // that it is wanted.
        app.SetScrollingDirection(direction);
        app.SetIsScrolling(true);
    }

    BrTestApplication app;
};
} // namespace

TEST_F(BrApplicationScrolling, RequestsComeInForceAtTheNextUpdate)
{
    app.SetBaseScrollingSpeed(450.0f);
    app.SetAutoScroll(true);
    app.SetScrollingDirection(kLeft);
    // Until the update the getters still give the starting values, here a speed of 300; the
    // requested direction can be read through GetNextScrollingDirection.
    EXPECT_EQ(app.GetBaseScrollingSpeed(), 300.0f);
    EXPECT_FALSE(app.GetAutoScroll());
    EXPECT_TRUE(app.GetScrollingDirection() == NoxVector3D());
    EXPECT_TRUE(app.GetNextScrollingDirection() == kLeft);
    app.Update(0.1f);
    EXPECT_EQ(app.GetBaseScrollingSpeed(), 450.0f);
    EXPECT_TRUE(app.GetAutoScroll());
    EXPECT_TRUE(app.GetScrollingDirection() == kLeft);
}

TEST_F(BrApplicationScrolling, TheOffsetFollowsTheBaseSpeedInTheDirection)
{
    RequestScrolling(kLeft);
    app.RunFor(0.5f);
    // The speed of 300 for 0.5 s towards negative x gives -150.
    EXPECT_NEAR(app.GetScrollOffset().GetX(), -150.0f, 1e-3f);
    EXPECT_EQ(app.GetScrollOffset().GetY(), 0.0f);
}

TEST_F(BrApplicationScrolling, BlockersAndTheBlockFlagStopRequestedScrollingButNotAutomaticScrolling)
{
    struct Case
    {
        bool block;
        bool blockerOnScreen;
        NoxVector3D blocked;
        bool autoScroll;
        bool scrolls;
    };
    // A blocker counts when it is on screen and blocks the requested direction. The last two rows
    // show automatic scrolling overriding the blocker and the flag.
    Case const cases[] = {
        {false, false, kLeft, false, true},
        {false, true, kLeft, false, false},
        {false, true, kRight, false, true}, // blocks the other way
        {true, false, kLeft, false, false},
        {false, true, kLeft, true, true},
        {true, true, kLeft, true, true},
    };
    for (Case const& c : cases)
    {
        BrTestApplication local;
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        // On screen at x 0, off screen beyond the visible 640.
        desc.m_Position = NoxVector3D(c.blockerOnScreen ? 0.0f : 5000.0f, 0.0f, 0.0f);
        BrScrollBlocker* blocker = local.Create<BrScrollBlocker>(desc);
        blocker->SetBlockedDirection(c.blocked);
        local.AddWorldChild(blocker);
        local.SetScrollingDirection(kLeft);
        local.SetIsScrolling(true);
        local.SetScrollBlock(c.block);
        local.SetAutoScroll(c.autoScroll);
        local.RunFor(0.5f);
        EXPECT_EQ(local.GetIsScrolling(), c.scrolls) << &c - cases;
        EXPECT_EQ(local.GetScrollOffset().GetX() != 0.0f, c.scrolls) << &c - cases;
        // The list holds the blocker even when automatic scrolling ignores it, so this count does
        // not depend on autoScroll.
        EXPECT_EQ(local.GetScrollBlockerCount(), c.blockerOnScreen && c.blocked == kLeft ? 1u : 0u) << &c - cases;
    }
}

TEST_F(BrApplicationScrolling, WorldObjectsAreToldExceptScriptPuppets)
{
    BrGameAsset* object = AddObject(false);
    BrGameAsset* puppet = AddObject(true);
    // A direction of its own shows that the puppet is left alone, not just told the same as the
    // others.
    puppet->SetScrollingDirection(NoxVector3D(0.0f, 1.0f, 0.0f));
    RequestScrolling(kLeft);
    app.Update(0.1f);
    EXPECT_TRUE(object->GetIsScrolling());
    EXPECT_TRUE(object->GetScrollingDirection() == kLeft);
    EXPECT_FALSE(puppet->GetIsScrolling());
    EXPECT_TRUE(puppet->GetScrollingDirection() == NoxVector3D(0.0f, 1.0f, 0.0f));
    // The end of scrolling also reaches the objects at the next update.
    app.SetIsScrolling(false);
    app.Update(0.1f);
    EXPECT_FALSE(object->GetIsScrolling());
}

TEST_F(BrApplicationScrolling, TheOffsetStandsStillWhilePaused)
{
    RequestScrolling(kLeft);
    app.RunFor(0.5f);
    app.SetPaused(true);
    app.RunFor(1.0f);
    EXPECT_NEAR(app.GetScrollOffset().GetX(), -150.0f, 1e-3f);
    app.SetPaused(false);
    app.RunFor(0.5f);
    // The request made once outlasts the pause: 0.5 s before and 0.5 s after it add -150 each, and
    // the paused second adds nothing.
    EXPECT_NEAR(app.GetScrollOffset().GetX(), -300.0f, 1e-3f);
}

TEST_F(BrApplicationScrolling, BlockerListOperations)
{
    // Both blockers stand off screen and no update runs, so the list holds just what the test
    // enters by hand.
    BrScrollBlocker* a = AddBlocker(kLeft, 5000.0f);
    BrScrollBlocker* b = AddBlocker(kLeft, 5000.0f);
    app.AddScrollBlocker(a);
    // Adding the same blocker again leaves a single entry.
    app.AddScrollBlocker(a);
    EXPECT_EQ(app.GetScrollBlockerCount(), 1u);
    EXPECT_THROW(app.GetScrollBlocker(1), NoxArrayException);
    app.AddScrollBlocker(b);
    app.RemoveScrollBlocker(a);
    ASSERT_EQ(app.GetScrollBlockerCount(), 1u);
    // Removing a closes the gap, so b moves to index 0.
    EXPECT_EQ(app.GetScrollBlocker(0), b);
    app.RemoveAllScrollBlockers();
    EXPECT_EQ(app.GetScrollBlockerCount(), 0u);
}

TEST_F(BrApplicationScrolling, ABlockerDeletedElsewhereReadsNullAndLeavesTheList)
{
    BrScrollBlocker* blocker = AddBlocker(kLeft, 0.0f);
    RequestScrolling(kLeft);
    app.Update(0.1f);
    ASSERT_EQ(app.GetScrollBlockerCount(), 1u);
    // The blocker is deleted without RemoveScrollBlocker, so its place stays in the list until the
    // next update.
    ASSERT_TRUE(blocker->DeleteThisGameAsset());
    app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(app.GetScrollBlocker(0), nullptr);
    app.Update(0.1f);
    EXPECT_EQ(app.GetScrollBlockerCount(), 0u);
    // The request to the left still stands, so scrolling goes on as soon as the blocker has left
    // the list.
    EXPECT_TRUE(app.GetIsScrolling());
}
