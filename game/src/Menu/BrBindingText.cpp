#include "BrBindingText.h"

#include "BrApplication.h"
#include "BrControlMap.h"
#include "BrLocKit.h"
#include "BrMainMenuState.h"
#include "NoxInputCodes.h"
#include "NoxKeyboard.h"

#include <string>

namespace
{
// The keys the engine names with English words, and their names in the language files.
struct KeyWord
{
    char const* english;
    char const* key;
};
KeyWord const kKeyWords[] = {
    {"Up", "LOC01610"},         {"Down", "LOC01611"},       {"Left", "LOC01612"},
    {"Right", "LOC01613"},      {"Insert", "LOC01614"},     {"Delete", "LOC01615"},
    {"Home", "LOC01616"},       {"End", "LOC01617"},        {"Page Up", "LOC01618"},
    {"Page Down", "LOC01619"},  {"Tab", "LOC01620"},        {"Caps Lock", "LOC01621"},
    {"Left Shift", "LOC01622"}, {"Left Ctrl", "LOC01623"},  {"Left Alt", "LOC01624"},
    {"Backspace", "LOC01625"},  {"Return", "LOC01626"},     {"Right Shift", "LOC01627"},
    {"Right Alt", "LOC01628"},  {"Right Ctrl", "LOC01629"}, {"Space", "LOC01630"},
    {"Num Lock", "LOC01631"},   {"Scroll Lock", "LOC01632"}};
char const* const kNumPadKey = "LOC01633";
// The pad's names in the language files: its buttons in the engine's order, its two sticks, its hat and the
// hat at rest; a direction takes the arrow keys' words (Up, Down, Left, Right).
char const* const kPadButtonKeys[NOX_JOYPAD_BUTTON_COUNT] = {"LOC01634", "LOC01635", "LOC01636", "LOC01637",
                                                             "LOC01638", "LOC01639", "LOC01640", "LOC01641",
                                                             "LOC01642", "LOC01643", "LOC01644", "LOC01645"};
char const* const kLeftStickKey = "LOC01646";
char const* const kRightStickKey = "LOC01647";
char const* const kHatKey = "LOC01648";
char const* const kHatAtRestKey = "LOC01649";
char const* const kDirectionKeys[4] = {"LOC01610", "LOC01611", "LOC01612",
                                       "LOC01613"}; // up, down, left, right
// The hat's positions after the rest, as one or two directions.
struct HatWords
{
    int first;
    int second; // -1: none
};
HatWords const kHatWords[NOX_HAT_POSITION_COUNT - 1] = {{0, -1}, {3, -1}, {1, -1}, {2, -1},
                                                        {3, 0},  {3, 1},  {2, 0},  {2, 1}};
char const* const kUnboundKey = "LOC30000";

bool IsDirectionAction(BrAction action)
{
    return action >= ACTION_UP && action <= ACTION_RIGHT;
}
} // namespace

NoxUnicode BrBindingText(BrMainMenuState const& screen, BrAction action, BrControlMapInfo const& binding)
{
    BrApplication const* application = screen.GetApplication();
    return BrBindingText(application != nullptr ? application->GetLocKit() : nullptr, action, binding);
}

NoxUnicode BrBindingText(BrLocKit const* kit, BrAction action, BrControlMapInfo const& binding)
{
    // A key's words in the kit's language; none without a kit.
    auto const loc = [kit](char const* key)
    { return kit != nullptr ? NoxUnicode(kit->GetText(NoxUnicode(key))) : NoxUnicode(); };
    NoxUnicode text;
    switch (binding.m_EventType)
    {
    case NOX_EVENT_KEY_DOWN:
    {
        // The numeric pad's keys are named "NUM PAD" and the key: both words are translated.
        std::string name = NoxKeyboard::GetKeyText(static_cast<NoxKey>(binding.m_CustomData)).ToUTF8();
        std::string const pad = "NUM PAD ";
        bool const onPad = name.compare(0, pad.size(), pad) == 0;
        if (onPad)
            name.erase(0, pad.size());
        text = NoxUnicode(name.c_str());
        for (KeyWord const& word : kKeyWords)
            if (name == word.english)
            {
                text = loc(word.key);
                break;
            }
        if (onPad)
            text = loc(kNumPadKey) + NoxUnicode(" ") + text;
        break;
    }
    case NOX_EVENT_JOYPAD_BUTTON_DOWN:
        if (binding.m_CustomData < static_cast<unsigned int>(NOX_JOYPAD_BUTTON_COUNT))
            text = loc(kPadButtonKeys[binding.m_CustomData]);
        break;
    case NOX_EVENT_JOYPAD_AXIS_MOVED:
    {
        auto const axis = static_cast<NoxJoypadAxis>(binding.m_CustomData);
        if (axis == NOX_JOYPAD_LEFT_X || axis == NOX_JOYPAD_LEFT_Y)
            text = loc(kLeftStickKey);
        else if (axis == NOX_JOYPAD_RIGHT_X || axis == NOX_JOYPAD_RIGHT_Y)
            text = loc(kRightStickKey);
        if (IsDirectionAction(action) && text.Length() > 0)
            text += NoxUnicode(" ") + loc(kDirectionKeys[action]);
        break;
    }
    case NOX_EVENT_JOYPAD_HAT_MOVED:
        if (binding.m_CustomData == static_cast<unsigned int>(NOX_HAT_CENTERED))
            text = loc(kHatAtRestKey);
        else if (binding.m_CustomData < static_cast<unsigned int>(NOX_HAT_POSITION_COUNT))
        {
            HatWords const& words = kHatWords[binding.m_CustomData - 1];
            text = loc(kHatKey) + NoxUnicode(" ") + loc(kDirectionKeys[words.first]);
            if (words.second >= 0)
                text += NoxUnicode(" ") + loc(kDirectionKeys[words.second]);
        }
        break;
    default:
        break;
    }
    return text.Length() > 0 ? text : loc(kUnboundKey);
}
