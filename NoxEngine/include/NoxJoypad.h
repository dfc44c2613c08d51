#pragma once

#include "NoxInputCodes.h"
#include "NoxInputDevice.h"

// The state of a joypad: four axes in -1 to 1, twelve buttons, one hat, and the dead zone within which
// the stick axes read 0.
class NoxJoypad : public NoxInputDevice
{
public:
    NoxJoypad();
    explicit NoxJoypad(int joypadIndex);
    ~NoxJoypad() override;

    // Which physical joypad of the platform this object reads, 0 for the first.
    int GetJoypadIndex() const { return m_JoypadIndex; }

    // Stores the value clamped to -1 to 1 (a value that is not a number is stored as it is).
    // Axes outside 0 to 3 are ignored and read as 0.
    void SetAxisValue(NoxJoypadAxis axis, float value);
    float GetAxisValue(NoxJoypadAxis axis) const;

    // Buttons outside 0 to 11 are ignored and read as up.
    void SetButtonState(NoxJoypadButton button, bool down);
    bool IsButtonDown(NoxJoypadButton button) const;

    void SetHatPosition(NoxJoypadHatPosition position) { m_HatPosition = position; }
    NoxJoypadHatPosition GetHatPosition() const { return m_HatPosition; }

    // Stores the absolute value, capped at 1.
    void SetDeadZone(float deadZone);
    float GetDeadZone() const { return m_DeadZone; }

    // Axes to 0 and buttons up; the hat, the dead zone and the index stay.
    void Reset();

    static NoxUnicode GetButtonText(NoxJoypadButton button);
    static NoxUnicode GetAxisText(NoxJoypadAxis axis);
    static NoxUnicode GetHatPositionText(NoxJoypadHatPosition position);

private:
    float m_DeadZone = 0.2f;
    int m_JoypadIndex = 0;
    float m_Axes[NOX_JOYPAD_AXIS_COUNT] = {};
    bool m_Buttons[NOX_JOYPAD_BUTTON_COUNT] = {};
    NoxJoypadHatPosition m_HatPosition = NOX_HAT_CENTERED;
};
