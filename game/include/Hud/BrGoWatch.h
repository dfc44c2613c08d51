#pragma once

class BrWorld;

// When the Go arrows show without a blocker's release: whenever the way on is open and nobody is left to
// fight, so that a street whose next wave waits further on (a spawn trigger, enemies placed ahead) still
// tells the players to move on.
namespace BrGoWatch
{
constexpr float QUIET_TIME = 2.0f;    // seconds the view stands still with nobody to fight before the arrow
constexpr float ROOM = 100.0f;        // world units the view must be free to scroll on for the way to be open
constexpr float FIGHT_MARGIN = 150.0f; // world units past the view's edges where an enemy is still in the fight

// The way on of the scene: +1 right, -1 left, 0 none (no scroll blocker, so no scene). The scene runs
// towards its blocker placed farthest from the start, the end that blocker holds.
int WayOn(BrWorld& world);
// The view may scroll on that way: no automatic scrolling, no scroll lock, no blocker that holds that way
// standing less than ROOM ahead of the view's edge, and the scene's end blocker (released or not) not yet
// within ROOM of it: nothing lies past the scene's end; no script holds the way on (a shut door); and a hero
// has his controls (none has while a script plays a scene).
bool IsWayOpen(BrWorld& world, int way);
// An enemy with hit points, shown and enabled, stands in the view or within FIGHT_MARGIN of its edges, or
// one is still coming in (IsAnyoneComingIn).
bool IsAnyoneToFight(BrWorld& world);
// An enemy a scroll blocker still waits for has been brought into play (shown, enabled, hit points) with
// its AI on, wherever it stands: the section's fight is not over while it is on its way. One whose AI is
// off (a script holds it) waits for the heroes instead.
bool IsAnyoneComingIn(BrWorld& world);
} // namespace BrGoWatch
