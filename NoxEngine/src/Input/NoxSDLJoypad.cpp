#include "NoxSDLJoypad.h"

#include "NoxInputManager.h"
#include "NoxJoypadAxisEvent.h"
#include "NoxJoypadButtonEvent.h"
#include "NoxJoypadHatEvent.h"
#include "NoxSDLQueue.h"

#include <SDL.h>

#include <cmath>

namespace
{
constexpr int MAX_JOYSTICK_EVENTS_PER_FRAME = 128;
constexpr int AXIS_LIMIT = 32000;   // raw values beyond this count as full deflection
constexpr int TRIGGER_LIMIT = 5000; // raw trigger deflection that presses L2 or R2

bool ToEngineButton(Uint8 sdlButton, NoxJoypadButton& button)
{
    static const NoxJoypadButton table[] = {NOX_JOYPAD_A,  NOX_JOYPAD_B,  NOX_JOYPAD_X,      NOX_JOYPAD_Y,
                                            NOX_JOYPAD_L1, NOX_JOYPAD_R1, NOX_JOYPAD_SELECT, NOX_JOYPAD_START,
                                            NOX_JOYPAD_L3, NOX_JOYPAD_R3};
    if (sdlButton >= sizeof(table) / sizeof(table[0]))
        return false;
    button = table[sdlButton];
    return true;
}

bool ToEngineHat(Uint8 sdlHat, NoxJoypadHatPosition& position)
{
    switch (sdlHat)
    {
    case SDL_HAT_CENTERED:
        position = NOX_HAT_CENTERED;
        return true;
    case SDL_HAT_UP:
        position = NOX_HAT_UP;
        return true;
    case SDL_HAT_RIGHT:
        position = NOX_HAT_RIGHT;
        return true;
    case SDL_HAT_RIGHTUP:
        position = NOX_HAT_RIGHT_UP;
        return true;
    case SDL_HAT_DOWN:
        position = NOX_HAT_DOWN;
        return true;
    case SDL_HAT_RIGHTDOWN:
        position = NOX_HAT_RIGHT_DOWN;
        return true;
    case SDL_HAT_LEFT:
        position = NOX_HAT_LEFT;
        return true;
    case SDL_HAT_LEFTUP:
        position = NOX_HAT_LEFT_UP;
        return true;
    case SDL_HAT_LEFTDOWN:
        position = NOX_HAT_LEFT_DOWN;
        return true;
    default:
        return false;
    }
}

// The joystick number an SDL joystick event belongs to.
int JoystickOf(SDL_Event const& event)
{
    switch (event.type)
    {
    case SDL_JOYAXISMOTION:
        return event.jaxis.which;
    case SDL_JOYBALLMOTION:
        return event.jball.which;
    case SDL_JOYHATMOTION:
        return event.jhat.which;
    default:
        return event.jbutton.which;
    }
}

// Whether another joypad device of the manager reads the given joystick.
bool IsReadByAnotherJoypad(NoxInputManager const& manager, NoxSDLJoypad const* self, int joystick)
{
    for (unsigned int i = 0; i < manager.GetDeviceCount(); ++i)
    {
        auto* joypad = dynamic_cast<NoxSDLJoypad const*>(manager.GetDevice(i));
        if (joypad && joypad != self && joypad->GetJoypadIndex() == joystick)
            return true;
    }
    return false;
}
} // namespace

NoxSDLJoypad::NoxSDLJoypad() = default;

NoxSDLJoypad::NoxSDLJoypad(int joypadIndex) : NoxJoypad(joypadIndex) {}

NoxSDLJoypad::~NoxSDLJoypad() = default;

void NoxSDLJoypad::Create()
{
    SDL_JoystickEventState(SDL_ENABLE);
    m_Joystick = SDL_JoystickOpen(GetJoypadIndex());
}

void NoxSDLJoypad::RefreshHardware()
{
    m_Joystick = SDL_JoystickOpen(GetJoypadIndex());
}

void NoxSDLJoypad::Capture()
{
    NoxInputManager* manager = GetInputManager();
    if (!manager)
        return;

    SDL_Event events[MAX_JOYSTICK_EVENTS_PER_FRAME];
    int count = SDL_PeepEvents(events, MAX_JOYSTICK_EVENTS_PER_FRAME, SDL_GETEVENT, SDL_JOYEVENTMASK);
    for (int i = 0; i < count; ++i)
    {
        SDL_Event& sdlEvent = events[i];
        int joystick = JoystickOf(sdlEvent);
        if (joystick != GetJoypadIndex())
        {
            // Put back for its own device, which reads later in this frame or early in the next. Nobody
            // would ever take the events of an unread joystick: they would fill SDL's queue.
            if (IsReadByAnotherJoypad(*manager, this, joystick))
                SDL_PushEvent(&sdlEvent);
            continue;
        }
        bool const before = TakeQueuedAtDrawing();
        auto const hand = [manager, before](NoxInputEvent&& event)
        {
            event.SetMadeBeforeLastDrawing(before);
            manager->ProcessEvent(event);
        };

        switch (sdlEvent.type)
        {
        case SDL_JOYHATMOTION:
        {
            // Every hat of the joystick drives the one hat position.
            NoxJoypadHatPosition position;
            if (ToEngineHat(sdlEvent.jhat.value, position))
                hand(NoxJoypadHatEvent(NOX_EVENT_JOYPAD_HAT_MOVED, this, position));
            break;
        }
        case SDL_JOYBUTTONDOWN:
        case SDL_JOYBUTTONUP:
        {
            NoxJoypadButton button;
            if (ToEngineButton(sdlEvent.jbutton.button, button))
            {
                NoxInputEventType type = sdlEvent.type == SDL_JOYBUTTONDOWN ? NOX_EVENT_JOYPAD_BUTTON_DOWN
                                                                            : NOX_EVENT_JOYPAD_BUTTON_UP;
                hand(NoxJoypadButtonEvent(type, this, button));
            }
            break;
        }
        case SDL_JOYAXISMOTION:
        {
            int raw = sdlEvent.jaxis.value;
            if (raw > AXIS_LIMIT)
                raw = AXIS_LIMIT;
            else if (raw < -AXIS_LIMIT)
                raw = -AXIS_LIMIT;
            float value = static_cast<float>(raw) / static_cast<float>(AXIS_LIMIT);
            if (std::fabs(value) <= GetDeadZone())
                value = 0.0f;

            NoxJoypadAxis axis;
            switch (sdlEvent.jaxis.axis)
            {
            case 0:
                axis = NOX_JOYPAD_LEFT_X;
                break;
            case 1:
                // SDL counts down as positive; the engine wants up positive.
                axis = NOX_JOYPAD_LEFT_Y;
                value = -value;
                break;
            case 2:
                // The analogue triggers share one axis: one side presses L2, the other R2, without events.
                SetButtonState(NOX_JOYPAD_L2, raw > TRIGGER_LIMIT);
                SetButtonState(NOX_JOYPAD_R2, raw < -TRIGGER_LIMIT);
                continue;
            case 3:
                axis = NOX_JOYPAD_RIGHT_X;
                break;
            case 4:
                axis = NOX_JOYPAD_RIGHT_Y;
                break;
            default:
                continue;
            }
            float previous = GetAxisValue(axis);
            SetAxisValue(axis, value);
            hand(
                NoxJoypadAxisEvent(NOX_EVENT_JOYPAD_AXIS_MOVED, this, axis, value - previous));
            break;
        }
        default: // ball motion is taken and dropped
            break;
        }
    }
}

unsigned int NoxSDLJoypad::CountQueued() const
{
    // The whole queue, not a frame's capture: the other pad's changes may wait among this one's.
    return NoxSDLQueue::CountWaiting(SDL_JOYEVENTMASK, [this](SDL_Event const& event)
                                     { return JoystickOf(event) == GetJoypadIndex(); });
}
