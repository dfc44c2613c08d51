#pragma once

#include "BrGameAsset.h"
#include "NoxGameAssetHandle.h"

// The chandelier set piece: a chandelier hanging over the street that the heroes can drop.
// Minimal stand-in until the set pieces are built: the chandelier and its fall are set by hand.
class BrScriptTrigger0302Lustre : public BrGameAsset
{
public:
    BrScriptTrigger0302Lustre();
    ~BrScriptTrigger0302Lustre() override;

    void SetLustre(BrGameAsset* lustre) { m_Lustre = NoxGameAssetHandle(lustre); }
    // The chandelier object; none once it is gone.
    BrGameAsset* GetLustre() const { return m_Lustre.GetAs<BrGameAsset>(); }
    void SetHasFallen(bool fallen) { m_HasFallen = fallen; }
    bool GetHasFallen() const { return m_HasFallen; }

private:
    NoxGameAssetHandle m_Lustre;
    bool m_HasFallen = false;
};
