#pragma once

#include "BrGameAsset.h"
#include "NoxGameAssetHandle.h"

#include <vector>

class BrEnemy;
class BrYuppie;

// A trigger that lists enemies and is linked to one Yuppie, which revives them one at a time.
// Minimal stand-in until the level triggers are built: the links are set by hand.
class BrEnemyTriggerYuppieResurrect : public BrGameAsset
{
public:
    BrEnemyTriggerYuppieResurrect();
    ~BrEnemyTriggerYuppieResurrect() override;

    void SetYuppie(BrYuppie* yuppie);
    BrYuppie* GetYuppie() const;
    void AddEnemy(BrEnemy* enemy);

    // One of the listed enemies that still exists is knocked out.
    bool CanResurrect() const;
    // Revives the first knocked-out enemy of the list.
    void ResurrectOne();

private:
    BrEnemy* FirstKnockedOut() const;

    NoxGameAssetHandle m_Yuppie;
    std::vector<NoxGameAssetHandle> m_Enemies;
};
