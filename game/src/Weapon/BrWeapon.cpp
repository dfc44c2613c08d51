#include "BrWeapon.h"

#include "BrCharacter.h"
#include "BrCollisionZone.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"

BrWeapon::BrWeapon() = default;

BrWeapon::~BrWeapon() = default;

void BrWeapon::Drop(NoxVector3D const& position)
{
    ++m_Drops;
    SetPosition(position);
    SetRender(true, true);
    if (m_UsesLeft > 0)
        --m_UsesLeft;
    SetEnabled(m_UsesLeft > 0, true);
}

void BrWeapon::Fire()
{
    ++m_Fires;
    if (m_ShotsLeft > 0)
        --m_ShotsLeft;
    if (m_ShotsLeft > 0 || GetGameAssetManager() == nullptr ||
        GetGameAssetManager()->GetApplication() == nullptr)
        return;
    NoxGameAsset* root = GetGameAssetManager()->GetApplication()->GetWorldRoot();
    for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
    {
        auto* carrier = dynamic_cast<BrCharacter*>(root->GetChild(i));
        if (carrier == nullptr || carrier->GetWeaponID() != GetID())
            continue;
        carrier->SetWeaponID(0);
        if (BrCollisionZone* zone = carrier->GetPerspectiveCollisionZone())
            SetPosition(NoxVector3D(zone->GetCentroid(), 0.0f));
    }
    SetEnabled(false, true);
    SetRender(false, true);
}
