#pragma once

// The pace of the engine's frame loop (NoxApplication::Run). The driver is asked to wait for the display's
// refresh at each swap; where it does not (a software renderer, a virtual display) a frame that took less
// than the period sleeps the rest of it, so that a still menu or pause screen does not draw as many frames
// as a core can. RunFrame itself never waits: code that steps frames runs at full speed.
namespace NoxFramePace
{
constexpr double PERIOD = 1.0 / 60.0; // seconds
// A still screen (a menu, a paused game) is drawn this often, and in the frame after any input.
constexpr double STILL_DRAW_PERIOD = 1.0 / 12.0; // seconds

// How long to sleep after a frame that took that long (seconds); 0 once the period is spent.
inline double Rest(double frameSeconds)
{
    // A clock that went back reads as a frame of no length.
    double const spent = frameSeconds > 0.0 ? frameSeconds : 0.0;
    return spent < PERIOD ? PERIOD - spent : 0.0;
}

// Whether the loop draws a frame: always on a moving screen; on a still one after input, or once
// STILL_DRAW_PERIOD has passed since the last drawing (a clock that went back draws).
inline bool ShouldDraw(bool still, bool input, double sinceDraw)
{
    return !still || input || !(sinceDraw >= 0.0) || sinceDraw >= STILL_DRAW_PERIOD;
}
} // namespace NoxFramePace
