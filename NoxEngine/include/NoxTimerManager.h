#pragma once

#include "NoxTArray.h"
#include "NoxTimer.h"

#include <vector>

// Owns the timers it creates and advances them once per frame. A timer deleted while the manager is
// advancing timers (from a callback, even its own) is taken out of the pass and deleted when the pass ends.
class NoxTimerManager
{
public:
    NoxTimerManager() = default;
    NoxTimerManager(NoxTimerManager const&) = delete;
    NoxTimerManager& operator=(NoxTimerManager const&) = delete;
    // Timers still listed are not deleted: their creators delete them with DeleteTimer first.
    virtual ~NoxTimerManager();

    NoxTimer* AddTimer();
    // A timer the manager does not hold is left alone.
    void DeleteTimer(NoxTimer* timer);
    void Update(float dt);

    unsigned int GetTimerCount() const { return static_cast<unsigned int>(m_Timers.GetSize()); }

private:
    bool IsDoomed(NoxTimer const* timer) const;

    NoxTArray<NoxTimer> m_Timers;
    std::vector<NoxTimer*> m_Doomed;
    int m_UpdateDepth = 0;
};
