#pragma once

#include "BrEnemy.h"

#include <memory>

class BrScriptTrigger0302Lustre;
class BrSteeringBehaviorPursuitOffset;
class NoxSteeringBehaviorArrive;
struct BrTFoxDesc;

// A boss whom ordinary hits do not hurt: he dodges them. Only Zerido's hard special and an obstacle falling
// on him take hit points. A must-drink gauge runs down with time and with each attack and dodge; when it is
// out he walks to drink under the nearest chandelier still hanging, where the heroes can drop it on him.
// Between these he wanders and strikes a hero who comes within reach on his line.
class BrTFox : public BrEnemy
{
public:
    using BrEnemy::Create;

    BrTFox();
    BrTFox(BrTFox const&) = delete;
    BrTFox& operator=(BrTFox const&) = delete;
    ~BrTFox() override;

    // The enemy, a full gauge, the AI idle state; his body stays after the knock-out.
    void Create(BrEnemyDesc* desc) override;
    void Create(BrTFoxDesc* desc);
    // The enemy's update, then the gauge runs down to just under 0.
    void Update(float dt) override;
    void HandleMessage(NoxMessage* message) override;
    // Dodges every blow he is warned of.
    void WarnOfBlow(BrCharacter const* attacker) override;
    bool IsGrabbable() const override { return false; }
    BrAIState* CreateDecideState() override;

    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArriveBehavior.get(); }
    BrSteeringBehaviorPursuitOffset* GetPursuitOffsetBehavior() const
    {
        return m_pPursuitOffsetBehavior.get();
    }

    void ResetMustDrink() { m_fMustDrink = MUST_DRINK_FULL; }
    // No clamping.
    void ReduceMustDrink(float amount) { m_fMustDrink -= amount; }
    bool GetMustDrink() const { return m_fMustDrink <= 0.0f; }
    float GetMustDrinkGauge() const { return m_fMustDrink; }

    // The nearest chandelier set piece whose chandelier still hangs (the first of the world on a tie).
    BrScriptTrigger0302Lustre* ComputeClosestLustre() const;
    // Under the nearest hanging chandelier, his polygon level with its; (0, 0, 0) when none hangs.
    NoxVector3D ComputeClosestDrinkPosition() const;
    // A player in reach on his line starts the attack.
    void TryAttack();
    // Starts a dodge, or makes the running one last another second.
    void Dodge();
    // Without chandeliers in the scene and without Zerido in the game, every hero's hard special hurts
    // him as Zerido's does, so that the fight can be won.
    bool HardSpecialsHurt() const;

    static constexpr float MUST_DRINK_FULL = 40.0f;   // seconds
    static constexpr float ATTACK_DRINK_COST = 20.0f; // seconds
    static constexpr float DODGE_DRINK_COST = 8.0f;   // seconds
    static constexpr int SPECIAL_PRIORITY = 10;       // his fall and AI reset after a damaging hit
    static constexpr int ATTACK_PRIORITY = 5;
    static constexpr int DODGE_PRIORITY = 10;

private:
    std::unique_ptr<NoxSteeringBehaviorArrive> m_pArriveBehavior;
    std::unique_ptr<BrSteeringBehaviorPursuitOffset> m_pPursuitOffsetBehavior;
    float m_fMustDrink; // seconds; he must drink at 0 or below
};
