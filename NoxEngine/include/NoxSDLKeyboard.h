#pragma once

#include "NoxKeyboard.h"

#include <SDL_keysym.h>

// The keyboard read from SDL 1.2's event queue: key presses and releases, at most 10 a frame, each with
// the character SDL's Unicode translation gives for it.
class NoxSDLKeyboard : public NoxKeyboard
{
public:
    NoxSDLKeyboard();
    ~NoxSDLKeyboard() override;

    // Turns SDL's Unicode translation of key events on.
    void Create() override;
    void Capture() override;
    void RefreshHardware() override;
    unsigned int CountQueued() const override;

    // The engine code of an SDL key symbol; 105 for every symbol without one.
    static NoxKey ConvertKeyCode(SDLKey key);
};
