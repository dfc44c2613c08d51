#pragma once

#include "NoxTState.h"

class NoxGameAsset;
class NoxMessage;

// State of a game object: besides running every frame it receives the messages its owner handles.
class NoxGameAssetState : public NoxTState<NoxGameAsset>
{
public:
    explicit NoxGameAssetState(NoxGameAsset* owner);
    NoxGameAssetState(NoxGameAsset* owner, int priority);
    NoxGameAssetState(NoxGameAssetState const& other) = default;
    NoxGameAssetState& operator=(NoxGameAssetState const& other) = default;
    ~NoxGameAssetState() override;

    virtual void HandleMessage(NoxMessage* message) = 0;
};
