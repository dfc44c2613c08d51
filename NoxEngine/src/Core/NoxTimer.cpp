/*
 * Adds up the time passed to Update, calling back about once a second and again when the limit is
 * reached, after which it stops.
 */
#include "NoxTimer.h"

NoxTimer::NoxTimer()
    : m_CurrentSeconds(0.0f), m_Running(false), m_TimeLimit(-1.0f), m_TickCallBack(nullptr),
      m_TickAccumulator(0.0f), m_TickData(nullptr), m_EndCallBack(nullptr), m_EndData(nullptr)
{
}

// Leaves the running state, limit and callbacks alone.
void NoxTimer::Reset()
{
    m_CurrentSeconds = 0.0f;
    m_TickAccumulator = 0.0f;
}

void NoxTimer::Restart()
{
    Reset();
    m_Running = true;
}

void NoxTimer::SetTickCallBack(NoxTimerCallBack callBack, void* data)
{
    m_TickCallBack = callBack;
    m_TickData = data;
}

void NoxTimer::SetEndCallBack(NoxTimerCallBack callBack, void* data)
{
    m_EndCallBack = callBack;
    m_EndData = data;
}

void NoxTimer::Update(float dt)
{
    if (!m_Running)
        return;
    float s = m_TickAccumulator + dt;
    // With 0.75 stored and dt 0.5, s is 1.25: one tick fires and 0.25 is lost.
    if (s >= 1.0f)
    {
        // One tick per update at most; time beyond the second is dropped.
        if (m_TickCallBack)
        {
            // Stored before the call, so the callback sees the full sum.
            m_TickAccumulator = s;
            m_TickCallBack(this, m_TickData);
        }
        m_TickAccumulator = 0.0f;
    }
    else
    {
        m_TickAccumulator = s;
    }
    m_CurrentSeconds += dt;
    if (m_CurrentSeconds >= m_TimeLimit)
    {
        if (m_EndCallBack)
            m_EndCallBack(this, m_EndData);
        m_Running = false;
    }
}
