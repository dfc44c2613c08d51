/*
 * Keeps one up or down flag per key and turns key codes into display texts. The keyboard events
 * write the flags while they are being built, and game code reads them back at any time. Codes out
 * of range are ignored on writing and read as up.
 */
#include "NoxKeyboard.h"

#include <string>

namespace
{
bool IsValidKey(NoxKey key)
{
    return key >= 0 && key < NOX_KEY_COUNT;
}

// Display texts of the codes 62 to 104, in code order.
const char* const s_NamedKeyTexts[] = {
    "NUM PAD -", "NUM PAD .", "NUM PAD +", "NUM PAD =",   "NUM PAD /",   "NUM PAD *",  "NUM PAD Return",
    "Up",        "Down",      "Left",      "Right",       "Insert",      "Delete",     "Home",
    "End",       "Page Up",   "Page Down", "Tab",         "Caps Lock",   "Left Shift", "Left Ctrl",
    "Left Alt",  "Backspace", "Return",    "Right Shift", "Right Alt",   "Right Ctrl", "Space",
    "-",         "=",         ";",         ":",           "'",           "'",          "\\",
    "/",         ",",         ".",         "Num Lock",    "Scroll Lock", "",           "",
    ""};
// Stops the build when the range of codes grows or shrinks without its texts: 104 - 62 + 1 = 43
// entries. It can't notice two texts in the wrong order.
static_assert(sizeof(s_NamedKeyTexts) / sizeof(s_NamedKeyTexts[0]) ==
                  NOX_KEY_RIGHT_SYSTEM - NOX_KEY_NUMPAD_MINUS + 1,
              "one text per key from 62 to 104");
} // namespace

NoxKeyboard::NoxKeyboard() = default;

NoxKeyboard::~NoxKeyboard() = default;

void NoxKeyboard::SetKeyState(NoxKey key, bool down)
{
    if (IsValidKey(key))
        m_Keys[key] = down;
}

bool NoxKeyboard::IsKeyDown(NoxKey key) const
{
    // The range test must come first, as it keeps a bad code from indexing the array.
    return IsValidKey(key) && m_Keys[key];
}

NoxUnicode NoxKeyboard::GetKeyText(NoxKey key)
{
    std::string text;
    // Each range counts from its first code, so the key four after NOX_KEY_F1 gives 4 + 1, \"F5\".
    // This needs the codes within a range to stay consecutive.
    if (key >= NOX_KEY_F1 && key <= NOX_KEY_F15)
        text = "F" + std::to_string(key - NOX_KEY_F1 + 1);
    else if (key >= NOX_KEY_1 && key <= NOX_KEY_9)
        text = std::string(1, static_cast<char>('1' + (key - NOX_KEY_1)));
    else if (key == NOX_KEY_0)
        text = "0";
    else if (key >= NOX_KEY_A && key <= NOX_KEY_Z)
        text = std::string(1, static_cast<char>('A' + (key - NOX_KEY_A)));
    else if (key >= NOX_KEY_NUMPAD_0 && key <= NOX_KEY_NUMPAD_9)
        text = "NUM PAD " + std::to_string(key - NOX_KEY_NUMPAD_0);
    else if (key >= NOX_KEY_NUMPAD_MINUS && key <= NOX_KEY_RIGHT_SYSTEM)
        text = s_NamedKeyTexts[key - NOX_KEY_NUMPAD_MINUS];
    else // Escape, the catch-all code and anything unknown show their number
        text = std::to_string(static_cast<int>(key));
    return NoxUnicode(text.c_str());
}
