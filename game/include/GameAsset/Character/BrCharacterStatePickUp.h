#pragma once

#include "BrCharacterState.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"

class BrCharacter;
class BrGameAsset;
class NoxSpriteAnimationPlayer;

// A hero stooping to an item and straightening up: at the end of the stoop a power-up is used on the hero,
// or a weapon goes into its hands in place of the one it carried, which is put down; at the end of the
// rise the hero stands again. The item is held back from other pickers from the state's creation; a pick-up
// that is refused or cut short before the stoop ends leaves the item usable again.
class BrCharacterStatePickUp : public BrCharacterState
{
public:
    BrCharacterStatePickUp(BrCharacter* character, BrGameAsset* item);
    BrCharacterStatePickUp(BrCharacterStatePickUp const&) = delete;
    BrCharacterStatePickUp& operator=(BrCharacterStatePickUp const&) = delete;
    // A request the state machine refused never entered: the item is given back.
    ~BrCharacterStatePickUp() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    void DynamicEndDownAnimCallback();
    void DynamicEndUpAnimCallback();

    NoxUnicode const& GetDownAnimation() const { return m_DownAnimation; }
    NoxUnicode const& GetUpAnimation() const { return m_UpAnimation; }
    // Null once the item is gone.
    BrGameAsset* GetItem() const;

    static void EndDownAnimCallback(NoxSpriteAnimationPlayer* player, void* state);
    static void EndUpAnimCallback(NoxSpriteAnimationPlayer* player, void* state);

private:
    // Makes the item available to every picker again, unless the stoop has dealt with it.
    void ReleaseItem();

    NoxGameAssetHandle m_HeldWeapon;
    NoxGameAssetHandle m_Item;
    NoxUnicode m_DownAnimation;
    NoxUnicode m_UpAnimation;
    bool m_StoopDone;    // the end of the stoop has used, taken or left the item
    bool m_ItemReleased; // the item has been made available again
};
