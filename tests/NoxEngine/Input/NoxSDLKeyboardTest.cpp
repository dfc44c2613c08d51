/*
 * Checks the static conversion from SDL key symbols to the engine's key codes against a table of
 * plain numbers, with no window or keyboard object needed.
 */
#include "NoxSDLKeyboard.h"

#include <gtest/gtest.h>

TEST(NoxSDLKeyboard, ConvertsEverySDLKeySymbol)
{
    // Runs of keys are sampled at their ends: a is 26 and z is 26 + 25 = 51. The digit 0 comes
    // after 9, at 25, while on the keypad 0 comes first, at 52.
    struct
    {
        // An int, so that raw numbers such as 7 and 400 fit in the table; the loop casts them to
        // SDLKey.
        int symbol;
        int key;
    } cases[] = {
        {SDLK_BACKSPACE, 84},
        {SDLK_TAB, 79},
        {SDLK_RETURN, 85},
        {SDLK_ESCAPE, 0},
        {SDLK_SPACE, 89},
        {SDLK_QUOTE, 94},
        {SDLK_COMMA, 98},
        {SDLK_MINUS, 90},
        {SDLK_PERIOD, 99},
        {SDLK_SLASH, 97},
        {SDLK_0, 25},
        {SDLK_1, 16},
        {SDLK_9, 24},
        {SDLK_COLON, 93},
        {SDLK_SEMICOLON, 92},
        {SDLK_EQUALS, 91},
        {SDLK_BACKSLASH, 96},
        {SDLK_BACKQUOTE, 95},
        {SDLK_a, 26},
        {SDLK_z, 51},
        {SDLK_DELETE, 74},
        {SDLK_KP0, 52},
        {SDLK_KP9, 61},
        {SDLK_KP_PERIOD, 63},
        {SDLK_KP_DIVIDE, 66},
        {SDLK_KP_MULTIPLY, 67},
        {SDLK_KP_MINUS, 62},
        {SDLK_KP_PLUS, 64},
        {SDLK_KP_ENTER, 68},
        {SDLK_KP_EQUALS, 65},
        {SDLK_UP, 69},
        {SDLK_DOWN, 70},
        {SDLK_RIGHT, 72},
        {SDLK_LEFT, 71},
        {SDLK_INSERT, 73},
        {SDLK_HOME, 75},
        {SDLK_END, 76},
        {SDLK_PAGEUP, 77},
        {SDLK_PAGEDOWN, 78},
        {SDLK_F1, 1},
        {SDLK_F15, 15},
        {SDLK_NUMLOCK, 100},
        {SDLK_CAPSLOCK, 80},
        {SDLK_SCROLLOCK, 101},
        {SDLK_RSHIFT, 86},
        {SDLK_LSHIFT, 81},
        {SDLK_RCTRL, 88},
        {SDLK_LCTRL, 82},
        {SDLK_RALT, 87},
        {SDLK_LALT, 83},
        {SDLK_LSUPER, 103},
        {SDLK_RSUPER, 104},
        {SDLK_SYSREQ, 102},
        // Symbols without a code of their own.
        {SDLK_MENU, 105},
        {SDLK_RMETA, 105},
        {SDLK_HELP, 105},
        {SDLK_EXCLAIM, 105},
        {SDLK_CLEAR, 105},
        {SDLK_PAUSE, 105},
        {SDLK_WORLD_0, 105},
        {0, 105},
        {7, 105},
        {318, 105},
        {400, 105},
    };
    // EXPECT keeps the loop going after a mismatch, and the message names the symbol, so one run
    // lists all wrong entries.
    for (auto const& c : cases)
        EXPECT_EQ(NoxSDLKeyboard::ConvertKeyCode(static_cast<SDLKey>(c.symbol)), c.key)
            << "symbol " << c.symbol;
}
