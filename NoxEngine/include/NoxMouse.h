#pragma once

#include "NoxInputCodes.h"
#include "NoxInputDevice.h"
#include "NoxVector2D.h"

// The state of a mouse: pointer position in window pixels (origin top-left, y down), the motion of the
// last move, the wheel, and the buttons.
class NoxMouse : public NoxInputDevice
{
public:
    NoxMouse();
    ~NoxMouse() override;

    float GetX() const { return m_Position.GetX(); }
    float GetY() const { return m_Position.GetY(); }
    float GetRelativeX() const { return m_RelativeMotion.GetX(); }
    float GetRelativeY() const { return m_RelativeMotion.GetY(); }
    int GetWheelPosition() const { return m_WheelPosition; }
    int GetRelativeWheelPosition() const { return m_RelativeWheelPosition; }

    // Buttons outside 0 to 2 are ignored and read as up.
    void SetButtonState(NoxMouseButton button, bool down);
    bool IsButtonDown(NoxMouseButton button) const;

    // Position, motion and wheel back to 0, every button up.
    void Reset();

    // "Left Mouse Button", "Middle Mouse Button", "Right Mouse Button"; empty for anything else.
    static NoxUnicode GetButtonText(NoxMouseButton button);

protected:
    // The devices that read the hardware write these directly; no event does it for them.
    void SetPosition(float x, float y) { m_Position.Set(x, y); }
    void SetRelativeMotion(float x, float y) { m_RelativeMotion.Set(x, y); }
    // Records one wheel step (+1 or -1) and adds it to the wheel position.
    void StepWheel(int step);

private:
    NoxVector2D m_Position;
    NoxVector2D m_RelativeMotion;
    int m_WheelPosition = 0;
    int m_RelativeWheelPosition = 0;
    bool m_Buttons[NOX_MOUSE_BUTTON_COUNT] = {};
};
