#pragma once

#include "BrEnemy.h"
#include "NoxVector3D.h"

#include <memory>
#include <optional>

class BrSteeringBehaviorPursuitOffset;
class BrSteeringBehavoirCharge;

// The policeman with a riot shield: walks up to a player and strikes up to three times, raises his
// shield against ground attacks and charges straight ahead behind it. In AI mode 1 he is a one-way
// charger who runs across the screen and leaves the game.
class BrRiotCop : public BrEnemy
{
public:
    static constexpr float PURSUIT_MARGIN =
        50.0f; // world units inside the Hit1 reach where the approach stops
    static constexpr int BLOCK_PRIORITY =
        6;                                  // of the AI block state: the shield outranks the calm after a hit
    static constexpr int CALM_PRIORITY = 5; // of the AI idle after a hit
    static constexpr int LOW_HEALTH_BLOCK_MASK = 3; // one chance in four
    static constexpr int BLOCK_CHANCE = 5;          // one chance in five

    using BrEnemy::Create;

    BrRiotCop();
    BrRiotCop(BrRiotCop const&) = delete;
    BrRiotCop& operator=(BrRiotCop const&) = delete;
    ~BrRiotCop() override;

    // The enemy, the pursuit (Hit1 reach less 50) and charge behaviours, AI idle, vanishing on death, no
    // flight on falls, highest AI mode 1, the first attack still to come.
    void Create(BrEnemyDesc* desc) override;
    // The damage rule: hits the raised shield takes go to the block state instead.
    void HandleMessage(NoxMessage* message) override;
    void KO() override;
    bool IsGrabbable() const override { return false; }
    bool GetsUpAtOnce() const override { return true; }
    BrAIState* CreateDecideState() override;

    // Offered by a hero's ground attack as it starts: the shield may go up (one chance in five, one in four
    // when low on hit points), never in AI mode 1 or while hidden, disabled or down.
    void TryBlock();
    // Tries to block a blow it faces, unless the shield is already up.
    void WarnOfBlow(BrCharacter const* attacker) override;
    // Chances to block offered so far.
    unsigned int GetBlockTryCount() const { return m_BlockTries; }

    BrSteeringBehaviorPursuitOffset* GetPuisuitOffsetBehavior() const
    {
        return m_pPursuitOffsetBehavior.get();
    }
    BrSteeringBehavoirCharge* GetChargeBehavior() const { return m_pChargeBehavior.get(); }
    bool GetFirstAttack() const { return m_bFirstAttack; }
    void SetFirstAttack(bool first) { m_bFirstAttack = first; }

    // AI mode 1: the one run across the view, fixed by his first charge. A later charge (after a lost
    // target, a blow or a block) takes it up where he stands: he turns neither back nor round.
    struct OneWayRun
    {
        NoxVector3D direction;
        NoxVector3D start; // where in the street it began, whatever the scrolling since
        float distance;    // world units
    };
    // The run, begun with these values if none has begun yet.
    OneWayRun const& TakeUpOneWayRun(OneWayRun const& first);

private:
    bool TakesOnShield(NoxMessage* message) const;
    void Face(BrCharacter* attacker);
    void Calm();

    std::unique_ptr<BrSteeringBehaviorPursuitOffset> m_pPursuitOffsetBehavior;
    std::unique_ptr<BrSteeringBehavoirCharge> m_pChargeBehavior;
    bool m_bFirstAttack;
    unsigned int m_BlockTries;
    std::optional<OneWayRun> m_OneWayRun;
};
