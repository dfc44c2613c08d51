/*
 * Drives the SDL keyboard, mouse and two joypads through a real input manager by pushing hand-made
 * events into SDL's queue. One listener subscribed to all four devices copies each event, with the
 * device state at that moment, into a list that grows for the whole test. A test pushes events,
 * calls Capture on the manager and then filters that list by type. The SDL window and its queue
 * are shared by the suite, so the fixture drains the queue before it builds new devices. Where
 * drawings matter, NoteDrawing must fall between the pushes it is meant to separate.
 */
#include "NoxInputListner.h"
#include "NoxInputManager.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxJoypadHatEvent.h"
#include "NoxKeyboardEvent.h"
#include "NoxMouseButtonEvent.h"
#include "NoxSDLJoypad.h"
#include "NoxSDLKeyboard.h"
#include "NoxSDLMouse.h"
#include "TestSDLEvents.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// What a listener saw of one event, including the device state at that moment.
struct Seen
{
    NoxInputEventType type;
    // Compared by address to tell which device sent the event, above all which of the two joypads.
    NoxInputDevice* device;
    int code = -1;          // key, button, axis or hat position
    char16_t unit = 0xFFFF; // first unit of a key's text
    bool stateDown = false; // the device's state of that key or button while the listener ran
    float velocity = 0.0f;
    // Filled in for mouse moves and wheel events alone; the rest keep the defaults.
    float x = 0.0f, y = 0.0f;
    // The first adds up over time, the second is the latest step: after down, down, up they are -1
    // and 1.
    int wheel = 0, relativeWheel = 0;
    bool before = false; // made before the last drawing
};

// Reads the device inside the callback because one Capture may deliver a press and its release
// together. Read afterwards, both would show the released state.
struct RecordingListener : NoxInputListner
{
    void ProcessInputEvent(NoxInputEvent const& event) override
    {
        // Sets the first two members; the others keep their default initialisers.
        Seen seen{event.GetType(), event.GetDevice()};
        seen.before = event.IsMadeBeforeLastDrawing();
        switch (event.GetType())
        {
        case NOX_EVENT_KEY_DOWN:
        case NOX_EVENT_KEY_UP:
        {
            // The casts in this switch are unchecked, so each is valid only under the event types
            // listed in its case labels.
            auto const& key = static_cast<NoxKeyboardEvent const&>(event);
            seen.code = key.GetKey();
            NoxUnicode text = key.GetUnicode();
            // Indexing gives a pointer. A null one becomes 0xFFFF, which stays distinct from the
            // zero unit expected for a key release.
            seen.unit = text[0] ? *text[0] : 0xFFFF;
            seen.stateDown = static_cast<NoxKeyboard*>(event.GetDevice())->IsKeyDown(key.GetKey());
            break;
        }
        case NOX_EVENT_MOUSE_BUTTON_DOWN:
        case NOX_EVENT_MOUSE_BUTTON_UP:
        {
            auto const& button = static_cast<NoxMouseButtonEvent const&>(event);
            seen.code = button.GetButton();
            seen.stateDown = static_cast<NoxMouse*>(event.GetDevice())->IsButtonDown(button.GetButton());
            break;
        }
        case NOX_EVENT_MOUSE_MOVED:
        case NOX_EVENT_MOUSE_WHEEL:
        {
            // Position and wheel come from the device, not from the event, so they are what the
            // device holds during the dispatch.
            auto* mouse = static_cast<NoxMouse*>(event.GetDevice());
            seen.x = mouse->GetX();
            seen.y = mouse->GetY();
            seen.wheel = mouse->GetWheelPosition();
            seen.relativeWheel = mouse->GetRelativeWheelPosition();
            break;
        }
        case NOX_EVENT_JOYPAD_BUTTON_DOWN:
        case NOX_EVENT_JOYPAD_BUTTON_UP:
        {
            auto const& button = static_cast<NoxJoypadButtonEvent const&>(event);
            seen.code = button.GetButton();
            seen.stateDown = static_cast<NoxJoypad*>(event.GetDevice())->IsButtonDown(button.GetButton());
            break;
        }
        case NOX_EVENT_JOYPAD_AXIS_MOVED:
        {
            auto const& axis = static_cast<NoxJoypadAxisEvent const&>(event);
            seen.code = axis.GetAxis();
            seen.velocity = axis.GetVelocity();
            break;
        }
        case NOX_EVENT_JOYPAD_HAT_MOVED:
            seen.code = static_cast<NoxJoypadHatEvent const&>(event).GetHatPosition();
            break;
        }
        // Types without a case above are kept too, with just their type, device and mark.
        events.push_back(seen);
    }
    // In order of arrival and not cleared between captures, so later checks count earlier events
    // as well.
    std::vector<Seen> events;
};

// The zeroed event leaves the pointer coordinates at 0. The ASSERT in this and the next helpers
// leaves only the helper: a full queue marks the test as failed, but the caller goes on.
void PushMouseButton(Uint8 type, Uint8 button)
{
    SDL_Event event = {};
    event.type = type;
    event.button.type = type;
    event.button.button = button;
    event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

// Puts a raw signed 16-bit value, -32768 to 32767, in the queue under a joystick index. No
// joystick has to be attached, since only the queue is touched.
void PushAxis(Uint8 which, Uint8 axis, Sint16 value)
{
    SDL_Event event = {};
    event.type = SDL_JOYAXISMOTION;
    event.jaxis.type = SDL_JOYAXISMOTION;
    event.jaxis.which = which;
    event.jaxis.axis = axis;
    event.jaxis.value = value;
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

// The type decides the state field, so the two cannot disagree.
void PushJoyButton(Uint8 which, Uint8 type, Uint8 button)
{
    SDL_Event event = {};
    event.type = type;
    event.jbutton.type = type;
    event.jbutton.which = which;
    event.jbutton.button = button;
    event.jbutton.state = type == SDL_JOYBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

// The value is a bit mask of directions, up 1, right 2, down 4 and left 8, so left-down is 12.
void PushHat(Uint8 which, Uint8 value)
{
    SDL_Event event = {};
    event.type = SDL_JOYHATMOTION;
    event.jhat.type = SDL_JOYHATMOTION;
    event.jhat.which = which;
    event.jhat.value = value;
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}

// The game's set of devices on a real input manager, under a real SDL window.
class NoxSDLInputWindowTest : public ::testing::Test
{
protected:
    // Runs once, before the first test. It makes up to five attempts with 200 ms after each
    // failure, and reports the outcome through s_WindowError rather than failing here.
    static void SetUpTestSuite()
    {
        // A freshly started X server under load sometimes refuses the first connection.
        for (int attempt = 0; attempt < 5; ++attempt)
        {
            // Cleared on every attempt; otherwise the error of a failed try would outlast a later
            // success and SetUp would fail every test.
            s_WindowError.clear();
            if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_JOYSTICK) == 0 &&
                SDL_SetVideoMode(320, 240, 0, SDL_SWSURFACE))
                return;
            // Copied before SDL_Quit and the next attempt, which may replace SDL's own error text.
            s_WindowError = SDL_GetError();
            SDL_Quit();
            SDL_Delay(200);
        }
    }
    static void TearDownTestSuite() { SDL_Quit(); }

    void SetUp() override
    {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs with the device
        // pointers still null.
        ASSERT_EQ(s_WindowError, "") << "no SDL window";
        SDL_Event event;
        // The queue outlives each test, so whatever the last one or the window left in it is
        // thrown away here.
        while (SDL_PollEvent(&event))
        {
        }
        joypad0 = new NoxSDLJoypad(0);
        joypad1 = new NoxSDLJoypad(1);
        mouse = new NoxSDLMouse;
        keyboard = new NoxSDLKeyboard;
        // The manager gets the devices in this order, and the joystick tests depend on joypad 0
        // reading the queue before joypad 1.
        for (NoxInputDevice* device :
             {static_cast<NoxInputDevice*>(joypad0), static_cast<NoxInputDevice*>(joypad1),
              static_cast<NoxInputDevice*>(mouse), static_cast<NoxInputDevice*>(keyboard)})
        {
            device->Create();
            // The manager deletes its devices, so the fixture must not; the raw pointers below are
            // for the tests to look at.
            manager.AddDevice(device);
            listener.AddInputDevice(device);
        }
        manager.AddListner(&listener);
    }

    // Events of one kind only: the X server may add focus or pointer events of its own.
    std::vector<Seen> Only(std::initializer_list<NoxInputEventType> types) const
    {
        // The outer loop runs over the events, so the result keeps their order of arrival even
        // when several types are asked for. A type given twice would yield its events twice.
        std::vector<Seen> kept;
        for (Seen const& seen : listener.events)
            for (NoxInputEventType type : types)
                if (seen.type == type)
                    kept.push_back(seen);
        return kept;
    }

    static std::string s_WindowError;
    RecordingListener listener; // declared first: it outlives the manager
    NoxInputManager manager;
    NoxSDLJoypad* joypad0 = nullptr;
    NoxSDLJoypad* joypad1 = nullptr;
    NoxSDLMouse* mouse = nullptr;
    NoxSDLKeyboard* keyboard = nullptr;
};
std::string NoxSDLInputWindowTest::s_WindowError;
} // namespace

// One Capture handles all five events, yet the first is seen as down and the second as up: the
// device updates its state before it tells the listener about each event.
TEST_F(NoxSDLInputWindowTest, KeysArriveWithTheirCodeAndTypedCharacter)
{
    PushKey(SDL_KEYDOWN, SDLK_a, 'a');
    PushKey(SDL_KEYUP, SDLK_a, 0);
    PushKey(SDL_KEYDOWN, SDLK_ESCAPE, 27);
    PushKey(SDL_KEYDOWN, SDLK_MENU, 0);
    PushKey(SDL_KEYDOWN, SDLK_e, 0xE9); // an accented letter keeps its character
    manager.Capture();

    std::vector<Seen> keys = Only({NOX_EVENT_KEY_DOWN, NOX_EVENT_KEY_UP});
    ASSERT_EQ(keys.size(), 5u);
    EXPECT_EQ(keys[0].type, NOX_EVENT_KEY_DOWN);
    EXPECT_EQ(keys[0].code, NOX_KEY_A);
    EXPECT_EQ(keys[0].unit, u'a');
    EXPECT_TRUE(keys[0].stateDown);
    EXPECT_EQ(keys[0].device, keyboard);
    EXPECT_EQ(keys[1].type, NOX_EVENT_KEY_UP);
    EXPECT_EQ(keys[1].unit, 0); // a release types nothing
    EXPECT_FALSE(keys[1].stateDown);
    EXPECT_EQ(keys[2].code, NOX_KEY_ESCAPE);
    EXPECT_EQ(keys[3].code, NOX_KEY_OTHER);
    // The code follows the key symbol and the unit follows the typed character, so SDLK_e with
    // 0xE9 gives NOX_KEY_E and 0xE9.
    EXPECT_EQ(keys[4].code, NOX_KEY_E);
    EXPECT_EQ(keys[4].unit, 0xE9);
    // Escape was pressed and not released, so it stays down after the Capture.
    EXPECT_TRUE(keyboard->IsKeyDown(NOX_KEY_ESCAPE));
}

TEST_F(NoxSDLInputWindowTest, AtMostTenKeysAFrame)
{
    // Pushes the letters a to k, one more than a single Capture delivers.
    for (int i = 0; i < 11; ++i)
        PushKey(SDL_KEYDOWN, static_cast<SDLKey>(SDLK_a + i), static_cast<Uint16>('a' + i));
    manager.Capture();
    ASSERT_EQ(Only({NOX_EVENT_KEY_DOWN}).size(), 10u);
    // The eleventh press was left in the queue, not lost, and comes with the next Capture. The
    // list now holds both batches, so index 10 is 'a' + 10, the letter k.
    manager.Capture();
    std::vector<Seen> keys = Only({NOX_EVENT_KEY_DOWN});
    ASSERT_EQ(keys.size(), 11u);
    EXPECT_EQ(keys[10].code, NOX_KEY_K);
}

TEST_F(NoxSDLInputWindowTest, MouseButtonsAndWheel)
{
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT);
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN);
    PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_WHEELDOWN); // a wheel release is nothing
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELDOWN);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_WHEELUP);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT);
    manager.Capture();

    std::vector<Seen> seen =
        Only({NOX_EVENT_MOUSE_BUTTON_DOWN, NOX_EVENT_MOUSE_BUTTON_UP, NOX_EVENT_MOUSE_WHEEL});
    // Seven pushes give six events, since the wheel release yields none.
    ASSERT_EQ(seen.size(), 6u);
    EXPECT_EQ(seen[0].type, NOX_EVENT_MOUSE_BUTTON_DOWN);
    EXPECT_EQ(seen[0].code, NOX_MOUSE_RIGHT);
    EXPECT_TRUE(seen[0].stateDown);
    EXPECT_EQ(seen[1].type, NOX_EVENT_MOUSE_BUTTON_UP);
    EXPECT_FALSE(seen[1].stateDown);
    EXPECT_EQ(seen[2].type, NOX_EVENT_MOUSE_WHEEL);
    EXPECT_EQ(seen[2].relativeWheel, -1);
    // The wheel position runs -1, -2, -1 over the two steps down and the one step up.
    EXPECT_EQ(seen[2].wheel, -1);
    EXPECT_EQ(seen[3].wheel, -2);
    EXPECT_EQ(seen[4].relativeWheel, 1);
    EXPECT_EQ(seen[4].wheel, -1);
    EXPECT_EQ(seen[5].code, NOX_MOUSE_LEFT);
    EXPECT_TRUE(mouse->IsButtonDown(NOX_MOUSE_LEFT));
}

TEST_F(NoxSDLInputWindowTest, MouseMotionReadsThePointerPosition)
{
    SDL_WarpMouse(100, 60);
    std::vector<Seen> moves;
    // The warp goes through the window system and its motion event may arrive late, so this polls
    // up to 100 times with 10 ms between, about a second.
    for (int frame = 0; frame < 100 && moves.empty(); ++frame)
    {
        manager.Capture();
        moves = Only({NOX_EVENT_MOUSE_MOVED});
        if (moves.empty())
            SDL_Delay(10);
    }
    ASSERT_FALSE(moves.empty());
    // The last move is checked because other pointer events may have been recorded before the warp
    // took effect.
    EXPECT_FLOAT_EQ(moves.back().x, 100.0f);
    EXPECT_FLOAT_EQ(moves.back().y, 60.0f);
    EXPECT_EQ(moves.back().device, mouse);
}

TEST_F(NoxSDLInputWindowTest, JoystickEventsReachTheJoypadOfTheirIndex)
{
    PushAxis(1, 0, 32767);  // read first by joypad 0, put back for joypad 1
    PushAxis(0, 1, -32768); // clamped, divided, turned so that up is positive
    PushAxis(0, 0, 6000);   // 0.1875 is inside the dead zone
    PushAxis(0, 2, 6000);   // the trigger axis: L2 without an event
    PushHat(0, 5);          // up and down at once: nothing
    PushHat(0, SDL_HAT_LEFTDOWN);
    PushJoyButton(0, SDL_JOYBUTTONDOWN, 7);
    PushJoyButton(0, SDL_JOYBUTTONDOWN, 10); // no such button
    PushAxis(2, 0, 32767);                   // no device reads joystick 2: dropped
    manager.Capture();

    std::vector<Seen> seen = Only({NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_EVENT_JOYPAD_HAT_MOVED,
                                   NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_EVENT_JOYPAD_BUTTON_UP});
    // Nine pushes, of which four give no event: the trigger axis, the impossible hat value, button
    // 10 and joystick 2. That leaves five.
    ASSERT_EQ(seen.size(), 5u);
    // Joypad 0 reads first, so its own events come before the one it put back.
    EXPECT_EQ(seen[0].device, joypad0);
    EXPECT_EQ(seen[0].code, NOX_JOYPAD_LEFT_Y);
    EXPECT_FLOAT_EQ(seen[0].velocity, 1.0f);
    EXPECT_EQ(seen[1].code, NOX_JOYPAD_LEFT_X);
    EXPECT_FLOAT_EQ(seen[1].velocity, 0.0f); // sent although nothing changed
    EXPECT_EQ(seen[2].type, NOX_EVENT_JOYPAD_HAT_MOVED);
    EXPECT_EQ(seen[2].code, NOX_HAT_LEFT_DOWN);
    EXPECT_EQ(seen[3].type, NOX_EVENT_JOYPAD_BUTTON_DOWN);
    EXPECT_EQ(seen[3].code, NOX_JOYPAD_START);
    EXPECT_TRUE(seen[3].stateDown);
    EXPECT_EQ(seen[4].device, joypad1);
    EXPECT_EQ(seen[4].code, NOX_JOYPAD_LEFT_X);
    EXPECT_FLOAT_EQ(seen[4].velocity, 1.0f);

    EXPECT_FLOAT_EQ(joypad0->GetAxisValue(NOX_JOYPAD_LEFT_Y), 1.0f);
    EXPECT_FLOAT_EQ(joypad1->GetAxisValue(NOX_JOYPAD_LEFT_X), 1.0f);
    // One axis serves both triggers: 6000 presses L2 and, further down, -6000 presses R2.
    EXPECT_TRUE(joypad0->IsButtonDown(NOX_JOYPAD_L2));
    EXPECT_FALSE(joypad0->IsButtonDown(NOX_JOYPAD_R2));
    EXPECT_EQ(joypad0->GetHatPosition(), NOX_HAT_LEFT_DOWN);

    SDL_Event left;
    // SDL_PEEKEVENT leaves the queue as it is and returns how many events match. Zero means the
    // event for joystick 2 was removed and nothing put back is still waiting.
    EXPECT_EQ(SDL_PeepEvents(&left, 1, SDL_PEEKEVENT, SDL_JOYEVENTMASK), 0); // nothing loops in the queue

    PushAxis(0, 2, 0);
    PushAxis(0, 2, -6000);
    manager.Capture();
    EXPECT_FALSE(joypad0->IsButtonDown(NOX_JOYPAD_L2));
    EXPECT_TRUE(joypad0->IsButtonDown(NOX_JOYPAD_R2));
    // Still the three axis events of the first Capture, two from joypad 0 and one from joypad 1;
    // the trigger changes added none.
    EXPECT_EQ(Only({NOX_EVENT_JOYPAD_AXIS_MOVED}).size(), 3u);
}

// What waits in the queue when a drawn frame reaches the screen was made before it, and each device marks
// its own such events as it hands them out, however many frames later; what came after is not marked.
TEST_F(NoxSDLInputWindowTest, EventsMadeBeforeADrawingReachedTheScreenAreMarkedSo)
{
    PushKey(SDL_KEYDOWN, SDLK_UP, 0);
    PushMouseButton(SDL_MOUSEBUTTONDOWN, 10, 10);
    // Pad 1's event goes in ahead of pad 0's, so pad 0 meets it first and has to put it back. Its
    // mark must survive that.
    PushHat(1, SDL_HAT_UP);
    PushHat(0, SDL_HAT_UP);
    // Splits the queue: the four events above were made before the drawing, the three below after
    // it.
    manager.NoteDrawing();
    EXPECT_EQ(manager.GetDrawingCount(), 1u);
    PushKey(SDL_KEYDOWN, SDLK_RETURN, 0);
    PushHat(0, SDL_HAT_CENTERED);
    PushHat(1, SDL_HAT_CENTERED);
    manager.Capture();
    std::vector<Seen> const seen =
        Only({NOX_EVENT_KEY_DOWN, NOX_EVENT_MOUSE_BUTTON_DOWN, NOX_EVENT_JOYPAD_HAT_MOVED});
    // Collects the marks of one device in order of arrival, so that the order between devices does
    // not matter.
    auto marked = [&seen](NoxInputDevice* device)
    {
        std::vector<bool> flags;
        for (Seen const& s : seen)
            if (s.device == device)
                flags.push_back(s.before);
        return flags;
    };
    EXPECT_EQ(marked(keyboard), (std::vector<bool>{true, false}));
    EXPECT_EQ(marked(mouse), (std::vector<bool>{true}));
    EXPECT_EQ(marked(joypad0), (std::vector<bool>{true, false}));
    EXPECT_EQ(marked(joypad1), (std::vector<bool>{true, false})) << "put back by joypad 0, still its own";

    PushKey(SDL_KEYDOWN, SDLK_DOWN, 0);
    manager.Capture();
    // No drawing was noted since this key was pushed, so the earlier one must not mark it.
    EXPECT_FALSE(Only({NOX_EVENT_KEY_DOWN}).back().before);
}

// A long queue: each pad marks as made before the drawing every change of its own that waited then, however
// many of the other pad's wait with them, and none of those that came after.
TEST_F(NoxSDLInputWindowTest, APadMarksAllItsChangesMadeBeforeTheDrawingInALongQueue)
{
    constexpr int kBefore = 60; // each pad's, alternating: 120 of SDL's 127 places
    // Adds 6 events to the 120, making 126, which still fits in the 127 places; much larger counts
    // would make the pushes fail.
    constexpr int kAfter = 3;
    for (int i = 0; i < kBefore; ++i)
    {
        // Even steps press and odd ones release, so every event is a real change, and after 60
        // steps button 0 is up again.
        PushJoyButton(1, i % 2 == 0 ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP, 0);
        PushJoyButton(0, i % 2 == 0 ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP, 0);
    }
    manager.NoteDrawing();
    for (int i = 0; i < kAfter; ++i)
    {
        PushJoyButton(0, i % 2 == 0 ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP, 1);
        PushJoyButton(1, i % 2 == 0 ? SDL_JOYBUTTONDOWN : SDL_JOYBUTTONUP, 1);
    }
    manager.Capture();
    std::vector<Seen> const seen = Only({NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_EVENT_JOYPAD_BUTTON_UP});
    for (NoxInputDevice* pad : {static_cast<NoxInputDevice*>(joypad0), static_cast<NoxInputDevice*>(joypad1)})
    {
        std::vector<bool> marks;
        for (Seen const& s : seen)
            if (s.device == pad)
                marks.push_back(s.before);
        // Expects 60 marked events, then 3 unmarked. Comparing whole vectors also catches an event
        // that was lost, doubled or moved across the drawing.
        std::vector<bool> expected(kBefore, true);
        expected.insert(expected.end(), kAfter, false);
        EXPECT_EQ(marks, expected) << (pad == joypad0 ? "pad 0" : "pad 1");
    }
}
