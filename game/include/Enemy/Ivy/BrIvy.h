#pragma once

#include "BrEnemy.h"

#include <memory>

class BrSteeringBehaviorPursuitOffset;
class NoxSteeringBehaviorArrive;
class NoxSteeringBehaviorEvade;

// A quick fighter who keeps her distance from the heroes while she decides, then closes in beside one and
// strikes him with a jumping kick, and withdraws to the side she jumped from. She owns the three steering
// behaviours her AI states switch on and off, and takes hits as the fighters do.
class BrIvy : public BrEnemy
{
public:
    using BrEnemy::Create;

    static constexpr float PURSUIT_OFFSET = 250.0f; // world units beside the hero she attacks
    static constexpr float EVADE_DISTANCE = 400.0f; // world units: heroes nearer are kept away from

    BrIvy();
    BrIvy(BrIvy const&) = delete;
    BrIvy& operator=(BrIvy const&) = delete;
    ~BrIvy() override;

    // The enemy, her behaviours (set up, none switched on), the heroes of the moment as pursuers to evade,
    // the AI idle state; she vanishes when beaten.
    void Create(BrEnemyDesc* desc) override;
    void HandleMessage(NoxMessage* message) override;
    BrAIState* CreateDecideState() override;

    NoxSteeringBehaviorEvade* GetEvadeBehavior() const { return m_pEvade.get(); }
    BrSteeringBehaviorPursuitOffset* GetPuisuitOffsetBehavior() const { return m_pPursuit.get(); }
    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArrive.get(); }

private:
    std::unique_ptr<BrSteeringBehaviorPursuitOffset> m_pPursuit;
    std::unique_ptr<NoxSteeringBehaviorEvade> m_pEvade;
    std::unique_ptr<NoxSteeringBehaviorArrive> m_pArrive;
};
