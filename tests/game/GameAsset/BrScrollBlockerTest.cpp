/*
 * Checks when a scroll blocker stops the world from scrolling and when it lets go. A frame
 * consists of a scrolling request, made of a direction and a flag, followed by an application
 * update; a blocker that holds leaves the flag false afterwards, so the tests read the flag to see
 * the outcome. Once its linked enemies are down or gone, the blocker shows a Go arrow and from
 * then on holds the opposite direction. Being off screen, an active editor or automatic scrolling
 * keeps it from holding.
 */
#include "BrScrollBlocker.h"

#include "BrScrollBlockerDesc.h"

#include "../Application/BrTestApplication.h"
#include "NoxArrayException.h"
#include "NoxColorMaterial.h"
#include "NoxMesh.h"

#include <gtest/gtest.h>

#include <string>

namespace
{
NoxVector3D const kBlockerHeldLeft(-1.0f, 0.0f, 0.0f); // the scenery moves left: the heroes go right
NoxVector3D const kBlockerHeldRight(1.0f, 0.0f, 0.0f);

// An enemy as far as a blocker looks at it: down once out of hit points.
class CountedEnemy : public BrGameAsset
{
public:
    // Zero and below both count as down, so an enemy hit for more than it had left, such as one at
    // -3, releases the blocker as well.
    bool IsOutOfHitPoints() const override { return hitPoints <= 0; }
    // Public so that a test can down or revive the enemy directly, without any fighting.
    int hitPoints = 10;
};

class BrScrollBlockerFlow : public ::testing::Test
{
protected:
    BrScrollBlockerFlow() { app.GetHud()->Init(); } // the Go arrows

    // The default x of 0 puts the blocker on screen, where it can hold; tests that want it out of
    // the way pass 5000.
    BrScrollBlocker* AddBlocker(char const* type, float x = 0.0f)
    {
        BrScrollBlockerDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = type;
        desc.m_Position = NoxVector3D(x, 0.0f, 0.0f);
        auto* blocker = app.Create<BrScrollBlocker>(desc);
        app.AddWorldChild(blocker);
        return blocker;
    }

    CountedEnemy* AddEnemy(BrScrollBlocker* blocker)
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        auto* enemy = app.Create<CountedEnemy>(desc);
        app.AddWorldChild(enemy);
        // The link is an identifier, not a pointer, so the blocker's list can also contain numbers
        // that belong to no object.
        blocker->AddEnemy(enemy->GetID());
        return enemy;
    }

    // A piece of scenery that moves with the world.
    BrGameAsset* AddScenery()
    {
        BrGameAssetDesc desc;
        desc.m_Mouse = false;
        // With a coefficient of 1 the piece follows the scrolling, so its x tells whether the
        // world really moved and not just what the flag says.
        desc.m_HScrollingSpeedCoef = 1.0f;
        auto* scenery = app.Create<BrGameAsset>(desc);
        app.AddWorldChild(scenery);
        return scenery;
    }

    // The leading hero's request of every frame, then one frame.
    void Frame(NoxVector3D const& direction = kBlockerHeldLeft)
    {
        // The request has to be made again before each update, because a held frame ends with the
        // flag false and the next frame would then have nothing to hold.
        app.SetScrollingDirection(direction);
        app.SetIsScrolling(true);
        app.Update(0.1f);
    }

    BrTestApplication app;
};
} // namespace

TEST_F(BrScrollBlockerFlow, HoldsUntilEveryLinkedEnemyIsDownThenTurnsAround)
{
    BrScrollBlocker* blocker = AddBlocker("RightScrollBlocker");
    CountedEnemy* first = AddEnemy(blocker);
    CountedEnemy* second = AddEnemy(blocker);
    BrGameAsset* scenery = AddScenery();
    // Several frames in a row show that the hold lasts and is not a reaction to the first request
    // only.
    for (int i = 0; i < 3; ++i)
        Frame();
    EXPECT_FALSE(app.GetIsScrolling());
    EXPECT_EQ(scenery->GetPosition().GetX(), 0.0f);

    // One of two enemies down is not enough: the hold stays and no arrow appears yet.
    first->hitPoints = 0;
    Frame();
    EXPECT_FALSE(app.GetIsScrolling());
    EXPECT_FALSE(app.GetHud()->GetRightGo()->GetShown());

    second->hitPoints = -3;
    Frame();
    // Released in the update of this frame: its scrolling pass finds no blocker.
    EXPECT_TRUE(blocker->GetAllEnemiesDown());
    EXPECT_TRUE(app.GetHud()->GetRightGo()->GetShown());
    EXPECT_FALSE(app.GetHud()->GetLeftGo()->GetShown());
    EXPECT_TRUE(blocker->GetBlockedDirection() == kBlockerHeldRight);
    EXPECT_TRUE(app.GetIsScrolling());
    EXPECT_EQ(app.GetScrollBlockerCount(), 0u);
    // The flag already allows scrolling in the frame of the release, but the scenery has not moved
    // yet; its x drops below 0 only in the following frame.
    EXPECT_EQ(scenery->GetPosition().GetX(), 0.0f);
    Frame();
    EXPECT_LT(scenery->GetPosition().GetX(), 0.0f);

    // Scrolling back past it is held now; a revived enemy changes nothing.
    first->hitPoints = 10;
    // The blocker turned around when it let go, so a request to the right is now the one it stops.
    // The first enemy being back at 10 hit points does not return it to its old direction.
    Frame(kBlockerHeldRight);
    EXPECT_FALSE(app.GetIsScrolling());
}

TEST_F(BrScrollBlockerFlow, TypeTextDecidesTheHeldDirectionAndTheArrow)
{
    struct Case
    {
        char const* type;
        char const* typeAfter;
        NoxVector3D held;
        bool rightArrow;
    };
    // The plain ScrollBlocker text is rewritten to RightScrollBlocker at creation, while the other
    // texts are kept. Text that is not recognised behaves like LeftScrollBlocker.
    Case const cases[] = {
        {"RightScrollBlocker", "RightScrollBlocker", kBlockerHeldLeft, true},
        {"ScrollBlocker", "RightScrollBlocker", kBlockerHeldLeft, true},
        {"LeftScrollBlocker", "LeftScrollBlocker", kBlockerHeldRight, false},
        {"Anything", "Anything", kBlockerHeldRight, false},
    };
    for (Case const& c : cases)
    {
        // A fresh application for each row, since an arrow shown by one row would otherwise still
        // be showing in the next.
        BrTestApplication local;
        local.GetHud()->Init(); // the Go arrows
        BrScrollBlockerDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = c.type;
        auto* blocker = local.Create<BrScrollBlocker>(desc);
        local.AddWorldChild(blocker);
        EXPECT_EQ(blocker->GetType(), NoxUnicode(c.typeAfter)) << c.type;
        EXPECT_TRUE(blocker->GetBlockedDirection() == c.held) << c.type;
        BrGameAssetDesc enemyDesc;
        enemyDesc.m_Mouse = false;
        auto* enemy = local.Create<CountedEnemy>(enemyDesc);
        // Down before the first update, so a single update is enough to release the blocker.
        enemy->hitPoints = 0;
        blocker->AddEnemy(enemy->GetID());
        local.Update(0.1f);
        EXPECT_EQ(local.GetHud()->GetRightGo()->GetShown(), c.rightArrow) << c.type;
        EXPECT_EQ(local.GetHud()->GetLeftGo()->GetShown(), !c.rightArrow) << c.type;
        // The release reverses the held direction: (-1, 0, 0) becomes (1, 0, 0), and the other way
        // round.
        EXPECT_TRUE(blocker->GetBlockedDirection() == c.held * -1.0f) << c.type;
    }
}

TEST_F(BrScrollBlockerFlow, WhenItHolds)
{
    struct Case
    {
        char const* what;
        float x;
        bool editor;
        bool autoScroll;
        bool scrolls;
    };
    // The request always matches the direction the blocker holds, so position, editor and
    // automatic scrolling alone decide the result. Each of the last three rows changes one of them
    // from the first row.
    Case const cases[] = {
        {"on screen", 0.0f, false, false, false},
        {"off screen", 5000.0f, false, false, true},
        {"editor on", 0.0f, true, false, true},
        {"automatic scrolling", 0.0f, false, true, true},
    };
    for (Case const& c : cases)
    {
        BrTestApplication local;
        local.GetHud()->Init(); // the Go arrows
        BrScrollBlockerDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = "RightScrollBlocker";
        desc.m_Position = NoxVector3D(c.x, 0.0f, 0.0f);
        auto* blocker = local.Create<BrScrollBlocker>(desc);
        local.AddWorldChild(blocker);
        local.GetEditor()->SetActivated(c.editor);
        local.SetAutoScroll(c.autoScroll);
        for (int i = 0; i < 5; ++i)
        {
            local.SetScrollingDirection(kBlockerHeldLeft);
            local.SetIsScrolling(true);
            local.Update(0.1f);
            // Without enemies it never lets go.
            EXPECT_EQ(local.GetIsScrolling(), c.scrolls) << c.what << i;
        }
        // An empty list that never had an enemy does not count as all enemies down, otherwise a
        // blocker without links would open at once.
        EXPECT_FALSE(blocker->GetAllEnemiesDown()) << c.what;
    }
}

TEST_F(BrScrollBlockerFlow, EnemiesDeletedWithoutBeingSeenDownReleaseTheLevel)
{
    // Both ways an enemy can vanish are covered: its identifier is taken off the list first, or it
    // stays there and no longer leads to an object.
    for (bool unlinked : {false, true})
    {
        BrTestApplication local;
        local.GetHud()->Init(); // the Go arrows
        BrScrollBlockerDesc desc;
        desc.m_Mouse = false;
        desc.m_Type = "RightScrollBlocker";
        auto* blocker = local.Create<BrScrollBlocker>(desc);
        local.AddWorldChild(blocker);
        BrGameAssetDesc enemyDesc;
        enemyDesc.m_Mouse = false;
        auto* first = local.Create<CountedEnemy>(enemyDesc);
        auto* second = local.Create<CountedEnemy>(enemyDesc);
        blocker->AddEnemy(first->GetID());
        blocker->AddEnemy(second->GetID());
        local.SetScrollingDirection(kBlockerHeldLeft);
        local.SetIsScrolling(true);
        local.Update(0.1f);
        // The hold is confirmed while both enemies live, so the later release can only come from
        // their disappearance. Their hit points stay at 10 throughout, so they are never seen
        // down.
        ASSERT_FALSE(local.GetIsScrolling());
        for (CountedEnemy* enemy : {first, second})
        {
            // A destroyed enemy normally takes itself off the blocker's list.
            if (unlinked)
                blocker->RemoveEnemy(enemy->GetID());
            ASSERT_TRUE(enemy->DeleteThisGameAsset());
        }
        // Carries the deletions through before the next frame, so that the blocker's update meets
        // identifiers whose enemies are gone.
        local.GetGameAssetManager()->CleanUp();
        local.SetScrollingDirection(kBlockerHeldLeft);
        local.SetIsScrolling(true);
        local.Update(0.1f);
        EXPECT_TRUE(blocker->GetAllEnemiesDown()) << unlinked;
        EXPECT_TRUE(local.GetIsScrolling()) << unlinked;
        EXPECT_TRUE(local.GetHud()->GetRightGo()->GetShown()) << unlinked;
    }
}

TEST_F(BrScrollBlockerFlow, LinksEditedInTheEditorDoNotReleaseIt)
{
    BrScrollBlocker* blocker = AddBlocker("RightScrollBlocker");
    CountedEnemy* enemy = AddEnemy(blocker);
    blocker->AddEnemy(enemy->GetID() + 100); // no such object
    app.GetEditor()->SetActivated(true);
    app.Update(0.1f);
    // The list is emptied while the editor is active, with an update on either side, so the
    // blocker goes through the change in editing mode. Emptying it during play would count as the
    // enemies being gone and open the level.
    blocker->RemoveAllEnemies();
    app.Update(0.1f);
    app.GetEditor()->SetActivated(false);
    // Back in play the list is empty, yet the blocker must still hold its original direction.
    app.Update(0.1f);
    EXPECT_FALSE(blocker->GetAllEnemiesDown());
    EXPECT_TRUE(blocker->GetBlockedDirection() == kBlockerHeldLeft);
}

TEST_F(BrScrollBlockerFlow, EnemyList)
{
    BrScrollBlocker* blocker = AddBlocker("RightScrollBlocker", 5000.0f);
    blocker->AddEnemy(7);
    blocker->AddEnemy(7);
    EXPECT_EQ(blocker->GetEnemyCount(), 2u);
    // Duplicates are separate entries and a removal takes out one of them: 7, 7 becomes 7.
    blocker->RemoveEnemy(7);
    EXPECT_EQ(blocker->GetEnemyCount(), 1u);
    EXPECT_TRUE(blocker->IsEnemy(7));
    blocker->RemoveEnemy(8);
    EXPECT_EQ(blocker->GetEnemyCount(), 1u);
    blocker->AddEnemy(9);
    // Replaces the entry in place: 7, 9 becomes 7, 12, and the count stays at 2.
    blocker->SetEnemy(1, 12);
    EXPECT_EQ(blocker->GetEnemy(1), 12);
    EXPECT_FALSE(blocker->IsEnemy(9));
    try
    {
        // With two entries, index 2 is the first one out of range.
        blocker->GetEnemy(2);
        ADD_FAILURE() << "no exception";
    }
    catch (NoxArrayException const& e)
    {
        EXPECT_EQ(std::string(e.GetMessage()),
                  "The index at which you are trying to access an element is out of bounds");
    }
    try
    {
        blocker->SetEnemy(2, 1);
        ADD_FAILURE() << "no exception";
    }
    catch (NoxArrayException const& e)
    {
        EXPECT_EQ(std::string(e.GetMessage()),
                  "The index at which you are trying to set an element is out of bounds");
    }
    // The refused write neither grew the list nor dropped an entry.
    EXPECT_EQ(blocker->GetEnemyCount(), 2u);
    blocker->RemoveAllEnemies();
    EXPECT_EQ(blocker->GetEnemyCount(), 0u);
}

TEST_F(BrScrollBlockerFlow, AGreenSquareInTheEditorOnlyAndItsMaterialGoesBack)
{
    NoxMaterialShelf* shelf = app.GetMaterialShelf();
    // Taken before the blocker exists, so the comparison at the end holds whatever else the shelf
    // contains.
    unsigned int const before = shelf->GetMaterialCount();
    BrScrollBlocker* blocker = AddBlocker("LeftScrollBlocker");
    EXPECT_TRUE(blocker->GetScale() == NoxVector3D(50.0f, 50.0f, 50.0f));
    EXPECT_FALSE(blocker->GetIsVisibleInGame());
    EXPECT_TRUE(blocker->GetIsEnabledInGame());
    auto* material = dynamic_cast<NoxColorMaterial*>(blocker->GetMesh()->GetMaterial());
    // The cast gives null for any other kind of material, and the assertion stops the test before
    // the colour is read.
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetColor().GetGreen(), 1.0f);
    EXPECT_EQ(material->GetColor().GetRed(), 0.0f);
    EXPECT_FLOAT_EQ(material->GetColor().GetAlpha(), 100.0f / 255.0f);
    ASSERT_TRUE(blocker->DeleteThisGameAsset());
    app.GetGameAssetManager()->CleanUp();
    EXPECT_EQ(shelf->GetMaterialCount(), before);
}
