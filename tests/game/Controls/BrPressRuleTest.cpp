#include "BrControlMap.h"
#include "BrControlMapOwner.h"
#include "BrMainMenuStateControlsScreen.h"
#include "NoxInputPress.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxJoypadHatEvent.h"
#include "NoxKeyboardEvent.h"
#include "TestInputDevices.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace
{
// A keyboard and a pad for the maps of one player.
struct PressOwner : BrControlMapOwner
{
    TestJoypad joypad;
    TestKeyboard keyboard;

    NoxInputDevice* GetControlMapDevice(BrInputDevice device) const override
    {
        auto* self = const_cast<PressOwner*>(this);
        return device == DEVICE_KEYBOARD ? static_cast<NoxInputDevice*>(&self->keyboard)
                                         : static_cast<NoxInputDevice*>(&self->joypad);
    }
    unsigned int GetControlMapSlot() const override { return 0; }
    NoxFileManager* GetControlMapFileManager() const override { return nullptr; }
};
} // namespace

// One rule of what a press is, and of what is held, read alike by everything that takes input: the screens
// and boxes (NoxInputPress::IsPress), the hero's presses, the menus' action keys and the run's tap
// (BrControlMap::TestActionInEvent), the strength the hero's states, the dialog box and the screens read from
// an event (BrControlMap::TestActionInEventAnalogic: none but for a press of the action), what the hero's
// moves and the question box read as held (BrControlMap::TestAction), and the controls screen, which binds a
// press and keeps waiting on anything else. Inputs in order, as a person makes them: left is A on the
// keyboard, the left stick's left or the hat's left on the pad, use the pad's X.
TEST(BrPressRule, EveryUserReadsAKeyAButtonAHatAndAStickAlike)
{
    PressOwner owner;
    BrControlMap keys(&owner);
    keys.Init(0);
    keys.Reset();
    BrControlMap stick(&owner);
    stick.Init(0);
    stick.SetInputDevice(DEVICE_JOYPAD1);
    BrControlMap hat(&owner);
    hat.Init(0);
    hat.SetInputDevice(DEVICE_JOYPAD1);
    for (int a = 0; a < BR_ACTION_COUNT; ++a)
    {
        auto const action = static_cast<BrAction>(a);
        BrControlMapInfo const pad = BrControlMap::DefaultBinding(DEVICE_JOYPAD1, 0, action);
        stick.SetControlMapInfo(action, pad.m_EventType, pad.m_CustomData, pad.m_ValidValue);
        hat.SetControlMapInfo(action, pad.m_EventType, pad.m_CustomData, pad.m_ValidValue);
    }
    hat.SetControlMapInfo(ACTION_LEFT, NOX_EVENT_JOYPAD_HAT_MOVED, NOX_HAT_LEFT, 1.0f);

    using Make = std::function<std::unique_ptr<NoxInputEvent>()>;
    auto key = [&](NoxInputEventType type)
    {
        return Make(
            [&owner, type]
            {
                owner.keyboard.SetKeyState(NOX_KEY_A, type == NOX_EVENT_KEY_DOWN);
                return std::make_unique<NoxKeyboardEvent>(type, &owner.keyboard, NOX_KEY_A, NoxUnicode(""));
            });
    };
    auto button = [&](NoxInputEventType type)
    {
        return Make([&owner, type]
                    { return std::make_unique<NoxJoypadButtonEvent>(type, &owner.joypad, NOX_JOYPAD_X); });
    };
    auto hatTo = [&](NoxJoypadHatPosition to)
    {
        return Make(
            [&owner, to]
            { return std::make_unique<NoxJoypadHatEvent>(NOX_EVENT_JOYPAD_HAT_MOVED, &owner.joypad, to); });
    };
    auto stickTo = [&](float to)
    {
        return Make(
            [&owner, to]
            {
                float const from = owner.joypad.GetAxisValue(NOX_JOYPAD_LEFT_X);
                owner.joypad.SetAxisValue(NOX_JOYPAD_LEFT_X, to);
                return std::make_unique<NoxJoypadAxisEvent>(NOX_EVENT_JOYPAD_AXIS_MOVED, &owner.joypad,
                                                            NOX_JOYPAD_LEFT_X, to - from);
            });
    };
    struct Row
    {
        char const* what;
        Make make;
        BrControlMap const* map;
        BrAction action;
        bool press;   // a press at all
        bool pressed; // a press of the action
        bool held;    // the action held once the event is in
        bool binds;   // the controls screen binds the action to it
    };
    Row const rows[] = {
        {"key down", key(NOX_EVENT_KEY_DOWN), &keys, ACTION_LEFT, true, true, true, true},
        {"key up", key(NOX_EVENT_KEY_UP), &keys, ACTION_LEFT, false, false, false, false},
        {"pad button down", button(NOX_EVENT_JOYPAD_BUTTON_DOWN), &stick, ACTION_USE, true, true, true, true},
        {"pad button up", button(NOX_EVENT_JOYPAD_BUTTON_UP), &stick, ACTION_USE, false, false, false, false},
        {"hat to the side", hatTo(NOX_HAT_LEFT), &hat, ACTION_LEFT, true, true, true, true},
        {"hat on to a diagonal", hatTo(NOX_HAT_LEFT_UP), &hat, ACTION_LEFT, true, false, true, true},
        {"hat back off the side", hatTo(NOX_HAT_UP), &hat, ACTION_LEFT, false, false, false, false},
        {"hat back at its centre", hatTo(NOX_HAT_CENTERED), &hat, ACTION_LEFT, false, false, false, false},
        {"hat to a diagonal of the side", hatTo(NOX_HAT_LEFT_DOWN), &hat, ACTION_LEFT, true, true, true,
         true},
        {"hat back at its centre again", hatTo(NOX_HAT_CENTERED), &hat, ACTION_LEFT, false, false, false,
         false},
        {"stick's drift", stickTo(-0.3f), &stick, ACTION_LEFT, false, false, false, false},
        {"stick past half-way", stickTo(-0.6f), &stick, ACTION_LEFT, true, true, true, true},
        {"stick on to the end", stickTo(-1.0f), &stick, ACTION_LEFT, false, false, true, false},
        {"stick on its way back", stickTo(-0.3f), &stick, ACTION_LEFT, false, false, false, false},
        {"stick back at rest", stickTo(0.0f), &stick, ACTION_LEFT, false, false, false, false},
        {"stick past half-way the other side", stickTo(0.8f), &stick, ACTION_LEFT, true, false, false, true},
    };
    for (Row const& row : rows)
    {
        std::unique_ptr<NoxInputEvent> const event = row.make();
        EXPECT_EQ(NoxInputPress::IsPress(*event), row.press) << row.what;
        EXPECT_EQ(row.map->TestActionInEvent(row.action, *event), row.pressed) << row.what;
        EXPECT_EQ(row.map->TestActionInEventAnalogic(row.action, *event) != 0.0f, row.pressed) << row.what;
        EXPECT_EQ(row.map->TestAction(row.action), row.held) << row.what;
        EXPECT_EQ(BrMainMenuStateControlsScreen::Capture(row.action, *event).bound, row.binds) << row.what;
    }
}

// A hat's centre is where it rests: a map read from a file that binds an action there takes a binding a
// player can make, rather than holding the action whenever nobody touches the pad.
TEST(BrPressRule, AHatsCentreIsNoBinding)
{
    PressOwner owner;
    BrControlMap map(&owner);
    map.Init(0);
    map.Reset();
    map.SetInputDevice(DEVICE_JOYPAD1);
    map.SetControlMapInfo(ACTION_JUMP, NOX_EVENT_JOYPAD_HAT_MOVED, NOX_HAT_CENTERED, 1.0f);
    EXPECT_FALSE(BrControlMap::IsBindable(map.GetControlMapInfo(ACTION_JUMP)));
    EXPECT_FALSE(map.TestAction(ACTION_JUMP)) << "held at rest";
    EXPECT_FALSE(map.FitToPlayable().empty());
    EXPECT_NE(map.GetControlMapInfo(ACTION_JUMP).m_EventType, NOX_EVENT_JOYPAD_HAT_MOVED);
}
