#pragma once

#include "BrGameAssetDesc.h"

class BrGameAsset;

// Creation parameters of a BrTrigger: a level object's, then the firing's own.
struct BrTriggerDesc : public BrGameAssetDesc
{
    using Callback = void (*)(BrGameAsset* toucher, void* userData);

    BrTriggerDesc();

    Callback* m_Callback;  // variable read at each firing; null for none
    void* m_UserData;      // handed unchanged to the callback
    int m_MaxTriggerCount; // firings before the trigger disarms
    float m_CustomValue;   // the scene file's free parameter
};
