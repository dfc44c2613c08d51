#include "NoxSDLMouse.h"

#include "NoxInputManager.h"
#include "NoxMouseButtonEvent.h"
#include "NoxSDLQueue.h"

#include <SDL.h>

namespace
{
constexpr int MAX_MOUSE_EVENTS_PER_FRAME = 10;

// SDL buttons 1 to 3 are the real buttons; 4 and 5 are the wheel.
bool ToEngineButton(Uint8 sdlButton, NoxMouseButton& button)
{
    switch (sdlButton)
    {
    case SDL_BUTTON_LEFT:
        button = NOX_MOUSE_LEFT;
        return true;
    case SDL_BUTTON_MIDDLE:
        button = NOX_MOUSE_MIDDLE;
        return true;
    case SDL_BUTTON_RIGHT:
        button = NOX_MOUSE_RIGHT;
        return true;
    default:
        return false;
    }
}
} // namespace

NoxSDLMouse::NoxSDLMouse() = default;

NoxSDLMouse::~NoxSDLMouse() = default;

void NoxSDLMouse::Create() {}

void NoxSDLMouse::RefreshHardware() {}

void NoxSDLMouse::Capture()
{
    NoxInputManager* manager = GetInputManager();
    if (!manager)
        return;

    SDL_Event events[MAX_MOUSE_EVENTS_PER_FRAME];
    int count = SDL_PeepEvents(events, MAX_MOUSE_EVENTS_PER_FRAME, SDL_GETEVENT,
                               SDL_MOUSEMOTIONMASK | SDL_MOUSEBUTTONDOWNMASK | SDL_MOUSEBUTTONUPMASK);
    bool moved = false;
    for (int i = 0; i < count; ++i)
    {
        SDL_Event const& sdlEvent = events[i];
        bool const before = TakeQueuedAtDrawing();
        auto const hand = [manager, before](NoxInputEvent&& event)
        {
            event.SetMadeBeforeLastDrawing(before);
            manager->ProcessEvent(event);
        };
        NoxMouseButton button;
        switch (sdlEvent.type)
        {
        case SDL_MOUSEMOTION:
        {
            // The state SDL keeps is newer than the event's own coordinates when several moves queued up.
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            SetPosition(static_cast<float>(x), static_cast<float>(y));
            SDL_GetRelativeMouseState(&x, &y);
            SetRelativeMotion(static_cast<float>(x), static_cast<float>(y));
            hand(NoxInputEvent(NOX_EVENT_MOUSE_MOVED, this));
            moved = true;
            m_Placed = true;
            break;
        }
        case SDL_MOUSEBUTTONDOWN:
            if (ToEngineButton(sdlEvent.button.button, button))
            {
                hand(NoxMouseButtonEvent(NOX_EVENT_MOUSE_BUTTON_DOWN, this, button));
            }
            else if (sdlEvent.button.button == SDL_BUTTON_WHEELUP ||
                     sdlEvent.button.button == SDL_BUTTON_WHEELDOWN)
            {
                StepWheel(sdlEvent.button.button == SDL_BUTTON_WHEELUP ? 1 : -1);
                hand(NoxInputEvent(NOX_EVENT_MOUSE_WHEEL, this));
            }
            break;
        case SDL_MOUSEBUTTONUP:
            if (ToEngineButton(sdlEvent.button.button, button))
                hand(NoxMouseButtonEvent(NOX_EVENT_MOUSE_BUTTON_UP, this, button));
            break;
        default:
            break;
        }
    }
    // A pointer that is in the window without a motion of its own to tell it (the window opened under
    // it, or the motion of its entry was lost) is reported once, so that the cursor stands where the
    // pointer is and the first move lights what it reaches.
    if (moved || (SDL_GetAppState() & SDL_APPMOUSEFOCUS) == 0)
        return;
    int x = 0, y = 0;
    SDL_GetMouseState(&x, &y);
    if (m_Placed && static_cast<float>(x) == GetX() && static_cast<float>(y) == GetY())
        return;
    m_Placed = true;
    SetPosition(static_cast<float>(x), static_cast<float>(y));
    SetRelativeMotion(0.0f, 0.0f);
    manager->ProcessEvent(NoxInputEvent(NOX_EVENT_MOUSE_MOVED, this));
}

unsigned int NoxSDLMouse::CountQueued() const
{
    return NoxSDLQueue::CountWaiting(SDL_MOUSEMOTIONMASK | SDL_MOUSEBUTTONDOWNMASK | SDL_MOUSEBUTTONUPMASK,
                                     [](SDL_Event const&) { return true; });
}
