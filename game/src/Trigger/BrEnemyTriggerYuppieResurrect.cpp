/*
 * Keeps a list of enemies and a handle to one yuppie, and revives the knocked-out enemies one per
 * call.
 */
#include "BrEnemyTriggerYuppieResurrect.h"

#include "BrEnemy.h"
#include "BrEnemyTriggerYuppieResurrectDesc.h"
#include "BrYuppie.h"
#include "NoxColor.h"

BrEnemyTriggerYuppieResurrect::BrEnemyTriggerYuppieResurrect()
{
    AddKinds(KIND);
}

void BrEnemyTriggerYuppieResurrect::Create(BrEnemyTriggerYuppieResurrectDesc* desc)
{
    BrEnemyTrigger::Create(desc);
    SetZoneColour(NoxColor(0.0f, 0.5f, 0.7f, 0.4f));
}

BrYuppie* BrEnemyTriggerYuppieResurrect::GetYuppie() const
{
    return m_Yuppie.GetAs<BrYuppie>();
}

void BrEnemyTriggerYuppieResurrect::SetYuppie(BrYuppie* yuppie)
{
    m_Yuppie = NoxGameAssetHandle(yuppie);
}

// Goes by list order, so the earliest listed knocked-out enemy is revived first. Entries whose
// enemy no longer exists are skipped.
BrEnemy* BrEnemyTriggerYuppieResurrect::FirstKnockedOut() const
{
    for (unsigned int i = 0; i < GetEnemyCount(); ++i)
        if (BrEnemy* enemy = EnemyAt(i))
            if (enemy->IsKo())
                return enemy;
    return nullptr;
}

bool BrEnemyTriggerYuppieResurrect::CanResurrect() const
{
    return FirstKnockedOut() != nullptr;
}

// Does nothing when nobody is knocked out, so calling CanResurrect first is optional.
void BrEnemyTriggerYuppieResurrect::ResurrectOne()
{
    if (BrEnemy* enemy = FirstKnockedOut())
        enemy->Resurrect();
}
