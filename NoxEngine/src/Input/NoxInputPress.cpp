/*
 * Decides whether an input event counts as a fresh press, treating hats and sticks like buttons.
 * Keys and buttons count by event type alone, while hats and sticks compare the position now with
 * the one before, so holding or releasing a direction is not a press.
 */
#include "NoxInputPress.h"

#include "NoxInputEvent.h"
#include "NoxJoypad.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxJoypadHatEvent.h"

namespace
{
// One bit for each side lets a diagonal be the union of two sides, so positions can be compared
// with bit operations.
constexpr unsigned int kUp = 1, kRight = 2, kDown = 4, kLeft = 8;

// The sides a hat position points to.
unsigned int Sides(NoxJoypadHatPosition position)
{
    switch (position)
    {
    case NOX_HAT_UP:
        return kUp;
    case NOX_HAT_RIGHT:
        return kRight;
    case NOX_HAT_DOWN:
        return kDown;
    case NOX_HAT_LEFT:
        return kLeft;
    case NOX_HAT_RIGHT_UP:
        return kRight | kUp;
    case NOX_HAT_RIGHT_DOWN:
        return kRight | kDown;
    case NOX_HAT_LEFT_UP:
        return kLeft | kUp;
    case NOX_HAT_LEFT_DOWN:
        return kLeft | kDown;
    default:
        return 0;
    }
}
} // namespace

bool NoxInputPress::IsPress(NoxInputEvent const& event)
{
    switch (event.GetType())
    {
    case NOX_EVENT_KEY_DOWN:
    case NOX_EVENT_JOYPAD_BUTTON_DOWN:
    case NOX_EVENT_MOUSE_BUTTON_DOWN:
        return true;
    case NOX_EVENT_JOYPAD_HAT_MOVED:
    {
        auto const* hat = dynamic_cast<NoxJoypadHatEvent const*>(&event);
        // Counts only sides that were not pointed to before. Moving from up (1) to right-up (3)
        // leaves 3 & ~1 = 2, a press; moving back leaves 1 & ~3 = 0, none.
        return hat != nullptr && (Sides(hat->GetHatPosition()) & ~Sides(hat->GetPreviousPosition())) != 0;
    }
    case NOX_EVENT_JOYPAD_AXIS_MOVED:
        return StickCrossing(event) != 0;
    default:
        return false;
    }
}

int NoxInputPress::StickCrossing(NoxInputEvent const& event)
{
    auto const* axis = dynamic_cast<NoxJoypadAxisEvent const*>(&event);
    auto const* joypad = dynamic_cast<NoxJoypad const*>(event.GetDevice());
    if (axis == nullptr || joypad == nullptr)
        return 0;
    // The joypad must already hold the new axis value when the event arrives, because the earlier
    // value is worked out by subtracting the change: 1.0 now with a velocity of 1.0 means 0.0
    // before.
    float const now = joypad->GetAxisValue(axis->GetAxis());
    float const before = now - axis->GetVelocity();
    if (IsStickPushed(now, 1.0f) && !IsStickPushed(before, 1.0f))
        return 1;
    if (IsStickPushed(now, -1.0f) && !IsStickPushed(before, -1.0f))
        return -1;
    return 0;
}

// Only the sign of side matters, and a side of 0 is never pushed. The threshold itself counts as
// pushed.
bool NoxInputPress::IsStickPushed(float value, float side)
{
    if (side > 0.0f)
        return value >= STICK_HALF_WAY;
    if (side < 0.0f)
        return value <= -STICK_HALF_WAY;
    return false;
}

// A diagonal position points to both of its sides, but a diagonal side needs both bits: left-up
// (9) points to up (1), while up does not point to left-up. The centre is refused as a side, as
// its empty mask would match every position.
bool NoxInputPress::HatPoints(NoxJoypadHatPosition position, NoxJoypadHatPosition side)
{
    unsigned int const wanted = Sides(side);
    return wanted != 0 && (Sides(position) & wanted) == wanted;
}

bool NoxInputPress::IsHatPush(NoxInputEvent const& event, NoxJoypadHatPosition side)
{
    auto const* hat = dynamic_cast<NoxJoypadHatEvent const*>(&event);
    return hat != nullptr && HatPoints(hat->GetHatPosition(), side) &&
           !HatPoints(hat->GetPreviousPosition(), side);
}
