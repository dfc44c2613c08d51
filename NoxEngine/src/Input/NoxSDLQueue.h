#pragma once

#include <SDL.h>

// SDL's event queue, as the devices that read it count what waits there.
namespace NoxSDLQueue
{
constexpr int CAPACITY = 128; // the events SDL 1.2 holds at most

// The events of the mask waiting in the queue that `mine` takes for its own, the whole queue looked
// through: however many wait, a device's count is never short of them.
template <class Mine> unsigned int CountWaiting(Uint32 mask, Mine mine)
{
    SDL_Event events[CAPACITY];
    int const count = SDL_PeepEvents(events, CAPACITY, SDL_PEEKEVENT, mask);
    unsigned int own = 0;
    for (int i = 0; i < count; ++i)
        if (mine(events[i]))
            ++own;
    return own;
}
} // namespace NoxSDLQueue
