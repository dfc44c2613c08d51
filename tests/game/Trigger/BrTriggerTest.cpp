/*
 * Exercises a trigger zone from creation to firing: the state it takes from its descriptor, the
 * frames in which a hero sets it off, and the firing count with its maximum, reset and callback.
 * Most tests build a fake world, place a hero and a trigger near the origin, step some frames and
 * read the count. NotingTrigger records touchers by overriding Triggered, while NoteCallback
 * records them through the user data given to SetCallback, so both routes can be checked against
 * the count.
 */
#include "BrTrigger.h"

#include "BrRiotCop.h"
#include "BrTriggerTestSupport.h"
#include "NoxColor.h"
#include "NoxMaterialShelf.h"
#include "NoxRendererException.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using BrTriggerTest::AddHero;
using BrTriggerTest::AddTrigger;

namespace
{
// Both points are meant for a zone at the origin, which has scale 100 on creation: 10 units off
// overlaps it, 5000 units off is far beyond it.
NoxVector3D const kInside(10.0f, 0.0f, 0.0f);
NoxVector3D const kOutside(5000.0f, 0.0f, 0.0f);

// A trigger that notes whom it was fired by.
class NotingTrigger : public BrTrigger
{
public:
    // Notes each call, even one the base class does not count, so an empty list proves that the
    // frame made no call at all.
    void Triggered(BrGameAsset* toucher) override
    {
        BrTrigger::Triggered(toucher);
        touchers.push_back(toucher);
    }
    std::vector<BrGameAsset*> touchers;
};

struct Noted
{
    std::vector<BrGameAsset*> touchers;
    std::vector<void*> data;
};

// Keeps the raw user data next to the toucher, so a test can check that the pointer given to
// SetCallback arrives unchanged.
void NoteCallback(BrGameAsset* toucher, void* userData)
{
    auto* noted = static_cast<Noted*>(userData);
    noted->touchers.push_back(toucher);
    noted->data.push_back(userData);
}
} // namespace

TEST(BrTriggerCreation, GivesAHiddenTransparentZoneOfScale100EnabledInPlay)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    BrTriggerDesc desc;
    desc.m_Mouse = false;
    // A scale other than 100 in the descriptor shows that the created zone does not take it over.
    desc.m_Scale = NoxVector3D(3.0f, 3.0f, 3.0f);
    desc.m_CustomValue = 2.5f;
    desc.m_MaxTriggerCount = 4;
    auto* trigger = world.app.Create<BrTrigger>(desc);
    EXPECT_EQ(trigger->GetScale().GetX(), 100.0f);
    EXPECT_EQ(trigger->GetScale().GetZ(), 100.0f);
    EXPECT_TRUE(trigger->GetIsEnabledInGame());
    EXPECT_FALSE(trigger->GetIsVisibleInGame());
    EXPECT_EQ(trigger->GetCustomValue(), 2.5f);
    EXPECT_EQ(trigger->GetMaxTriggerCount(), 4);
    EXPECT_EQ(trigger->GetTriggeredCount(), 0);
    EXPECT_EQ(trigger->GetZoneColour().GetAlpha(), 0.0f);
}

TEST(BrTriggerCreation, WithoutARendererOnTheShelfRaisesTheShelfsException)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    // The shelf loses its renderer before the trigger is created, so the exception has to come out
    // of Create itself.
    world.app.GetMaterialShelf()->Init(nullptr);
    BrTriggerDesc desc;
    desc.m_Mouse = false;
    EXPECT_THROW(world.app.Create<BrTrigger>(desc), NoxRendererException);
}

// Every trigger gives its colour material back when it goes: loading scenes does not grow the shelf.
TEST(BrTriggerCreation, GivesItsMaterialBackToTheShelfWhenDeleted)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    // Counted once the world stands, so that materials it already holds do not enter the
    // comparison.
    unsigned int const before = world.app.GetMaterialShelf()->GetMaterialCount();
    for (int scene = 0; scene < 5; ++scene)
    {
        std::vector<BrTrigger*> triggers;
        for (int i = 0; i < 4; ++i)
            triggers.push_back(AddTrigger(world, NoxVector3D(100.0f * i, 0.0f, 0.0f)));
        // Four triggers add four materials, so they do not share one. Were any kept after
        // deletion, the next round would already start above the first count and fail here.
        EXPECT_EQ(world.app.GetMaterialShelf()->GetMaterialCount(), before + 4);
        for (BrTrigger* trigger : triggers)
            world.DeleteNow(trigger);
    }
    EXPECT_EQ(world.app.GetMaterialShelf()->GetMaterialCount(), before);
}

TEST(BrTriggerFiring, FiresForAHeroAtTheSameDepthThatOverlapsWhileEnabledAndArmed)
{
    struct Case
    {
        char const* name;
        bool hero;
        float toucherDepth;
        bool overlapping;
        bool enabled;
        int countBefore; // firings before the frame, against a maximum of 1
        int expectedCount;
    };
    // The first row meets every condition, and each later row changes just one of them, so a
    // failure points at a single rule. A depth only 0.001 off already keeps the trigger from
    // firing, so depths are not compared with a tolerance that wide.
    Case const cases[] = {
        {"hero inside at the same depth", true, 0.0f, true, true, 0, 1},
        {"hero inside at a depth a little off", true, 0.001f, true, true, 0, 0},
        {"hero inside at another depth", true, -2.0f, true, true, 0, 0},
        {"hero outside", true, 0.0f, false, true, 0, 0},
        {"enemy inside", false, 0.0f, true, true, 0, 0},
        {"trigger disabled (the editor)", true, 0.0f, true, false, 0, 0},
        {"trigger already at its maximum", true, 0.0f, true, true, 1, 1},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
        NoxVector3D const at = c.overlapping ? kInside : kOutside;
        BrGameAsset* toucher = nullptr;
        if (c.hero)
            toucher = AddHero(world, at, c.toucherDepth);
        else
        {
            toucher = world.AddEnemy<BrRiotCop>("RiotCop", at);
            toucher->SetDepth(c.toucherDepth);
        }
        auto* trigger = AddTrigger<NotingTrigger>(world, NoxVector3D());
        trigger->SetEnabled(c.enabled, false);
        // Direct calls bring the count up without a frame. They land in the touchers list too, so
        // the last row expects 1 in both places: the earlier firing and none from the frame.
        for (int i = 0; i < c.countBefore; ++i)
            trigger->Triggered(toucher);
        world.Step(BrFakeWorld::FRAME60);
        EXPECT_EQ(trigger->GetTriggeredCount(), c.expectedCount);
        EXPECT_EQ(static_cast<int>(trigger->touchers.size()), c.expectedCount);
    }
}

// The maximum is 1, yet the count goes from 0 to 2: the first hero's firing does not shut out the
// second within the same frame. The maximum takes effect from the next frame on, so three more
// frames add nothing.
TEST(BrTriggerFiring, TwoHeroesInOneFrameBothFireInWorldOrderAndTheTriggerStaysDisarmed)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    BrStateHero* first = AddHero(world, kInside);
    BrStateHero* second = AddHero(world, NoxVector3D(-10.0f, 0.0f, 0.0f));
    auto* trigger = AddTrigger<NotingTrigger>(world, NoxVector3D());
    Noted noted;
    // SetCallback takes the address of this variable, not the function itself, so the variable and
    // the notes have to stay alive while frames are stepped.
    BrTrigger::Callback callback = &NoteCallback;
    trigger->SetCallback(&callback, &noted);

    world.Step(BrFakeWorld::FRAME60);
    EXPECT_EQ(trigger->GetTriggeredCount(), 2);
    ASSERT_EQ(trigger->touchers.size(), 2u);
    EXPECT_EQ(trigger->touchers[0], first);
    EXPECT_EQ(trigger->touchers[1], second);
    ASSERT_EQ(noted.touchers.size(), 2u);
    EXPECT_EQ(noted.touchers[1], second);
    EXPECT_EQ(noted.data[0], &noted);
    EXPECT_FALSE(trigger->IsTriggerable());

    world.Step(BrFakeWorld::FRAME60, 3);
    EXPECT_EQ(trigger->GetTriggeredCount(), 2);
    EXPECT_EQ(noted.touchers.size(), 2u);
}

// The players are asked, not every object of the world: two heroes meeting the zone in one frame fire it
// in the order of the world's objects, whatever the players' order, and a hero taken out of the world
// fires nothing.
TEST(BrTriggerFiring, HeroesFireInTheWorldsOrderOnlyWhileAmongItsObjects)
{
    struct Case
    {
        char const* name;
        bool secondFirstInTheWorld;
        bool firstOutOfTheWorld;
        std::vector<int> firedBy; // players, in the order they fired
    };
    Case const cases[] = {
        {"the players' order", false, false, {0, 1}},
        {"the second player first among the world's objects", true, false, {1, 0}},
        {"the first player out of the world", false, true, {1}},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
        // Enough objects that the world is not looked at as a short list.
        for (int i = 0; i < 60; ++i)
            world.AddEnemy<BrRiotCop>("RiotCop", kOutside);
        // Both heroes stand in the zone, at 10 and -10, so only their order and their presence in
        // the world decide the outcome.
        BrStateHero* heroes[] = {AddHero(world, kInside), AddHero(world, NoxVector3D(-10.0f, 0.0f, 0.0f))};
        auto* trigger = AddTrigger<NotingTrigger>(world, NoxVector3D());
        NoxGameAsset* root = world.app.GetWorldRoot();
        if (c.secondFirstInTheWorld)
        {
            std::vector<NoxGameAsset*> order;
            for (unsigned int i = 0; i < root->GetChildCount(); ++i)
                order.push_back(root->GetChild(i));
            // Swaps the two heroes and leaves every other object in its place. Both must still be
            // children of the root here, since swapping an end iterator is undefined; the removal
            // therefore comes afterwards.
            std::iter_swap(std::find(order.begin(), order.end(), heroes[0]),
                           std::find(order.begin(), order.end(), heroes[1]));
            root->SetChildOrder(order);
        }
        if (c.firstOutOfTheWorld)
            root->RemoveChild(heroes[0]);
        world.Step(BrFakeWorld::FRAME60);
        // Turns player indices into pointers so that one comparison covers order, missing firings
        // and extra ones.
        std::vector<BrGameAsset*> expected;
        for (int player : c.firedBy)
            expected.push_back(heroes[player]);
        EXPECT_EQ(trigger->touchers, expected);
    }
}

TEST(BrTriggerFiring, TheCallbackVariableIsReadAtEachFiring)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    AddHero(world, kInside);
    BrTriggerDesc desc;
    desc.m_Mouse = false;
    // With a maximum of 3 the trigger is still armed in the second frame; a maximum of 1 would be
    // used up while the callback is null.
    desc.m_MaxTriggerCount = 3;
    auto* trigger = world.app.Create<BrTrigger>(desc);
    world.app.AddWorldChild(trigger);
    Noted noted;
    BrTrigger::Callback callback = nullptr;
    trigger->SetCallback(&callback, &noted);
    world.Step(BrFakeWorld::FRAME60);
    // A null callback variable is allowed: the firing is counted and nothing is called. That is
    // why the count ends at 2 with a single noted toucher.
    EXPECT_TRUE(noted.touchers.empty());
    callback = &NoteCallback;
    world.Step(BrFakeWorld::FRAME60);
    EXPECT_EQ(noted.touchers.size(), 1u);
    EXPECT_EQ(trigger->GetTriggeredCount(), 2);
}

TEST(BrTriggerFiring, CountsFiringsUpToTheMaximumOfItsDescriptor)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    AddHero(world, kInside);
    BrTriggerDesc desc;
    desc.m_Mouse = false;
    desc.m_MaxTriggerCount = 3;
    auto* trigger = world.app.Create<BrTrigger>(desc);
    world.app.AddWorldChild(trigger);
    // A hero who stays inside fires once in every frame, without leaving and entering again, until
    // the count reaches 3 and holds.
    int const expected[] = {1, 2, 3, 3, 3};
    for (int count : expected)
    {
        world.Step(BrFakeWorld::FRAME60);
        EXPECT_EQ(trigger->GetTriggeredCount(), count);
    }
}

TEST(BrTriggerFiring, ResetWithAHeroInsideFiresAgainInTheNextFrameAndLeavesTheFlags)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    AddHero(world, kInside);
    BrTrigger* trigger = AddTrigger(world, NoxVector3D());
    world.Step(BrFakeWorld::FRAME60, 2);
    EXPECT_EQ(trigger->GetTriggeredCount(), 1);
    // Puts the render flag at the opposite of its in-play value, so a reset that applied the
    // in-game flags would be seen to turn it off.
    trigger->SetRender(true, false);
    trigger->Reset();
    EXPECT_EQ(trigger->GetTriggeredCount(), 0);
    EXPECT_TRUE(trigger->GetRender()) << "a reset does not apply the in-game flags";
    EXPECT_TRUE(trigger->GetEnabled());
    // The hero has not moved since the first firing: a count back at 0 is enough to arm the
    // trigger again.
    world.Step(BrFakeWorld::FRAME60);
    EXPECT_EQ(trigger->GetTriggeredCount(), 1);
}

TEST(BrTriggerFiring, TriggeredCountsOnlyHeroes)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    // No frame is stepped in this test, so the count comes from the direct calls alone. Null and
    // an enemy are both accepted as arguments and leave it at 0.
    BrTrigger* trigger = AddTrigger(world, kOutside);
    trigger->Triggered(nullptr);
    trigger->Triggered(world.AddEnemy<BrRiotCop>("RiotCop", kInside));
    EXPECT_EQ(trigger->GetTriggeredCount(), 0);
    trigger->Triggered(AddHero(world, kInside));
    EXPECT_EQ(trigger->GetTriggeredCount(), 1);
}

TEST(BrTriggerFiring, ADisabledTriggerStillScrollsWithTheWorld)
{
    BrFakeWorld world(BrFakeWorld::Cast::CopAndZEV);
    BrTriggerDesc desc;
    desc.m_Mouse = false;
    desc.m_HScrollingSpeedCoef = 1.0f;
    desc.m_IsScrolling = true;
    auto* trigger = world.app.Create<BrTrigger>(desc);
    world.app.AddWorldChild(trigger);
    // Disabling stops the firing but must not stop the movement, or the zone would drift away from
    // the scenery it was placed against.
    trigger->SetEnabled(false, false);
    trigger->SetScrollingDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
    float const before = trigger->GetPosition().GetX();
    world.app.SetScrollingDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
    world.app.SetIsScrolling(true);
    world.Step(0.1f);
    // Only the fact of moving is checked, not the distance.
    EXPECT_NE(trigger->GetPosition().GetX(), before);
}

// A zone laid across the street's walking band fires for a hero walking along any row of it: his feet in the
// zone are enough, wherever his box (drawn above his feet) stands.
TEST(BrTriggerFiring, AHeroWhoseFeetStandInTheZoneFiresItOnEveryRowOfTheStreet)
{
    struct Case
    {
        char const* name;
        float groundX;
        float groundY; // the middle of his ground polygon (150 below his place)
        int expectedCount;
    };
    // The zone: 140 on either side of (0, -190), the band from -330 to -50.
    Case const cases[] = {
        {"on the back row", 0.0f, -55.0f, 1},
        {"on the back row, at the zone's side", 130.0f, -55.0f, 1},
        {"on the middle row", 0.0f, -190.0f, 1},
        {"on the front row", 0.0f, -325.0f, 1},
        {"on the back row, further along the street", 400.0f, -55.0f, 0},
    };
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        BrFakeWorld world(BrFakeWorld::Cast::Bosses);
        // Places him 150 above the wanted ground point. On the back row, ground -55 puts his place
        // at 95, which is 145 above the zone's upper edge at -50, so a test of his place alone
        // would miss him.
        BrGameAsset* hero = world.AddPlayer("Razad", NoxVector3D(c.groundX, c.groundY + 150.0f, 0.0f));
        auto* trigger = AddTrigger<NotingTrigger>(world, NoxVector3D(0.0f, -190.0f, 0.0f));
        // Replaces the scale of 100 set on creation. With 100 the band would run from -290 to -90,
        // leaving the ground points at -55 and -325 outside.
        trigger->SetScale(NoxVector3D(140.0f, 140.0f, 140.0f));
        world.Step(BrFakeWorld::FRAME60);
        EXPECT_EQ(trigger->GetTriggeredCount(), c.expectedCount);
        // Has to stop the test on a mismatch, because front() on an empty list is undefined.
        ASSERT_EQ(static_cast<int>(trigger->touchers.size()), c.expectedCount);
        if (c.expectedCount > 0)
        {
            EXPECT_EQ(trigger->touchers.front(), hero);
        }
    }
}
