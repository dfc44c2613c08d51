/*
 * Owns the input devices and passes each event to the registered listeners that listen to its
 * device. Listeners are not owned; m_Positions maps each one to its slot in m_Listeners, so
 * removal needs no search through the list. A removed listener leaves a null slot, and Compact
 * closes the gaps once more than half the slots are empty and no dispatch is running.
 */
#include "NoxInputManager.h"

#include "NoxInputDevice.h"
#include "NoxInputEvent.h"
#include "NoxInputListner.h"

#include <SDL.h>

#include <algorithm>

NoxInputManager::NoxInputManager() = default;

NoxInputManager::~NoxInputManager()
{
    // Listeners outliving the manager must not call back into it from their destructors.
    for (NoxInputListner* listener : m_Listeners)
        if (listener && listener->GetInputManager() == this)
            listener->SetInputManager(nullptr);
    RemoveAllDevices();
}

void NoxInputManager::AddDevice(NoxInputDevice* device)
{
    m_Devices.push_back(device);
    if (device)
        device->SetInputManager(this);
}

void NoxInputManager::RemoveAllDevices()
{
    // The list is emptied before any device is deleted, so a destructor reaching back finds no
    // stale pointers. Sorting brings repeated pointers together for unique, so a device added
    // twice is deleted once.
    std::vector<NoxInputDevice*> devices;
    devices.swap(m_Devices);
    std::sort(devices.begin(), devices.end());
    devices.erase(std::unique(devices.begin(), devices.end()), devices.end());
    for (NoxInputDevice* device : devices)
        delete device;
}

NoxInputDevice* NoxInputManager::GetDevice(unsigned int index) const
{
    return index < m_Devices.size() ? m_Devices[index] : nullptr;
}

void NoxInputManager::AddListner(NoxInputListner* listener)
{
    // A listener added again keeps its first slot and is not called twice for an event.
    if (m_Positions.emplace(listener, m_Listeners.size()).second)
        m_Listeners.push_back(listener);
    listener->SetInputManager(this);
}

void NoxInputManager::RemoveListner(NoxInputListner* listener)
{
    auto found = m_Positions.find(listener);
    if (found == m_Positions.end())
        return;
    m_Listeners[found->second] = nullptr;
    m_Positions.erase(found);
    ++m_Holes;
    // A removed listener no longer reaches this manager, also not from its destructor.
    if (listener->GetInputManager() == this)
        listener->SetInputManager(nullptr);
    // With five slots, two holes give 4 > 5 and stay, while a third gives 6 > 5 and compacts.
    // Waiting for this share spares a pass over the list at each removal.
    if (m_Dispatching == 0 && m_Holes * 2 > m_Listeners.size())
        Compact();
}

// Squeezes the null slots out, keeping the order of the listeners.
void NoxInputManager::Compact()
{
    // The write position never passes the read position, so listeners can be moved within the
    // vector while it is walked.
    std::size_t kept = 0;
    for (NoxInputListner* listener : m_Listeners)
    {
        if (!listener)
            continue;
        m_Positions[listener] = kept;
        m_Listeners[kept++] = listener;
    }
    m_Listeners.resize(kept);
    m_Holes = 0;
}

void NoxInputManager::PrintListners() const
{
    for (NoxInputListner* listener : m_Listeners)
        (void)listener;
}

void NoxInputManager::Capture()
{
    ++m_CaptureCount;
    SDL_PumpEvents();
    for (std::size_t i = 0; i < m_Devices.size(); ++i)
        m_Devices[i]->Capture();
}

void NoxInputManager::NoteDrawing()
{
    ++m_DrawingCount;
    SDL_PumpEvents();
    for (NoxInputDevice* device : m_Devices)
        if (device != nullptr)
            device->NoteDrawing();
}

void NoxInputManager::ProcessEvent(NoxInputEvent const& event)
{
    ++m_EventCount;
    // A counter rather than a flag, because a listener may itself send an event: only the
    // outermost dispatch may compact.
    ++m_Dispatching;
    try
    {
        // Slots do not move during a dispatch: removal leaves a null, registration appends.
        for (std::size_t i = 0; i < m_Listeners.size(); ++i)
        {
            // Read afresh at each turn, so a listener removed by an earlier one is skipped. The
            // size is reread too, so one added during the dispatch can still get this event.
            NoxInputListner* listener = m_Listeners[i];
            if (listener && listener->IsListning(event.GetDevice()))
                listener->ProcessInputEvent(event);
        }
    }
    catch (...)
    {
        // The count must also drop when a listener throws; otherwise it would never return to 0
        // and compaction would stay off.
        if (--m_Dispatching == 0 && m_Holes * 2 > m_Listeners.size())
            Compact();
        throw;
    }
    if (--m_Dispatching == 0 && m_Holes * 2 > m_Listeners.size())
        Compact();
}
