#pragma once

#include "BrEnemy.h"

// The helicopter enemy.
// Minimal stand-in until the second enemy roster is built: a target for the heroes' missiles.
class BrHelico : public BrEnemy
{
public:
    BrHelico();
    ~BrHelico() override;
};
