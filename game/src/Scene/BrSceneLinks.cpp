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
constexpr unsigned int kPrefetchDistance = 16;    // objects between a first request and its use

// What the second step of the link pass does with a world object the first step has seen.
enum LinkStep : int
{
    STEP_UNSEEN = 0, // not a world object: looked at as the first step would
    STEP_NONE = 1,   // kept as read, or of no kind with a connection step
    STEP_CONNECT = 2,
};

// A large world outgrows the caches: the objects the link pass reaches next, and the elements of the kept
// ones, are asked for while it works on this one, each a stage further as its turn comes closer.
void PrefetchLinkPassAhead(NoxGameAsset const& world, unsigned int i)
{
    unsigned int const count = world.GetChildCount();
    if (count < kPrefetchMinObjects)
        return;
    if (i + kPrefetchDistance < count)
        world.GetChild(i + kPrefetchDistance)->PrefetchKinds();
    for (unsigned int stage = 0; stage < 4; ++stage)
    {
        unsigned int const ahead = i + kPrefetchDistance - 4 - 3 * stage;
        if (ahead < count)
            if (auto const* kept = KindCast<BrSceneKeptElement>(world.GetChild(ahead)))
                kept->PrefetchElement(stage);
    }
}
} // namespace

void BrScene::LoadLinks(NoxXMLElement* root)
{
    // First step: ID lists held by objects, and the links of the elements kept as read. Each world object
    // is noted with what the second step does with it, so that step passes over the many that have
    // nothing to connect without a look at the object.
    NoxGameAsset* world = GetEngine()->GetWorldRoot();
    m_LinkSteps.Clear();
    m_LinkSteps.Reserve(world->GetChildCount());
    for (unsigned int i = 0; i < world->GetChildCount(); ++i)
    {
        PrefetchLinkPassAhead(*world, i);
        NoxGameAsset* asset = world->GetChild(i);
        if (auto* kept = KindCast<BrSceneKeptElement>(asset))
        {
            BrLinkTable::ForEachLink(*kept->GetElement(), [this](NoxXMLElement& link) {
                link.SetContent(NoxUnicode(GetRealID(link.GetContent().CastToInt())));
            });
            m_LinkSteps.Insert(asset->GetID(), STEP_NONE);
            continue;
        }
        auto* object = KindCast<BrGameAsset>(asset);
        BrSceneKind const* kind = object != nullptr ? m_Registry.FindOwner(object, nullptr) : nullptr;
        if (kind != nullptr && kind->m_ResolveIDs)
            kind->m_ResolveIDs(*this, object);
        m_LinkSteps.Insert(asset->GetID(), kind != nullptr && kind->m_Connect ? STEP_CONNECT : STEP_NONE);
    }

    // Second step: reference links read again from the document, whose layout CheckDocument has checked.
    if (root == nullptr)
        return;
    for (unsigned int i = 2; i < root->GetChildCount(); ++i)
    {
        root->PrefetchChildrenAhead(i);
        NoxXMLElement const& element = *root->GetChild(i);
        int const realID = GetRealID(element.GetChild(0)->GetContent().CastToInt());
        if (m_LinkSteps.Find(realID) == STEP_NONE)
            continue;
        auto* object = KindCast<BrGameAsset>(FindObject(realID));
        if (object == nullptr || KindCast<BrSceneKeptElement>(object) != nullptr)
            continue;
        BrSceneKind const* kind = m_Registry.FindOwnerWith(object, &BrSceneKind::m_Connect);
        if (kind != nullptr)
            kind->m_Connect(*this, object, element);
    }
}
