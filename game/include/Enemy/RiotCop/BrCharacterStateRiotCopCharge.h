#pragma once

#include "BrCharacterState.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

#include <vector>

class NoxSpriteAnimationPlayer;

// The run behind the raised shield: every character within the Hit2 reach on the same depth line is struck
// once per charge, and props standing on the ground set the runner back out of them. It neither moves the
// riot cop (his charge behaviour does) nor ends by itself.
class BrCharacterStateRiotCopCharge : public BrCharacterState
{
public:
    BrCharacterStateRiotCopCharge(BrCharacter* owner, NoxVector3D const& direction);
    BrCharacterStateRiotCopCharge(BrCharacter* owner, int priority);
    BrCharacterStateRiotCopCharge(BrCharacterStateRiotCopCharge const&) = delete;
    BrCharacterStateRiotCopCharge& operator=(BrCharacterStateRiotCopCharge const&) = delete;
    ~BrCharacterStateRiotCopCharge() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    bool IsHeldByAI() const override { return true; }
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    unsigned int GetHitCount() const { return static_cast<unsigned int>(m_HitCharacters.size()); }

    // The charge animation has ended: its sound stops, the run goes on.
    static void OnEndAnimCharge(NoxSpriteAnimationPlayer* player, void* state);

private:
    void Strike();
    void PushOut();
    bool WasHit(NoxGameAsset const* character) const;

    NoxVector3D m_vChargeDirection;
    // By handle: a struck character deleted during the charge leaves nothing dangling.
    std::vector<NoxGameAssetHandle> m_HitCharacters;
};
