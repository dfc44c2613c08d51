#pragma once

#include <cstddef>
#include <unordered_map>
#include <vector>

class NoxInputDevice;
class NoxInputEvent;
class NoxInputListner;

// The hub of input. Owns the devices, keeps the listeners in registration order, makes every device read
// its input once a frame and broadcasts each event, as it is built, to every listener of its device.
// No listener can consume an event.
class NoxInputManager
{
public:
    NoxInputManager();
    NoxInputManager(NoxInputManager const&) = delete;
    NoxInputManager& operator=(NoxInputManager const&) = delete;
    // Deletes the devices still held and detaches the listeners still registered (they are not owned).
    virtual ~NoxInputManager();

    // Takes ownership of the device and makes this manager its dispatcher. No test for presence.
    void AddDevice(NoxInputDevice* device);
    // Deletes every device (a device added twice is deleted once) and empties the list.
    void RemoveAllDevices();
    // The devices in the order they were added.
    unsigned int GetDeviceCount() const { return static_cast<unsigned int>(m_Devices.size()); }
    // Null for an index at or beyond the count.
    NoxInputDevice* GetDevice(unsigned int index) const;

    // Appends the listener unless already registered, and in every case links it to this manager.
    void AddListner(NoxInputListner* listener);
    // Removes it, keeping the order of the others; nothing when absent. The listener's link stays.
    void RemoveListner(NoxInputListner* listener);
    unsigned int GetListnerCount() const { return static_cast<unsigned int>(m_Positions.size()); }
    void PrintListners() const;

    // Once a frame: pumps the SDL event queue, then lets each device capture, in the order added.
    void Capture();
    // Once a drawn frame has reached the screen: pumps the SDL event queue, so that what was made until now
    // waits there, and has each device note what waits (NoxInputDevice::NoteDrawing).
    void NoteDrawing();
    // The frames drawn so far, as NoteDrawing counted them.
    unsigned long GetDrawingCount() const { return m_DrawingCount; }
    // The captures begun so far: the events of one frame are handed out under the same count.
    unsigned long GetCaptureCount() const { return m_CaptureCount; }
    // Hands the event to every listener of its device, in registration order. A listener registered
    // during the dispatch is reached by the same event; one removed during it is not.
    void ProcessEvent(NoxInputEvent const& event);
    // The events handed out so far, the one under way included.
    unsigned long GetEventCount() const { return m_EventCount; }
    bool IsDispatching() const { return m_Dispatching > 0; }

private:
    void Compact();

    std::vector<NoxInputDevice*> m_Devices; // owned
    // Registration order; a removed listener leaves a null slot, squeezed out when no dispatch is under way,
    // so thousands of listeners are added and removed without a search or a shift each.
    std::vector<NoxInputListner*> m_Listeners;                     // not owned
    std::unordered_map<NoxInputListner*, std::size_t> m_Positions; // slot of each registered listener
    std::size_t m_Holes = 0;                                       // null slots in m_Listeners
    int m_Dispatching = 0;                                         // dispatches under way
    unsigned long m_EventCount = 0;
    unsigned long m_CaptureCount = 0;
    unsigned long m_DrawingCount = 0;
};
