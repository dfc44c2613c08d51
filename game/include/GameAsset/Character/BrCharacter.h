#pragma once

#include "BrGameAsset.h"
#include "BrHitParams.h"
#include "NoxGameAssetHandle.h"

#include <memory>

class NoxSteeringBehaviorStop;
struct BrCharacterDesc;

// The base of heroes and enemies.
// Minimal stand-in until the characters are built: the carried weapon's identifier, the life count, a
// knocked-out flag, the statistics and hit powers the enemies read, the stop behaviour and the hunted
// target; no sprites, no Characters.xml.
class BrCharacter : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    BrCharacter();
    ~BrCharacter() override;

    // Stand-in: the object base's creation, the stop behaviour, and the idle state pending.
    virtual void Create(BrCharacterDesc* desc);

    // Stand-in knock-out: knocked out until revived.
    virtual void KO();
    virtual void Resurrect();
    virtual bool IsGrabbable() const { return false; }
    bool IsOutOfHitPoints() const override { return m_CurrentHitPoints <= 0; }

    int GetCurrentHitPoints() const { return m_CurrentHitPoints; }
    int GetInitialHitPoints() const { return m_InitialHitPoints; }
    void SetCurrentHitPoints(int hitPoints) { m_CurrentHitPoints = hitPoints < 0 ? 0 : hitPoints; }
    int GetCurrentToughness() const { return m_CurrentToughness; }
    void SetCurrentToughness(int toughness) { m_CurrentToughness = toughness < 0 ? 0 : toughness; }
    int GetCurrentStamina() const { return m_CurrentStamina; }
    void SetCurrentStamina(int stamina) { m_CurrentStamina = stamina < 0 ? 0 : stamina; }
    int GetHitPower(eBrHits hit) const { return m_HitPowers[hit]; }
    void SetHitPower(eBrHits hit, int power) { m_HitPowers[hit] = power; }
    float GetHitRange(eBrHits) const { return 150.0f; }
    eBrHits GetCurrentDafaultHit() const { return Hit1; }
    bool GetInvincible() const { return m_Invincible; }
    // Stand-in: no timer, on while time is above 0.
    void SetInvincible(float time, bool) { m_Invincible = time > 0.0f; }
    bool GetCanFreeFall() const { return m_CanFreeFall; }
    void SetCanFreeFall(bool canFall) { m_CanFreeFall = canFall; }
    NoxSteeringBehaviorStop* GetStopBehavior() const { return m_pStopBehavior.get(); }

    BrCharacter* GetTargetPredated() const;
    // Switching from one target to another takes two calls: the first only lets go of the old target.
    bool SetTargetPredated(BrCharacter* target);

    int GetWeaponID() const { return m_WeaponID; }
    void SetWeaponID(int id) { m_WeaponID = id; }

    virtual bool IsKo() const { return m_Ko; }
    // Back on its feet, not knocked out.
    virtual void Reset();
    void HideStars() { m_StarsShown = false; }
    bool GetStarsShown() const { return m_StarsShown; }

    int GetCurrentLifeCount() const { return m_LifeCount; }
    // A negative count becomes 0; a change is told to OnLifeCountChanged.
    void SetCurrentLifeCount(int count);

    // Stand-in for the knock-out of the real fight.
    void SetKo(bool ko);

protected:
    virtual void OnLifeCountChanged(int previous);

private:
    int m_WeaponID;
    int m_InitialHitPoints;
    int m_CurrentHitPoints;
    int m_CurrentToughness;
    int m_CurrentStamina;
    int m_HitPowers[HitCount];
    bool m_Invincible;
    bool m_CanFreeFall;
    std::unique_ptr<NoxSteeringBehaviorStop> m_pStopBehavior;
    NoxGameAssetHandle m_Target;
    int m_LifeCount;
    bool m_Ko;
    bool m_StarsShown;
};
