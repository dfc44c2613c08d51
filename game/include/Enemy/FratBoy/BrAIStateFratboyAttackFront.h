#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrFratBoy;
class BrPlayer;

// The FratBoy heads a hero off: he joins the hero's front attackers and comes round to face him. The first
// of them closes to 80 straight ahead; the others hover further off at an angle until their turn. In place
// in front of the hero, level with him and within reach, he punches.
class BrAIStateFratboyAttackFront final : public BrAIState
{
public:
    static constexpr float FIRST_DISTANCE = 80.0f;    // world units ahead of the hero, the first attacker
    static constexpr float WAITING_DISTANCE = 200.0f; // world units, the others
    static constexpr int WAITING_ANGLES = 40;         // degrees drawn, from -20 on
    static constexpr float SHORTEST_WAIT = 0.5f;      // seconds before the punch
    static constexpr int WAIT_TENTHS = 10;            // tenths of a second drawn on top

    BrAIStateFratboyAttackFront(BrEnemy* fratBoy, BrPlayer* hero);
    ~BrAIStateFratboyAttackFront() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // FratBoys listed before this one among the hero's front attackers (the whole list when he is not in it).
    static unsigned int CountAhead(BrPlayer const* hero, BrEnemy const* fratBoy);

private:
    BrFratBoy* GetFratBoy() const;
    // In place: the punch is asked for.
    bool TryPunch(BrPlayer* hero);

    NoxGameAssetHandle m_Hero; // as given; the state follows the enemy's target from then on
};
