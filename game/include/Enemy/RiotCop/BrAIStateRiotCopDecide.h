#pragma once

#include "BrAIStateDecide.h"

class BrPlayer;

// The riot cop's choice: his first decision goes straight for a player; later ones charge when the heroes
// stand together, when three enemies in play crowd one hero, or when a hero stays lined up close by;
// otherwise, after 1.5 s of thought, he walks up to the closest player.
class BrAIStateRiotCopDecide final : public BrAIStateDecide
{
public:
    static constexpr float THINKING_TIME = 1.5f;              // seconds
    static constexpr int CROWD_DELAYS = 5;                    // the crowd rule waits 1 to 5 whole seconds
    static constexpr float PAIR_DISTANCE = 200.0f;            // world units between the two heroes
    static constexpr float PAIR_TIME = 3.0f;                  // seconds
    static constexpr float CROWD_DISTANCE = 250.0f;           // world units around a hero
    static constexpr int CROWD_COUNT = 3;                     // enemies in play, the riot cop included
    static constexpr float LINE_UP_DISTANCE = 250.0f;         // world units
    static constexpr float LINE_UP_TIME = 0.25f;              // seconds
    static constexpr float CHARGE_BEYOND = 200.0f;            // world units past the hero
    static constexpr float ONE_WAY_CHARGE_DISTANCE = 1000.0f; // world units, AI mode 1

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
