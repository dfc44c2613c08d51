/*
 * Asks the owner for a character state built by a factory; a refused request keeps the factory,
 * and each retry builds a fresh state until one is accepted.
 */
#include "BrAIState.h"

#include "BrEnemy.h"

bool BrAIState::RequestCharacterState(std::function<NoxGameAssetState*()> make)
{
    m_CharacterRetry = nullptr;
    if (m_pOwner->RequestCharacterState(make()))
        return true;
    m_CharacterRetry = std::move(make);
    return false;
}

void BrAIState::RetryCharacterState()
{
    if (!m_CharacterRetry)
        return;
    if (m_pOwner->RequestCharacterState(m_CharacterRetry()))
        m_CharacterRetry = nullptr;
}
