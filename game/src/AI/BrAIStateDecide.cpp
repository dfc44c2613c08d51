/*
 * Counts a randomly drawn thinking time down and calls EndThinkingTime on the step that brings it
 * to zero or below.
 */
#include "BrAIStateDecide.h"

#include "NoxRandom.h"

float BrAIStateDecide::DrawThinkingTime(float shortest, int tenths)
{
    return shortest + static_cast<float>(NoxRandom::Next() % tenths) / 10.0f;
}

void BrAIStateDecide::Think(float dt)
{
    if (m_ThinkingTime <= 0.0f)
        return;
    m_ThinkingTime -= dt;
    if (m_ThinkingTime <= 0.0f)
        EndThinkingTime();
}
