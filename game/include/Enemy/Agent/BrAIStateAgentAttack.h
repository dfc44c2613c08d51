#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrPlayer;

// The Agent pursues the point in front of his target and throws one punch once in position. The first Agent
// of the target's front-attack list goes close; the others wait farther off at a wavering angle.
class BrAIStateAgentAttack : public BrAIState
{
public:
    static constexpr float FRONT_DISTANCE = 80.0f;  // world units, the first Agent in front
    static constexpr float QUEUE_DISTANCE = 200.0f; // world units, every later one
    static constexpr int QUEUE_ANGLES = 40;         // degrees drawn, from -20 to 19
    static constexpr float FRONT_COSINE = 0.95f;    // about 18 degrees off the line through the target

    BrAIStateAgentAttack(BrEnemy* owner, BrPlayer* target);
    BrAIStateAgentAttack(BrAIStateAgentAttack const&) = delete;
    BrAIStateAgentAttack& operator=(BrAIStateAgentAttack const&) = delete;
    ~BrAIStateAgentAttack() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    BrPlayer* GetTarget() const;

    // Within reach, on the target's line and on the side he faces.
    static bool InPosition(BrEnemy const* agent, BrPlayer const* target);
    // Agents before this one in the target's front-attack list (all of it when he is not in it).
    static unsigned int CountAgentsAhead(BrEnemy const* agent, BrPlayer const* target);
    // The target becomes the Agent's front target and the pursuit-front behaviour's evader, in the set.
    static void StartPursuitFront(BrEnemy* agent, BrPlayer* target);

private:
    NoxGameAssetHandle m_Target;
};
