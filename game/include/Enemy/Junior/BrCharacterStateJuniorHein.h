#pragma once

#include "BrCharacterStatePose.h"

// Junior panics, alone, and cries out until the state is left.
class BrCharacterStateJuniorHein final : public BrCharacterStatePose
{
public:
    explicit BrCharacterStateJuniorHein(BrCharacter* junior);
    ~BrCharacterStateJuniorHein() override;

    void Exit() override;
};
