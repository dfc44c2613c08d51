#pragma once

#include "NoxUnicode.h"

#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <vector>

class BrGameAsset;
class BrScene;
class NoxGameAsset;
class NoxXMLElement;

// One kind of object a scene file holds: how the reader builds it, how the writer recognises and writes
// it, and how its links are connected after a load. Empty functions do nothing.
struct BrSceneKind
{
    // Builds the object from its element (the nine common children are checked) through the object
    // manager, without attaching it; null builds nothing. May read ID lists as level IDs.
    std::function<BrGameAsset*(BrScene& scene, NoxXMLElement const& element)> m_Build;
    // True for the objects the writer writes as this kind (the class test of the save walk).
    std::function<bool(NoxGameAsset const* asset)> m_Owns;
    // m_Owns answers from the object's class alone, so the registry keeps its answers by class.
    bool m_OwnsByClass = false;
    // False when the object has nothing to write (a zone with fewer than two points).
    std::function<bool(BrGameAsset const* asset)> m_IsWritten;
    // Appends the children that follow the nine common ones; links are written with real IDs.
    std::function<void(BrScene& scene, BrGameAsset* asset, NoxXMLElement& element)> m_Write;
    // m_Owns as the test of class T and its subclasses.
    template <class T> void SetOwnerClass()
    {
        m_Owns = [](NoxGameAsset const* asset) { return dynamic_cast<T const*>(asset) != nullptr; };
        m_OwnsByClass = true;
    }

    // First link step: ID lists held by the object go from level to real IDs; what appears later is hidden.
    std::function<void(BrScene& scene, BrGameAsset* asset)> m_ResolveIDs;
    // Second link step: reference links read again from the element (its layout is already checked).
    std::function<void(BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)> m_Connect;
};

// The kinds of object the scene reader can build, keyed by element name and type text. The scene
// registers the level furniture itself; enemies, triggers, weapons, power-ups and the mentor are
// registered by the parts of the game that own their classes. An element whose kind is not registered
// is kept as read and written back unchanged.
class BrSceneRegistry
{
public:
    BrSceneRegistry();
    BrSceneRegistry(BrSceneRegistry const&) = delete;
    BrSceneRegistry& operator=(BrSceneRegistry const&) = delete;
    ~BrSceneRegistry();

    // An empty type serves every type of that element name; an exact type wins over it. The order
    // decides the save walk's class tests (lower first: subclasses before their bases). A second
    // registration of the same name and type replaces the first.
    void Register(int order, char const* elementName, NoxUnicode const& type, BrSceneKind const& kind);
    void Unregister(char const* elementName, NoxUnicode const& type);

    BrSceneKind const* Find(NoxUnicode const& elementName, NoxUnicode const& type) const;
    // The kind whose class test the object passes first, and its element name; null when none does.
    BrSceneKind const* FindOwner(NoxGameAsset const* asset, std::string* elementName) const;
    // The kind FindOwner gives when it has the step (&BrSceneKind::m_ResolveIDs or m_Connect), else
    // null; no class test past the last kind with the step is made, as its answer could not matter.
    template <class TStep> BrSceneKind const* FindOwnerWith(NoxGameAsset const* asset, TStep BrSceneKind::*step) const
    {
        size_t last = m_Entries.size();
        while (last > 0 && !(m_Entries[last - 1].m_Kind.*step))
            --last;
        for (uint16_t const i : Candidates(asset))
        {
            if (i >= last)
                break;
            BrSceneKind const& kind = m_Entries[i].m_Kind;
            if (kind.m_OwnsByClass || kind.m_Owns(asset))
                return (kind.*step) ? &kind : nullptr;
        }
        return nullptr;
    }

private:
    struct Entry
    {
        int m_Order;
        std::string m_ElementName;
        NoxUnicode m_Type;
        BrSceneKind m_Kind;
    };

    // The entries, in order, that may own an object of the asset's class: those whose class test it
    // passes, up to the first, and those that test more than the class.
    std::vector<uint16_t> const& Candidates(NoxGameAsset const* asset) const;

    std::vector<Entry> m_Entries; // by order, then registration
    // Candidates by class, made at the first object of the class after a registration changes. A class
    // may have more than one type_info (one per shared object); each has its own line, alike.
    mutable std::unordered_map<std::type_info const*, std::vector<uint16_t>> m_Candidates;
};
