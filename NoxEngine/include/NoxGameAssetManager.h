#pragma once

#include "NoxException.h"
#include "NoxGameAsset.h"
#include "NoxGameAssetIDTable.h"
#include "NoxTArray.h"
#include "NoxTPointerSet.h"

#include <climits>

class NoxApplication;

// Owns every game object. Objects are created from descriptors with CreateGameAsset, found by identifier,
// and deleted only by the clean-up passes, which remove the objects marked for deletion during the frame.
class NoxGameAssetManager
{
public:
    NoxGameAssetManager();
    explicit NoxGameAssetManager(NoxApplication* application);
    // A copy would own the same objects twice.
    NoxGameAssetManager(NoxGameAssetManager const&) = delete;
    NoxGameAssetManager& operator=(NoxGameAssetManager const&) = delete;
    // Deletes the objects still registered.
    virtual ~NoxGameAssetManager();

    // Builds a T from a copy of the descriptor (the caller's stays untouched) and registers it. An
    // identifier of 0, or forceNew, takes the next automatic identifier that no object holds; an explicit
    // identifier moves the counter past it. The new object has no parent. Raises NoxException for an
    // identifier already in use.
    template <class T, class TDesc> T* CreateGameAsset(TDesc* desc, bool forceNew = false);

    // Registers an object once; its identifier is read now.
    void AddGameAsset(NoxGameAsset* asset);
    NoxGameAsset* GetGameAssetByID(int id) const;
    // Asks the memory for what a look-up of the identifier reads, ahead of it.
    void PrefetchGameAssetByID(int id) const;
    // Null past the end.
    NoxGameAsset* GetGameAsset(unsigned int index) const;
    unsigned int GetGameAssetCount() const;
    NoxApplication* GetApplication() const { return m_pApplication; }

    // Marks a registered object and its subtree and asks for a clean-up before the next drawing. The
    // object should have left its parent first (DeleteThisGameAsset does both).
    void DeleteGameAsset(NoxGameAsset* asset);
    // Marks only: the object goes at the end-of-frame CleanUp.
    void DeleteGameAssetByID(int id);
    // Deletes every marked object, also those marked by the destructors of deleted ones.
    void CleanUp();
    // The same, only when a deletion was asked for since the last clean-up.
    void MonitorCleanUp();
    bool CleanUpNeeded() const { return m_CleanUpRequested; }
    // Deletes every registered object, marked or not.
    void DeleteGameAssets();

    int GetLastID() const { return m_LastID; }
    // How many objects have left the lookups so far (deleted, or all at once): a handle taken before can
    // only have turned null while this count grew.
    unsigned long GetRemovalCount() const { return m_Removals; }

private:
    int TakeIdentifier(int requested, bool forceNew);
    void Unregister(NoxGameAsset* asset);

    NoxApplication* m_pApplication;
    NoxTArray<NoxGameAsset> m_GameAssets; // registration order, each once
    int m_LastID;
    bool m_CleanUpRequested;

    // Lookups that stay fast with many objects: which objects are registered, and the first registered
    // object of each identifier.
    NoxTPointerSet<NoxGameAsset const> m_Registered;
    NoxGameAssetIDTable m_ByID;
    unsigned int m_SharedIDs = 0; // registrations whose identifier another object already had
    bool m_InCleanUp = false;
    bool m_MarkedDuringCleanUp = false;
    unsigned long m_Removals = 0;
};

template <class T, class TDesc> T* NoxGameAssetManager::CreateGameAsset(TDesc* desc, bool forceNew)
{
    TDesc copy(*desc);
    copy.m_pGameAssetManager = this;
    copy.m_ID = TakeIdentifier(copy.m_ID, forceNew);
    T* asset = new T();
    try
    {
        asset->Create(&copy);
    }
    catch (...)
    {
        delete asset;
        throw;
    }
    AddGameAsset(asset);
    return asset;
}
