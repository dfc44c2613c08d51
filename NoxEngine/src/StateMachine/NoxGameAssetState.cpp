/*
 * Passes an owner and a priority to the state base, with 0 as default.
 */
#include "NoxGameAssetState.h"

NoxGameAssetState::NoxGameAssetState(NoxGameAsset* owner) : NoxTState<NoxGameAsset>(owner, 0) {}

NoxGameAssetState::NoxGameAssetState(NoxGameAsset* owner, int priority)
    : NoxTState<NoxGameAsset>(owner, priority)
{
}

NoxGameAssetState::~NoxGameAssetState() = default;
