#pragma once

#include "BrAIStateDecide.h"

class BrPlayer;

// The riot cop's choice: his first decision goes straight for a player; later ones charge when the heroes
// stand together, when three enemies in play crowd one hero, or when a hero stays lined up close by;
// otherwise, after 1.5 s of thought, he walks up to the closest player.
class BrAIStateRiotCopDecide final : public BrAIStateDecide
{
public:
    explicit BrAIStateRiotCopDecide(BrEnemy* owner);
    BrAIStateRiotCopDecide(BrAIStateRiotCopDecide const&) = delete;
    BrAIStateRiotCopDecide& operator=(BrAIStateRiotCopDecide const&) = delete;
    ~BrAIStateRiotCopDecide() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;

    // The attack on the closest player, as when the thinking time runs out.
    void EndThinkingTime() override;

    float GetPlayersCloseTime() const { return m_fPlayersCloseTime; }
    float GetCrowdCheckDelay() const { return m_fCrowdCheckDelay; }
    float GetLineUpTime() const { return m_fLineUpTime; }
    bool GetLineUpCheck() const { return m_bLineUpCheck; }

private:
    bool PairRule(float dt);
    bool CrowdRule(float dt);
    bool LineUpRule(float dt);
    void ChargeAt(BrPlayer* player);

    float m_fPlayersCloseTime; // seconds the two heroes stood together
    float m_fCrowdCheckDelay;  // seconds before the crowd rule looks
    float m_fLineUpTime;       // seconds a hero stood lined up
    bool m_bLineUpCheck;
};
