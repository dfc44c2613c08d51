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

    void SetName(NoxUnicode const& name) { m_Name = name; }
    NoxUnicode GetName() const { return m_Name; }
    void SetInputManager(NoxInputManager* manager) { m_InputManager = manager; }
    NoxInputManager* GetInputManager() const { return m_InputManager; }

private:
    NoxInputManager* m_InputManager = nullptr;
    NoxUnicode m_Name;
};
