#include "BrHud.h"

BrHud::BrHud(BrApplication* application) : m_Application(application), m_Time(0.0f), m_ResetCount(0) {}

BrHud::~BrHud() = default;

void BrHud::Init() {}

void BrHud::Reset()
{
    ++m_ResetCount;
}

void BrHud::SetTime(float seconds)
{
    m_Time = seconds;
}

BrHudPlayer* BrHud::GetHudPlayer(unsigned int index)
{
    return index < 2 ? &m_Players[index] : nullptr;
}
