/*
 * Free functions that character states share: they find the owner and its weapon, read or set
 * facing, correct or step positions, request follow-up states and send hits. They keep no data of
 * their own, so results pass through the character, its state machine and its world.
 * StrikeTowardsHeading stores the strike direction that StrikesRight and IsOnHitSide read later,
 * and StartHeroHit picks one opening blow from the hero's condition.
 */
#include "BrCharacterStateHelpers.h"

#include "BrCharacter.h"
#include "BrCharacterStateBackHit.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateHitTaser.h"
#include "BrCharacterStateIdle.h"
#include "BrCollisionZone.h"
#include "BrEnemy.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrWeapon.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxGameAssetState.h"
#include "NoxMessageManager.h"
#include "NoxTStateMachine.h"

#include <cmath>

namespace BrCharacterStateHelpers
{
BrCharacter* CharacterOf(NoxGameAssetState const* state)
{
    // The cast is unchecked, so it is valid only for states owned by a BrCharacter.
    return static_cast<BrCharacter*>(state->GetOwner());
}

NoxGameAsset* GetWeaponObject(BrCharacter const* character)
{
    // ID 0 stands for no weapon, and callers must be ready for null.
    if (character->GetWeaponID() == 0 || character->GetGameAssetManager() == nullptr)
        return nullptr;
    return character->GetGameAssetManager()->GetGameAssetByID(character->GetWeaponID());
}

NoxUnicode GetWeaponType(BrCharacter const* character)
{
    NoxGameAsset* weapon = GetWeaponObject(character);
    return weapon != nullptr ? weapon->GetType() : NoxUnicode();
}

void DropWeaponAtCentroid(BrCharacter* character)
{
    // Looked up before the ID is cleared, since the lookup goes by that ID.
    auto* weapon = dynamic_cast<BrWeapon*>(GetWeaponObject(character));
    character->SetWeaponID(0);
    if (weapon == nullptr)
        return;
    BrCollisionZone* zone = character->GetPerspectiveCollisionZone();
    const NoxVector2D centroid =
        zone != nullptr ? zone->GetCentroid() : character->GetPosition().GetVector2D();
    weapon->Drop(NoxVector3D(centroid, 0.0f));
}

bool FacesRight(BrCharacter const* character)
{
    // A heading of exactly 0 counts as left.
    return character->GetDirection().GetX() > 0.0f;
}

bool StrikesRight(BrCharacter const* character)
{
    return character->GetLastHitDirection().GetX() > 0.0f;
}

bool StrikeTowardsHeading(BrCharacter* character)
{
    const bool right = FacesRight(character);
    character->SetLastHitDirection(NoxVector3D(right ? 1.0f : -1.0f, 0.0f, 0.0f));
    return right;
}

void StandStill(BrCharacter* character, float dt)
{
    // Takes back one step: velocity 120 over 0.05 moves 6 the other way. The character stays put
    // only if the same step was added before, with the same dt.
    character->SetPosition(character->GetPosition() - character->GetVelocity() * dt);
}

void PutOnGroundLine(BrCharacter* character, float y)
{
    character->SetGroundOffset(0.0f);
    NoxVector3D position = character->GetPosition();
    position.SetY(y);
    character->SetPosition(position);
}

bool MoveTowards(BrCharacter* character, NoxVector3D const& place, float step)
{
    NoxVector3D position = character->GetPosition();
    const float dx = place.GetX() - position.GetX();
    const float dy = place.GetY() - position.GetY();
    const float distance = std::sqrt(dx * dx + dy * dy);
    // Offsets of 30 and 40 give distance 50; a step of 10 covers a fifth of it, moving 6 and 8.
    // Distance 0 counts as arrived for any step from 0 up, so the division below is not reached
    // with zero.
    const bool there = distance <= step;
    const float part = there ? 1.0f : step / distance;
    position.SetX(there ? place.GetX() : position.GetX() + dx * part);
    position.SetY(there ? place.GetY() : position.GetY() + dy * part);
    character->SetPosition(position);
    return there;
}

bool DrawIn(BrCharacter* character, NoxVector3D const& place, float dt)
{
    // Needs the velocity that the next line clears, so the order matters.
    StandStill(character, dt);
    character->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    return MoveTowards(character, place, BrGameConstants::GRAB_PULL_SPEED * dt);
}

bool WalksByPulls(BrCharacter const* character)
{
    return KindCast<BrPlayer>(character) == nullptr;
}

void RequestState(BrCharacter* character, NoxGameAssetState* state)
{
    // The machine is handed a state made with new; the callers here keep no pointer to it.
    character->GetStateMachine()->ChangeState(state);
}

void RequestIdle(BrCharacter* character)
{
    RequestState(character, new BrCharacterStateIdle(character));
}

void RequestFall(BrCharacter* character)
{
    RequestState(character, new BrCharacterStateFall(character, 0, false, false));
}

bool IsOnHitSide(BrCharacter const* attacker, NoxGameAsset const* target)
{
    const float dx = target->GetPosition().GetX() - attacker->GetPosition().GetX();
    const float direction = attacker->GetLastHitDirection().GetX();
    // A target at the same X belongs to the left side: a strike with direction -1 covers it, one
    // with direction 1 does not.
    return (dx > 0.0f && direction > 0.0f) || (dx <= 0.0f && direction <= 0.0f);
}

float LengthSquared(NoxVector3D const& v)
{
    return v.GetX() * v.GetX() + v.GetY() * v.GetY() + v.GetZ() * v.GetZ();
}

float Distance(NoxVector3D const& a, NoxVector3D const& b)
{
    // Counts Z as well, while MoveTowards measures in X and Y alone.
    return std::sqrt(LengthSquared(a - b));
}

void SendHit(BrCharacter* attacker, NoxGameAsset* target, char const* message)
{
    attacker->GetWorld().Send(attacker, target, message);
}

void WarnEnemiesOfBlow(BrCharacter* attacker, float range)
{
    BrReach warning(range);
    warning.warning = true;
    std::vector<NoxGameAsset*> warned;
    warning.Collect(attacker, warned);
    for (NoxGameAsset* object : warned)
        if (auto* enemy = dynamic_cast<BrEnemy*>(object))
            enemy->WarnOfBlow(attacker);
}

void StartHeroHit(BrPlayer* hero)
{
    // The order decides: special hit, then back hit, then taser, then the first combo blow. Each
    // branch returns, so a hero who qualifies for several starts just one.
    if (hero->CanSpecialHit1())
    {
        hero->ActivateSpecialHit(HitSpecialSoft);
        return;
    }
    if (hero->CanBackHit())
    {
        RequestState(hero, new BrCharacterStateBackHit(hero));
        return;
    }
    NoxGameAsset* weapon = GetWeaponObject(hero);
    if (weapon != nullptr && weapon->GetType() == BrNames::WEAPON_TASER)
    {
        RequestState(hero, new BrCharacterStateHitTaser(hero));
        return;
    }
    RequestState(hero, new BrCharacterStateHit1(hero));
}

void CollectWorldChildren(BrGameAsset const* querier, float minX, float maxX, std::vector<NoxGameAsset*>& out)
{
    querier->GetWorld().CollectInBand(minX, maxX, out);
}
} // namespace BrCharacterStateHelpers
