#pragma once

#include "NoxInputCodes.h"

class NoxInputEvent;

// What a player presses, a pad read as keys: the one rule of every screen, box and hero. A press is a key,
// a pad's or the mouse's button going down, a hat pushed to a side it did not point to, or a stick crossing
// half-way outwards; a release, a hat going back towards its centre, a stick's drift and its way back are
// none. Held is a key or button down, a hat pointing to the side, a stick past half-way.
class NoxInputPress
{
public:
    static constexpr float STICK_HALF_WAY = 0.5f; // of the axis range

    static bool IsPress(NoxInputEvent const& event);
    // 1 or -1 when the event took its stick across half-way to that side, else 0.
    static int StickCrossing(NoxInputEvent const& event);
    // Whether a stick's value is past half-way on the side of `side` (its sign).
    static bool IsStickPushed(float value, float side);
    // Whether a hat at `position` points to every side of `side`, a side or a diagonal: an up-right hat
    // points up and right. Nothing points to the centre.
    static bool HatPoints(NoxJoypadHatPosition position, NoxJoypadHatPosition side);
    // Whether the event pushed its hat to `side`: it points there now and did not before.
    static bool IsHatPush(NoxInputEvent const& event, NoxJoypadHatPosition side);
};
