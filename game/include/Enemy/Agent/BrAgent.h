#pragma once

#include "BrEnemy.h"

#include <memory>

class BrSteeringBehaviorPursuitFront;
class BrSteeringBehaviorPursuitOffset;
struct BrAgentDesc;

// The security agent: stands and faces his target, charges once into a three-punch strong hit, then
// closes in and punches one blow at a time. Agents queue up in front of a hero. An armed Agent keeps beside
// his target and strikes with his taser. In AI mode 1 he runs away after each taser strike.
class BrAgent : public BrEnemy
{
public:
    using BrEnemy::Create;

    static constexpr int MAX_AI_MODE = 1;

    BrAgent();
    BrAgent(BrAgent const&) = delete;
    BrAgent& operator=(BrAgent const&) = delete;
    ~BrAgent() override;

    virtual void Create(BrAgentDesc* desc);
    // The enemy, the pursuit-front and pursuit-offset behaviours (not in the set), AI idle, vanishing on
    // death, highest AI mode 1, no strong hit yet.
    void Create(BrEnemyDesc* desc) override;
    void HandleMessage(NoxMessage* message) override;
    BrAIState* CreateDecideState() override;

    BrSteeringBehaviorPursuitFront* GetPuisuitFrontBehavior() const { return m_pPursuitFront.get(); }
    BrSteeringBehaviorPursuitOffset* GetPuisuitOffsetBehavior() const { return m_pPursuitOffset.get(); }

    // Set once the Agent has begun his strong hit; nothing clears it again.
    void SetHasUberHit(bool has) { m_bHasUberHit = has; }
    bool GetHasUberHit() const { return m_bHasUberHit; }

private:
    std::unique_ptr<BrSteeringBehaviorPursuitFront> m_pPursuitFront;
    std::unique_ptr<BrSteeringBehaviorPursuitOffset> m_pPursuitOffset;
    bool m_bHasUberHit;
};
