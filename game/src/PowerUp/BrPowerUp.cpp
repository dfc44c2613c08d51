#include "BrPowerUp.h"

BrPowerUp::BrPowerUp() = default;

BrPowerUp::~BrPowerUp() = default;
