#pragma once

#include "NoxInputListner.h"

// A listener meant for mouse input only; it adds nothing to its base.
class NoxMouseListner : public NoxInputListner
{
public:
    NoxMouseListner();
    ~NoxMouseListner() override;
};
