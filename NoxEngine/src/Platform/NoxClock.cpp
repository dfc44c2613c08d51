/*
 * Tells the time in seconds, either since program start or from a value set by hand, with one
 * setting for the whole process.
 */
#include "NoxClock.h"

#include <chrono>

namespace
{
bool s_Manual = false;
double s_ManualSeconds = 0.0;
const std::chrono::steady_clock::time_point s_Start = std::chrono::steady_clock::now();
} // namespace

double NoxClock::GetSeconds()
{
    if (s_Manual)
        return s_ManualSeconds;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - s_Start).count();
}

void NoxClock::SetManualTime(double seconds)
{
    s_Manual = true;
    s_ManualSeconds = seconds;
}

void NoxClock::Advance(double seconds)
{
    // Freezes the current reading first, so the step continues from real time instead of an old
    // manual value.
    if (!s_Manual)
        SetManualTime(GetSeconds());
    s_ManualSeconds += seconds;
}

void NoxClock::UseRealTime() { s_Manual = false; }

bool NoxClock::IsManual() { return s_Manual; }
