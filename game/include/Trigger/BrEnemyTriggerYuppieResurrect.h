#pragma once

#include "BrEnemyTrigger.h"
#include "BrKind.h"
#include "NoxGameAssetHandle.h"

class BrEnemy;
class BrYuppie;
struct BrEnemyTriggerYuppieResurrectDesc;

// Lends its enemies to one Yuppie, who revives the knocked-out ones one at a time. A hero walking in only
// counts.
class BrEnemyTriggerYuppieResurrect : public BrEnemyTrigger
{
public:
    static constexpr uint32_t KIND = KIND_YUPPIE_RESURRECT;
    using KindOwner = BrEnemyTriggerYuppieResurrect;
    using BrEnemyTrigger::Create;

    BrEnemyTriggerYuppieResurrect();

    virtual void Create(BrEnemyTriggerYuppieResurrectDesc* desc);

    // Null once the Yuppie is gone.
    BrYuppie* GetYuppie() const;
    void SetYuppie(BrYuppie* yuppie);

    // A listed enemy is knocked out.
    bool CanResurrect() const;
    // Revives the first knocked-out enemy of the list.
    void ResurrectOne();

private:
    BrEnemy* FirstKnockedOut() const;

    NoxGameAssetHandle m_Yuppie;
};
