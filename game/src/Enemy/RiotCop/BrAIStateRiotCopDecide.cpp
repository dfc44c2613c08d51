/*
 * Decides what the riot cop does next while he stands braked and idle. Enter sends a one-way
 * charger off at once; for the others it resets the timers and draws the chances on which the
 * rules depend. Update then asks the pair, crowd and line-up rules in that order, and the first
 * that answers true ends the frame; if none does, the thinking time runs on. The rules lead to a
 * charge through ChargeAt, while EndThinkingTime leads to an attack on the closest player.
 */
#include "BrAIStateRiotCopDecide.h"

#include "BrAIStateRiotCopAttack.h"
#include "BrAIStateRiotCopCharge.h"
#include "BrCharacterStateIdle.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrRiotCop.h"
#include "BrWorld.h"
#include "NoxRandom.h"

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
            m_pOwner, BrEnemyRoster::TowardsScreenCentre(m_pOwner), ONE_WAY_CHARGE_DISTANCE));
        return;
    }
    auto* cop = static_cast<BrRiotCop*>(m_pOwner);
    if (cop->GetFirstAttack())
    {
        // The attack is asked for before any thinking, and the flag is lowered so that later
        // entries think first.
        EndThinkingTime();
        cop->SetFirstAttack(false);
    }
    StartThinking(THINKING_TIME);
    // The added 1 keeps a remainder of 0 from giving no delay at all.
    m_fCrowdCheckDelay = static_cast<float>(NoxRandom::Next() % CROWD_DELAYS + 1);
    m_fPlayersCloseTime = 0.0f;
    m_fLineUpTime = 0.0f;
    // Drawn once per entry, so the line-up rule is on or off for the whole stay in this state.
    m_bLineUpCheck = NoxRandom::Next() % 2 == 1;
}

void BrAIStateRiotCopDecide::Update(float dt)
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    if (target == nullptr)
        return;
    // He turns only once he has slowed to his minimum speed, so he does not flip round while still
    // sliding.
    if (m_pOwner->GetVelocity().Length() <= m_pOwner->GetMinSpeed())
        m_pOwner->SetDirection(BrEnemyRoster::DirectionTo(m_pOwner, target));
    // The order matters: a rule that answers true keeps the later ones from running, so their
    // timers stand still and no thinking time passes.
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
    if (BrEnemyRoster::DistanceTo(world.PlayerAt(0), world.PlayerAt(1)) >= PAIR_DISTANCE)
        return false;
    // The time is not reset when the heroes part: two spells of half PAIR_TIME with a gap between
    // them still bring on the charge.
    m_fPlayersCloseTime += dt;
    if (m_fPlayersCloseTime >= PAIR_TIME)
        ChargeAt(m_pOwner->ComputeClosestPlayer());
    return true;
}

bool BrAIStateRiotCopDecide::CrowdRule(float dt)
{
    if (m_fCrowdCheckDelay > 0.0f)
    {
        // The frame that uses up the delay still answers false; the count of enemies starts with
        // the next call.
        m_fCrowdCheckDelay -= dt;
        return false;
    }
    BrWorld& world = m_pOwner->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (player == nullptr)
            continue;
        // The enemies of his own world around him; those held hidden, gone off the scene or down take no
        // part in the crowd.
        int count = 0;
        const float x = player->GetPosition().GetX();
        auto crowds = [&](BrEnemy const* enemy)
        {
            return BrEnemyRoster::IsInPlay(enemy) && BrEnemyRoster::DistanceTo(enemy, player) < CROWD_DISTANCE &&
                   ++count >= CROWD_COUNT;
        };
        world.ForEachEnemyAlong(x - CROWD_DISTANCE, x + CROWD_DISTANCE, crowds);
        if (count >= CROWD_COUNT)
        {
            ChargeAt(player);
            return true;
        }
    }
    return false;
}

bool BrAIStateRiotCopDecide::LineUpRule(float dt)
{
    if (!m_bLineUpCheck)
        return false;
    // A living hero open to a blow on his line, strictly within the distance.
    BrReach lined = BrEnemyRoster::LineReach(LINE_UP_DISTANCE);
    // One timer serves all heroes, and it keeps its value when nobody is lined up. The first hero
    // within reach adds dt, once per frame at most.
    lined.warning = false;
    BrWorld& world = m_pOwner->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        if (!lined.Reaches(m_pOwner, player))
            continue;
        m_fLineUpTime += dt;
        if (m_fLineUpTime > LINE_UP_TIME)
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
    // The run is longer than the gap by CHARGE_BEYOND, so it carries him past the spot where the
    // hero stood.
    m_pOwner->RequestAIState(
        new BrAIStateRiotCopCharge(m_pOwner, BrEnemyRoster::DirectionTo(m_pOwner, player),
                                   BrEnemyRoster::DistanceTo(m_pOwner, player) + CHARGE_BEYOND));
}

void BrAIStateRiotCopDecide::EndThinkingTime()
{
    m_pOwner->RequestAIState(new BrAIStateRiotCopAttack(m_pOwner, m_pOwner->ComputeClosestPlayer()));
}

void BrAIStateRiotCopDecide::Exit()
{
    m_pOwner->RemoveSteering(m_pOwner->GetStopBehavior());
}
