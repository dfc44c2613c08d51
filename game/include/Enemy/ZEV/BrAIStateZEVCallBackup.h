#pragma once

#include "BrAIState.h"

class NoxSpriteAnimationPlayer;

// The backup call: when the call animation ends, the backup comes and the ZEV decides again.
class BrAIStateZEVCallBackup : public BrAIState
{
public:
    explicit BrAIStateZEVCallBackup(BrEnemy* owner);
    BrAIStateZEVCallBackup(BrAIStateZEVCallBackup const&) = delete;
    BrAIStateZEVCallBackup& operator=(BrAIStateZEVCallBackup const&) = delete;
    ~BrAIStateZEVCallBackup() override;

    void Enter() override;
    void Update(float) override { RetryCharacterState(); }
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    static void EndHitCallBack(NoxSpriteAnimationPlayer* player, void* state);
};
