#include "BrRiotCop.h"

BrRiotCop::BrRiotCop() = default;

BrRiotCop::~BrRiotCop() = default;
