#pragma once

#include "NoxVector3D.h"

class BrScrollBlocker;

// The world's scrolling as the heroes, the scroll blockers, the HUD and the level scripts drive it. The
// leading hero drives it unless automatic scrolling does; a lock (a held hero), a hold (an attack) or a
// scroll blocker keeps the world still.
class BrScrolling
{
public:
    virtual ~BrScrolling() = default;

    virtual bool IsAutoScrolling() const = 0;
    virtual bool IsScrollLocked() const = 0;
    virtual void LockScrolling(bool locked) = 0;
    virtual bool IsScrollHeldBack() const = 0;
    // An attack holds the world still: the scrolling stops until the players move it on.
    virtual void HoldScrolling() = 0;
    // Speed in world units per second; the direction is the world's (opposite to the hero's way).
    virtual void LeadScrolling(float speed, bool scrolling, NoxVector3D const& direction) = 0;
    // The world's scrolling in force: its direction and its speed in world units per second.
    virtual NoxVector3D ScrollDirection() const = 0;
    virtual float ScrollSpeed() const = 0;
    // How far the world has scrolled, in world units.
    virtual NoxVector3D ScrollOffset() const = 0;
    // The direction in force or the one asked for the next frame.
    virtual bool IsScrollingTowards(NoxVector3D const& direction) const = 0;
    virtual void HoldScrollingAt(BrScrollBlocker* blocker) = 0;
    // The scroll block of a scene that holds the screen, and the scrolling speed of automatic scrolling.
    virtual void SetScrollBlocked(bool blocked) = 0;
    virtual void SetBaseScrollSpeed(float speed) = 0;
    // Automatic scrolling: the world's objects that are not puppets move that way at that speed (world units
    // per second), the leading hero no longer drives it.
    virtual void StartAutoScroll(float speed, NoxVector3D const& direction) = 0;
    // Automatic scrolling off and its speed 0; the direction stays.
    virtual void StopAutoScroll() = 0;
    virtual void SetScrollDirection(NoxVector3D const& direction) = 0;
};
