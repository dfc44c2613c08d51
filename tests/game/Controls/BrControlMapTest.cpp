/*
 * Checks how a control map binds a player's actions to keys, buttons, hat positions and axis
 * sides, and how it answers for them. A map asks its owner for the device, the profile slot and
 * the file manager, so a test owner with two joypads and a keyboard drives every test. Actions are
 * asked for in two ways: as held now, from the device's state, and as pressed by a single event.
 * The later tests move bindings through XML elements and then through a profiles file on disk,
 * including files of the wrong shape. Init picks the player and has to come before Reset, Load or
 * Save.
 */
#include "BrControlMap.h"
#include "BrControlMapOwner.h"
#include "BrGameAssetFileException.h"
#include "NoxArrayException.h"
#include "NoxFileManager.h"
#include "NoxJoypad.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxJoypadHatEvent.h"
#include "NoxKeyboard.h"
#include "NoxKeyboardEvent.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"
#include "TestFiles.h"
#include "TestInputDevices.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// The devices an application holds: two joypads and a keyboard, and the profiles file's manager.
struct TestOwner : BrControlMapOwner
{
    TestJoypad joypads[2];
    TestKeyboard keyboard;
    // When false, the owner reports no device at all, whichever one a map asks for.
    bool devicesPresent = true;
    // Index of the profile that Load and Save work on, counted from 0.
    unsigned int slot = 0;
    // Stays null in tests that touch no file; the fixture and the file tests point it at a manager
    // they hold themselves.
    NoxFileManager* files = nullptr;

    NoxInputDevice* GetControlMapDevice(BrInputDevice device) const override
    {
        if (!devicesPresent)
            return nullptr;
        // The interface is const but hands out devices that can be changed. The cast is valid
        // because the tests declare their owners non-const.
        auto* self = const_cast<TestOwner*>(this);
        switch (device)
        {
        case DEVICE_JOYPAD1:
            return &self->joypads[0];
        case DEVICE_JOYPAD2:
            return &self->joypads[1];
        case DEVICE_KEYBOARD:
            return &self->keyboard;
        }
        // Reached for a device value outside the three cases.
        return nullptr;
    }
    unsigned int GetControlMapSlot() const override { return slot; }
    NoxFileManager* GetControlMapFileManager() const override { return files; }
};

// Shared by the key events below, which differ in key and event type and not in text.
NoxUnicode NoText()
{
    return NoxUnicode("");
}
} // namespace

// Covers both the full defaults of players 0 and 1 and what Reset does for a player number that
// has no key table.
TEST(BrControlMap, ResetGivesEachPlayerItsKeys)
{
    TestOwner owner;
    // Rows are players and columns are actions in enum order, since the loop below uses the
    // action's number as the column.
    const NoxKey expected[2][8] = {
        {NOX_KEY_W, NOX_KEY_S, NOX_KEY_A, NOX_KEY_D, NOX_KEY_J, NOX_KEY_K, NOX_KEY_L, NOX_KEY_RETURN},
        {NOX_KEY_UP, NOX_KEY_DOWN, NOX_KEY_LEFT, NOX_KEY_RIGHT, NOX_KEY_NUMPAD_1, NOX_KEY_NUMPAD_2,
         NOX_KEY_NUMPAD_3, NOX_KEY_NUMPAD_ENTER},
    };
    // The codes stored in profiles: these numbers never change.
    EXPECT_EQ(expected[0][0], 48);
    EXPECT_EQ(expected[1][7], 68);
    for (unsigned int player = 0; player < 2; ++player)
    {
        BrControlMap map(&owner);
        map.Init(player);
        // The map is first moved away from its defaults, device and one binding alike, so that
        // Reset has something to undo.
        map.SetInputDevice(DEVICE_JOYPAD2);
        map.SetControlMapInfo(ACTION_HIT, NOX_EVENT_JOYPAD_AXIS_MOVED, 3, -1.0f);
        map.Reset();
        EXPECT_EQ(map.GetInputDevice(), DEVICE_KEYBOARD);
        for (int a = 0; a < BR_ACTION_COUNT; ++a)
        {
            const BrControlMapInfo info = map.GetControlMapInfo(static_cast<BrAction>(a));
            EXPECT_EQ(info.m_EventType, NOX_EVENT_KEY_DOWN) << player << " " << a;
            // The custom data holds the key code as an unsigned number, hence the cast from the
            // enum.
            EXPECT_EQ(info.m_CustomData, static_cast<unsigned int>(expected[player][a]))
                << player << " " << a;
            EXPECT_EQ(info.m_ValidValue, 1.0f);
        }
    }

    // Another player number keeps the codes, the rest is reset.
    BrControlMap other(&owner);
    other.Init(0);
    other.Reset();
    other.SetControlMapInfo(ACTION_UP, NOX_EVENT_JOYPAD_HAT_MOVED, NOX_HAT_UP, 0.5f);
    // Player 2 has no keys of its own. Reset still writes the event type and the valid value, so
    // the hat binding turns into a key-down binding with value 1, yet its code stays NOX_HAT_UP.
    other.Init(2);
    other.Reset();
    EXPECT_EQ(other.GetControlMapInfo(ACTION_UP).m_EventType, NOX_EVENT_KEY_DOWN);
    EXPECT_EQ(other.GetControlMapInfo(ACTION_UP).m_CustomData, static_cast<unsigned int>(NOX_HAT_UP));
    EXPECT_EQ(other.GetControlMapInfo(ACTION_UP).m_ValidValue, 1.0f);
}

// Both maps share one keyboard, so a held key must count for the player it is bound to and not for
// the other.
TEST(BrControlMap, HeldKeysOfTheDefaultMaps)
{
    TestOwner owner;
    BrControlMap first(&owner), second(&owner);
    first.Init(0);
    first.Reset();
    second.Init(1);
    second.Reset();

    // A is player 0's key for left; player 1 uses the left arrow and must still read 0.
    owner.keyboard.SetKeyState(NOX_KEY_A, true);
    EXPECT_EQ(first.TestActionAnalogic(ACTION_LEFT), 1.0f);
    EXPECT_TRUE(first.TestAction(ACTION_LEFT));
    EXPECT_EQ(second.TestActionAnalogic(ACTION_LEFT), 0.0f);
    owner.keyboard.SetKeyState(NOX_KEY_LEFT, true);
    EXPECT_EQ(second.TestActionAnalogic(ACTION_LEFT), 1.0f);
    EXPECT_FALSE(second.TestAction(ACTION_RIGHT));

    // No device for the map: nothing is held.
    owner.devicesPresent = false;
    EXPECT_EQ(first.TestActionAnalogic(ACTION_LEFT), 0.0f);
    EXPECT_FALSE(first.TestAction(ACTION_LEFT));
}

// Puts single events to a keyboard map and a joypad map. An event counts when it comes from the
// map's own device, has the bound type and carries the bound code.
TEST(BrControlMap, EventTestsCheckDeviceThenTypeThenCode)
{
    TestOwner owner;
    BrControlMap keys(&owner);
    keys.Init(0);
    keys.Reset();
    BrControlMap pad(&owner);
    pad.Init(0);
    pad.Reset();
    pad.SetInputDevice(DEVICE_JOYPAD1);
    pad.SetControlMapInfo(ACTION_JUMP, NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_A, 1.0f);
    pad.SetControlMapInfo(ACTION_UP, NOX_EVENT_JOYPAD_HAT_MOVED, NOX_HAT_UP, 1.0f);

    struct Case
    {
        const char* what;
        BrControlMap* map;
        BrAction action;
        // The events are of different classes, so they are held through their base. A unique_ptr
        // can't be copied, which is why the loop below takes the cases by reference.
        std::unique_ptr<NoxInputEvent> event;
        float expected;
    };
    // The order of the hat rows matters. Both diagonals contain the bound side, up: RIGHT_UP
    // follows UP, so up was already pushed and nothing new is pressed, while LEFT_UP follows the
    // centre and counts as a press. The braced list is evaluated from first to last, so the events
    // are also built in this order.
    Case cases[] = {
        {"bound key down", &keys, ACTION_JUMP,
         std::make_unique<NoxKeyboardEvent>(NOX_EVENT_KEY_DOWN, &owner.keyboard, NOX_KEY_J, NoText()), 1.0f},
        {"other key", &keys, ACTION_JUMP,
         std::make_unique<NoxKeyboardEvent>(NOX_EVENT_KEY_DOWN, &owner.keyboard, NOX_KEY_K, NoText()), 0.0f},
        {"bound key up", &keys, ACTION_JUMP,
         std::make_unique<NoxKeyboardEvent>(NOX_EVENT_KEY_UP, &owner.keyboard, NOX_KEY_J, NoText()), 0.0f},
        {"key on a joypad map", &pad, ACTION_HIT,
         std::make_unique<NoxKeyboardEvent>(NOX_EVENT_KEY_DOWN, &owner.keyboard, NOX_KEY_K, NoText()), 0.0f},
        {"bound button", &pad, ACTION_JUMP,
         std::make_unique<NoxJoypadButtonEvent>(NOX_EVENT_JOYPAD_BUTTON_DOWN, &owner.joypads[0],
                                                NOX_JOYPAD_A),
         1.0f},
        {"bound button released", &pad, ACTION_JUMP,
         std::make_unique<NoxJoypadButtonEvent>(NOX_EVENT_JOYPAD_BUTTON_UP, &owner.joypads[0], NOX_JOYPAD_A),
         0.0f},
        {"bound button of the other joypad", &pad, ACTION_JUMP,
         std::make_unique<NoxJoypadButtonEvent>(NOX_EVENT_JOYPAD_BUTTON_DOWN, &owner.joypads[1],
                                                NOX_JOYPAD_A),
         0.0f},
        {"bound hat position", &pad, ACTION_UP,
         std::make_unique<NoxJoypadHatEvent>(NOX_EVENT_JOYPAD_HAT_MOVED, &owner.joypads[0], NOX_HAT_UP),
         1.0f},
        {"the hat on from the bound side to a diagonal", &pad, ACTION_UP,
         std::make_unique<NoxJoypadHatEvent>(NOX_EVENT_JOYPAD_HAT_MOVED, &owner.joypads[0], NOX_HAT_RIGHT_UP),
         0.0f},
        {"the hat back at its centre", &pad, ACTION_UP,
         std::make_unique<NoxJoypadHatEvent>(NOX_EVENT_JOYPAD_HAT_MOVED, &owner.joypads[0], NOX_HAT_CENTERED),
         0.0f},
        {"the hat pushed to a diagonal holding the bound side", &pad, ACTION_UP,
         std::make_unique<NoxJoypadHatEvent>(NOX_EVENT_JOYPAD_HAT_MOVED, &owner.joypads[0], NOX_HAT_LEFT_UP),
         1.0f},
    };
    for (Case& c : cases)
    {
        EXPECT_EQ(c.map->TestActionInEventAnalogic(c.action, *c.event), c.expected) << c.what;
        // The yes-or-no answer must agree with the strength: any value other than 0 is a press.
        // Asking twice about the same event must not change the answer.
        EXPECT_EQ(c.map->TestActionInEvent(c.action, *c.event), c.expected != 0.0f) << c.what;
    }
}

// Binds left to the negative side of the left stick's X axis, then checks event strength and held
// strength against tables of stick positions.
TEST(BrControlMap, AxisBindingCountsCrossingsTowardsItsSide)
{
    TestOwner owner;
    BrControlMap map(&owner);
    map.Init(0);
    map.Reset();
    map.SetInputDevice(DEVICE_JOYPAD1);
    map.SetControlMapInfo(ACTION_LEFT, NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_LEFT_X, -1.0f);
    TestJoypad& joypad = owner.joypads[0];

    // Event strength: a press alone, the stick's crossing of half-way to the bound side, read as the reach
    // it crossed to; a drift, a move on past half-way or back, and another axis carry nothing.
    struct
    {
        NoxJoypadAxis axis;
        // Used to work out the event's change and to label a failure; the stick itself is never
        // set to it.
        float from;
        float to;
        float expected;
    } events[] = {
        {NOX_JOYPAD_LEFT_X, 0.0f, -0.6f, 0.6f},     {NOX_JOYPAD_LEFT_X, -0.6f, 0.0f, 0.0f},
        {NOX_JOYPAD_LEFT_X, 0.0f, -0.05f, 0.0f},    {NOX_JOYPAD_LEFT_X, -0.05f, -0.45f, 0.0f},
        {NOX_JOYPAD_LEFT_X, -0.45f, -0.55f, 0.55f}, {NOX_JOYPAD_LEFT_X, -0.55f, -1.0f, 0.0f},
        {NOX_JOYPAD_LEFT_X, -1.0f, 0.6f, 0.0f},     {NOX_JOYPAD_LEFT_Y, 0.0f, -0.6f, 0.0f},
    };
    for (const auto& e : events)
    {
        // The event carries the change and the device the new position, so the device has to be
        // set first. For -0.45 to -0.55 the stick reads -0.55 and the change is -0.1, which puts
        // the start at -0.45: half-way is crossed and the strength is 0.55.
        joypad.SetAxisValue(e.axis, e.to);
        NoxJoypadAxisEvent event(NOX_EVENT_JOYPAD_AXIS_MOVED, &joypad, e.axis, e.to - e.from);
        EXPECT_FLOAT_EQ(map.TestActionInEventAnalogic(ACTION_LEFT, event), e.expected)
            << e.axis << " " << e.from << " to " << e.to;
        // Centres the stick again, so that a position left on one axis can't leak into the next
        // row.
        joypad.SetAxisValue(e.axis, 0.0f);
    }

    // Held strength: the value beyond the dead zone on the bound side; held from half-way out, and a move
    // of 0.1 towards the side is a press when it crosses half-way.
    struct
    {
        float value;
        // The dead zone includes its edge, so -0.2 gives 0. Beyond it the value is not rescaled:
        // -0.45 gives 0.45, not a share of what remains.
        float analogic;
        bool held;
        // Whether a change of -0.1 that ends at this value is a press. Ending at -0.5 it started
        // at -0.4 and crosses half-way; ending at -1.0 it started at -0.9, so the action is held
        // but not newly pressed.
        bool pressed;
    } held[] = {
        {-0.15f, 0.0f, false, false}, {-0.2f, 0.0f, false, false}, {-0.45f, 0.45f, false, false},
        {-0.5f, 0.5f, true, true},    {-0.55f, 0.55f, true, true}, {0.5f, 0.0f, false, false},
        {-1.0f, 1.0f, true, false},   {1.0f, 0.0f, false, false},
    };
    for (const auto& h : held)
    {
        joypad.SetAxisValue(NOX_JOYPAD_LEFT_X, h.value);
        EXPECT_FLOAT_EQ(map.TestActionAnalogic(ACTION_LEFT), h.analogic) << h.value;
        EXPECT_EQ(map.TestAction(ACTION_LEFT), h.held) << h.value;

        NoxJoypadAxisEvent event(NOX_EVENT_JOYPAD_AXIS_MOVED, &joypad, NOX_JOYPAD_LEFT_X, -0.1f);
        EXPECT_EQ(map.TestActionInEvent(ACTION_LEFT, event), h.pressed) << h.value;
        // The left stick may be past half-way at this moment, yet an event of another axis must
        // not count as its press.
        NoxJoypadAxisEvent otherAxis(NOX_EVENT_JOYPAD_AXIS_MOVED, &joypad, NOX_JOYPAD_RIGHT_X, -0.1f);
        EXPECT_FALSE(map.TestActionInEvent(ACTION_LEFT, otherAxis));
    }
    // A key binding never matches an axis event.
    joypad.SetAxisValue(NOX_JOYPAD_LEFT_X, 1.0f);
    // Right still has the key that Reset gave it, although the map now listens to a joypad.
    NoxJoypadAxisEvent event(NOX_EVENT_JOYPAD_AXIS_MOVED, &joypad, NOX_JOYPAD_LEFT_X, 1.0f);
    EXPECT_FALSE(map.TestActionInEvent(ACTION_RIGHT, event));
}

// A binding and the map's device are set separately, so they can disagree. Such a pair must read
// as not held instead of failing.
TEST(BrControlMap, BindingsThatDoNotFitTheDeviceAreNeverHeld)
{
    TestOwner owner;
    BrControlMap map(&owner);
    map.Init(1);
    map.Reset(); // keys
    // Changing the device leaves the bindings alone: up is still bound to a key, so holding that
    // key gives nothing while the map looks at a joypad.
    map.SetInputDevice(DEVICE_JOYPAD1);
    owner.keyboard.SetKeyState(NOX_KEY_UP, true);
    EXPECT_EQ(map.TestActionAnalogic(ACTION_UP), 0.0f);

    // Now the other way round: the device is a keyboard, and the bindings ask for a button, an
    // axis, an impossible key and a mouse button.
    map.SetInputDevice(DEVICE_KEYBOARD);
    map.SetControlMapInfo(ACTION_JUMP, NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_A, 1.0f);
    map.SetControlMapInfo(ACTION_USE, NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_LEFT_X, 1.0f);
    map.SetControlMapInfo(ACTION_HIT, NOX_EVENT_KEY_DOWN, 4000000000u, 1.0f); // a code no key has
    map.SetControlMapInfo(ACTION_START, NOX_EVENT_MOUSE_BUTTON_DOWN, 0, 1.0f);
    for (BrAction action : {ACTION_JUMP, ACTION_USE, ACTION_HIT, ACTION_START})
    {
        EXPECT_EQ(map.TestActionAnalogic(action), 0.0f) << action;
        EXPECT_FALSE(map.TestAction(action)) << action;
    }
}

namespace
{
// An "Actions" element as a profiles file holds it.
std::unique_ptr<NoxXMLElement> MakeActions(unsigned int count, const char* lastChildName = "ValidValue",
                                           unsigned int shortAction = 99)
{
    auto actions = std::make_unique<NoxXMLElement>(NoxUnicode("Actions"), NoxUnicode(""));
    // A count other than 8 makes an element that import and export refuse.
    for (unsigned int i = 0; i < count; ++i)
    {
        auto* action = new NoxXMLElement(NoxUnicode("Action"), NoxUnicode(""));
        actions->AddChild(action);
        // Type 6 is read back as NOX_EVENT_JOYPAD_BUTTON_DOWN, which differs from the key-down
        // defaults, so an imported binding can be told from an untouched one.
        action->AddChild(new NoxXMLElement(NoxUnicode("EventType"), NoxUnicode("6")));
        // The code is the action's own index, so a test can see which element a binding came from.
        action->AddChild(new NoxXMLElement(NoxUnicode("CustumData"), NoxUnicode(static_cast<int>(i))));
        // The default of 99 lies beyond the counts used here, so no action is cut short unless a
        // test asks for it.
        if (i != shortAction)
            action->AddChild(new NoxXMLElement(NoxUnicode(lastChildName), NoxUnicode("-1.000000")));
    }
    return actions;
}
} // namespace

// Import checks the number of actions before it reads any, but then writes the bindings one by
// one. A failure part of the way through therefore leaves the earlier ones replaced.
TEST(BrControlMap, ImportReadsEachBindingAsItGoes)
{
    TestOwner owner;
    BrControlMap map(&owner);
    map.Init(0);
    map.Reset();

    auto seven = MakeActions(7);
    EXPECT_EQ(testfiles::MessageOf<BrGameAssetFileException>([&] { map.ImportActions(seven.get()); }),
              "Error while importing actions from ControlMaps.xml, Invalid action count");
    EXPECT_EQ(map.GetControlMapInfo(ACTION_UP).m_EventType, NOX_EVENT_KEY_DOWN); // nothing read

    // The third action, index 2, has a type and a code but no valid value.
    auto thirdShort = MakeActions(8, "ValidValue", 2);
    EXPECT_THROW(map.ImportActions(thirdShort.get()), NoxArrayException);
    // Second in the list and complete, so it was taken over in full before the third one failed.
    EXPECT_EQ(map.GetControlMapInfo(ACTION_DOWN).m_EventType, NOX_EVENT_JOYPAD_BUTTON_DOWN);
    EXPECT_EQ(map.GetControlMapInfo(ACTION_DOWN).m_ValidValue, -1.0f);
    EXPECT_EQ(map.GetControlMapInfo(ACTION_LEFT).m_EventType,
              NOX_EVENT_JOYPAD_BUTTON_DOWN); // third: type and code
    EXPECT_EQ(map.GetControlMapInfo(ACTION_LEFT).m_CustomData, 2u);
    // Still the 1 from Reset, as the failure came before this field was written; the imported
    // value would have been -1.
    EXPECT_EQ(map.GetControlMapInfo(ACTION_LEFT).m_ValidValue, 1.0f);
    EXPECT_EQ(map.GetControlMapInfo(ACTION_RIGHT).m_EventType, NOX_EVENT_KEY_DOWN); // fourth untouched

    // All eight actions are there, but their last child has another name, so the name is checked
    // and not just the position.
    auto misnamed = MakeActions(8, "Valid");
    EXPECT_EQ(testfiles::MessageOf<BrGameAssetFileException>([&] { map.ImportActions(misnamed.get()); }),
              "Invalid node found in Profiles.xml, should be 'ValidValue'");
    NoxXMLElement wrong(NoxUnicode("Action"), NoxUnicode(""));
    EXPECT_EQ(testfiles::MessageOf<BrGameAssetFileException>([&] { map.ImportActions(&wrong); }),
              "Invalid node found in Profiles.xml, should be 'Actions'");
    EXPECT_EQ(testfiles::MessageOf<BrGameAssetFileException>([&] { map.ExportActions(&wrong); }),
              "Invalid node found in ControlMaps.xml, should be 'Actions'");
    EXPECT_EQ(testfiles::MessageOf<BrGameAssetFileException>([&] { map.ExportActions(seven.get()); }),
              "Error while exporting actions to Profiles.xml, Invalid action count");
}

// Exports player 1's map with one axis binding among the keys, so that both a large key code and a
// negative value are written.
TEST(BrControlMap, ExportWritesDecimalCodesAndSixDecimalValues)
{
    TestOwner owner;
    BrControlMap map(&owner);
    map.Init(1);
    map.Reset();
    map.SetControlMapInfo(ACTION_LEFT, NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_LEFT_X, -1.0f);
    // Export fills an element that already has its eight actions. This one starts with type 6 and
    // value -1, so the expected texts for up prove that old content is replaced.
    auto actions = MakeActions(8);
    map.ExportActions(actions.get());
    const NoxXMLElement* up = actions->GetChild(0);
    EXPECT_EQ(up->GetChild(0)->GetContent().ToUTF8(), "4");
    EXPECT_EQ(up->GetChild(1)->GetContent().ToUTF8(), "69");
    EXPECT_EQ(up->GetChild(2)->GetContent().ToUTF8(), "1.000000");
    // Child 2 is left, third in the enum after up and down.
    const NoxXMLElement* left = actions->GetChild(2);
    EXPECT_EQ(left->GetChild(0)->GetContent().ToUTF8(), "8");
    EXPECT_EQ(left->GetChild(1)->GetContent().ToUTF8(), "0");
    EXPECT_EQ(left->GetChild(2)->GetContent().ToUTF8(), "-1.000000");
}

namespace
{
// A profiles file of `profiles` slots whose control maps come from CreateControlMapElement.
class BrControlMapFileFixture : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The manager looks for files in the temporary folder, given with a slash at its end.
        files.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
        owner.files = &files;
    }

    NoxXMLElement* MakeProfile(unsigned int children)
    {
        // The control maps sit at index 7, the eighth child, so a profile needs at least 8
        // children to have any; 7 gives one without. Inside are two maps, player 0's and then
        // player 1's, both at their defaults.
        auto* profile = new NoxXMLElement(NoxUnicode("Profile"), NoxUnicode(""));
        for (unsigned int i = 0; i < children; ++i)
        {
            auto* child = new NoxXMLElement(NoxUnicode(i == 7 ? "ControlMaps" : "Other"), NoxUnicode(""));
            profile->AddChild(child);
            if (i == 7)
                for (unsigned int player = 0; player < 2; ++player)
                {
                    BrControlMap defaults(&owner);
                    defaults.Init(player);
                    defaults.Reset();
                    child->AddChild(defaults.CreateControlMapElement());
                }
        }
        return profile;
    }

    void WriteProfiles(unsigned int slots, unsigned int childrenOfLast = 9)
    {
        NoxXMLFile document;
        document.Create(&files, files.NewFileID());
        auto* root = new NoxXMLElement(NoxUnicode("Profiles"), NoxUnicode(""));
        document.SetXMLRoot(root);
        // Only the last profile gets the given number of children; those before it get the full 9.
        for (unsigned int i = 0; i < slots; ++i)
            root->AddChild(MakeProfile(i + 1 == slots ? childrenOfLast : 9));
        // Save is given a bare file name, so the working folder is switched for the time of the
        // call and the file lands in the temporary folder.
        testfiles::ScopedWorkingFolder here(dir.Path());
        document.Save(NoxUnicode("Profiles.xml"), NoxFile::SAVE_COMPRESSED);
    }

    // Members are destroyed in reverse order: the owner that points to the manager goes first,
    // then the manager, then the folder.
    TestTempDir dir;
    NoxFileManager files;
    TestOwner owner;
};
} // namespace

// Changes player 1's map in the last of three profiles, saves it and reads it back, then looks at
// a neighbouring map and another profile to see that they were left alone.
TEST_F(BrControlMapFileFixture, SaveThenLoadGivesTheSameBindings)
{
    WriteProfiles(3);
    owner.slot = 2;
    BrControlMap saved(&owner);
    saved.Init(1);
    saved.Reset();
    saved.SetInputDevice(DEVICE_JOYPAD2);
    saved.SetControlMapInfo(ACTION_UP, NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_LEFT_Y, 1.0f);
    saved.SetControlMapInfo(ACTION_DOWN, NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_LEFT_Y, -1.0f);
    saved.SetControlMapInfo(ACTION_JUMP, NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_A, 1.0f);
    saved.SetControlMapInfo(ACTION_START, NOX_EVENT_JOYPAD_HAT_MOVED, NOX_HAT_LEFT_DOWN, 1.0f);
    saved.Save();

    // A fresh manager reads the file from disk, as the next run does.
    NoxFileManager nextRun;
    nextRun.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
    owner.files = &nextRun;
    BrControlMap loaded(&owner);
    // No Reset comes before Load, so bindings that match the saved ones must come from the file.
    loaded.Init(1);
    loaded.Load();
    EXPECT_EQ(loaded.GetInputDevice(), DEVICE_JOYPAD2);
    for (int a = 0; a < BR_ACTION_COUNT; ++a)
    {
        const BrControlMapInfo want = saved.GetControlMapInfo(static_cast<BrAction>(a));
        const BrControlMapInfo got = loaded.GetControlMapInfo(static_cast<BrAction>(a));
        EXPECT_EQ(got.m_EventType, want.m_EventType) << a;
        EXPECT_EQ(got.m_CustomData, want.m_CustomData) << a;
        EXPECT_EQ(got.m_ValidValue, want.m_ValidValue) << a;
    }

    // The other player's map and the other slots keep their defaults.
    BrControlMap first(&owner);
    first.Init(0);
    first.Load();
    EXPECT_EQ(first.GetControlMapInfo(ACTION_UP).m_CustomData, static_cast<unsigned int>(NOX_KEY_W));
    // The same player in the first profile, which WriteProfiles filled with defaults: the saved
    // joypad must not show up here.
    owner.slot = 0;
    BrControlMap otherSlot(&owner);
    otherSlot.Init(1);
    otherSlot.Load();
    EXPECT_EQ(otherSlot.GetInputDevice(), DEVICE_KEYBOARD);

    // Saved compressed: the engine's header, not text.
    const std::string bytes = testfiles::ReadText(dir.File("Profiles.xml"));
    // Stops the test if the file is shorter than the two bytes that the next line compares.
    ASSERT_GE(bytes.size(), 2u);
    EXPECT_EQ(bytes.substr(0, 2), "7z");
}

TEST_F(BrControlMapFileFixture, ShortProfileRaisesAndWritesNothing)
{
    // One profile with 7 children, so index 7, where the control maps belong, does not exist.
    WriteProfiles(1, 7);
    const std::string before = testfiles::ReadText(dir.File("Profiles.xml"));
    BrControlMap map(&owner);
    map.Init(0);
    map.Reset();
    EXPECT_THROW(map.Save(), NoxArrayException);
    EXPECT_THROW(map.Load(), NoxArrayException);
    // The same bytes as before show that Save failed before it wrote to the file.
    EXPECT_EQ(testfiles::ReadText(dir.File("Profiles.xml")), before);

    // The file holds a single profile, at index 0, so slot 1 is one past the end.
    owner.slot = 1; // beyond the profiles
    EXPECT_THROW(map.Load(), NoxArrayException);
}

// Each file is wrong one level deeper than the one before: root, profile, control map, device,
// then the actions. An error deeper down is reached only if the levels above it were accepted.
TEST_F(BrControlMapFileFixture, StructuralErrorsNameWhatWasExpected)
{
    struct Case
    {
        std::string file;
        const char* message;
    };
    const std::string map = "<ControlMap><Device>2</Device><Actions></Actions></ControlMap>";
    // Seven filler elements put the control maps at index 7, where Load looks for them; their
    // names don't matter.
    const std::string profileHead = "<Profile><a/><b/><c/><d/><e/><f/><g/><ControlMaps>";
    const std::string profileTail = "</ControlMaps><h/></Profile>";
    const Case cases[] = {
        {"<Other></Other>", "Invalid node found in Profiles.xml, should be 'Profiles'"},
        {"<Profiles><Slot><a/><b/><c/><d/><e/><f/><g/><h/></Slot></Profiles>",
         "Invalid node found in Profiles.xml, should be 'Profile'"},
        {("<Profiles>" + profileHead + "<Map><Device>2</Device><Actions/></Map>" + profileTail +
          "</Profiles>"),
         "Invalid node found in Profiles.xml, should be 'ControlMap'"},
        {("<Profiles>" + profileHead + "<ControlMap><Dev>2</Dev><Actions/></ControlMap>" + profileTail +
          "</Profiles>"),
         "Invalid node found in Profiles.xml, should be 'Device'"},
        {("<Profiles>" + profileHead + map + profileTail + "</Profiles>"),
         "Error while importing actions from ControlMaps.xml, Invalid action count"},
    };
    for (const Case& c : cases)
    {
        // A new manager for each case, so that Load reads the file just written and not one that
        // an earlier manager had already opened.
        NoxFileManager fresh;
        fresh.AddMediaPath(NoxUnicode((dir.Path().string() + "/").c_str()));
        owner.files = &fresh;
        // Written as plain text, so Load has to accept an uncompressed file as well as the
        // compressed one that Save makes.
        testfiles::WriteText(dir.File("Profiles.xml"), c.file);
        BrControlMap control(&owner);
        control.Init(0);
        EXPECT_EQ(testfiles::MessageOf<BrGameAssetFileException>([&] { control.Load(); }), c.message)
            << c.file;
    }
}
