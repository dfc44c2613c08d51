#pragma once

class NoxTimer;

typedef void (*NoxTimerCallBack)(NoxTimer* timer, void* data);

// A stopwatch driven by the frame step: while running it adds each dt, ticks at most once per update when a
// second has accumulated, and calls its end callback and stops when the elapsed time reaches the limit.
// The default limit is -1 s, so a timer whose limit was never set ends at its first update.
class NoxTimer
{
public:
    NoxTimer();
    NoxTimer(NoxTimer const& other) = default;
    NoxTimer& operator=(NoxTimer const& other) = default;
    virtual ~NoxTimer() = default;

    void Start() { m_Running = true; }
    void Stop() { m_Running = false; }
    void Reset();
    void Restart();

    bool IsRunning() const { return m_Running; }
    float GetCurrentSeconds() const { return m_CurrentSeconds; }
    void SetTimeLimit(float seconds) { m_TimeLimit = seconds; }
    float GetTimeLimit() const { return m_TimeLimit; }

    // A null function turns the callback off.
    void SetTickCallBack(NoxTimerCallBack callBack, void* data);
    void SetEndCallBack(NoxTimerCallBack callBack, void* data);

    // Called by the timer manager once per frame.
    void Update(float dt);

private:
    float m_CurrentSeconds;
    bool m_Running;
    float m_TimeLimit;
    NoxTimerCallBack m_TickCallBack;
    float m_TickAccumulator;
    void* m_TickData;
    NoxTimerCallBack m_EndCallBack;
    void* m_EndData;
};
