#pragma once

#include "BrCharacterStatePose.h"

// The ZEV calls for backup: his call animation and cry. The AI state brings the backup in at its end.
class BrCharacterStateZEVCallBackup final : public BrCharacterStatePose
{
public:
    explicit BrCharacterStateZEVCallBackup(BrCharacter* owner);
    BrCharacterStateZEVCallBackup(BrCharacter* owner, int priority);
    ~BrCharacterStateZEVCallBackup() override;
};
