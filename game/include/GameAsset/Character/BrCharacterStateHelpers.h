#pragma once

#include "NoxUnicode.h"
#include "NoxVector3D.h"

#include <vector>

class BrCharacter;
class BrGameAsset;
class BrPlayer;
class NoxGameAsset;
class NoxInputEvent;
class NoxGameAssetState;

// What the shared character states have in common: the held weapon's type text, facing, standing still,
// the hit-button rule of idle and walk, and the side test of attacks.

namespace BrCharacterStateHelpers
{
// The character a state runs for.
BrCharacter* CharacterOf(NoxGameAssetState const* state);

// The object named by the character's weapon identifier; null without one or when no object has it.
NoxGameAsset* GetWeaponObject(BrCharacter const* character);
// Its type text; empty without a weapon object.
NoxUnicode GetWeaponType(BrCharacter const* character);

// Lets go of the carried weapon; a weapon object is put down at the centroid of the ground polygon.
void DropWeaponAtCentroid(BrCharacter* character);

// Facing, in its two meanings. FacesRight reads the heading: sprites face left, and a heading with x above 0
// plays them mirrored. StrikesRight reads the last hit direction: the side the character's blows go.
bool FacesRight(BrCharacter const* character);
bool StrikesRight(BrCharacter const* character);
// Turns the blows to the heading's side: hit direction (1, 0, 0) when facing right, else (-1, 0, 0).
// Returns FacesRight.
bool StrikeTowardsHeading(BrCharacter* character);

// Takes back the step the engine made this frame: position - velocity x dt.
void StandStill(BrCharacter* character, float dt);
// Down on the ground line y: ground offset 0 and position y on it, x kept.
void PutOnGroundLine(BrCharacter* character, float y);
// Straight towards the place on the ground (x and y, his z kept), at most step world units: a move at a
// state's pace rather than a jump. True once he stands there.
bool MoveTowards(BrCharacter* character, NoxVector3D const& place, float step);
// Drawn in by a grab: from where he stood (the step the engine made this frame taken back, his speed
// dropped) towards the place at the grab's pull. True once he stands there.
bool DrawIn(BrCharacter* character, NoxVector3D const& place, float dt);

// Walks where the pulls of his steering take him (an enemy), not where a player's keys send him: his speed
// may come and go near his least speed from one frame to the next, and the turn between standing and
// walking lets such a frame at rest pass within a walk.
bool WalksByPulls(BrCharacter const* character);

// Hands the state to the owner's state machine, which owns it from then on (a refused request is deleted).
void RequestState(BrCharacter* character, NoxGameAssetState* state);
void RequestIdle(BrCharacter* character);
// A plain fall: no hit power, no flight.
void RequestFall(BrCharacter* character);

// The target lies on the side the attacker hits towards (a target at the attacker's x counts as left).
bool IsOnHitSide(BrCharacter const* attacker, NoxGameAsset const* target);

// Squared length of a vector.
float LengthSquared(NoxVector3D const& v);
float Distance(NoxVector3D const& a, NoxVector3D const& b);

// Sends the hit message from attacker to target, without data, at once.
void SendHit(BrCharacter* attacker, NoxGameAsset* target, char const* message);

// A hero's blow is coming: every enemy within the range on the attacker's band, whatever its hit points,
// height or invincibility, is warned in the world's child order (some block or dodge).
void WarnEnemiesOfBlow(BrCharacter* attacker, float range);

// The hit button of a hero standing or walking: soft special, back hit, taser attack or first blow.
void StartHeroHit(BrPlayer* hero);

// The direct children of the world root that may lie within [minX, maxX] on x, in the world's child order
// (all of them in a small world). Callers still test every candidate exactly.
void CollectWorldChildren(BrGameAsset const* querier, float minX, float maxX,
                          std::vector<NoxGameAsset*>& out);
} // namespace BrCharacterStateHelpers
