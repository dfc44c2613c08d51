/*
 * Keeps seconds in a double and does its sums and comparisons there, so a small difference between
 * two large readings survives; only Get narrows to float.
 */
#pragma once

// A point or span of time in seconds. Readings come from the engine's monotonic clock; only differences
// between two readings mean anything.
class NoxTime
{
public:
    NoxTime() : m_Seconds(0.0) {}
    // Not explicit, so a plain number can stand to the right of an operator: time + 0.5 first
    // builds NoxTime(0.5).
    NoxTime(double seconds) : m_Seconds(seconds) {}
    NoxTime(NoxTime const& other) = default;
    NoxTime& operator=(NoxTime const& other) = default;
    virtual ~NoxTime() = default;

    void Set(double seconds) { m_Seconds = seconds; }
    // Subtract readings before narrowing: near 100000 s neighbouring floats lie 1/128 s apart, too
    // coarse to time a frame.
    float Get() const { return static_cast<float>(m_Seconds); }
    double GetSeconds() const { return m_Seconds; }

    void SetAsTimeFromProgramStart();

    NoxTime& operator+=(NoxTime const& other)
    {
        m_Seconds += other.m_Seconds;
        return *this;
    }
    NoxTime& operator-=(NoxTime const& other)
    {
        m_Seconds -= other.m_Seconds;
        return *this;
    }
    NoxTime operator+(NoxTime const& other) const { return NoxTime(m_Seconds + other.m_Seconds); }
    NoxTime operator-(NoxTime const& other) const { return NoxTime(m_Seconds - other.m_Seconds); }

    bool operator>(NoxTime const& other) const { return m_Seconds > other.m_Seconds; }
    bool operator<(NoxTime const& other) const { return m_Seconds < other.m_Seconds; }
    // Exact comparison without tolerance, so sums that differ by rounding are unequal.
    bool operator==(NoxTime const& other) const { return m_Seconds == other.m_Seconds; }
    bool operator<=(NoxTime const& other) const { return m_Seconds <= other.m_Seconds; }
    bool operator>=(NoxTime const& other) const { return m_Seconds >= other.m_Seconds; }

private:
    double m_Seconds;
};
