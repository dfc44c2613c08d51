#include "BrSetPieceKinds.h"

#include "BrObstacle.h"
#include "BrScene.h"
#include "BrScriptTrigger0302Lustre.h"
#include "BrTriggerKinds.h"
#include "NoxXMLElement.h"

namespace
{
// Positions of the link children, after the nine common ones and the custom value.
constexpr unsigned int kFirstLink = 10;
constexpr unsigned int kSecondLink = 11;

int LinkedID(NoxGameAsset const* linked)
{
    return linked != nullptr ? linked->GetID() : 0;
}

// The object a single link child names; null for 0, a missing child or an object of another class.
template <class T> T* Linked(BrScene& scene, NoxXMLElement const& element, unsigned int position)
{
    if (element.GetChildCount() <= position)
        return nullptr;
    return dynamic_cast<T*>(scene.FindByLevelID(element.GetChild(position)->GetContent().CastToInt()));
}

BrTriggerKinds::Links LustreLinks()
{
    BrTriggerKinds::Links links;
    links.m_Write = [](BrScene&, BrGameAsset* asset, NoxXMLElement& element)
    {
        auto* piece = static_cast<BrScriptTrigger0302Lustre*>(asset);
        BrScene::AddChild(element, "Lever", NoxUnicode(LinkedID(piece->GetLever())));
        BrScene::AddChild(element, "Lustre", NoxUnicode(LinkedID(piece->GetLustre())));
    };
    links.m_Connect = [](BrScene& scene, BrGameAsset* asset, NoxXMLElement const& element)
    {
        auto* piece = static_cast<BrScriptTrigger0302Lustre*>(asset);
        piece->SetLever(Linked<BrGameAsset>(scene, element, kFirstLink));
        piece->SetLustre(Linked<BrObstacle>(scene, element, kSecondLink));
    };
    return links;
}
} // namespace

void BrSetPieceKinds::RegisterSceneKinds(BrScene& scene)
{
    BrTriggerKinds::Register<BrScriptTrigger0302Lustre, BrScriptTrigger0302LustreDesc>(scene, "0302Lustre",
                                                                                        LustreLinks());
}
