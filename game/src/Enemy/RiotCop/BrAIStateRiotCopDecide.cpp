#include "BrAIStateRiotCopDecide.h"

#include "BrAIStateRiotCopAttack.h"
#include "BrAIStateRiotCopCharge.h"
#include "BrCharacterStateIdle.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrRiotCop.h"
#include "BrWorld.h"
#include "NoxRandom.h"

namespace
{
constexpr float kThinkingTime = 1.5f;            // seconds
constexpr int kCrowdDelays = 5;                  // the crowd rule waits 1 to 5 whole seconds
constexpr float kPairDistance = 200.0f;          // world units between the two heroes
constexpr float kPairTime = 3.0f;                // seconds
constexpr float kCrowdDistance = 250.0f;         // world units around a hero
constexpr int kCrowdCount = 3;                   // enemies in play, the riot cop included
constexpr float kLineUpDistance = 250.0f;        // world units
constexpr float kLineUpTime = 0.25f;             // seconds
constexpr float kChargeBeyond = 200.0f;          // world units past the hero
constexpr float kOneWayChargeDistance = 1000.0f; // world units, AI mode 1
} // namespace

BrAIStateRiotCopDecide::BrAIStateRiotCopDecide(BrEnemy* owner)
    : BrAIStateDecide(owner), m_fPlayersCloseTime(0.0f), m_fCrowdCheckDelay(0.0f), m_fLineUpTime(0.0f),
      m_bLineUpCheck(false)
{
}

BrAIStateRiotCopDecide::~BrAIStateRiotCopDecide() = default;

void BrAIStateRiotCopDecide::Enter()
{
    m_pOwner->AddSteering(m_pOwner->GetStopBehavior());
    m_pOwner->RequestCharacterState(new BrCharacterStateIdle(m_pOwner));
    if (m_pOwner->GetAIMode() == 1)
    {
        m_pOwner->RequestAIState(new BrAIStateRiotCopCharge(
            m_pOwner, BrEnemyRoster::TowardsScreenCentre(m_pOwner), kOneWayChargeDistance));
        return;
    }
    auto* cop = static_cast<BrRiotCop*>(m_pOwner);
    if (cop->GetFirstAttack())
    {
        EndThinkingTime();
        cop->SetFirstAttack(false);
    }
    StartThinking(kThinkingTime);
    m_fCrowdCheckDelay = static_cast<float>(NoxRandom::Next() % kCrowdDelays + 1);
    m_fPlayersCloseTime = 0.0f;
    m_fLineUpTime = 0.0f;
    m_bLineUpCheck = NoxRandom::Next() % 2 == 1;
}

void BrAIStateRiotCopDecide::Update(float dt)
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    if (target == nullptr)
        return;
    if (m_pOwner->GetVelocity().Length() <= m_pOwner->GetMinSpeed())
        m_pOwner->SetDirection(BrEnemyRoster::DirectionTo(m_pOwner, target));
    if (PairRule(dt) || CrowdRule(dt) || LineUpRule(dt))
        return;
    Think(dt);
}

// True while the rule holds the decision (the heroes stand together) or once it has charged.
bool BrAIStateRiotCopDecide::PairRule(float dt)
{
    BrWorld& world = m_pOwner->GetWorld();
    if (world.CountPlayers() <= 1)
        return false;
    if (BrEnemyRoster::DistanceTo(world.PlayerAt(0), world.PlayerAt(1)) >= kPairDistance)
        return false;
    m_fPlayersCloseTime += dt;
    if (m_fPlayersCloseTime >= kPairTime)
        ChargeAt(m_pOwner->ComputeClosestPlayer());
    return true;
}

bool BrAIStateRiotCopDecide::CrowdRule(float dt)
{
    if (m_fCrowdCheckDelay > 0.0f)
    {
        m_fCrowdCheckDelay -= dt;
        return false;
    }
    BrWorld& world = m_pOwner->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        int count = 0;
        for (BrEnemy* enemy : BrEnemy::GetInstances())
        {
            // Enemies held hidden, gone off the scene or down take no part in the crowd.
            if (!BrEnemyRoster::IsInPlay(enemy) || BrEnemyRoster::DistanceTo(enemy, player) >= kCrowdDistance)
                continue;
            if (++count >= kCrowdCount)
            {
                ChargeAt(player);
                return true;
            }
        }
    }
    return false;
}

bool BrAIStateRiotCopDecide::LineUpRule(float dt)
{
    if (!m_bLineUpCheck)
        return false;
    BrWorld& world = m_pOwner->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player->GetCurrentHitPoints() <= 0 || player->GetInvincible() ||
            BrEnemyRoster::DistanceTo(m_pOwner, player) >= kLineUpDistance ||
            !BrEnemyRoster::InLine(m_pOwner, player))
            continue;
        m_fLineUpTime += dt;
        if (m_fLineUpTime > kLineUpTime)
        {
            ChargeAt(player);
            return true;
        }
        return false;
    }
    return false;
}

void BrAIStateRiotCopDecide::ChargeAt(BrPlayer* player)
{
    if (player == nullptr)
        return;
    m_pOwner->RequestAIState(
        new BrAIStateRiotCopCharge(m_pOwner, BrEnemyRoster::DirectionTo(m_pOwner, player),
                                   BrEnemyRoster::DistanceTo(m_pOwner, player) + kChargeBeyond));
}

void BrAIStateRiotCopDecide::EndThinkingTime()
{
    m_pOwner->RequestAIState(new BrAIStateRiotCopAttack(m_pOwner, m_pOwner->ComputeClosestPlayer()));
}

void BrAIStateRiotCopDecide::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
}
