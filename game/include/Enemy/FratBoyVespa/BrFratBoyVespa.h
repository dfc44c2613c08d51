#pragma once

#include "BrEnemy.h"

#include <memory>

class BrGameAsset;
class BrSteeringBehavoirCharge;
struct BrFratBoyVespaDesc;

// A FratBoy riding a scooter: he charges from one side of the view to the other and back, knocking down
// whoever he runs into. Only a jump hit, a special or a co-operative attack stops him: the scooter crashes,
// skids to a stop and blows up, and the rider fights on foot as a FratBoy. He cannot be grabbed.
class BrFratBoyVespa : public BrEnemy
{
public:
    using BrEnemy::Create;

    static constexpr unsigned int SMOKE_PUFFS = 4;
    static constexpr int CRASH_PRIORITY = 1; // above the ride's own idle and walk changes

    BrFratBoyVespa();
    ~BrFratBoyVespa() override;

    virtual void Create(BrFratBoyVespaDesc* desc);
    // The enemy, the charge (not in the set) towards the view's far side, the crash flashes and the
    // exhaust puffs, all hidden; the AI waits to charge. He does not block others and vanishes when he dies.
    void Create(BrEnemyDesc* desc) override;
    // The enemy's update, then the exhaust while it runs.
    void Update(float dt) override;
    void HandleMessage(NoxMessage* message) override;
    // Lying while he crashes or is knocked out; the shared fall does not lay him down.
    BrCollisionZone* GetPerspectiveCollisionZone() const override;
    void KO() override;
    bool IsGrabbable() const override { return false; }
    BrAIState* CreateDecideState() override;

    BrSteeringBehavoirCharge* GetChargeBehavior() const { return m_pCharge.get(); }
    void PlayCrashFX(bool show);
    void PlayExplosion();
    void PlaySmoke();
    void ActivateFratBoy() {}

    // The rider gets off once, however often the scooter crashes: true the first time only.
    bool TakeRider();
    bool GetExhaustOn() const { return m_ExhaustOn; }
    float GetExhaustClock() const { return m_ExhaustClock; }
    void SetExhaustClock(float seconds) { m_ExhaustClock = seconds; }
    BrGameAsset* GetSmokePuff(unsigned int index) const { return m_Smoke[index]; }
    BrGameAsset* GetTopCrash() const { return m_pTopCrash; }
    BrGameAsset* GetBottomCrash() const { return m_pBottomCrash; }

private:
    BrGameAsset* CreatePiece(char const* type, float scale, char const* animation);
    void UpdateExhaust(float dt);

    std::unique_ptr<BrSteeringBehavoirCharge> m_pCharge;
    // Children in the object tree, which deletes them with the scooter.
    BrGameAsset* m_pTopCrash;
    BrGameAsset* m_pBottomCrash;
    BrGameAsset* m_Smoke[SMOKE_PUFFS];
    float m_ExhaustClock; // seconds while the exhaust ran; its fraction paces the puffs
    bool m_ExhaustOn;
    bool m_RiderTaken;
};
