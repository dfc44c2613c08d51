#pragma once

#include "NoxMouse.h"

// The mouse read from SDL 1.2's event queue: motion and button events, at most 10 a frame. SDL reports
// the wheel as buttons 4 (up) and 5 (down); they become wheel events.
class NoxSDLMouse : public NoxMouse
{
public:
    NoxSDLMouse();
    ~NoxSDLMouse() override;

    void Create() override;
    void Capture() override;
    void RefreshHardware() override;
    unsigned int CountQueued() const override;

private:
    bool m_Placed = false; // a position has been reported
};
