#include "BrAIStateRiotCopBlock.h"

BrAIStateRiotCopBlock::BrAIStateRiotCopBlock(NoxGameAsset* owner) : NoxGameAssetState(owner) {}

BrAIStateRiotCopBlock::~BrAIStateRiotCopBlock() = default;
