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
        if (listener->GetInputManager() == this)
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
    if (std::find(m_Listeners.begin(), m_Listeners.end(), listener) == m_Listeners.end())
        m_Listeners.push_back(listener);
    listener->SetInputManager(this);
}

void NoxInputManager::RemoveListner(NoxInputListner* listener)
{
    auto it = std::find(m_Listeners.begin(), m_Listeners.end(), listener);
    if (it == m_Listeners.end())
        return;
    std::ptrdiff_t removed = it - m_Listeners.begin();
    m_Listeners.erase(it);
    // A removed listener no longer reaches this manager, also not from its destructor.
    if (listener->GetInputManager() == this)
        listener->SetInputManager(nullptr);
    // A dispatch at or past the removed slot must not skip the listener that moved into it.
    for (std::ptrdiff_t* position : m_Dispatching)
        if (removed <= *position)
            --*position;
}

void NoxInputManager::PrintListners() const
{
    for (NoxInputListner* listener : m_Listeners)
        (void)listener;
}

void NoxInputManager::Capture()
{
    SDL_PumpEvents();
    for (std::size_t i = 0; i < m_Devices.size(); ++i)
        m_Devices[i]->Capture();
}

void NoxInputManager::ProcessEvent(NoxInputEvent const& event)
{
    std::ptrdiff_t i = 0;
    m_Dispatching.push_back(&i);
    try
    {
        for (; i < static_cast<std::ptrdiff_t>(m_Listeners.size()); ++i)
        {
            NoxInputListner* listener = m_Listeners[i];
            if (listener->IsListning(event.GetDevice()))
                listener->ProcessInputEvent(event);
        }
    }
    catch (...)
    {
        m_Dispatching.pop_back();
        throw;
    }
    m_Dispatching.pop_back();
}
