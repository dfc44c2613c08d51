#include "BrScene.h"

#include "BrApplication.h"
#include "BrGameAsset.h"
#include "BrSceneKeptElement.h"
#include "BrSceneTypes.h"
#include "NoxGameAsset.h"
#include "NoxXMLElement.h"

void BrScene::LoadLinks(NoxXMLElement* root)
{
    // First step: ID lists held by objects, and the links of the elements kept as read.
    NoxGameAsset* world = m_Application->GetWorldRoot();
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
    {
        NoxGameAsset* asset = world->GetChild(i);
        if (auto* kept = dynamic_cast<BrSceneKeptElement*>(asset))
        {
            BrSceneTypes::ForEachLink(*kept->GetElement(), [this](NoxXMLElement& link) {
                link.SetContent(NoxUnicode(GetRealID(link.GetContent().CastToInt())));
            });
            // An element of a document that Load drops afterwards moves into the object now, while it is
            // at hand; its place in the document is left without children.
            kept->TakeElement();
            continue;
        }
        auto* object = dynamic_cast<BrGameAsset*>(asset);
        BrSceneKind const* kind =
            object != nullptr ? m_Registry.FindOwnerWith(object, &BrSceneKind::m_ResolveIDs) : nullptr;
        if (kind != nullptr)
            kind->m_ResolveIDs(*this, object);
    }

    // Second step: reference links read again from the document, whose layout CheckDocument has checked.
    if (root == nullptr)
        return;
    for (unsigned int i = 2; i < root->GetChildCount(); ++i)
    {
        root->PrefetchChildrenAhead(i);
        NoxXMLElement const& element = *root->GetChild(i);
        // Taken over by its kept object in the first step (every element checked has children).
        if (element.GetChildCount() == 0)
            continue;
        auto* object = dynamic_cast<BrGameAsset*>(FindByLevelID(element.GetChild(0)->GetContent().CastToInt()));
        if (object == nullptr || dynamic_cast<BrSceneKeptElement*>(object) != nullptr)
            continue;
        BrSceneKind const* kind = m_Registry.FindOwnerWith(object, &BrSceneKind::m_Connect);
        if (kind != nullptr)
            kind->m_Connect(*this, object, element);
    }
}
