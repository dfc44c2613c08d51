#include "BrPowerUp.h"

#include "BrPlayer.h"

BrPowerUp::BrPowerUp() = default;

BrPowerUp::~BrPowerUp() = default;

void BrPowerUp::Use(BrPlayer* player)
{
    ++m_Uses;
    m_LastUserID = player != nullptr ? player->GetID() : 0;
    SetEnabled(false, true);
    SetRender(false, true);
}
