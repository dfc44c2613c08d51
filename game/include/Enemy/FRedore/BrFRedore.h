#pragma once

#include "BrEnemy.h"

#include <memory>

class BrSteeringBehaviorOrbit;
class BrSteeringBehaviorPursuitOffset;
class NoxSteeringBehaviorArrive;

// FRedore's descriptor is an enemy's: he reads nothing more.
using BrFRedoreDesc = BrEnemyDesc;

// The boss who punches, slides into the heroes and throws grenades at a hero who keeps away. He owns the
// steering behaviours his AI states switch on and off, turns a series of hits into a spell of blinking
// invincibility, and cannot be grabbed.
class BrFRedore : public BrEnemy
{
public:
    using BrEnemy::Create;

    static constexpr float PURSUIT_OFFSET = 250.0f;  // world units beside the hero he pursues
    static constexpr int HITS_BEFORE_INVINCIBLE = 3; // more counted hits make him invincible
    static constexpr float INVINCIBLE_TIME = 5.0f;   // seconds, blinking
    static constexpr float GRENADE_SPEED = 1500.0f;  // world units per second
    static constexpr float GRENADE_SIDE = 125.0f;    // world units beside him, towards the target
    static constexpr float GRENADE_RISE = 110.0f;    // world units above his position

    BrFRedore();
    BrFRedore(BrFRedore const&) = delete;
    BrFRedore& operator=(BrFRedore const&) = delete;
    ~BrFRedore() override;

    // The enemy, his behaviours (a second call reuses them, the pursuit offset set again), AI idle; he
    // stays where he falls and lies there when beaten; hit count 0.
    void Create(BrEnemyDesc* desc) override;
    // The enemy's update, then the spell of invincibility once the hit count has passed its limit.
    void Update(float dt) override;
    // The bosses' reception with his table; each hero's hit he takes is counted.
    void HandleMessage(NoxMessage* message) override;
    bool IsGrabbable() const override { return false; }
    BrAIState* CreateDecideState() override;

    // A grenade beside him, on the target's side, aimed at the centre of the target's ground polygon and
    // thrown; it lives on by itself. Nothing without a target or outside a world.
    void ThrowGrenade(BrPlayer* target);

    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArrive.get(); }
    BrSteeringBehaviorPursuitOffset* GetPursuitOffsetBehavior() const { return m_pPursuit.get(); }
    BrSteeringBehaviorOrbit* GetOrbitBehavior() const { return m_pOrbit.get(); }
    // Every behaviour his AI states add, the stop behaviour of his character included.
    void RemoveOwnSteering();

    int GetHitCount() const { return m_HitCount; }
    void SetHitCount(int count) { m_HitCount = count; }

private:
    std::unique_ptr<NoxSteeringBehaviorArrive> m_pArrive;
    std::unique_ptr<BrSteeringBehaviorPursuitOffset> m_pPursuit;
    std::unique_ptr<BrSteeringBehaviorOrbit> m_pOrbit;
    int m_HitCount; // hits taken since the last spell of invincibility
};
