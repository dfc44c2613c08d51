#pragma once

#include "NoxJoypad.h"

struct _SDL_Joystick;

// One joystick read from SDL 1.2's event queue, at most 128 events a frame. Events of another joystick
// that a joypad device of the same input manager reads are put back in the queue for it; events of a
// joystick that no device reads are dropped.
class NoxSDLJoypad : public NoxJoypad
{
public:
    NoxSDLJoypad();
    explicit NoxSDLJoypad(int joypadIndex);
    ~NoxSDLJoypad() override;

    // Turns SDL joystick events on and opens the joystick of the joypad index.
    void Create() override;
    void Capture() override;
    // Opens the joystick again, after SDL's joystick subsystem was restarted, so a joypad plugged in
    // later is found.
    void RefreshHardware() override;
    unsigned int CountQueued() const override;

private:
    // Keeps the joystick open so that SDL queues its events; never read. Restarting SDL's joystick
    // subsystem closes it, so it is not closed here.
    _SDL_Joystick* m_Joystick = nullptr;
};
