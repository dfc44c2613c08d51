/*
 * Ties a behaviour to the set that runs it, and leaves that set on destruction.
 */
#include "NoxSteeringBehavior.h"

#include "NoxSteeringBehaviors.h"

// A copy starts in no set; assignment keeps the target's own link.
NoxSteeringBehavior::NoxSteeringBehavior(NoxSteeringBehavior const&) : m_pSteeringBehaviors(nullptr) {}

NoxSteeringBehavior& NoxSteeringBehavior::operator=(NoxSteeringBehavior const&)
{
    return *this;
}

NoxSteeringBehavior::~NoxSteeringBehavior()
{
    if (m_pSteeringBehaviors != nullptr)
        m_pSteeringBehaviors->RemoveSteeringBehavior(this);
}

void NoxSteeringBehavior::SetSteeringBehaviors(NoxSteeringBehaviors* steeringBehaviors)
{
    m_pSteeringBehaviors = steeringBehaviors;
}
