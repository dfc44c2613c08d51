/*
 * Keeps the list of game objects together with two lookups, one by pointer and one by identifier,
 * and deletes the objects added to it. Deletion takes two steps: a delete call only marks the
 * object, and CleanUp later splits the list into survivors and marked objects, takes the marked
 * ones out of the lookups and destroys them. List, lookups and m_SharedIDs must change together,
 * since several objects may carry one identifier while the identifier table holds just one of
 * them.
 */
#include "NoxGameAssetManager.h"

#include <vector>

namespace
{
// A clean-up of thousands of objects outgrows the caches: each pass fetches the objects it reaches next.
void PrefetchAssetBlock(NoxGameAsset const* asset)
{
    char const* bytes = reinterpret_cast<char const*>(asset);
    for (unsigned int offset = 0; offset < sizeof(NoxGameAsset); offset += 64)
        __builtin_prefetch(bytes + offset);
}

// The distances fall from 8 to 4 to 2 so that an object's own memory is requested before
// PrefetchExtent is called on it. At i = 0 this reaches objects 8, 4 and 2; the bound checks drop
// a step near the end of the list.
void PrefetchAhead(std::vector<NoxGameAsset*> const& assets, std::size_t i, bool deleting)
{
    if (i + 8 < assets.size())
        PrefetchAssetBlock(assets[i + 8]);
    if (!deleting)
        return;
    if (i + 4 < assets.size())
        assets[i + 4]->PrefetchExtent(0);
    if (i + 2 < assets.size())
        assets[i + 2]->PrefetchExtent(1);
}
} // namespace

NoxGameAssetManager::NoxGameAssetManager() : NoxGameAssetManager(nullptr) {}

NoxGameAssetManager::NoxGameAssetManager(NoxApplication* application)
    : m_pApplication(application), m_LastID(0), m_CleanUpRequested(false)
{
}

NoxGameAssetManager::~NoxGameAssetManager()
{
    DeleteGameAssets();
}

// A request of 0, or forceNew, yields the next free number; any other request is granted as it
// stands or throws when taken. With m_LastID at 3, a request for 7 returns 7 and moves m_LastID to
// 8, so the next new identifier is 9 if that is free.
int NoxGameAssetManager::TakeIdentifier(int requested, bool forceNew)
{
    int id = requested;
    if (forceNew || requested == 0)
    {
        // A new identifier passes over any that an object registered by hand holds already.
        do
        {
            if (m_LastID == INT_MAX)
                throw NoxException("No game asset identifier is left", __FILE__, __LINE__);
            id = ++m_LastID;
        } while (m_ByID.Contains(id));
        return id;
    }
    if (id >= m_LastID)
    {
        // Tested before the addition below, since INT_MAX + 1 would overflow.
        if (id == INT_MAX)
            throw NoxException("You tried to create a game asset with an ID that is too large", __FILE__,
                               __LINE__);
        m_LastID = id + 1;
    }
    if (m_ByID.Contains(id))
        throw NoxException("You tried to create a game asset with an ID that already exists", __FILE__,
                           __LINE__);
    return id;
}

void NoxGameAssetManager::AddGameAsset(NoxGameAsset* asset)
{
    // An object that m_Registered refuses is not listed again; with a second list entry CleanUp
    // would delete it twice.
    if (asset == nullptr || !m_Registered.Insert(asset))
        return;
    m_GameAssets.Add(asset, false);
    // The table keeps the first holder of an identifier. A later one is only counted, which tells
    // Unregister whether a successor has to be searched for.
    if (!m_ByID.Insert(asset->GetID(), asset))
        ++m_SharedIDs;
}

NoxGameAsset* NoxGameAssetManager::GetGameAssetByID(int id) const
{
    return m_ByID.Find(id);
}

void NoxGameAssetManager::PrefetchGameAssetByID(int id) const
{
    m_ByID.Prefetch(id);
}

NoxGameAsset* NoxGameAssetManager::GetGameAsset(unsigned int index) const
{
    return m_GameAssets[index];
}

unsigned int NoxGameAssetManager::GetGameAssetCount() const
{
    return static_cast<unsigned int>(m_GameAssets.GetSize());
}

void NoxGameAssetManager::DeleteGameAsset(NoxGameAsset* asset)
{
    // Membership is tested on the pointer value alone, so an object that has already left
    // m_Registered is not dereferenced.
    if (asset == nullptr || !m_Registered.Contains(asset))
        return;
    asset->SetToDelete(true, true);
    m_CleanUpRequested = true;
}

void NoxGameAssetManager::DeleteGameAssetByID(int id)
{
    NoxGameAsset* asset = GetGameAssetByID(id);
    if (asset == nullptr)
        return;
    asset->SetToDelete(true, true);
    // A destructor that marks an object does so after the current round has split the list, so the
    // flag asks CleanUp for another round.
    if (m_InCleanUp)
        m_MarkedDuringCleanUp = true;
}

// Takes the object out of the lookups; the list entry is the caller's business.
void NoxGameAssetManager::Unregister(NoxGameAsset* asset)
{
    ++m_Removals;
    m_Registered.Erase(asset);
    if (m_ByID.Find(asset->GetID()) != asset)
    {
        // The table holds a different object under this identifier, so this one was among the
        // counted extras and the table entry stays.
        if (m_SharedIDs > 0)
            --m_SharedIDs;
        return;
    }
    m_ByID.Erase(asset->GetID());
    if (m_SharedIDs == 0)
        return;
    // Another object registered with the same identifier takes its place, the first in list order.
    for (unsigned long i = 0; i < m_GameAssets.GetSize(); ++i)
    {
        // CleanUp cuts the list down to the survivors before calling Unregister, so the successor
        // found here is not deleted in the same round.
        NoxGameAsset* other = m_GameAssets[i];
        if (other != asset && other->GetID() == asset->GetID() && m_Registered.Contains(other))
        {
            m_ByID.Insert(other->GetID(), other);
            --m_SharedIDs;
            return;
        }
    }
}

void NoxGameAssetManager::CleanUp()
{
    do
    {
        m_CleanUpRequested = false;
        m_MarkedDuringCleanUp = false;
        // Survivors are listed again before anything is deleted, so a destructor that looks objects up
        // or marks others sees a consistent list; what it marks is deleted by another round.
        std::vector<NoxGameAsset*> survivors;
        std::vector<NoxGameAsset*> marked;
        survivors.reserve(m_GameAssets.GetSize());
        for (unsigned long i = 0; i < m_GameAssets.GetSize(); ++i)
        {
            if (i + 8 < m_GameAssets.GetSize())
                PrefetchAssetBlock(m_GameAssets[i + 8]);
            NoxGameAsset* asset = m_GameAssets[i];
            (asset->GetToDelete() ? marked : survivors).push_back(asset);
        }
        if (marked.empty())
            break;
        if (survivors.empty() || !m_GameAssets.SetSize(survivors.size()))
            m_GameAssets.Destroy();
        else
            m_GameAssets.MemCopy(0, survivors.data(), survivors.size() * sizeof(NoxGameAsset*));
        // Every marked object leaves the lookups before the first delete, so a destructor cannot
        // look up a sibling that is already destroyed.
        for (std::size_t i = 0; i < marked.size(); ++i)
        {
            PrefetchAhead(marked, i, false);
            Unregister(marked[i]);
        }
        m_InCleanUp = true;
        for (std::size_t i = 0; i < marked.size(); ++i)
        {
            PrefetchAhead(marked, i, true);
            delete marked[i];
        }
        m_InCleanUp = false;
    } while (m_CleanUpRequested || m_MarkedDuringCleanUp);
}

void NoxGameAssetManager::MonitorCleanUp()
{
    if (m_CleanUpRequested)
        CleanUp();
}

void NoxGameAssetManager::DeleteGameAssets()
{
    std::vector<NoxGameAsset*> all;
    all.reserve(m_GameAssets.GetSize());
    for (unsigned long i = 0; i < m_GameAssets.GetSize(); ++i)
        all.push_back(m_GameAssets[i]);
    // List and lookups are emptied before the first delete, so a destructor that searches them
    // does not meet an object already destroyed.
    m_GameAssets.Destroy();
    m_Registered.Clear();
    m_ByID.Clear();
    m_Removals += all.size();
    m_SharedIDs = 0;
    for (NoxGameAsset* asset : all)
        delete asset;
}
