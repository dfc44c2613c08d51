#pragma once

#include "NoxUnicode.h"
#include "NoxVector3D.h"

#include <vector>

class BrApplication;
class BrCharacter;
class BrGameAsset;
class BrPlayer;
class NoxGameAsset;
class NoxInputEvent;
class NoxGameAssetState;

// What the shared character states have in common: reaching the application and the world, the held
// weapon's type text, facing, standing still, the hit-button rule of idle and walk, and the side test of
// attacks.

namespace BrCharacterStateHelpers
{
// The character a state runs for.
BrCharacter* CharacterOf(NoxGameAssetState const* state);

// Null while the owner has no manager or the manager's application is not the game's. Only enemies still
// ask; everything else asks its world (BrGameAsset::GetWorld).
BrApplication* GetApplication(NoxGameAsset const* owner);
NoxGameAsset* GetWorldRoot(NoxGameAsset const* owner);

// The object named by the character's weapon identifier; null without one or when no object has it.
NoxGameAsset* GetWeaponObject(BrCharacter const* character);
// Its type text; empty without a weapon object.
NoxUnicode GetWeaponType(BrCharacter const* character);

// Lets go of the carried weapon; a weapon object is put down at the centroid of the ground polygon.
void DropWeaponAtCentroid(BrCharacter* character);

// Facing from the heading: sprites face left, and a heading with x above 0 plays them mirrored. (The side a
// hero's blows go is BrHeroMove::StrikesRight, from the last hit direction.)
bool FacesRight(BrCharacter const* character);

// Takes back the step the engine made this frame: position - velocity x dt.
void StandStill(BrCharacter* character, float dt);

// Hands the state to the owner's state machine, which owns it from then on (a refused request is deleted).
void RequestState(BrCharacter* character, NoxGameAssetState* state);

// The target lies on the side the attacker hits towards (a target at the attacker's x counts as left).
bool IsOnHitSide(BrCharacter const* attacker, NoxGameAsset const* target);

// Squared length of a vector.
float LengthSquared(NoxVector3D const& v);
float Distance(NoxVector3D const& a, NoxVector3D const& b);

// Sends the hit message from attacker to target, without data, at once.
void SendHit(BrCharacter* attacker, NoxGameAsset* target, char const* message);

// The hit button of a hero standing or walking: soft special, back hit, taser attack or first blow.
void StartHeroHit(BrPlayer* hero);

// The direct children of the world root that may lie within [minX, maxX] on x, in the world's child order
// (all of them in a small world). Callers still test every candidate exactly.
void CollectWorldChildren(BrGameAsset const* querier, float minX, float maxX,
                          std::vector<NoxGameAsset*>& out);
} // namespace BrCharacterStateHelpers
