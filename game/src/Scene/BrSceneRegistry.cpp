/*
 * Keeps scene kinds sorted by order and answers two lookups: by element name and type, and by
 * which kind owns an asset. Ownership lookups go through a per-class cache of indices into the
 * sorted entries, filled on first use even though the lookups are const. Registering or
 * unregistering shifts those indices, so both drop the cache, and pointers returned earlier must
 * not be kept across either.
 */
#include "BrSceneRegistry.h"

#include "NoxGameAsset.h"

#include <algorithm>

BrSceneRegistry::BrSceneRegistry() = default;

BrSceneRegistry::~BrSceneRegistry() = default;

void BrSceneRegistry::Register(int order, char const* elementName, NoxUnicode const& type, BrSceneKind const& kind)
{
    // Removing the same name and type first makes a repeat registration a replacement, possibly at
    // a new position.
    Unregister(elementName, type);
    Entry entry{order, elementName, type, kind};
    // Equal orders keep registration order: adding 20 to 10, 20, 30 lands between 20 and 30.
    auto at = std::upper_bound(m_Entries.begin(), m_Entries.end(), order,
                               [](int value, Entry const& other) { return value < other.m_Order; });
    m_Entries.insert(at, entry);
    m_Candidates.clear();
}

void BrSceneRegistry::Unregister(char const* elementName, NoxUnicode const& type)
{
    m_Entries.erase(std::remove_if(m_Entries.begin(), m_Entries.end(),
                                   [&](Entry const& entry) {
                                       return entry.m_ElementName == elementName && entry.m_Type == type;
                                   }),
                    m_Entries.end());
    m_Candidates.clear();
}

BrSceneKind const* BrSceneRegistry::Find(NoxUnicode const& elementName, NoxUnicode const& type) const
{
    BrSceneKind const* anyType = nullptr;
    std::string const name = elementName.ToUTF8();
    for (Entry const& entry : m_Entries)
    {
        if (entry.m_ElementName != name)
            continue;
        if (entry.m_Type == type)
            return &entry.m_Kind;
        // An entry with an empty type is the fallback; the loop goes on because an exact match
        // further down still wins.
        if (entry.m_Type.Length() == 0 && anyType == nullptr)
            anyType = &entry.m_Kind;
    }
    return anyType;
}

BrSceneKind const* BrSceneRegistry::FindOwner(NoxGameAsset const* asset, std::string* elementName) const
{
    for (uint16_t const i : Candidates(asset))
    {
        Entry const& entry = m_Entries[i];
        // By-class kinds were already asked when the candidate list was built; others must be
        // asked for each asset.
        if (entry.m_Kind.m_OwnsByClass || entry.m_Kind.m_Owns(asset))
        {
            if (elementName != nullptr)
                *elementName = entry.m_ElementName;
            return &entry.m_Kind;
        }
    }
    return nullptr;
}

std::vector<uint16_t> const& BrSceneRegistry::Candidates(NoxGameAsset const* asset) const
{
    static std::vector<uint16_t> const none;
    if (asset == nullptr)
        return none;
    auto [at, made] = m_Candidates.try_emplace(&typeid(*asset));
    if (!made)
        return at->second;
    for (size_t i = 0; i < m_Entries.size(); ++i)
    {
        BrSceneKind const& kind = m_Entries[i].m_Kind;
        if (!kind.m_Owns)
            continue;
        if (!kind.m_OwnsByClass)
            at->second.push_back(static_cast<uint16_t>(i));
        else if (kind.m_Owns(asset))
        {
            at->second.push_back(static_cast<uint16_t>(i));
            // This kind accepts every asset of the class, so later entries could never be reached.
            break;
        }
    }
    return at->second;
}
