/*
 * Wanders by nudging a point at random on a circle whose centre is shifted along x.
 */
#include "NoxSteeringBehaviorWander.h"

#include "NoxRandom.h"

namespace
{
// -1 to 0.99 in steps of 0.01.
float Jitter()
{
    return static_cast<float>(NoxRandom::Next() % 200 - 100) / 100.0f;
}
} // namespace

NoxVector3D NoxSteeringBehaviorWander::Compute()
{
    const float jitterY = Jitter() * m_WanderJitter;
    const float jitterX = Jitter() * m_WanderJitter;
    m_WanderTarget += NoxVector3D(jitterX, jitterY, 0.0f);
    // The point persists between calls, and rescaling it keeps it on the circle.
    m_WanderTarget.Normalize();
    m_WanderTarget *= m_WanderRadius;
    return m_WanderTarget + NoxVector3D(m_WanderDistance, 0.0f, 0.0f);
}
