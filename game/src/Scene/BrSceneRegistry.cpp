#include "BrSceneRegistry.h"

#include <algorithm>

BrSceneRegistry::BrSceneRegistry() = default;

BrSceneRegistry::~BrSceneRegistry() = default;

void BrSceneRegistry::Register(int order, char const* elementName, NoxUnicode const& type, BrSceneKind const& kind)
{
    Unregister(elementName, type);
    Entry entry{order, elementName, type, kind};
    auto at = std::upper_bound(m_Entries.begin(), m_Entries.end(), order,
                               [](int value, Entry const& other) { return value < other.m_Order; });
    m_Entries.insert(at, entry);
}

void BrSceneRegistry::Unregister(char const* elementName, NoxUnicode const& type)
{
    m_Entries.erase(std::remove_if(m_Entries.begin(), m_Entries.end(),
                                   [&](Entry const& entry) {
                                       return entry.m_ElementName == elementName && entry.m_Type == type;
                                   }),
                    m_Entries.end());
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
        if (entry.m_Type.Length() == 0 && anyType == nullptr)
            anyType = &entry.m_Kind;
    }
    return anyType;
}

BrSceneKind const* BrSceneRegistry::FindOwner(NoxGameAsset const* asset, std::string* elementName) const
{
    for (Entry const& entry : m_Entries)
        if (entry.m_Kind.m_Owns && entry.m_Kind.m_Owns(asset))
        {
            if (elementName != nullptr)
                *elementName = entry.m_ElementName;
            return &entry.m_Kind;
        }
    return nullptr;
}
