#pragma once

class NoxGameAsset;
class NoxGameAssetManager;

// A reference to a game object that may be deleted first: it remembers the object's manager and
// identifier and answers null once the manager no longer holds that object. Objects that no manager
// created cannot be checked and are returned as given. The manager itself must still exist (the
// application's lives to the end of the program).
class NoxGameAssetHandle
{
public:
    NoxGameAssetHandle() = default;
    explicit NoxGameAssetHandle(NoxGameAsset* asset);

    NoxGameAsset* Get() const;
    template <class T> T* GetAs() const { return dynamic_cast<T*>(Get()); }
    // Asks the memory for what Get reads, ahead of it.
    void Prefetch() const;
    bool IsSet() const { return m_pAsset != nullptr; }

    bool operator==(NoxGameAssetHandle const& other) const
    {
        return m_pAsset == other.m_pAsset && m_pManager == other.m_pManager && m_ID == other.m_ID;
    }
    bool operator!=(NoxGameAssetHandle const& other) const { return !(*this == other); }

private:
    NoxGameAsset* m_pAsset = nullptr;
    NoxGameAssetManager* m_pManager = nullptr;
    int m_ID = 0;
};
