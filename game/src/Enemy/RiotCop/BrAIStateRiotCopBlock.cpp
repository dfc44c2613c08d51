#include "BrAIStateRiotCopBlock.h"

BrAIStateRiotCopBlock::BrAIStateRiotCopBlock(BrEnemy* owner) : BrAIState(owner) {}

BrAIStateRiotCopBlock::~BrAIStateRiotCopBlock() = default;
