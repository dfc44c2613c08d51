#pragma once

#include <vector>

class NoxInputDevice;
class NoxInputEvent;
class NoxInputManager;

// Base of everything that receives input. A listener receives the events of the devices it listens to,
// once it is registered with the input manager; it unregisters itself when destroyed.
class NoxInputListner
{
public:
    NoxInputListner();
    NoxInputListner(NoxInputListner const&) = delete;
    NoxInputListner& operator=(NoxInputListner const&) = delete;
    virtual ~NoxInputListner();

    // Called once for each event of a device this listener listens to.
    virtual void ProcessInputEvent(NoxInputEvent const& event) = 0;

    // Set by NoxInputManager::AddListner (and cleared when that manager is destroyed).
    void SetInputManager(NoxInputManager* manager) { m_InputManager = manager; }
    NoxInputManager* GetInputManager() const { return m_InputManager; }

    // A null device raises NoxInputException "You tried to add an invalid device.". A device added twice
    // is listed twice, yet its events still arrive once.
    void AddInputDevice(NoxInputDevice* device);
    // Removes the first occurrence; nothing when absent.
    void RemoveInputDevice(NoxInputDevice* device);
    // Stops all input of this listener without unregistering it.
    void RemoveAllInputDevices();
    bool IsListning(NoxInputDevice* device) const;

private:
    NoxInputManager* m_InputManager = nullptr; // not owned
    std::vector<NoxInputDevice*> m_Devices;    // not owned, in the order added
};
