#pragma once

#include "BrEnemy.h"

#include <memory>

class BrWayPoint;
struct BrReach;
class NoxSteeringBehaviorArrive;
class NoxSteeringBehaviorEvade;
struct BrSchuldDesc;

// The gunman boss. In AI mode 0 he runs from way point to way point and shoots from each; in the other
// modes he hunts a hero with volleys and sprays. Every fifth hit makes him invincible for a while. He
// cannot be grabbed.
class BrSchuld : public BrEnemy
{
public:
    using BrEnemy::Create;

    static constexpr int FULL_AMMO = 6;                    // shots in the gun
    static constexpr int HITS_PER_SPELL = 5;               // counted hits before a spell of invincibility
    static constexpr float HIT_SPELL_INVINCIBILITY = 5.0f; // seconds, without blinking
    static constexpr float RELOAD_INVINCIBILITY = 0.1f;    // seconds, as a reload starts
    static constexpr float RETRY_DELAY = 1e-4f; // seconds: a refused shot is asked for at the next frame
    static constexpr int MAX_AI_MODE = 1;       // 0: way points, 1: volleys and sprays

    BrSchuld();
    ~BrSchuld() override;

    // The enemy, its evade (the players pursue him) and arrive behaviours, a full gun; the AI starts idle.
    virtual void Create(BrSchuldDesc* desc);
    // The same from a plain enemy descriptor, as a generic enemy factory builds it.
    void Create(BrEnemyDesc* desc) override;
    void Update(float dt) override;
    void HandleMessage(NoxMessage* message) override;
    bool IsGrabbable() const override { return false; }
    // The run between way points in AI mode 0, the volleys otherwise.
    BrAIState* CreateDecideState() override;

    NoxSteeringBehaviorEvade* GetEvadeBehavior() const;
    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArrive.get(); }

    int GetAmmo() const { return m_Ammo; }
    void SetAmmo(int ammo) { m_Ammo = ammo; }
    int GetHitCount() const { return m_HitCount; }
    void SetHitCount(int count) { m_HitCount = count; }

    // 0 above half his hit points, 1 down to a third, 2 below.
    int GetAttackPattern() const;
    // Shots of the next volley: more the weaker he is, never more than the gun holds, 0 when it is empty.
    int ComputeFireCount() const;

    // An empty gun is refilled at once while the reload animation plays, briefly invincible. True when
    // the reload starts; a reload refused because another change already waits leaves the gun empty.
    bool ReloadIfEmpty();
    // Seconds before the next burst: 1.00 to 1.99.
    static float DrawShotDelay();
    // He opens fire only from within the view: a shot from past its edge reaches nobody and could not be
    // seen coming, yet would sound and spend his ammunition.
    bool MayOpenFire() const;

    // The reach of his shots: every hero within the range on either side, whether standing, down, in the
    // air or invincible (the hero's hit rows sort that out), at any depth; props are not hit.
    static BrReach ShotReach(float range);

    // Turns him toward x = 0 (to the right when he stands on it).
    void FaceCentre();

    // The way point nearest to him among those at or to the right of him, other than the one given; null
    // when there is none.
    BrWayPoint* FindWayPoint(BrWayPoint const* except) const;

private:
    std::unique_ptr<NoxSteeringBehaviorEvade> m_pEvade;
    std::unique_ptr<NoxSteeringBehaviorArrive> m_pArrive;
    int m_Ammo;     // shots left
    int m_HitCount; // hits since the last spell of invincibility
};
