/*
 * Holds one player's input bindings, each an event type, a code and a value, with the device they
 * are read on. A binding can be asked whether one input event presses it or whether the device
 * holds it now. Load and Store reach the same element of the profiles document, by the owner's
 * slot and then the player number, and take its children by position. Load accepts whatever
 * integers the file has; FitToPlayable, run after it, swaps unusable bindings for defaults. Init
 * comes first, as the player number chooses both the defaults and the element.
 */
#include "BrControlMap.h"

#include "BrControlMapOwner.h"
#include "BrDataElement.h"
#include "BrGameAssetFileException.h"
#include "BrProfilesFile.h"
#include "NoxFileManager.h"
#include "NoxInputPress.h"
#include "NoxJoypad.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxKeyboard.h"
#include "NoxKeyboardEvent.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <sstream>

namespace
{
char const* const s_ProfilesFile = "Profiles.xml";

// Default keys in action order: up, down, left, right, jump, hit, use, start.
NoxKey const s_DefaultKeys[2][BR_ACTION_COUNT] = {
    {NOX_KEY_W, NOX_KEY_S, NOX_KEY_A, NOX_KEY_D, NOX_KEY_J, NOX_KEY_K, NOX_KEY_L, NOX_KEY_RETURN},
    {NOX_KEY_UP, NOX_KEY_DOWN, NOX_KEY_LEFT, NOX_KEY_RIGHT, NOX_KEY_NUMPAD_1, NOX_KEY_NUMPAD_2,
     NOX_KEY_NUMPAD_3, NOX_KEY_NUMPAD_ENTER},
};

// Children are fetched by position, so this check is what notices elements in another order. The
// element must not be null.
void CheckName(NoxXMLElement const* element, char const* name, char const* message)
{
    if (element->GetName() != name)
        throw BrGameAssetFileException(message, __FILE__, __LINE__);
}

// The element at a position that must hold something (a profile or a control map).
NoxXMLElement* GetPresentChild(NoxXMLElement const* parent, unsigned int index)
{
    NoxXMLElement* child = BrDataElement::GetChild(parent, index, s_ProfilesFile);
    // GetChild has already thrown for an index past the end; this covers a position that exists
    // but yields no element.
    if (!child)
        throw BrGameAssetFileException("You tried to get a control map that doesn't exist", __FILE__,
                                       __LINE__);
    return child;
}

// A negative number turns into a huge one (-1 becomes 4294967295), so a single upper bound refuses
// it wherever a code is checked.
unsigned int Code(int value)
{
    return static_cast<unsigned int>(value);
}

// A pad's defaults in action order: the left stick's sides (the vertical axis positive upwards), then the
// A, B, X and Start buttons.
BrControlMapInfo const s_PadDefaults[BR_ACTION_COUNT] = {
    BrControlMapInfo(NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_LEFT_Y, 1.0f),
    BrControlMapInfo(NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_LEFT_Y, -1.0f),
    BrControlMapInfo(NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_LEFT_X, -1.0f),
    BrControlMapInfo(NOX_EVENT_JOYPAD_AXIS_MOVED, NOX_JOYPAD_LEFT_X, 1.0f),
    BrControlMapInfo(NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_A, 1.0f),
    BrControlMapInfo(NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_B, 1.0f),
    BrControlMapInfo(NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_X, 1.0f),
    BrControlMapInfo(NOX_EVENT_JOYPAD_BUTTON_DOWN, NOX_JOYPAD_START, 1.0f)};

std::string Describe(BrControlMapInfo const& binding)
{
    std::ostringstream out;
    out << "type " << static_cast<int>(binding.m_EventType) << ", code " << binding.m_CustomData << ", value "
        << binding.m_ValidValue;
    return out.str();
}
} // namespace

BrControlMap::BrControlMap(BrControlMapOwner* owner) : m_pOwner(owner), m_Player(0), m_Device(DEVICE_KEYBOARD)
{
}

BrControlMap::~BrControlMap() = default;

void BrControlMap::Init(unsigned int player)
{
    m_Player = player;
}

BrControlMapInfo BrControlMap::GetControlMapInfo(BrAction action) const
{
    assert(IsAction(action) && "a control map has actions 0 to 7");
    // With asserts compiled out, a wrong action gets a default-made binding instead of a read past
    // the array.
    return IsAction(action) ? m_Bindings[action] : BrControlMapInfo();
}

void BrControlMap::SetControlMapInfo(BrAction action, NoxInputEventType type, unsigned int customData,
                                     float validValue)
{
    assert(IsAction(action) && "a control map has actions 0 to 7");
    if (!IsAction(action))
        return;
    m_Bindings[action].m_EventType = type;
    m_Bindings[action].m_CustomData = customData;
    m_Bindings[action].m_ValidValue = validValue;
}

// Depends on m_Player: before Init it is 0, and a second player's map would get W for up instead
// of the up arrow.
void BrControlMap::Reset()
{
    m_Device = DEVICE_KEYBOARD;
    for (int action = 0; action < BR_ACTION_COUNT; ++action)
    {
        BrControlMapInfo& binding = m_Bindings[action];
        binding.m_EventType = NOX_EVENT_KEY_DOWN;
        binding.m_ValidValue = 1.0f;
        // Another player number keeps the keys it had.
        if (m_Player < 2)
            binding.m_CustomData = Code(s_DefaultKeys[m_Player][action]);
    }
}

BrControlMapInfo BrControlMap::DefaultBinding(BrInputDevice device, unsigned int player, BrAction action)
{
    assert(IsAction(action) && "a control map has actions 0 to 7");
    if (!IsAction(action))
        return BrControlMapInfo();
    if (device == DEVICE_JOYPAD1 || device == DEVICE_JOYPAD2)
        return s_PadDefaults[action];
    // Any device that is not one of the two pads gets keys. The key table has two rows, so a
    // player number above 1 borrows the first row here, while Reset leaves such a player's codes
    // alone.
    return BrControlMapInfo(NOX_EVENT_KEY_DOWN, Code(s_DefaultKeys[player < 2 ? player : 0][action]), 1.0f);
}

bool BrControlMap::SameInput(BrControlMapInfo const& a, BrControlMapInfo const& b)
{
    if (a.m_EventType != b.m_EventType || a.m_CustomData != b.m_CustomData)
        return false;
    // On an axis only the sign of the value tells inputs apart: 1.0 and 0.5 are the same side of
    // the stick, 1.0 and -1.0 are two inputs. For the other types the value plays no part.
    return a.m_EventType != NOX_EVENT_JOYPAD_AXIS_MOVED || (a.m_ValidValue > 0.0f) == (b.m_ValidValue > 0.0f);
}

bool BrControlMap::IsBindable(BrControlMapInfo const& binding)
{
    // NaN has no sign to compare: an axis bound with it would answer presses to the negative side,
    // yet never count as held.
    if (!std::isfinite(binding.m_ValidValue))
        return false;
    unsigned int const code = binding.m_CustomData;
    switch (binding.m_EventType)
    {
    case NOX_EVENT_KEY_DOWN:
        return code != Code(NOX_KEY_ESCAPE) && code < Code(NOX_KEY_COUNT);
    case NOX_EVENT_JOYPAD_BUTTON_DOWN:
        return code < Code(NOX_JOYPAD_BUTTON_COUNT);
    case NOX_EVENT_JOYPAD_AXIS_MOVED:
        // A value of 0 names no side of the axis: its product with the stick's position is never
        // above 0, so TestActionAnalogic could not report it held.
        return code < Code(NOX_JOYPAD_AXIS_COUNT) && binding.m_ValidValue != 0.0f;
    case NOX_EVENT_JOYPAD_HAT_MOVED:
        // The centre is where a hat rests: bound, it would be held whenever nobody touches the pad.
        return code != Code(NOX_HAT_CENTERED) && code < Code(NOX_HAT_POSITION_COUNT);
    default:
        return false;
    }
}

// Repairs in order: the device first, because the defaults depend on it, then a pass that marks
// each binding that cannot stay, then a pass that replaces the marked ones. Marking is finished
// before replacing starts, so a replacement cannot take an input that a later action rightly
// keeps. Returns one note for each change, and none when all was playable.
std::vector<std::string> BrControlMap::FitToPlayable()
{
    std::vector<std::string> notes;
    // Load casts the file's integer without a check, so the device can lie outside the enum at
    // either end.
    if (m_Device < 0 || m_Device >= BR_INPUT_DEVICE_COUNT)
    {
        notes.push_back("Device held " + std::to_string(static_cast<int>(m_Device)) +
                        ", no device of this game, and takes " + std::to_string(DEVICE_KEYBOARD) +
                        " (the keyboard)");
        m_Device = DEVICE_KEYBOARD;
    }
    // As the controls screen binds: an input answers one action of the player at most, the first that holds
    // it; an action that cannot keep its binding takes a default one that no other action holds.
    std::string why[BR_ACTION_COUNT];
    for (int a = 0; a < BR_ACTION_COUNT; ++a)
    {
        if (!IsBindable(m_Bindings[a]))
            why[a] = "no input a player can bind";
        // Only earlier actions that keep their binding count. If Actions 1, 2 and 3 all hold W,
        // Action 1 keeps it and both others are marked as doubles of Action 1. A refused binding
        // blocks nobody.
        for (int b = 0; b < a && why[a].empty(); ++b)
            if (why[b].empty() && SameInput(m_Bindings[a], m_Bindings[b]))
                why[a] = "the input of Action " + std::to_string(b + 1) + " too";
    }
    for (int a = 0; a < BR_ACTION_COUNT; ++a)
    {
        if (why[a].empty())
            continue;
        // Tells whether another action has this input for good. Actions still marked are left out,
        // since their present binding is about to go.
        auto const held = [&](BrControlMapInfo const& binding)
        {
            for (int b = 0; b < BR_ACTION_COUNT; ++b)
                if (b != a && why[b].empty() && SameInput(m_Bindings[b], binding))
                    return true;
            return false;
        };
        BrControlMapInfo binding = DefaultBinding(m_Device, m_Player, static_cast<BrAction>(a));
        // Tries the action's own default, then the defaults of all actions from the first. If
        // Action 5 of the first player needs J but Action 1 holds it, W is tried next. The search
        // ends on a free one: the eight defaults differ from each other, and the seven other
        // actions can hold at most seven of them.
        for (int d = 0; d < BR_ACTION_COUNT && held(binding); ++d)
            binding = DefaultBinding(m_Device, m_Player, static_cast<BrAction>(d));
        // The note is built before the assignment below, while the old binding is still there to
        // describe.
        notes.push_back("Actions/Action " + std::to_string(a + 1) + " held " + Describe(m_Bindings[a]) +
                        ", " + why[a] + ", and takes " + Describe(binding));
        m_Bindings[a] = binding;
        // Clearing the mark makes the new binding count as held for the actions that follow, so
        // two of them cannot receive the same default.
        why[a].clear();
    }
    return notes;
}

NoxInputDevice* BrControlMap::GetDevice() const
{
    // Looked up at each call rather than kept, so a change of m_Device takes effect at once.
    return m_pOwner ? m_pOwner->GetControlMapDevice(m_Device) : nullptr;
}

// Gives the strength with which this one event presses the action, 0 when it does not. Keys,
// buttons and hats give 1; a stick gives how far it is pushed.
float BrControlMap::TestActionInEventAnalogic(BrAction action, NoxInputEvent const& event) const
{
    if (!IsAction(action))
        return 0.0f;
    BrControlMapInfo const& binding = m_Bindings[action];
    NoxInputDevice const* device = GetDevice();
    // Comparing the device itself, not just its kind, keeps two pads apart when both send the same
    // button.
    if (!device || event.GetDevice() != device || event.GetType() != binding.m_EventType)
        return 0.0f;
    switch (event.GetType())
    {
    case NOX_EVENT_KEY_DOWN:
        if (auto const* key = dynamic_cast<NoxKeyboardEvent const*>(&event))
            return Code(key->GetKey()) == binding.m_CustomData ? 1.0f : 0.0f;
        return 0.0f;
    case NOX_EVENT_JOYPAD_BUTTON_DOWN:
        if (auto const* button = dynamic_cast<NoxJoypadButtonEvent const*>(&event))
            return Code(button->GetButton()) == binding.m_CustomData ? 1.0f : 0.0f;
        return 0.0f;
    case NOX_EVENT_JOYPAD_HAT_MOVED:
        // The range is tested before the cast, so a code read from a file cannot become a hat
        // position that does not exist.
        return binding.m_CustomData < Code(NOX_HAT_POSITION_COUNT) &&
                       NoxInputPress::IsHatPush(event,
                                                static_cast<NoxJoypadHatPosition>(binding.m_CustomData))
                   ? 1.0f
                   : 0.0f;
    case NOX_EVENT_JOYPAD_AXIS_MOVED:
    {
        // A press of a stick is its crossing of half-way outwards (NoxInputPress); a drift and the rest of
        // the way are none.
        auto const* axis = dynamic_cast<NoxJoypadAxisEvent const*>(&event);
        auto const* joypad = dynamic_cast<NoxJoypad const*>(device);
        // The joypad is needed as well as the event, because the strength returned below is read
        // from the device.
        if (!axis || !joypad || Code(axis->GetAxis()) != binding.m_CustomData)
            return 0.0f;
        int const crossing = NoxInputPress::StickCrossing(event);
        // The crossing's sign must match the bound side: with a value of -1.0, a crossing below 0
        // passes and one above 0 gives 0.
        if (crossing == 0 || (crossing > 0) != (binding.m_ValidValue > 0.0f))
            return 0.0f;
        // The sign has done its work above, so the strength is positive for either side, and held
        // to 1 at most.
        return std::min(1.0f, std::fabs(joypad->GetAxisValue(axis->GetAxis())));
    }
    default:
        return 0.0f;
    }
}

bool BrControlMap::TestActionInEvent(BrAction action, NoxInputEvent const& event) const
{
    return TestActionInEventAnalogic(action, event) != 0.0f;
}

// Reads the device's present state instead of an event, so it answers the same for as long as the
// input is held. A null device needs no test of its own: dynamic_cast turns null into null, and
// each case then gives 0.
float BrControlMap::TestActionAnalogic(BrAction action) const
{
    if (!IsAction(action))
        return 0.0f;
    BrControlMapInfo const& binding = m_Bindings[action];
    NoxInputDevice const* device = GetDevice();
    int const code = static_cast<int>(binding.m_CustomData);
    // A binding of a kind the device does not have (only a hand-edited file makes one) is never held.
    switch (binding.m_EventType)
    {
    case NOX_EVENT_KEY_DOWN:
    {
        auto const* keyboard = dynamic_cast<NoxKeyboard const*>(device);
        return keyboard && keyboard->IsKeyDown(static_cast<NoxKey>(code)) ? 1.0f : 0.0f;
    }
    case NOX_EVENT_JOYPAD_BUTTON_DOWN:
    {
        auto const* joypad = dynamic_cast<NoxJoypad const*>(device);
        return joypad && joypad->IsButtonDown(static_cast<NoxJoypadButton>(code)) ? 1.0f : 0.0f;
    }
    case NOX_EVENT_JOYPAD_HAT_MOVED:
    {
        auto const* joypad = dynamic_cast<NoxJoypad const*>(device);
        return joypad && binding.m_CustomData < Code(NOX_HAT_POSITION_COUNT) &&
                       NoxInputPress::HatPoints(joypad->GetHatPosition(),
                                                static_cast<NoxJoypadHatPosition>(binding.m_CustomData))
                   ? 1.0f
                   : 0.0f;
    }
    case NOX_EVENT_JOYPAD_AXIS_MOVED:
    {
        auto const* joypad = dynamic_cast<NoxJoypad const*>(device);
        if (!joypad)
            return 0.0f;
        float const value = joypad->GetAxisValue(static_cast<NoxJoypadAxis>(code));
        // Written as a negated comparison so that a NaN reading counts as rest too. A stick
        // exactly at the dead zone's edge is also at rest.
        if (!(std::fabs(value) > joypad->GetDeadZone()))
            return 0.0f;
        // The product is above 0 only when stick and binding point the same way: -0.6 with a value
        // of -1.0 gives 0.6, while 0.6 with -1.0 gives 0. The size of the bound value does not
        // scale the result.
        return value * binding.m_ValidValue > 0.0f ? std::fabs(value) : 0.0f;
    }
    default:
        return 0.0f;
    }
}

bool BrControlMap::TestAction(BrAction action) const
{
    if (!IsAction(action))
        return false;
    BrControlMapInfo const& binding = m_Bindings[action];
    // Sticks part from the others here: yes or no is decided by IsStickPushed and not by the dead
    // zone, so a strength above 0 from TestActionAnalogic does not by itself mean that the action
    // is held.
    if (binding.m_EventType != NOX_EVENT_JOYPAD_AXIS_MOVED)
        return TestActionAnalogic(action) != 0.0f;
    auto const* joypad = dynamic_cast<NoxJoypad const*>(GetDevice());
    return joypad && NoxInputPress::IsStickPushed(joypad->GetAxisValue(static_cast<NoxJoypadAxis>(
                                                      static_cast<int>(binding.m_CustomData))),
                                                  binding.m_ValidValue);
}

// Fills in elements that must already exist and creates none. A throw part way leaves the actions
// before the bad one already rewritten in the tree.
void BrControlMap::ExportActions(NoxXMLElement* actions) const
{
    if (!actions || actions->GetName() != "Actions")
        throw BrGameAssetFileException("Invalid node found in ControlMaps.xml, should be 'Actions'", __FILE__,
                                       __LINE__);
    // What follows the eight actions (an element of another game) is left as it is.
    if (actions->GetChildCount() < BR_ACTION_COUNT)
        throw BrGameAssetFileException("Error while exporting actions to Profiles.xml, Invalid action count",
                                       __FILE__, __LINE__);
    for (unsigned int i = 0; i < BR_ACTION_COUNT; ++i)
    {
        // The count was checked above, so the index is in range; if the child is null, the first
        // BrDataElement::GetChild below throws.
        NoxXMLElement const* action = actions->GetChild(i);
        BrControlMapInfo const& binding = m_Bindings[i];
        NoxXMLElement* type = BrDataElement::GetChild(action, 0, s_ProfilesFile);
        CheckName(type, "EventType", "Invalid node found in Profiles.xml, should be 'EventType'");
        type->SetContent(NoxUnicode(static_cast<int>(binding.m_EventType)));
        NoxXMLElement* data = BrDataElement::GetChild(action, 1, s_ProfilesFile);
        // The spelling CustumData belongs to the file format: import, export and
        // CreateControlMapElement must all use it alike.
        CheckName(data, "CustumData", "Invalid node found in Profiles.xml, should be 'CustumData'");
        // The way back from Code: a code that was read as -1 is written as -1 again.
        data->SetContent(NoxUnicode(static_cast<int>(binding.m_CustomData)));
        NoxXMLElement* valid = BrDataElement::GetChild(action, 2, s_ProfilesFile);
        CheckName(valid, "ValidValue", "Invalid node found in Profiles.xml, should be 'ValidValue'");
        valid->SetContent(NoxUnicode(binding.m_ValidValue));
    }
}

// Reads what ExportActions writes, by the same positions and names. Bindings are overwritten one
// by one, so after a throw the map holds a mix of new and old ones.
void BrControlMap::ImportActions(NoxXMLElement* actions)
{
    if (!actions || actions->GetName() != "Actions")
        throw BrGameAssetFileException("Invalid node found in Profiles.xml, should be 'Actions'", __FILE__,
                                       __LINE__);
    if (actions->GetChildCount() < BR_ACTION_COUNT)
        throw BrGameAssetFileException(
            "Error while importing actions from ControlMaps.xml, Invalid action count", __FILE__, __LINE__);
    for (unsigned int i = 0; i < BR_ACTION_COUNT; ++i)
    {
        NoxXMLElement const* action = actions->GetChild(i);
        BrControlMapInfo& binding = m_Bindings[i];
        NoxXMLElement const* type = BrDataElement::GetChild(action, 0, s_ProfilesFile);
        CheckName(type, "EventType", "Invalid node found in Profiles.xml, should be 'EventType'");
        // The cast checks nothing, so a type or code unknown to the game can stand here until
        // FitToPlayable replaces it. The test methods answer 0 for a type they do not handle.
        binding.m_EventType = static_cast<NoxInputEventType>(type->GetContent().CastToInt());
        NoxXMLElement const* data = BrDataElement::GetChild(action, 1, s_ProfilesFile);
        CheckName(data, "CustumData", "Invalid node found in Profiles.xml, should be 'CustumData'");
        binding.m_CustomData = Code(data->GetContent().CastToInt());
        NoxXMLElement const* valid = BrDataElement::GetChild(action, 2, s_ProfilesFile);
        CheckName(valid, "ValidValue", "Invalid node found in Profiles.xml, should be 'ValidValue'");
        binding.m_ValidValue = valid->GetContent().CastToFloat();
    }
}

NoxXMLFile* BrControlMap::GetProfilesDocument() const
{
    NoxFileManager* files = m_pOwner ? m_pOwner->GetControlMapFileManager() : nullptr;
    // A missing owner ends here as well. Load and Store both call this before
    // FindControlMapElement, which uses m_pOwner without a test.
    if (!files)
        throw BrGameAssetFileException("No file manager holds Profiles.xml for the control map", __FILE__,
                                       __LINE__);
    return BrDataElement::GetDocument(files, s_ProfilesFile);
}

// Walks from the root to the profile at the owner's slot, to its child 7, to the map at the
// player's number. It throws at the first step that does not fit, so the result is not null.
NoxXMLElement* BrControlMap::FindControlMapElement(NoxXMLFile* document) const
{
    NoxXMLElement* root = document->GetXMLRoot();
    if (!root || root->GetName() != "Profiles")
        throw BrGameAssetFileException("Invalid node found in Profiles.xml, should be 'Profiles'", __FILE__,
                                       __LINE__);
    NoxXMLElement* profile = GetPresentChild(root, m_pOwner->GetControlMapSlot());
    CheckName(profile, "Profile", "Invalid node found in Profiles.xml, should be 'Profile'");
    // Any name is accepted for the ControlMaps element.
    NoxXMLElement* maps = BrDataElement::GetChild(profile, 7, s_ProfilesFile);
    NoxXMLElement* map = GetPresentChild(maps, m_Player);
    CheckName(map, "ControlMap", "Invalid node found in Profiles.xml, should be 'ControlMap'");
    return map;
}

void BrControlMap::Save()
{
    // Through the profiles file's own writer: a file kept aside stays untouched, and a full disk is
    // reported instead of ending the game.
    BrProfilesFile::Write(Store());
}

// Puts the map into the document in memory and returns it without writing the disk, so a caller
// can make further changes before one write; Save is this followed by the write.
NoxXMLFile* BrControlMap::Store()
{
    NoxXMLFile* document = GetProfilesDocument();
    NoxXMLElement* map = FindControlMapElement(document);
    NoxXMLElement* device = BrDataElement::GetChild(map, 0, s_ProfilesFile);
    CheckName(device, "Device", "Invalid node found in Profiles.xml, should be 'Device'");
    device->SetContent(NoxUnicode(static_cast<int>(m_Device)));
    ExportActions(BrDataElement::GetChild(map, 1, s_ProfilesFile));
    return document;
}

void BrControlMap::Load()
{
    NoxXMLElement* map = FindControlMapElement(GetProfilesDocument());
    NoxXMLElement const* device = BrDataElement::GetChild(map, 0, s_ProfilesFile);
    CheckName(device, "Device", "Invalid node found in Profiles.xml, should be 'Device'");
    // Set before the actions are read: if ImportActions throws, the new device stays with bindings
    // that are partly old.
    m_Device = static_cast<BrInputDevice>(device->GetContent().CastToInt());
    ImportActions(BrDataElement::GetChild(map, 1, s_ProfilesFile));
}

// Builds a new element in the layout Load and Store expect, Device at 0 and Actions at 1. Nothing
// here keeps the pointer, so the caller must take it over.
NoxXMLElement* BrControlMap::CreateControlMapElement() const
{
    NoxXMLElement* map = new NoxXMLElement(NoxUnicode("ControlMap"), NoxUnicode(""));
    map->AddChild(new NoxXMLElement(NoxUnicode("Device"), NoxUnicode(static_cast<int>(m_Device))));
    NoxXMLElement* actions = new NoxXMLElement(NoxUnicode("Actions"), NoxUnicode(""));
    map->AddChild(actions);
    for (int i = 0; i < BR_ACTION_COUNT; ++i)
    {
        NoxXMLElement* action = new NoxXMLElement(NoxUnicode("Action"), NoxUnicode(""));
        actions->AddChild(action);
        // These three must be added in this order, because ExportActions finds them by position.
        // They start empty and are filled by the call below, which leaves the number format in one
        // place.
        action->AddChild(new NoxXMLElement(NoxUnicode("EventType"), NoxUnicode("")));
        action->AddChild(new NoxXMLElement(NoxUnicode("CustumData"), NoxUnicode("")));
        action->AddChild(new NoxXMLElement(NoxUnicode("ValidValue"), NoxUnicode("")));
    }
    ExportActions(actions);
    return map;
}
