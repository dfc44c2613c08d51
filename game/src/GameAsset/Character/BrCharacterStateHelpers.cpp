#include "BrCharacterStateHelpers.h"

#include "BrApplication.h"
#include "BrCharacter.h"
#include "BrCharacterStateBackHit.h"
#include "BrCharacterStateHit1.h"
#include "BrCharacterStateHitTaser.h"
#include "BrCollisionZone.h"
#include "BrNames.h"
#include "BrPlayer.h"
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
    return static_cast<BrCharacter*>(state->GetOwner());
}

BrApplication* GetApplication(NoxGameAsset const* owner)
{
    if (owner == nullptr || owner->GetGameAssetManager() == nullptr)
        return nullptr;
    return dynamic_cast<BrApplication*>(owner->GetGameAssetManager()->GetApplication());
}

NoxGameAsset* GetWorldRoot(NoxGameAsset const* owner)
{
    if (owner == nullptr || owner->GetGameAssetManager() == nullptr ||
        owner->GetGameAssetManager()->GetApplication() == nullptr)
        return nullptr;
    return owner->GetGameAssetManager()->GetApplication()->GetWorldRoot();
}

NoxGameAsset* GetWeaponObject(BrCharacter const* character)
{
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
    return character->GetDirection().GetX() > 0.0f;
}

void StandStill(BrCharacter* character, float dt)
{
    character->SetPosition(character->GetPosition() - character->GetVelocity() * dt);
}

void RequestState(BrCharacter* character, NoxGameAssetState* state)
{
    character->GetStateMachine()->ChangeState(state);
}

bool IsOnHitSide(BrCharacter const* attacker, NoxGameAsset const* target)
{
    const float dx = target->GetPosition().GetX() - attacker->GetPosition().GetX();
    const float direction = attacker->GetLastHitDirection().GetX();
    return (dx > 0.0f && direction > 0.0f) || (dx <= 0.0f && direction <= 0.0f);
}

float LengthSquared(NoxVector3D const& v)
{
    return v.GetX() * v.GetX() + v.GetY() * v.GetY() + v.GetZ() * v.GetZ();
}

float Distance(NoxVector3D const& a, NoxVector3D const& b)
{
    return std::sqrt(LengthSquared(a - b));
}

void SendHit(BrCharacter* attacker, NoxGameAsset* target, char const* message)
{
    attacker->GetWorld().Send(attacker, target, message);
}

void StartHeroHit(BrPlayer* hero)
{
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
