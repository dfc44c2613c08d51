#pragma once

#include <SDL.h>
#include <gtest/gtest.h>

// A key event put on SDL's queue as the keyboard would send it.
inline void PushKey(Uint8 type, SDLKey symbol, Uint16 unicode)
{
    SDL_Event event = {};
    event.type = type;
    event.key.type = type;
    event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
    event.key.keysym.sym = symbol;
    event.key.keysym.unicode = unicode;
    ASSERT_EQ(SDL_PushEvent(&event), 0);
}
