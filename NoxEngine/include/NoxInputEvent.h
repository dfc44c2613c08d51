#pragma once

#include "NoxInputCodes.h"

class NoxInputDevice;

// One input change, handed by const reference to every listener of its device and destroyed when the
// dispatch returns: listeners must not keep it. Mouse moves and wheel steps carry no extra data; the
// listener reads the mouse itself.
class NoxInputEvent
{
public:
    NoxInputEvent(NoxInputEventType type, NoxInputDevice* device) : m_Type(type), m_Device(device) {}
    NoxInputEvent(NoxInputEvent const&) = delete;
    NoxInputEvent& operator=(NoxInputEvent const&) = delete;
    virtual ~NoxInputEvent();

    NoxInputEventType GetType() const { return m_Type; }
    NoxInputDevice* GetDevice() const { return m_Device; }
    // Whether the change was made before the last frame drawn had reached the screen (it waited in the
    // system's queue then): what the player answered was the picture before that one. Set by its device.
    bool IsMadeBeforeLastDrawing() const { return m_MadeBeforeLastDrawing; }
    void SetMadeBeforeLastDrawing(bool before) { m_MadeBeforeLastDrawing = before; }

private:
    NoxInputEventType m_Type;
    NoxInputDevice* m_Device; // not owned
    bool m_MadeBeforeLastDrawing = false;
};
