#pragma once

#include "BrEnemy.h"

#include <memory>

class BrSteeringBehaviorOrbit;
class BrSteeringBehaviorPursuitOffset;
class NoxSteeringBehaviorEvade;

// A heavy fighter who leaps onto heroes from a distance, circles his target after landing and punches a
// hero who comes close. He owns the three steering behaviours his AI states switch on and off; his very
// first attack comes at once. He takes hits as the FratBoy does and cannot be grabbed.
class BrFatCat : public BrEnemy
{
public:
    using BrEnemy::Create;

    static constexpr float PURSUIT_OFFSET = 250.0f; // world units beside the hero he leaps on

    BrFatCat();
    BrFatCat(BrFatCat const&) = delete;
    BrFatCat& operator=(BrFatCat const&) = delete;
    ~BrFatCat() override;

    // The enemy, his behaviours (a second call reuses them), the heroes of the moment as pursuers to
    // evade, the AI idle state; he vanishes when beaten, is not thrown back by a fall, and attacks at once.
    void Create(BrEnemyDesc* desc) override;
    void HandleMessage(NoxMessage* message) override;
    bool IsGrabbable() const override { return false; }
    BrAIState* CreateDecideState() override;

    BrSteeringBehaviorPursuitOffset* GetPuisuitOffsetBehavior() const { return m_pPursuit.get(); }
    BrSteeringBehaviorOrbit* GetOrbitBehavior() const { return m_pOrbit.get(); }
    NoxSteeringBehaviorEvade* GetEvadeBehavior() const { return m_pEvade.get(); }
    bool GetFirstAttack() const { return m_FirstAttack; }
    void SetFirstAttack(bool first) { m_FirstAttack = first; }

private:
    std::unique_ptr<BrSteeringBehaviorPursuitOffset> m_pPursuit;
    std::unique_ptr<BrSteeringBehaviorOrbit> m_pOrbit;
    std::unique_ptr<NoxSteeringBehaviorEvade> m_pEvade;
    bool m_FirstAttack; // the next decide state leaps at once
};
