#include "NoxTimerManager.h"

#include <algorithm>

NoxTimerManager::~NoxTimerManager() = default;

NoxTimer* NoxTimerManager::AddTimer()
{
    NoxTimer* timer = new NoxTimer();
    unsigned long before = m_Timers.GetSize();
    m_Timers.Add(timer);
    if (m_Timers.GetSize() == before)
    {
        delete timer;
        return nullptr;
    }
    return timer;
}

void NoxTimerManager::DeleteTimer(NoxTimer* timer)
{
    if (!timer || m_Timers.Find(timer) < 0)
        return;
    if (m_UpdateDepth > 0)
    {
        // Its callback may still be running and the pass still walks the list: delete after the pass.
        if (!IsDoomed(timer))
            m_Doomed.push_back(timer);
        return;
    }
    m_Timers.Delete(timer);
}

void NoxTimerManager::Update(float dt)
{
    ++m_UpdateDepth;
    // The size is read again at every step, so timers added by a callback run in this same pass.
    for (unsigned long i = 0; i < m_Timers.GetSize(); ++i)
    {
        NoxTimer* timer = m_Timers[i];
        if (timer && !IsDoomed(timer))
            timer->Update(dt);
    }
    --m_UpdateDepth;
    if (m_UpdateDepth == 0 && !m_Doomed.empty())
    {
        std::vector<NoxTimer*> doomed;
        doomed.swap(m_Doomed);
        for (NoxTimer* timer : doomed)
            m_Timers.Delete(timer);
    }
}

bool NoxTimerManager::IsDoomed(NoxTimer const* timer) const
{
    return std::find(m_Doomed.begin(), m_Doomed.end(), timer) != m_Doomed.end();
}
