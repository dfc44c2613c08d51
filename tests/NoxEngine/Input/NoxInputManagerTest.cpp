#include "NoxInputManager.h"
#include "NoxInputException.h"
#include "NoxInputListner.h"
#include "NoxKeyboard.h"
#include "NoxKeyboardEvent.h"
#include "NoxMouse.h"
#include "TestInputDevices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
// A device that dispatches what the test queues in it when captured.
struct ScriptedKeyboard : NoxKeyboard
{
    explicit ScriptedKeyboard(int* deletions = nullptr) : m_Deletions(deletions) {}
    ~ScriptedKeyboard() override
    {
        if (m_Deletions)
            ++*m_Deletions;
    }
    void Create() override {}
    void RefreshHardware() override {}
    void Capture() override
    {
        for (NoxKey key : m_Pending)
            GetInputManager()->ProcessEvent(NoxKeyboardEvent(NOX_EVENT_KEY_DOWN, this, key, NoxUnicode("")));
        m_Pending.clear();
    }
    void Press(NoxKey key) { m_Pending.push_back(key); }

    std::vector<NoxKey> m_Pending;
    int* m_Deletions;
};

// Writes "<name>:<key>" into a shared log for every event it receives, then runs an optional action.
struct LoggingListener : NoxInputListner
{
    LoggingListener(std::string name, std::vector<std::string>& log) : m_Name(std::move(name)), m_Log(log) {}
    void ProcessInputEvent(NoxInputEvent const& event) override
    {
        auto const& key = static_cast<NoxKeyboardEvent const&>(event);
        m_Log.push_back(m_Name + ":" + std::to_string(key.GetKey()));
        if (m_Action)
            m_Action();
    }
    std::string m_Name;
    std::vector<std::string>& m_Log;
    std::function<void()> m_Action;
};

struct NoxInputManagerFixture : ::testing::Test
{
    NoxInputManagerFixture()
    {
        keyboard = new ScriptedKeyboard(&deletions);
        mouse = new TestMouse;
        manager.AddDevice(keyboard);
        manager.AddDevice(mouse);
    }
    void Press(NoxKey key)
    {
        keyboard->Press(key);
        keyboard->Capture();
    }

    int deletions = 0;
    std::vector<std::string> log;
    NoxInputManager manager;
    ScriptedKeyboard* keyboard;
    TestMouse* mouse;
};
} // namespace

TEST_F(NoxInputManagerFixture, ListenersOfADeviceReceiveItsEventsInRegistrationOrder)
{
    LoggingListener a("A", log), b("B", log), mouseOnly("M", log);
    a.AddInputDevice(keyboard);
    b.AddInputDevice(keyboard);
    mouseOnly.AddInputDevice(mouse);
    manager.AddListner(&a);
    manager.AddListner(&b);
    manager.AddListner(&mouseOnly);
    manager.AddListner(&a); // registered once only

    Press(NOX_KEY_A);
    Press(NOX_KEY_B);
    EXPECT_EQ(log, (std::vector<std::string>{"A:26", "B:26", "A:27", "B:27"}));
    EXPECT_EQ(a.GetInputManager(), &manager);
    EXPECT_EQ(manager.GetListnerCount(), 3u);
}

TEST_F(NoxInputManagerFixture, DeviceSetOfAListener)
{
    LoggingListener a("A", log);
    manager.AddListner(&a);
    EXPECT_FALSE(a.IsListning(keyboard));
    a.AddInputDevice(keyboard);
    a.AddInputDevice(keyboard);
    Press(NOX_KEY_C);
    EXPECT_EQ(log, (std::vector<std::string>{"A:28"})); // a device listed twice still delivers once

    a.RemoveInputDevice(keyboard);
    EXPECT_TRUE(a.IsListning(keyboard));
    a.RemoveInputDevice(mouse); // absent: nothing happens
    a.RemoveAllInputDevices();
    EXPECT_FALSE(a.IsListning(keyboard));
    Press(NOX_KEY_D);
    EXPECT_EQ(log.size(), 1u);
    EXPECT_EQ(manager.GetListnerCount(), 1u); // still registered

    try
    {
        a.AddInputDevice(nullptr);
        FAIL() << "a null device was accepted";
    }
    catch (NoxInputException const& e)
    {
        EXPECT_STREQ(e.GetMessage(), "You tried to add an invalid device.");
    }
    EXPECT_FALSE(a.IsListning(nullptr));
}

TEST_F(NoxInputManagerFixture, DestroyedListenerUnregistersItself)
{
    LoggingListener a("A", log);
    a.AddInputDevice(keyboard);
    manager.AddListner(&a);
    {
        LoggingListener gone("G", log);
        gone.AddInputDevice(keyboard);
        manager.AddListner(&gone);
        EXPECT_EQ(manager.GetListnerCount(), 2u);
    }
    EXPECT_EQ(manager.GetListnerCount(), 1u);
    Press(NOX_KEY_E);
    EXPECT_EQ(log, (std::vector<std::string>{"A:30"}));
}

TEST_F(NoxInputManagerFixture, ListenersChangingDuringADispatch)
{
    LoggingListener a("A", log), b("B", log), c("C", log), late("L", log);
    for (LoggingListener* l : {&a, &b, &c, &late})
        l->AddInputDevice(keyboard);
    manager.AddListner(&a);
    manager.AddListner(&b);
    manager.AddListner(&c);

    // A removes itself and registers a late listener: B and C are not skipped, the late one hears it too.
    a.m_Action = [&]
    {
        manager.RemoveListner(&a);
        manager.AddListner(&late);
        a.m_Action = nullptr;
    };
    Press(NOX_KEY_F);
    EXPECT_EQ(log, (std::vector<std::string>{"A:31", "B:31", "C:31", "L:31"}));

    // B removes C, which comes after it: C no longer hears the event.
    log.clear();
    b.m_Action = [&] { manager.RemoveListner(&c); };
    Press(NOX_KEY_G);
    EXPECT_EQ(log, (std::vector<std::string>{"B:32", "L:32"}));
}

// Many listeners come and go (every level object listens): those left keep their registration order, a
// re-registered one goes to the end, and a removal inside a dispatch neither skips nor repeats anyone.
TEST_F(NoxInputManagerFixture, RegistrationOrderSurvivesManyRemovals)
{
    std::vector<std::unique_ptr<LoggingListener>> listeners;
    for (int i = 0; i < 40; ++i)
    {
        listeners.push_back(std::make_unique<LoggingListener>(std::to_string(i), log));
        listeners.back()->AddInputDevice(keyboard);
        manager.AddListner(listeners.back().get());
    }
    for (int i = 0; i < 40; ++i)
        if (i % 4 != 1)
            manager.RemoveListner(listeners[i].get());
    manager.RemoveListner(listeners[0].get()); // already gone
    manager.AddListner(listeners[0].get());
    manager.AddListner(listeners[5].get()); // still registered: stays in place
    EXPECT_EQ(manager.GetListnerCount(), 11u);
    Press(NOX_KEY_A);
    std::vector<std::string> expected;
    for (int i = 1; i < 40; i += 4)
        expected.push_back(std::to_string(i) + ":26");
    expected.push_back("0:26");
    EXPECT_EQ(log, expected);

    // Listener 1 removes most of the others, including ones already reached, while the key is dispatched.
    log.clear();
    listeners[1]->m_Action = [&]
    {
        for (int i = 5; i < 33; i += 4)
            manager.RemoveListner(listeners[i].get());
        manager.RemoveListner(listeners[1].get());
        listeners[1]->m_Action = nullptr;
    };
    Press(NOX_KEY_B);
    EXPECT_EQ(log, (std::vector<std::string>{"1:27", "33:27", "37:27", "0:27"}));
    EXPECT_EQ(manager.GetListnerCount(), 3u);
    log.clear();
    manager.AddListner(listeners[1].get());
    Press(NOX_KEY_C);
    EXPECT_EQ(log, (std::vector<std::string>{"33:28", "37:28", "0:28", "1:28"}));
}

TEST_F(NoxInputManagerFixture, ManagerOwnsItsDevices)
{
    EXPECT_EQ(manager.GetDeviceCount(), 2u);
    EXPECT_EQ(manager.GetDevice(0), keyboard);
    EXPECT_EQ(manager.GetDevice(1), mouse);
    EXPECT_EQ(manager.GetDevice(2), nullptr);
    EXPECT_EQ(keyboard->GetInputManager(), &manager);

    manager.AddDevice(keyboard); // listed twice, deleted once
    EXPECT_EQ(manager.GetDeviceCount(), 3u);
    manager.RemoveAllDevices();
    EXPECT_EQ(deletions, 1);
    EXPECT_EQ(manager.GetDeviceCount(), 0u);
}

TEST(NoxInputManager, ListenerMayOutliveTheManager)
{
    std::vector<std::string> log;
    LoggingListener a("A", log);
    {
        NoxInputManager manager;
        manager.AddListner(&a);
        manager.AddDevice(new TestMouse); // deleted with the manager
    }
    EXPECT_EQ(a.GetInputManager(), nullptr);
}
