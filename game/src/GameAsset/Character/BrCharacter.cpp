#include "BrCharacter.h"

BrCharacter::BrCharacter() : m_WeaponID(0), m_LifeCount(0), m_Ko(false), m_StarsShown(false) {}

BrCharacter::~BrCharacter() = default;

void BrCharacter::Reset()
{
    m_Ko = false;
}

void BrCharacter::SetCurrentLifeCount(int count)
{
    if (count < 0)
        count = 0;
    int previous = m_LifeCount;
    m_LifeCount = count;
    if (previous != count)
        OnLifeCountChanged(previous);
}

void BrCharacter::SetKo(bool ko)
{
    m_Ko = ko;
    m_StarsShown = ko;
}

void BrCharacter::OnLifeCountChanged(int) {}
