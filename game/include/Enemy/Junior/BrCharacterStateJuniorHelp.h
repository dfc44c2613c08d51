#pragma once

#include "BrCharacterStatePose.h"

// Junior calls for help, standing.
class BrCharacterStateJuniorHelp final : public BrCharacterStatePose
{
public:
    explicit BrCharacterStateJuniorHelp(BrCharacter* junior);
    ~BrCharacterStateJuniorHelp() override;
};
