#include "BrScene.h"

#include "BrGameAsset.h"
#include "BrSceneKeptElement.h"
#include "BrLinkTable.h"
#include "NoxApplication.h"
#include "NoxGameAsset.h"
#include "NoxXMLElement.h"

namespace
{
constexpr unsigned int kPrefetchMinObjects = 256; // a smaller world stays in the caches

// A large world outgrows the caches: the objects the link pass reaches next, and the elements of the kept
// ones, are fetched while it works on this one, each a step further as its turn comes closer.
void PrefetchLinkPassAhead(NoxGameAsset const& world, unsigned int i)
{
    unsigned int const count = world.GetChildCount();
    if (count < kPrefetchMinObjects)
        return;
    if (i + 8 < count)
        __builtin_prefetch(world.GetChild(i + 8));
    for (unsigned int stage = 0; stage < 3; ++stage)
    {
        unsigned int const ahead = i + 6 - 2 * stage;
        if (ahead >= count)
            continue;
        auto const* kept = dynamic_cast<BrSceneKeptElement const*>(world.GetChild(ahead));
        if (kept != nullptr && kept->GetElement() != nullptr)
            kept->GetElement()->Prefetch(stage);
    }
}
} // namespace

void BrScene::LoadLinks(NoxXMLElement* root)
{
    // First step: ID lists held by objects, and the links of the elements kept as read.
    NoxGameAsset* world = GetEngine()->GetWorldRoot();
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
    {
        PrefetchLinkPassAhead(*world, i);
        NoxGameAsset* asset = world->GetChild(i);
        if (auto* kept = dynamic_cast<BrSceneKeptElement*>(asset))
        {
            BrLinkTable::ForEachLink(*kept->GetElement(), [this](NoxXMLElement& link) {
                link.SetContent(NoxUnicode(GetRealID(link.GetContent().CastToInt())));
            });
            continue;
        }
        auto* object = KindCast<BrGameAsset>(asset);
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
        auto* object = KindCast<BrGameAsset>(FindByLevelID(element.GetChild(0)->GetContent().CastToInt()));
        if (object == nullptr || dynamic_cast<BrSceneKeptElement*>(object) != nullptr)
            continue;
        BrSceneKind const* kind = m_Registry.FindOwnerWith(object, &BrSceneKind::m_Connect);
        if (kind != nullptr)
            kind->m_Connect(*this, object, element);
    }
}
