#include "BrTFox.h"

BrTFox::BrTFox() = default;

BrTFox::~BrTFox() = default;
