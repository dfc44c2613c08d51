/*
 * Makes a character stoop for an item, take it at the lowest point and rise again into idle. Two
 * chained animations drive it: the end of the first uses the power-up or swaps the weapon, the end
 * of the second requests idle. The item is disabled from construction on; if the stoop is cut
 * short, Exit or the destructor enables it again, so it is not lost to the other heroes.
 */
#include "BrCharacterStatePickUp.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrCharacterStateIdle.h"
#include "BrCollisionZone.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrPowerUp.h"
#include "BrWeapon.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrCharacterStateHelpers;

BrCharacterStatePickUp::BrCharacterStatePickUp(BrCharacter* character, BrGameAsset* item)
    : BrCharacterState(character), m_Item(item), m_StoopDone(false), m_ItemReleased(false)
{
    // No other hero may start picking it up meanwhile.
    if (item != nullptr)
        item->SetEnabled(false, true);
}

// Covers a state that is thrown away before it was entered, for which Exit may not run though the
// constructor has disabled the item.
BrCharacterStatePickUp::~BrCharacterStatePickUp()
{
    ReleaseItem();
}

// Gives null when the handle no longer leads to an asset, so callers must check it.
BrGameAsset* BrCharacterStatePickUp::GetItem() const
{
    return dynamic_cast<BrGameAsset*>(m_Item.Get());
}

// Can be called from both Exit and the destructor; the flag makes the second call do nothing.
// After the stoop the item is used up or in hand and must stay disabled.
void BrCharacterStatePickUp::ReleaseItem()
{
    if (m_StoopDone || m_ItemReleased)
        return;
    m_ItemReleased = true;
    if (BrGameAsset* item = GetItem())
        item->SetEnabled(true, true);
}

void BrCharacterStatePickUp::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* character = CharacterOf(this);
    NoxGameAsset* held = GetWeaponObject(character);
    m_HeldWeapon = NoxGameAssetHandle(held);
    const NoxUnicode heldType = held != nullptr ? held->GetType() : NoxUnicode();
    BrGameAsset* item = GetItem();
    // He goes down with what he holds and comes up with what he will hold. Swapping weapon A for B
    // plays the down animation of A and the up animation of B; for a power-up both are those of A.
    const NoxUnicode afterType = dynamic_cast<BrWeapon*>(item) != nullptr ? item->GetType() : heldType;
    const NoxUnicode prefix = character->GetType() + BrNames::ANIM_PICK_UP;
    m_DownAnimation = prefix + heldType + BrNames::ANIM_PICK_UP_DOWN;
    m_UpAnimation = prefix + afterType + BrNames::ANIM_PICK_UP_UP;
    const bool mirror = FacesRight(character);
    character->PlaySpriteAnimation(m_DownAnimation, mirror, false, m_UpAnimation, mirror, false);
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
    {
        player->AddAnimationEndedCallback(m_DownAnimation, &BrCharacterStatePickUp::EndDownAnimCallback,
                                          this);
        player->AddAnimationEndedCallback(m_UpAnimation, &BrCharacterStatePickUp::EndUpAnimCallback, this);
    }
    BrWorld& world = character->GetWorld();
    if (!world.IsAutoScrolling())
        world.HoldScrolling();
}

void BrCharacterStatePickUp::Update(float dt)
{
    BrCharacterState::Update(dt);
    StandStill(CharacterOf(this), dt);
}

void BrCharacterStatePickUp::DynamicEndDownAnimCallback()
{
    // The item must be taken once only, even if the callback comes again.
    if (m_StoopDone)
        return;
    // Set before the item is handled, so that ReleaseItem leaves it alone from here on.
    m_StoopDone = true;
    BrCharacter* character = CharacterOf(this);
    BrGameAsset* item = GetItem();
    if (auto* powerUp = dynamic_cast<BrPowerUp*>(item))
    {
        if (auto* hero = dynamic_cast<BrPlayer*>(character))
            powerUp->Use(hero);
        return;
    }
    auto* weapon = dynamic_cast<BrWeapon*>(item);
    if (weapon == nullptr)
        return;
    // The old weapon is put down at the character's feet zone, or at his position without one,
    // before the new one becomes his.
    if (auto* held = dynamic_cast<BrWeapon*>(m_HeldWeapon.Get()))
    {
        BrCollisionZone* zone = character->GetPerspectiveCollisionZone();
        const NoxVector2D centroid =
            zone != nullptr ? zone->GetCentroid() : character->GetPosition().GetVector2D();
        held->Drop(NoxVector3D(centroid, 0.0f));
    }
    character->SetWeaponID(weapon->GetID());
    // The weapon's object stays in the world but is hidden and disabled, as the character now
    // carries it by its ID.
    weapon->SetEnabled(false, true);
    weapon->SetRender(false, true);
}

void BrCharacterStatePickUp::DynamicEndUpAnimCallback()
{
    BrCharacter* character = CharacterOf(this);
    RequestState(character, new BrCharacterStateIdle(character));
}

void BrCharacterStatePickUp::Exit()
{
    // Both callbacks hold a raw pointer to this state, and the player outlives it.
    if (NoxSpriteAnimationPlayer* player = CharacterOf(this)->GetSpriteAnimationPlayer())
    {
        player->RemoveAnimationEndedCallback(m_DownAnimation, &BrCharacterStatePickUp::EndDownAnimCallback,
                                             this);
        player->RemoveAnimationEndedCallback(m_UpAnimation, &BrCharacterStatePickUp::EndUpAnimCallback, this);
    }
    ReleaseItem();
}

void BrCharacterStatePickUp::HandleMessage(NoxMessage*) {}

void BrCharacterStatePickUp::ProcessInputEvent(NoxInputEvent const&) {}

void BrCharacterStatePickUp::EndDownAnimCallback(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrCharacterStatePickUp*>(state)->DynamicEndDownAnimCallback();
}

void BrCharacterStatePickUp::EndUpAnimCallback(NoxSpriteAnimationPlayer*, void* state)
{
    static_cast<BrCharacterStatePickUp*>(state)->DynamicEndUpAnimCallback();
}
