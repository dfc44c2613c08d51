/*
 * Keeps a list of behaviours for one owner and adds up their forces. Adding a behaviour gives it a
 * pointer to this set, through which its Compute finds the owner, and removing it clears that
 * pointer.
 */
#include "NoxSteeringBehaviors.h"

#include "NoxSteeringBehavior.h"

#include <cassert>

NoxSteeringBehaviors::NoxSteeringBehaviors(NoxMovingGameAsset* owner) : m_pOwner(owner) {}

// Only the owner is copied, since a behaviour has a single back pointer and cannot serve two sets.
NoxSteeringBehaviors::NoxSteeringBehaviors(NoxSteeringBehaviors const& other) : m_pOwner(other.m_pOwner) {}

NoxSteeringBehaviors& NoxSteeringBehaviors::operator=(NoxSteeringBehaviors const& other)
{
    m_pOwner = other.m_pOwner;
    return *this;
}

NoxSteeringBehaviors::~NoxSteeringBehaviors()
{
    RemoveAllSteeringBehaviors();
}

void NoxSteeringBehaviors::AddSteeringBehavior(NoxSteeringBehavior* behavior)
{
    assert(behavior != nullptr && "the set calls into its behaviours");
    unsigned int index = 0;
    // Null is tested again because the assert disappears under NDEBUG. A duplicate would count
    // twice in the sum.
    if (behavior == nullptr || m_Behaviors.Find(behavior, index))
        return;
    m_Behaviors.Add(behavior);
    behavior->SetSteeringBehaviors(this);
}

void NoxSteeringBehaviors::RemoveSteeringBehavior(NoxSteeringBehavior* behavior)
{
    assert(behavior != nullptr && "the set calls into its behaviours");
    if (behavior == nullptr)
        return;
    unsigned int index = 0;
    // A miss is normal: the helpers inside Evade and Pursuit point to the set without being
    // listed, and come here when they are destroyed.
    if (m_Behaviors.Find(behavior, index))
        m_Behaviors.RemoveIndex(index);
    behavior->SetSteeringBehaviors(nullptr);
}

void NoxSteeringBehaviors::RemoveAllSteeringBehaviors()
{
    while (m_Behaviors.GetSize() > 0)
    {
        const unsigned int last = m_Behaviors.GetSize() - 1;
        NoxSteeringBehavior* behavior = m_Behaviors[last];
        behavior->SetSteeringBehaviors(nullptr);
        m_Behaviors.RemoveIndex(last);
    }
}

NoxVector3D NoxSteeringBehaviors::Compute()
{
    NoxVector3D sum(0.0f, 0.0f, 0.0f);
    for (unsigned int i = 0; i < m_Behaviors.GetSize(); ++i)
        sum += m_Behaviors[i]->Compute();
    return sum;
}

void NoxSteeringBehaviors::PrefetchBehaviors(unsigned int depth) const
{
    const unsigned int count = m_Behaviors.GetSize();
    if (count == 0)
        return;
    // Depth 0 fetches the start of the pointer array; other depths read that array to fetch up to
    // four behaviours.
    if (depth == 0)
    {
        __builtin_prefetch(&m_Behaviors[0]);
        return;
    }
    for (unsigned int i = 0; i < count && i < 4; ++i)
        __builtin_prefetch(m_Behaviors[i]);
}
