#pragma once

// The engine's monotonic clock, in seconds. Only differences between two readings mean anything.
// Tests can freeze it and move it by hand so that frame loops and timers run deterministically.
class NoxClock
{
public:
    static double GetSeconds();

    // Freezes the clock at the given reading; GetSeconds returns it until Advance or UseRealTime.
    static void SetManualTime(double seconds);
    static void Advance(double seconds);
    static void UseRealTime();
    static bool IsManual();
};
