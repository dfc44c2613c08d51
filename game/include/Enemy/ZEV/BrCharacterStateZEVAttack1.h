#pragma once

#include "BrCharacterStateBlows.h"

// The three-blow combo: two combo hits on frames 2 and 4 and the end hit on frame 6, within the Hit1 reach.
class BrCharacterStateZEVAttack1 : public BrCharacterStateBlows
{
public:
    explicit BrCharacterStateZEVAttack1(BrCharacter* owner);
    BrCharacterStateZEVAttack1(BrCharacter* owner, int priority);
    ~BrCharacterStateZEVAttack1() override;
};
