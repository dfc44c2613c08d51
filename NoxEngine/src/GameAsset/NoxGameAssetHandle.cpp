/*
 * Holds a reference to a game object that can be checked later: the identifier and manager are
 * copied while the object exists, so Get can ask the manager without touching the object.
 */
#include "NoxGameAssetHandle.h"

#include "NoxGameAsset.h"
#include "NoxGameAssetManager.h"

NoxGameAssetHandle::NoxGameAssetHandle(NoxGameAsset* asset)
    : m_pAsset(asset), m_pManager(asset != nullptr ? asset->GetGameAssetManager() : nullptr),
      m_ID(asset != nullptr ? asset->GetID() : 0)
{
}

void NoxGameAssetHandle::Prefetch() const
{
    if (m_pAsset != nullptr && m_pManager != nullptr)
        m_pManager->PrefetchGameAssetByID(m_ID);
}

NoxGameAsset* NoxGameAssetHandle::Get() const
{
    // Without a manager there is nothing to check against, so the pointer is returned as it was
    // given.
    if (m_pAsset == nullptr || m_pManager == nullptr)
        return m_pAsset;
    return m_pManager->GetGameAssetByID(m_ID) == m_pAsset ? m_pAsset : nullptr;
}
