#pragma once

#include "BrGameAsset.h"
#include "BrNames.h"
#include "BrScene.h"
#include "BrSceneRegistry.h"
#include "BrTriggerTypes.h"
#include "BrTriggerDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxXMLElement.h"

#include <cassert>
#include <functional>

// The trigger factory's table: each of its type names is filled by the part of the game that owns the
// class, as a kind of the scene's registry ("Trigger" elements of that type). A name not filled yet stays
// with the scene reader, which keeps such an element as read and writes it back.
class BrTriggerKinds
{
public:
    // Triggers come before the plain objects in the save walk.
    static constexpr int ORDER = 10;

    // What a kind reads and writes after the custom value, and how it links once the scene is read.
    struct Links
    {
        std::function<void(BrScene& scene, BrGameAsset* trigger, NoxXMLElement const& element)> m_Read;
        std::function<void(BrScene& scene, BrGameAsset* trigger, NoxXMLElement& element)> m_Write;
        std::function<void(BrScene& scene, BrGameAsset* trigger)> m_ResolveIDs;
        std::function<void(BrScene& scene, BrGameAsset* trigger, NoxXMLElement const& element)> m_Connect;
    };

    // The name's trigger of class T from a descriptor TDesc holding the name as type text, the element's
    // common values and custom value; drawn only while the editor is on, and enabled only in play.
    // The kind's links come from its row of the link table: what the given links leave empty (the reading and
    // resolving of links held as identifiers, the writing, the connection) goes through the row's accessors.
    template <class T, class TDesc>
    static void Register(BrScene& scene, char const* name, Links const& given = {})
    {
        Links const links = FromTable(name, given);
        assert(BrTriggerTypes::IsTriggerType(NoxUnicode(name)) && "only the factory's type names are triggers");
        BrSceneKind kind;
        kind.m_Build = [links](BrScene& s, NoxXMLElement const& element) -> BrGameAsset*
        {
            TDesc desc;
            Fill(desc, element);
            T* trigger = s.GetGameAssetManager()->template CreateGameAsset<T, TDesc>(&desc);
            SetUp(s, trigger, element, links.m_Read);
            return trigger;
        };
        kind.template SetOwnerClass<T>();
        kind.m_Write = [links](BrScene& s, BrGameAsset* asset, NoxXMLElement& element)
        {
            WriteCustomValue(asset, element);
            if (links.m_Write)
                links.m_Write(s, asset, element);
        };
        kind.m_ResolveIDs = links.m_ResolveIDs;
        kind.m_Connect = links.m_Connect;
        scene.GetRegistry().Register(ORDER, BrNames::SCENE_TRIGGER, NoxUnicode(name), kind);
    }

    // The kinds of the enemy triggers and the dialog trigger.
    static void RegisterSceneKinds(BrScene& scene);

    // What a single link writes: the linked object's identifier, 0 for none (or one gone).
    static int LinkedID(NoxGameAsset const* linked) { return linked != nullptr ? linked->GetID() : 0; }
    // The object a single link child names; null for 0, a missing child or an object of another class.
    template <class T> static T* Linked(BrScene& scene, NoxXMLElement const& element, unsigned int position)
    {
        if (element.GetChildCount() <= position)
            return nullptr;
        return dynamic_cast<T*>(scene.FindByLevelID(element.GetChild(position)->GetContent().CastToInt()));
    }

    // The links given, with the writing and the connection they leave empty taken from the link table.
    static Links FromTable(char const* name, Links links);

private:
    // The descriptor part every trigger shares: the element's common values and custom value.
    static void Fill(BrTriggerDesc& desc, NoxXMLElement const& element);
    // The editor's flags and the kind's own reading; the trigger is deleted when the reading fails.
    static void SetUp(BrScene& scene, BrGameAsset* trigger, NoxXMLElement const& element,
                      std::function<void(BrScene&, BrGameAsset*, NoxXMLElement const&)> const& read);
    static void WriteCustomValue(BrGameAsset* trigger, NoxXMLElement& element);
};
