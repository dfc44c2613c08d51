#pragma once

#include "BrEnemy.h"

#include <memory>

class BrSteeringBehaviorPursuitOffset;

// The enemy with a three-blow combo, a slide and a power hit, who once in his life calls in the backup
// enemies of the backup triggers linked to him when his hit points run low.
class BrZEV : public BrEnemy
{
public:
    using BrEnemy::Create;

    BrZEV();
    BrZEV(BrZEV const&) = delete;
    BrZEV& operator=(BrZEV const&) = delete;
    ~BrZEV() override;

    // The enemy, the pursuit behaviour, AI idle, vanishing on death, highest AI mode 1, backup available.
    void Create(BrEnemyDesc* desc) override;
    // The damage rule; every hit message stops his attack sounds.
    void HandleMessage(NoxMessage* message) override;
    void KO() override;
    bool IsGrabbable() const override { return false; }
    BrAIState* CreateDecideState() override;

    BrSteeringBehaviorPursuitOffset* GetPursuitOffsetBehavior() const
    {
        return m_pPursuitOffsetBehavior.get();
    }
    // Backup not called yet and hit points under 30 % of the initial ones.
    bool CanCallBackup() const;
    // Uses up the one call and brings in the enemies of every backup trigger linked to him.
    void CallBackup();
    bool HasCalledBackup() const { return !m_bCanCallBackup; }
    void StopAttackSounds();
    // The attack's target is gone: he stops and decides again.
    void OnTargetLost();
    // A name of three characters or more beginning with "Hit".
    static bool IsHitMsg(NoxUnicode const& name);

private:
    std::unique_ptr<BrSteeringBehaviorPursuitOffset> m_pPursuitOffsetBehavior;
    bool m_bCanCallBackup;
};
