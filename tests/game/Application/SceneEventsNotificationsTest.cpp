/*
 * Checks a hub that keeps listeners in one slot per event and calls them in the order they were
 * added. A Party bundles a listener with a name and a recorder: the hub calls the static Called,
 * which gets the Party back from the object pointer, logs its name and the event and then runs the
 * test's action, if there is one. Through that action a test removes, adds, deletes or fires again
 * in the middle of a firing, and the log shows whom the walk still reached. Hub and listener also
 * have to let go of each other, whichever is destroyed first.
 */
#include "SceneEventsNotifications.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Records who was called, and lets a callback act on the hub while the event fires.
struct CallRecorder
{
    std::vector<std::string> calls;
};

struct Party
{
    std::string name;
    // Not owned; the parties of a test share one recorder, so the order across listeners shows in
    // one list.
    CallRecorder* recorder = nullptr;
    CGlobalEvtListener listener;
    // Run inside the callback, after recording.
    void (*action)(Party& self, unsigned int event) = nullptr;
    // The action is a plain function pointer and can capture nothing, so it finds the hub and the
    // listener to work on here.
    CGlobalEvtListeners* hub = nullptr;
    CGlobalEvtListener* other = nullptr;

    Party(std::string n, CallRecorder& r) : name(std::move(n)), recorder(&r)
    {
        // The listener is given this address, so a Party must stay where it was built: a copy
        // would carry a listener that still names the first one.
        listener.SetObject(this);
        listener.SetCallback(&Party::Called);
    }

    static void Called(void* object, unsigned int event, void* data)
    {
        Party& self = *static_cast<Party*>(object);
        std::string entry = self.name + ":" + std::to_string(event);
        // The data given to TriggerEvt must be null or point to a std::string.
        if (data)
            entry += ":" + *static_cast<std::string*>(data);
        // Logged before the action, which may remove listeners or empty the hub. Nothing of self
        // is used after the action.
        self.recorder->calls.push_back(entry);
        if (self.action)
            self.action(self, event);
    }
};

using CallList = std::vector<std::string>;
} // namespace

TEST(CGlobalEvtListeners, FiresListenersInTheOrderTheyWereAddedWithObjectEventAndData)
{
    CGlobalEvtListeners hub;
    CallRecorder r;
    Party a("A", r), b("B", r), c("C", r);
    EXPECT_TRUE(hub.AddListenerForEvent(&a.listener, 5));
    EXPECT_TRUE(hub.AddListenerForEvent(&b.listener, 5));
    EXPECT_TRUE(hub.AddListenerForEvent(&c.listener, 5));

    std::string payload = "payload";
    hub.TriggerEvt(5, &payload);
    hub.TriggerEvt(4, nullptr); // nobody listens
    EXPECT_EQ(r.calls, (CallList{"A:5:payload", "B:5:payload", "C:5:payload"}));
}

TEST(CGlobalEvtListeners, RefusalsAreReportedByTheResults)
{
    CGlobalEvtListeners hub;
    CallRecorder r;
    Party a("A", r), b("B", r);

    EXPECT_FALSE(hub.AddListenerForEvent(nullptr, 0));
    // Events run from 0 to 31, so 32 is the first one refused.
    EXPECT_FALSE(hub.AddListenerForEvent(&a.listener, 32));
    EXPECT_FALSE(hub.RemoveListenerForEvent(nullptr, 0));
    EXPECT_FALSE(hub.RemoveListenerForEvent(&a.listener, 32));
    EXPECT_FALSE(hub.RemoveListenerForAllEvents(nullptr));

    // Not subscribed: removing succeeds.
    EXPECT_TRUE(hub.RemoveListenerForEvent(&b.listener, 3));
    EXPECT_TRUE(hub.RemoveListenerForAllEvents(&b.listener));

    // Twice to one event: true both times, called once per firing.
    EXPECT_TRUE(hub.AddListenerForEvent(&a.listener, 0));
    EXPECT_TRUE(hub.AddListenerForEvent(&a.listener, 0));
    EXPECT_EQ(hub.GetListenerCount(0), 1u);

    // A listener follows one event only.
    EXPECT_FALSE(hub.AddListenerForEvent(&a.listener, 1));
    hub.TriggerEvt(0, nullptr);
    hub.TriggerEvt(1, nullptr);
    hub.TriggerEvt(32, nullptr);
    EXPECT_EQ(r.calls, (CallList{"A:0"}));

    EXPECT_TRUE(hub.RemoveListenerForAllEvents(&a.listener));
    hub.TriggerEvt(0, nullptr);
    EXPECT_EQ(r.calls.size(), 1u);
    EXPECT_TRUE(hub.AddListenerForEvent(&a.listener, 1)); // free again
}

TEST(CGlobalEvtListeners, ListenerWithoutCallbackIsSkippedAndStaysSubscribed)
{
    CGlobalEvtListeners hub;
    CallRecorder r;
    Party a("A", r), b("B", r);
    a.listener.SetCallback(nullptr);
    hub.AddListenerForEvent(&a.listener, 7);
    hub.AddListenerForEvent(&b.listener, 7);
    hub.TriggerEvt(7, nullptr);
    EXPECT_EQ(r.calls, (CallList{"B:7"}));
    EXPECT_EQ(hub.GetListenerCount(7), 2u);
}

TEST(CGlobalEvtListeners, DestroyedListenerLeavesItsSlot)
{
    CGlobalEvtListeners hub;
    CallRecorder r;
    Party a("A", r);
    {
        Party gone("Gone", r);
        // Leaving the block destroys gone, whose listener must take itself out: the count drops
        // from 2 to 1.
        hub.AddListenerForEvent(&gone.listener, 2);
        hub.AddListenerForEvent(&a.listener, 2);
    }
    EXPECT_EQ(hub.GetListenerCount(2), 1u);
    hub.TriggerEvt(2, nullptr);
    EXPECT_EQ(r.calls, (CallList{"A:2"}));
}

// Changes made by callbacks while an event fires.
TEST(CGlobalEvtListeners, CallbacksMayChangeTheSlotWhileItFires)
{
    struct Case
    {
        const char* what;
        void (*action)(Party& self, unsigned int event);
        CallList expected;
        // Listeners left in the slot after the firing: 3 - 1 = 2 after one removal, 0 after
        // Destroy.
        unsigned int remaining;
    };
    const Case cases[] = {
        {"B removes itself",
         [](Party& self, unsigned int e) { self.hub->RemoveListenerForEvent(&self.listener, e); },
         {"A:5", "B:5", "C:5"},
         2},
        {"B removes C, which was next",
         [](Party& self, unsigned int e) { self.hub->RemoveListenerForEvent(self.other, e); },
         {"A:5", "B:5"},
         2},
        {"B empties the hub", [](Party& self, unsigned int) { self.hub->Destroy(); }, {"A:5", "B:5"}, 0},
    };
    for (const Case& c : cases)
    {
        CGlobalEvtListeners hub;
        CallRecorder r;
        Party a("A", r), b("B", r), cParty("C", r);
        b.hub = &hub;
        b.other = &cParty.listener;
        b.action = c.action;
        hub.AddListenerForEvent(&a.listener, 5);
        hub.AddListenerForEvent(&b.listener, 5);
        hub.AddListenerForEvent(&cParty.listener, 5);
        // In the first case the walk must go on to C although B, where it stands, has left the
        // slot. In the second it must notice that its next listener left while B was being called.
        hub.TriggerEvt(5, nullptr);
        EXPECT_EQ(r.calls, c.expected) << c.what;
        EXPECT_EQ(hub.GetListenerCount(5), c.remaining) << c.what;
    }
}

TEST(CGlobalEvtListeners, CallbackMayDestroyTheNextListener)
{
    CGlobalEvtListeners hub;
    CallRecorder r;
    Party a("A", r);
    // On the heap, so that A's callback can delete it while the event fires.
    auto* doomed = new Party("Doomed", r);
    Party last("Last", r);
    // A lambda turned into a plain function pointer cannot capture doomed, but it can use a
    // static.
    static Party* s_doomed;
    s_doomed = doomed;
    a.action = [](Party&, unsigned int)
    {
        delete s_doomed;
        s_doomed = nullptr;
    };
    hub.AddListenerForEvent(&a.listener, 9);
    hub.AddListenerForEvent(&doomed->listener, 9);
    hub.AddListenerForEvent(&last.listener, 9);
    hub.TriggerEvt(9, nullptr);
    EXPECT_EQ(r.calls, (CallList{"A:9", "Last:9"}));
    EXPECT_EQ(hub.GetListenerCount(9), 2u);
}

TEST(CGlobalEvtListeners, ListenerAddedDuringTheFiringIsReachedWhenAppendedBehindTheNextOne)
{
    CGlobalEvtListeners hub;
    CallRecorder r;
    Party a("A", r), b("B", r), late("Late", r);
    a.hub = &hub;
    a.other = &late.listener;
    a.action = [](Party& self, unsigned int e) { self.hub->AddListenerForEvent(self.other, e); };
    hub.AddListenerForEvent(&a.listener, 3);
    hub.AddListenerForEvent(&b.listener, 3);
    // A is called while B is next; Late is appended behind B, and the same walk then reaches it.
    hub.TriggerEvt(3, nullptr);
    EXPECT_EQ(r.calls, (CallList{"A:3", "B:3", "Late:3"}));
}

TEST(CGlobalEvtListeners, NestedFiringsKeepTheirOwnPlace)
{
    CGlobalEvtListeners hub;
    CallRecorder r;
    Party a("A", r), b("B", r), inner("Inner", r);
    a.hub = &hub;
    a.other = &b.listener;
    // A fires event 6, whose listener removes B from event 1 before the outer walk reaches it.
    a.action = [](Party& self, unsigned int e)
    {
        if (e == 1)
            self.hub->TriggerEvt(6, nullptr);
    };
    inner.hub = &hub;
    inner.other = &b.listener;
    // Event 1 is written out, since the event passed to this action is 6.
    inner.action = [](Party& self, unsigned int) { self.hub->RemoveListenerForEvent(self.other, 1); };
    hub.AddListenerForEvent(&a.listener, 1);
    hub.AddListenerForEvent(&b.listener, 1);
    hub.AddListenerForEvent(&inner.listener, 6);
    hub.TriggerEvt(1, nullptr);
    // B:1 is missing: a removal made in the inner firing must also be seen by the outer walk, for
    // which B was next.
    EXPECT_EQ(r.calls, (CallList{"A:1", "Inner:6"}));
}

TEST(CGlobalEvtListeners, DestroyEmptiesEverySlot)
{
    CGlobalEvtListeners hub;
    EXPECT_TRUE(hub.Destroy()); // nothing to empty is no failure
    CallRecorder r;
    Party a("A", r), b("B", r);
    hub.AddListenerForEvent(&a.listener, 0);
    hub.AddListenerForEvent(&b.listener, 31);
    EXPECT_TRUE(hub.Destroy());
    EXPECT_EQ(hub.GetListenerCount(0), 0u);
    EXPECT_EQ(hub.GetListenerCount(31), 0u);
    // A null list marks the listener as free, so the next line can subscribe it again.
    EXPECT_EQ(a.listener.GetList(), nullptr);
    EXPECT_TRUE(hub.AddListenerForEvent(&a.listener, 1));
}

TEST(CGlobalEvtListeners, HubGoingFirstFreesItsListeners)
{
    CallRecorder r;
    Party a("A", r);
    {
        // Destroyed at the end of this block, before a, so the hub has to detach the listener
        // itself.
        CGlobalEvtListeners hub;
        hub.AddListenerForEvent(&a.listener, 4);
    }
    EXPECT_EQ(a.listener.GetList(), nullptr); // and a's destructor has nothing left to do
}
