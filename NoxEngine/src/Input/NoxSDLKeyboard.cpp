/*
 * Takes key events from SDL's queue and hands them to the input manager as engine events. Capture
 * translates each SDL symbol through a table of ranges, attaches the typed character and lets the
 * event's constructor update the key flags. Create has to run first, or the events carry no
 * characters.
 */
#include "NoxSDLKeyboard.h"

#include "NoxInputManager.h"
#include "NoxKeyboardEvent.h"
#include "NoxSDLQueue.h"

#include <SDL.h>

namespace
{
// What exceeds this stays in SDL's queue and is taken by the next Capture.
constexpr int MAX_KEY_EVENTS_PER_FRAME = 10;

// Maps a run of consecutive SDL symbols, both ends included, to equally consecutive engine codes;
// a single key has the same symbol at both ends.
struct KeyRange
{
    int firstSymbol;
    int lastSymbol;
    NoxKey firstKey; // the engine codes of a range follow each other like the symbols
};

// The key 0 has a row apart from 1 to 9, so nothing here relies on its engine code standing next
// to theirs. The rows don't overlap, so their order doesn't change a result.
const KeyRange s_KeyRanges[] = {
    {SDLK_BACKSPACE, SDLK_BACKSPACE, NOX_KEY_BACKSPACE},
    {SDLK_TAB, SDLK_TAB, NOX_KEY_TAB},
    {SDLK_RETURN, SDLK_RETURN, NOX_KEY_RETURN},
    {SDLK_ESCAPE, SDLK_ESCAPE, NOX_KEY_ESCAPE},
    {SDLK_SPACE, SDLK_SPACE, NOX_KEY_SPACE},
    {SDLK_QUOTE, SDLK_QUOTE, NOX_KEY_APOSTROPHE},
    {SDLK_COMMA, SDLK_COMMA, NOX_KEY_COMMA},
    {SDLK_MINUS, SDLK_MINUS, NOX_KEY_MINUS},
    {SDLK_PERIOD, SDLK_PERIOD, NOX_KEY_PERIOD},
    {SDLK_SLASH, SDLK_SLASH, NOX_KEY_SLASH},
    {SDLK_0, SDLK_0, NOX_KEY_0},
    {SDLK_1, SDLK_9, NOX_KEY_1},
    {SDLK_COLON, SDLK_COLON, NOX_KEY_COLON},
    {SDLK_SEMICOLON, SDLK_SEMICOLON, NOX_KEY_SEMICOLON},
    {SDLK_EQUALS, SDLK_EQUALS, NOX_KEY_EQUALS},
    {SDLK_BACKSLASH, SDLK_BACKSLASH, NOX_KEY_BACKSLASH},
    {SDLK_BACKQUOTE, SDLK_BACKQUOTE, NOX_KEY_BACKQUOTE},
    {SDLK_a, SDLK_z, NOX_KEY_A},
    {SDLK_DELETE, SDLK_DELETE, NOX_KEY_DELETE},
    {SDLK_KP0, SDLK_KP9, NOX_KEY_NUMPAD_0},
    {SDLK_KP_PERIOD, SDLK_KP_PERIOD, NOX_KEY_NUMPAD_PERIOD},
    {SDLK_KP_DIVIDE, SDLK_KP_DIVIDE, NOX_KEY_NUMPAD_DIVIDE},
    {SDLK_KP_MULTIPLY, SDLK_KP_MULTIPLY, NOX_KEY_NUMPAD_MULTIPLY},
    {SDLK_KP_MINUS, SDLK_KP_MINUS, NOX_KEY_NUMPAD_MINUS},
    {SDLK_KP_PLUS, SDLK_KP_PLUS, NOX_KEY_NUMPAD_PLUS},
    {SDLK_KP_ENTER, SDLK_KP_ENTER, NOX_KEY_NUMPAD_ENTER},
    {SDLK_KP_EQUALS, SDLK_KP_EQUALS, NOX_KEY_NUMPAD_EQUALS},
    {SDLK_UP, SDLK_UP, NOX_KEY_UP},
    {SDLK_DOWN, SDLK_DOWN, NOX_KEY_DOWN},
    {SDLK_RIGHT, SDLK_RIGHT, NOX_KEY_RIGHT},
    {SDLK_LEFT, SDLK_LEFT, NOX_KEY_LEFT},
    {SDLK_INSERT, SDLK_INSERT, NOX_KEY_INSERT},
    {SDLK_HOME, SDLK_HOME, NOX_KEY_HOME},
    {SDLK_END, SDLK_END, NOX_KEY_END},
    {SDLK_PAGEUP, SDLK_PAGEUP, NOX_KEY_PAGE_UP},
    {SDLK_PAGEDOWN, SDLK_PAGEDOWN, NOX_KEY_PAGE_DOWN},
    {SDLK_F1, SDLK_F15, NOX_KEY_F1},
    {SDLK_NUMLOCK, SDLK_NUMLOCK, NOX_KEY_NUM_LOCK},
    {SDLK_CAPSLOCK, SDLK_CAPSLOCK, NOX_KEY_CAPS_LOCK},
    {SDLK_SCROLLOCK, SDLK_SCROLLOCK, NOX_KEY_SCROLL_LOCK},
    {SDLK_RSHIFT, SDLK_RSHIFT, NOX_KEY_RIGHT_SHIFT},
    {SDLK_LSHIFT, SDLK_LSHIFT, NOX_KEY_LEFT_SHIFT},
    {SDLK_RCTRL, SDLK_RCTRL, NOX_KEY_RIGHT_CTRL},
    {SDLK_LCTRL, SDLK_LCTRL, NOX_KEY_LEFT_CTRL},
    {SDLK_RALT, SDLK_RALT, NOX_KEY_RIGHT_ALT},
    {SDLK_LALT, SDLK_LALT, NOX_KEY_LEFT_ALT},
    {SDLK_LSUPER, SDLK_LSUPER, NOX_KEY_LEFT_SYSTEM},
    {SDLK_RSUPER, SDLK_RSUPER, NOX_KEY_RIGHT_SYSTEM},
    {SDLK_SYSREQ, SDLK_SYSREQ, NOX_KEY_SYSTEM_REQUEST},
};

// The character a key typed, as SDL's Unicode translation gives it (0 for none, and for every release),
// followed by the NUL. The whole 16-bit value is kept so that accented letters reach text fields.
NoxUnicode CharacterText(Uint16 unicode)
{
    // Two units, for the character and its NUL; when the size can't be set, the text goes back as
    // it was constructed.
    NoxUnicode text;
    if (text.SetSize(2))
    {
        *text[0] = static_cast<char16_t>(unicode);
        *text[1] = u'\0';
    }
    return text;
}
} // namespace

NoxSDLKeyboard::NoxSDLKeyboard() = default;

NoxSDLKeyboard::~NoxSDLKeyboard() = default;

void NoxSDLKeyboard::Create()
{
    // SDL 1.2 leaves this translation off by default, and CharacterText depends on the value it
    // fills in.
    SDL_EnableUNICODE(1);
}

void NoxSDLKeyboard::RefreshHardware() {}

// The offset in the SDL range is added to the first engine code: SDLK_c lies 2 after SDLK_a and so
// becomes NOX_KEY_A + 2.
NoxKey NoxSDLKeyboard::ConvertKeyCode(SDLKey key)
{
    const int symbol = static_cast<int>(key);
    for (KeyRange const& range : s_KeyRanges)
        if (symbol >= range.firstSymbol && symbol <= range.lastSymbol)
            return static_cast<NoxKey>(range.firstKey + (symbol - range.firstSymbol));
    // All symbols without a row share this code, so they can't be told apart afterwards.
    return NOX_KEY_OTHER;
}

void NoxSDLKeyboard::Capture()
{
    // Without a manager the events are left in the queue, since taking them would lose them.
    NoxInputManager* manager = GetInputManager();
    if (!manager)
        return;

    SDL_Event events[MAX_KEY_EVENTS_PER_FRAME];
    // SDL_GETEVENT removes what it returns, and the mask leaves mouse and joystick events to their
    // own devices. On failure the count is -1 and the loop doesn't run.
    int count = SDL_PeepEvents(events, MAX_KEY_EVENTS_PER_FRAME, SDL_GETEVENT, SDL_KEYDOWNMASK | SDL_KEYUPMASK);
    for (int i = 0; i < count; ++i)
    {
        SDL_KeyboardEvent const& key = events[i].key;
        NoxInputEventType type = key.state == SDL_PRESSED ? NOX_EVENT_KEY_DOWN : NOX_EVENT_KEY_UP;
        // From here on IsKeyDown already gives the new state, before the manager sees the event.
        NoxKeyboardEvent event(type, this, ConvertKeyCode(key.keysym.sym), CharacterText(key.keysym.unicode));
        // Called exactly once for each event taken, and set before the manager passes the event
        // on.
        event.SetMadeBeforeLastDrawing(TakeQueuedAtDrawing());
        manager->ProcessEvent(event);
    }
}

unsigned int NoxSDLKeyboard::CountQueued() const
{
    // Every key event counts as this device's own, unlike the joypad's, which have to be sorted by
    // joystick.
    return NoxSDLQueue::CountWaiting(SDL_KEYDOWNMASK | SDL_KEYUPMASK, [](SDL_Event const&) { return true; });
}
