#pragma once

#include "NoxUnicode.h"

class NoxInputManager;

// Base of every input device. A device reads its hardware once a frame (Capture) and hands one event per
// change to its input manager, which owns it once the device is added to it.
class NoxInputDevice
{
public:
    NoxInputDevice();
    NoxInputDevice(NoxInputDevice const&) = delete;
    NoxInputDevice& operator=(NoxInputDevice const&) = delete;
    virtual ~NoxInputDevice();

    // Opens or prepares the hardware; the owner calls it once after construction.
    virtual void Create() = 0;
    // Reads the pending hardware input and dispatches one event per change through the input manager.
    virtual void Capture() = 0;
    // Opens the hardware again after the platform's device subsystem was restarted.
    virtual void RefreshHardware() = 0;
    // A frame has reached the screen: the changes of this device waiting in the queue now were made before
    // it, and the next ones it hands out are marked so (NoxInputEvent::IsMadeBeforeLastDrawing).
    void NoteDrawing() { m_QueuedAtDrawing = CountQueued(); }

    void SetName(NoxUnicode const& name) { m_Name = name; }
    NoxUnicode GetName() const { return m_Name; }
    void SetInputManager(NoxInputManager* manager) { m_InputManager = manager; }
    NoxInputManager* GetInputManager() const { return m_InputManager; }

protected:
    // The changes of this device waiting to be captured; none by default.
    virtual unsigned int CountQueued() const { return 0; }
    // For each change the device takes from its queue, in the queue's order: whether it was made before
    // the last drawing (one of those queued then), for the events it hands out for it.
    bool TakeQueuedAtDrawing()
    {
        if (m_QueuedAtDrawing == 0)
            return false;
        --m_QueuedAtDrawing;
        return true;
    }

private:
    NoxInputManager* m_InputManager = nullptr;
    unsigned int m_QueuedAtDrawing = 0;
    NoxUnicode m_Name;
};
