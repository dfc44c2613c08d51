#pragma once

#include "BrDrainingHazard.h"
#include "NoxVector2D.h"

struct BrBurningMoneyDesc;

// A patch of burning banknotes on the ground: for its life it drains the heroes whose ground polygon
// overlaps its own. Characters walk through it; it touches no enemy and sends nothing.
class BrBurningMoney : public BrDrainingHazard
{
public:
    using BrDrainingHazard::Create;

    // The fire's ground polygon in its own coordinates.
    static constexpr unsigned int GROUND_POINT_COUNT = 5;
    static NoxVector2D const GROUND[GROUND_POINT_COUNT];

    BrBurningMoney();
    ~BrBurningMoney() override;

    // Hidden and inert, its ground polygon made; its start animation plays.
    virtual void Create(BrBurningMoneyDesc* desc);
    // Life in seconds, drain in hit points per second; the fire's sound starts.
    void Spawn(float life, float drainRate);
    // Also stops the fire's sound.
    void Terminate() override;

protected:
    void ActOn(BrPlayer* player, float dt) override;
};
