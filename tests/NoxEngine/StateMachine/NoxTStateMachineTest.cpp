/*
 * Checks when a state machine enters, leaves and deletes the heap-allocated states handed to it.
 * ChangeState only parks a request; the next Update carries out the switch and then updates the
 * current state. The states write these calls, and their own destruction, into a StateLog whose
 * joined text is compared with the expected order. Each test declares the log before the machine,
 * because the machine deletes the states it still holds in its destructor and they write to the
 * log then.
 */
#include "NoxTStateMachine.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
struct Owner
{
};

// Records what the machine does to its states, including their destruction.
struct StateLog
{
    std::vector<std::string> events;
    // Puts a space before each event but the first, so the events "enter a" and "update a" give
    // "enter a update a".
    std::string Joined() const
    {
        std::string out;
        for (auto const& e : events)
            out += (out.empty() ? "" : " ") + e;
        return out;
    }
};

// Tests create these with new and hand them over without deleting them, as the machine takes
// ownership. The "~" entry shows the moment it gives a state up.
class LoggedState : public NoxTState<Owner>
{
public:
    LoggedState(StateLog& log, std::string name, int priority)
        : NoxTState<Owner>(nullptr, priority), m_Log(log), m_Name(std::move(name))
    {
    }
    ~LoggedState() override { m_Log.events.push_back("~" + m_Name); }
    void Enter() override { m_Log.events.push_back("enter " + m_Name); }
    void Update(float) override { m_Log.events.push_back("update " + m_Name); }
    void Exit() override { m_Log.events.push_back("exit " + m_Name); }

protected:
    // Held by reference, so the log must outlive the states, including those deleted by the
    // machine's destructor.
    StateLog& m_Log;
    std::string m_Name;
};
} // namespace

TEST(NoxTStateMachine, FirstSwitchEntersWithoutExitAndUpdatesInTheSameStep)
{
    StateLog log;
    {
        NoxTStateMachine<Owner> machine;
        machine.ChangeState(new LoggedState(log, "a", 0));
        // The request alone leaves the machine without a current state; only Update makes the
        // switch.
        EXPECT_EQ(machine.GetCurrentState(), nullptr);
        machine.Update(0.1f);
        EXPECT_EQ(log.Joined(), "enter a update a");
    }
    EXPECT_EQ(log.events.back(), "~a");
}

// Two requests in one frame: which one is switched in, and what became of the other.
TEST(NoxTStateMachine, PendingRequestsFollowPriorityAndRefusedOnesAreDeleted)
{
    struct Case
    {
        // The priorities of the two requests, in the order they are made.
        int first;
        int second;
        char const* current;
        char const* log;
    };
    // The later request wins only with a strictly higher priority. For 0 then 0 the second is
    // refused and deleted inside ChangeState, so "~second" comes before "enter first"; for -2 then
    // -1 the second wins and the parked first is deleted.
    const Case cases[] = {
        {0, 0, "first", "~second enter first"},
        {0, 5, "second", "~first enter second"},
        {5, -3, "first", "~second enter first"},
        {-2, -1, "second", "~first enter second"},
    };
    for (Case const& c : cases)
    {
        StateLog log;
        NoxTStateMachine<Owner> machine;
        auto* first = new LoggedState(log, "first", c.first);
        auto* second = new LoggedState(log, "second", c.second);
        machine.ChangeState(first);
        machine.ChangeState(second);
        machine.Update(0.0f);
        log.events.pop_back(); // the update of the current state
        EXPECT_EQ(log.Joined(), c.log) << c.first << " then " << c.second;
        // Only the winner's pointer is read here, since the other state has already been deleted.
        EXPECT_EQ(machine.GetCurrentState(),
                  std::string(c.current) == "first" ? static_cast<NoxTState<Owner>*>(first) : second);
    }
}

TEST(NoxTStateMachine, RequestIsAcceptedWhateverTheCurrentStatesPriority)
{
    StateLog log;
    NoxTStateMachine<Owner> machine;
    machine.ChangeState(new LoggedState(log, "high", 100));
    machine.Update(0.0f);
    auto* low = new LoggedState(log, "low", -100);
    machine.ChangeState(low);
    // Priority ranks a request against another pending one, not against the running state, so -100
    // is accepted while 100 is current.
    EXPECT_EQ(machine.GetPendingState(), low);
}

TEST(NoxTStateMachine, SwitchKeepsThePreviousStateUntilTheNextSwitch)
{
    StateLog log;
    NoxTStateMachine<Owner> machine;
    auto* a = new LoggedState(log, "a", 0);
    auto* b = new LoggedState(log, "b", 0);
    machine.ChangeState(a);
    machine.Update(0.0f);
    machine.ChangeState(b);
    machine.Update(0.0f);
    EXPECT_EQ(machine.GetPreviousState(), a);
    EXPECT_EQ(machine.GetCurrentState(), b);
    log.events.clear();
    machine.ChangeState(new LoggedState(log, "c", 0));
    machine.Update(0.0f);
    // The machine keeps one previous state, so a is deleted to make room for b, after the exit of
    // b and before the entry of c.
    EXPECT_EQ(log.Joined(), "exit b ~a enter c update c");
    EXPECT_EQ(machine.GetPreviousState(), b);
}

// The count of switches moves at each state made current, the current one asked for again too, and not at
// a request or an update that switches nothing: what is known of the current state holds while it stays.
TEST(NoxTStateMachine, SwitchCountMovesAtEverySwitchOnly)
{
    StateLog log;
    NoxTStateMachine<Owner> machine;
    auto* a = new LoggedState(log, "a", 0);
    EXPECT_EQ(machine.GetSwitchCount(), 0u);
    machine.ChangeState(a);
    EXPECT_EQ(machine.GetSwitchCount(), 0u);
    machine.Update(0.0f);
    EXPECT_EQ(machine.GetSwitchCount(), 1u);
    machine.Update(0.0f);
    EXPECT_EQ(machine.GetSwitchCount(), 1u);
    machine.ChangeState(a);
    machine.Update(0.0f);
    EXPECT_EQ(machine.GetSwitchCount(), 2u);
    machine.ChangeState(new LoggedState(log, "b", 0));
    // Ties with the pending b and is refused, so the two requests lead to one switch and the count
    // goes from 2 to 3.
    machine.ChangeState(new LoggedState(log, "refused", 0));
    machine.Update(0.0f);
    EXPECT_EQ(machine.GetSwitchCount(), 3u);
}

TEST(NoxTStateMachine, ReturningToThePreviousStateSwapsTheTwo)
{
    StateLog log;
    NoxTStateMachine<Owner> machine;
    auto* a = new LoggedState(log, "a", 0);
    auto* b = new LoggedState(log, "b", 0);
    machine.ChangeState(a);
    machine.Update(0.0f);
    machine.ChangeState(b);
    machine.Update(0.0f);
    log.events.clear();
    machine.ChangeState(machine.GetPreviousState());
    machine.Update(0.0f);
    // No "~a" appears: the outgoing previous state is also the incoming one, so the switch must
    // not delete it.
    EXPECT_EQ(log.Joined(), "exit b enter a update a");
    EXPECT_EQ(machine.GetCurrentState(), a);
    EXPECT_EQ(machine.GetPreviousState(), b);
}

// The patterns below once left a deleted state referenced; under the sanitizer build they would fault.
TEST(NoxTStateMachine, DisplacingAPendingPreviousStateKeepsItAlive)
{
    StateLog log;
    NoxTStateMachine<Owner> machine;
    auto* a = new LoggedState(log, "a", 0);
    machine.ChangeState(a);
    machine.Update(0.0f);
    machine.ChangeState(new LoggedState(log, "b", 0));
    machine.Update(0.0f);
    machine.ChangeState(a);                                 // back to the previous state...
    machine.ChangeState(new LoggedState(log, "urgent", 9)); // ...displaced by a stronger request
    // A displaced request is normally deleted at once. Here a is also the previous state, so it
    // lives until the switch to urgent puts b in that place.
    EXPECT_EQ(machine.GetPreviousState(), a);
    log.events.clear();
    machine.Update(0.0f);
    EXPECT_EQ(log.Joined(), "exit b ~a enter urgent update urgent");
}

TEST(NoxTStateMachine, RequestingTheCurrentStateReentersItAndDeletesItOnce)
{
    StateLog log;
    {
        NoxTStateMachine<Owner> machine;
        auto* a = new LoggedState(log, "a", 0);
        machine.ChangeState(a);
        machine.Update(0.0f);
        machine.ChangeState(a);
        machine.Update(0.0f);
        EXPECT_EQ(machine.GetCurrentState(), a);
        EXPECT_EQ(machine.GetPreviousState(), a);
        // Here a is both current and previous. The switch to b must spare it, as it becomes the
        // previous state again; the switch to c then deletes it.
        machine.ChangeState(new LoggedState(log, "b", 0));
        machine.Update(0.0f);
        machine.ChangeState(new LoggedState(log, "c", 0));
        machine.Update(0.0f);
        log.events.clear();
    }
    EXPECT_EQ(log.Joined(), "~b ~c");
}

TEST(NoxTStateMachine, RefusedRequestForAStateTheMachineHoldsIsNotDeleted)
{
    StateLog log;
    NoxTStateMachine<Owner> machine;
    auto* a = new LoggedState(log, "a", 0);
    machine.ChangeState(a);
    machine.Update(0.0f);
    machine.ChangeState(new LoggedState(log, "b", 5));
    machine.ChangeState(a); // refused: b outranks it, but a is current
    machine.Update(0.0f);
    EXPECT_EQ(machine.GetPreviousState(), a);
    // The log holds no "~a": a refused request is deleted only when the machine does not also hold
    // it as a current or previous state.
    EXPECT_EQ(log.Joined(), "enter a update a exit a enter b update b");
}

TEST(NoxTStateMachine, RequestMadeDuringASwitchWaitsForTheNextUpdate)
{
    StateLog log;
    NoxTStateMachine<Owner> machine;
    // Asks for its successor from inside Enter, while the machine is still in the middle of a
    // switch.
    struct Chaining : LoggedState
    {
        Chaining(StateLog& log, NoxTStateMachine<Owner>& machine)
            : LoggedState(log, "chain", 0), m_Machine(machine)
        {
        }
        void Enter() override
        {
            LoggedState::Enter();
            m_Machine.ChangeState(new LoggedState(m_Log, "next", 0));
        }
        NoxTStateMachine<Owner>& m_Machine;
    };
    auto* chain = new Chaining(log, machine);
    machine.ChangeState(chain);
    machine.Update(0.0f);
    EXPECT_EQ(machine.GetCurrentState(), chain);
    ASSERT_NE(machine.GetPendingState(), nullptr);
    machine.Update(0.0f);
    // The first Update still updates chain after entering it, and next is entered only by the
    // second Update.
    EXPECT_EQ(log.Joined(), "enter chain update chain exit chain enter next update next");
}

TEST(NoxTStateMachine, DestructionDeletesEveryStateWithoutExit)
{
    StateLog log;
    {
        NoxTStateMachine<Owner> machine;
        machine.ChangeState(new LoggedState(log, "a", 0));
        machine.Update(0.0f);
        machine.ChangeState(new LoggedState(log, "b", 0));
        machine.Update(0.0f);
        machine.ChangeState(new LoggedState(log, "c", 0));
        log.events.clear();
    }
    // The order is previous, current, pending. No "exit b" is logged, and c is deleted without
    // having been entered.
    EXPECT_EQ(log.Joined(), "~a ~b ~c");
}
