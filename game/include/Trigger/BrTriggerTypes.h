#pragma once

#include "NoxUnicode.h"

// The type texts a scene file may give its triggers: the trigger factory's names.
namespace BrTriggerTypes
{
extern char const* const TYPES[];
extern unsigned int const COUNT;

bool IsTriggerType(NoxUnicode const& type);
// The kinds a hero fires by walking into them (the level goes on when he does): every kind but the doors,
// cranks and launchers used where they stand and the kinds that enemies or other triggers fire.
bool IsReachedByWalking(NoxUnicode const& type);
// World units a trigger's zone reaches on either side of its place, unless its scene file says otherwise.
constexpr float DEFAULT_REACH = 100.0f;
// How far the zone of a trigger whose scene file gives it this scale reaches on either side of its place in
// play: the scale when it is a size of a street's zone, the default reach otherwise.
float Reach(float scale);
// Where a zone that a hero walks into lies across the walking band from low to high: its middle on the
// band's and its reach (on either side of its place) to both edges, never less than the default zone's.
struct BandSpan
{
    float m_Y;
    float m_Reach;
};
BandSpan SpanBand(float low, float high);
// The kinds that bring in, send running or back up the enemies of their list, which the enemies' side
// links (their row of the link table holds an identifier list of enemies).
bool IsEnemyTriggerType(NoxUnicode const& type);
} // namespace BrTriggerTypes
