#pragma once

// The input codes of the engine. The game stores these numbers in its profiles file (event type, code
// and valid value of every control), so each value is fixed for good: never renumber, only append.
// Plain enumerations with an int underlying type, so a stored number converts back without surprises.

enum NoxInputEventType : int
{
    NOX_EVENT_MOUSE_BUTTON_DOWN = 0,
    NOX_EVENT_MOUSE_BUTTON_UP = 1,
    NOX_EVENT_MOUSE_MOVED = 2,
    NOX_EVENT_MOUSE_WHEEL = 3,
    NOX_EVENT_KEY_DOWN = 4,
    NOX_EVENT_KEY_UP = 5,
    NOX_EVENT_JOYPAD_BUTTON_DOWN = 6,
    NOX_EVENT_JOYPAD_BUTTON_UP = 7,
    NOX_EVENT_JOYPAD_AXIS_MOVED = 8,
    NOX_EVENT_JOYPAD_HAT_MOVED = 9
};

enum NoxMouseButton : int
{
    NOX_MOUSE_LEFT = 0,
    NOX_MOUSE_MIDDLE = 1,
    NOX_MOUSE_RIGHT = 2
};
constexpr int NOX_MOUSE_BUTTON_COUNT = 3;

enum NoxJoypadButton : int
{
    NOX_JOYPAD_X = 0,
    NOX_JOYPAD_A = 1,
    NOX_JOYPAD_B = 2,
    NOX_JOYPAD_Y = 3,
    NOX_JOYPAD_L1 = 4,
    NOX_JOYPAD_L2 = 5,
    NOX_JOYPAD_L3 = 6,
    NOX_JOYPAD_R1 = 7,
    NOX_JOYPAD_R2 = 8,
    NOX_JOYPAD_R3 = 9,
    NOX_JOYPAD_START = 10,
    NOX_JOYPAD_SELECT = 11
};
constexpr int NOX_JOYPAD_BUTTON_COUNT = 12;

// 0 and 1 are the left stick (1 positive upwards), 2 and 3 the right stick.
enum NoxJoypadAxis : int
{
    NOX_JOYPAD_LEFT_X = 0,
    NOX_JOYPAD_LEFT_Y = 1,
    NOX_JOYPAD_RIGHT_X = 2,
    NOX_JOYPAD_RIGHT_Y = 3
};
constexpr int NOX_JOYPAD_AXIS_COUNT = 4;

enum NoxJoypadHatPosition : int
{
    NOX_HAT_CENTERED = 0,
    NOX_HAT_UP = 1,
    NOX_HAT_RIGHT = 2,
    NOX_HAT_DOWN = 3,
    NOX_HAT_LEFT = 4,
    NOX_HAT_RIGHT_UP = 5,
    NOX_HAT_RIGHT_DOWN = 6,
    NOX_HAT_LEFT_UP = 7,
    NOX_HAT_LEFT_DOWN = 8
};
constexpr int NOX_HAT_POSITION_COUNT = 9;

enum NoxKey : int
{
    NOX_KEY_ESCAPE = 0,
    NOX_KEY_F1 = 1, // F1 to F15 are 1 to 15
    NOX_KEY_F2,
    NOX_KEY_F3,
    NOX_KEY_F4,
    NOX_KEY_F5,
    NOX_KEY_F6,
    NOX_KEY_F7,
    NOX_KEY_F8,
    NOX_KEY_F9,
    NOX_KEY_F10,
    NOX_KEY_F11,
    NOX_KEY_F12,
    NOX_KEY_F13,
    NOX_KEY_F14,
    NOX_KEY_F15,
    NOX_KEY_1 = 16, // digits of the main block: 1 to 9, then 0
    NOX_KEY_2,
    NOX_KEY_3,
    NOX_KEY_4,
    NOX_KEY_5,
    NOX_KEY_6,
    NOX_KEY_7,
    NOX_KEY_8,
    NOX_KEY_9,
    NOX_KEY_0 = 25,
    NOX_KEY_A = 26, // letters A to Z are 26 to 51
    NOX_KEY_B,
    NOX_KEY_C,
    NOX_KEY_D,
    NOX_KEY_E,
    NOX_KEY_F,
    NOX_KEY_G,
    NOX_KEY_H,
    NOX_KEY_I,
    NOX_KEY_J,
    NOX_KEY_K,
    NOX_KEY_L,
    NOX_KEY_M,
    NOX_KEY_N,
    NOX_KEY_O,
    NOX_KEY_P,
    NOX_KEY_Q,
    NOX_KEY_R,
    NOX_KEY_S,
    NOX_KEY_T,
    NOX_KEY_U,
    NOX_KEY_V,
    NOX_KEY_W,
    NOX_KEY_X,
    NOX_KEY_Y,
    NOX_KEY_Z = 51,
    NOX_KEY_NUMPAD_0 = 52, // keypad digits 0 to 9 are 52 to 61
    NOX_KEY_NUMPAD_1,
    NOX_KEY_NUMPAD_2,
    NOX_KEY_NUMPAD_3,
    NOX_KEY_NUMPAD_4,
    NOX_KEY_NUMPAD_5,
    NOX_KEY_NUMPAD_6,
    NOX_KEY_NUMPAD_7,
    NOX_KEY_NUMPAD_8,
    NOX_KEY_NUMPAD_9 = 61,
    NOX_KEY_NUMPAD_MINUS = 62,
    NOX_KEY_NUMPAD_PERIOD = 63,
    NOX_KEY_NUMPAD_PLUS = 64,
    NOX_KEY_NUMPAD_EQUALS = 65,
    NOX_KEY_NUMPAD_DIVIDE = 66,
    NOX_KEY_NUMPAD_MULTIPLY = 67,
    NOX_KEY_NUMPAD_ENTER = 68,
    NOX_KEY_UP = 69,
    NOX_KEY_DOWN = 70,
    NOX_KEY_LEFT = 71,
    NOX_KEY_RIGHT = 72,
    NOX_KEY_INSERT = 73,
    NOX_KEY_DELETE = 74,
    NOX_KEY_HOME = 75,
    NOX_KEY_END = 76,
    NOX_KEY_PAGE_UP = 77,
    NOX_KEY_PAGE_DOWN = 78,
    NOX_KEY_TAB = 79,
    NOX_KEY_CAPS_LOCK = 80,
    NOX_KEY_LEFT_SHIFT = 81,
    NOX_KEY_LEFT_CTRL = 82,
    NOX_KEY_LEFT_ALT = 83,
    NOX_KEY_BACKSPACE = 84,
    NOX_KEY_RETURN = 85,
    NOX_KEY_RIGHT_SHIFT = 86,
    NOX_KEY_RIGHT_ALT = 87,
    NOX_KEY_RIGHT_CTRL = 88,
    NOX_KEY_SPACE = 89,
    NOX_KEY_MINUS = 90,
    NOX_KEY_EQUALS = 91,
    NOX_KEY_SEMICOLON = 92,
    NOX_KEY_COLON = 93,
    NOX_KEY_APOSTROPHE = 94,
    NOX_KEY_BACKQUOTE = 95,
    NOX_KEY_BACKSLASH = 96,
    NOX_KEY_SLASH = 97,
    NOX_KEY_COMMA = 98,
    NOX_KEY_PERIOD = 99,
    NOX_KEY_NUM_LOCK = 100,
    NOX_KEY_SCROLL_LOCK = 101,
    NOX_KEY_SYSTEM_REQUEST = 102,
    NOX_KEY_LEFT_SYSTEM = 103,
    NOX_KEY_RIGHT_SYSTEM = 104,
    NOX_KEY_OTHER = 105 // every key without a code of its own
};
constexpr int NOX_KEY_COUNT = 106; // codes 0 to 105

static_assert(NOX_KEY_F15 == 15 && NOX_KEY_9 == 24 && NOX_KEY_Y == 50 && NOX_KEY_NUMPAD_8 == 60,
              "the key numbering is stored in profiles and must not move");
