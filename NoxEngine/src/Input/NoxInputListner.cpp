/*
 * Tracks which devices a listener wants events from; NoxInputManager asks IsListning before it
 * passes an event on. The listener does not own the devices, and it signs off from its manager
 * when destroyed.
 */
#include "NoxInputListner.h"

#include "NoxInputException.h"
#include "NoxInputManager.h"

#include <algorithm>

NoxInputListner::NoxInputListner() = default;

NoxInputListner::~NoxInputListner()
{
    if (m_InputManager)
        m_InputManager->RemoveListner(this);
}

void NoxInputListner::AddInputDevice(NoxInputDevice* device)
{
    if (!device)
        throw NoxInputException("You tried to add an invalid device.", __FILE__, __LINE__);
    m_Devices.push_back(device);
}

void NoxInputListner::RemoveInputDevice(NoxInputDevice* device)
{
    // Erases one entry only, so a device added twice is still listened to afterwards.
    auto it = std::find(m_Devices.begin(), m_Devices.end(), device);
    if (it != m_Devices.end())
        m_Devices.erase(it);
}

void NoxInputListner::RemoveAllInputDevices()
{
    m_Devices.clear();
    m_Devices.shrink_to_fit();
}

bool NoxInputListner::IsListning(NoxInputDevice* device) const
{
    return std::find(m_Devices.begin(), m_Devices.end(), device) != m_Devices.end();
}
