#pragma once

#include "BrCharacterState.h"

// The ZEV calls for backup: his call animation and cry. The AI state brings the backup in at its end.
class BrCharacterStateZEVCallBackup : public BrCharacterState
{
public:
    explicit BrCharacterStateZEVCallBackup(BrCharacter* owner);
    BrCharacterStateZEVCallBackup(BrCharacter* owner, int priority);
    BrCharacterStateZEVCallBackup(BrCharacterStateZEVCallBackup const&) = delete;
    BrCharacterStateZEVCallBackup& operator=(BrCharacterStateZEVCallBackup const&) = delete;
    ~BrCharacterStateZEVCallBackup() override;

    void Enter() override;
    void Exit() override {}
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}
    // Ends only when the AI state that asked for it says so.
    bool IsHeldByAI() const override { return true; }
};
