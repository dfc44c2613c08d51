#pragma once

#include "BrCharacterStateBlows.h"

// The power hit: one blow on frame 7 within the Hit3 reach, after the cry.
class BrCharacterStateZEVAttack3 : public BrCharacterStateBlows
{
public:
    static constexpr unsigned int POWER_FRAME = 7; // of the power animation, when the blow lands

    explicit BrCharacterStateZEVAttack3(BrCharacter* owner);
    BrCharacterStateZEVAttack3(BrCharacter* owner, int priority);
    ~BrCharacterStateZEVAttack3() override;

    void Enter() override;
};
