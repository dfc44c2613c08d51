/*
 * Moves the enemy nearer to or further from his hunted hero while he thinks, then selects the next
 * attack. Enter draws a distance to cover, a thinking time and a grenade delay. Update spends the
 * distance as the enemy moves and runs the thinking, whose end chooses between the punch and the
 * slide. Once the delay is over it also looks for a hero far enough away for a grenade. While
 * nobody is hunted, Update returns early and none of these advance.
 */
#include "BrAIStateFRedoreDecide.h"

#include "BrAIStateFRedoreAttack1.h"
#include "BrAIStateFRedoreAttack2.h"
#include "BrAIStateFRedoreAttack3.h"
#include "BrEnemyRoster.h"
#include "BrFRedore.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorArrive.h"

namespace
{
constexpr int MOVE_BUDGET_DRAW = 300; // world units drawn above the least
constexpr float MOVE_BUDGET_LEAST = 100.0f;
constexpr float THINK_LEAST = 0.2f; // seconds
constexpr int THINK_TENTHS = 20;
constexpr float GRENADE_DELAY_LEAST = 0.2f; // seconds
constexpr int GRENADE_DELAY_TENTHS = 10;
} // namespace

BrAIStateFRedoreDecide::BrAIStateFRedoreDecide(BrEnemy* owner)
    : BrAIStateDecide(owner), m_GrenadeDelay(0.0f), m_MoveBudget(0.0f), m_MoveOffset(0.0f, 0.0f, 0.0f),
      m_HadHunted(false)
{
}

BrAIStateFRedoreDecide::~BrAIStateFRedoreDecide() = default;

BrFRedore* BrAIStateFRedoreDecide::GetFRedore() const
{
    return static_cast<BrFRedore*>(m_pOwner);
}

void BrAIStateFRedoreDecide::Enter()
{
    BrFRedore* fredore = GetFRedore();
    fredore->AddSteering(fredore->GetArriveBehavior());
    if (BrPlayer* hunted = BrEnemyRoster::TargetPlayer(fredore))
        MoveAlongside(hunted);
    else
    {
        // With nobody to hunt he heads for the view centre along x and keeps his own Y. Clearing
        // the flag makes Update work out a new direction as soon as a hero appears.
        m_MoveOffset = NoxVector3D(VIEW_CENTRE_X - fredore->GetPosition().GetX(), 0.0f, 0.0f);
        fredore->GetArriveBehavior()->SetTarget(fredore->GetPosition() + m_MoveOffset);
        m_HadHunted = false;
    }
    // The budget is a distance, not a time: a draw of 0 gives 100 units, a draw of 299 gives 399.
    m_MoveBudget = static_cast<float>(NoxRandom::Next() % MOVE_BUDGET_DRAW) + MOVE_BUDGET_LEAST;
    StartThinking(DrawThinkingTime(THINK_LEAST, THINK_TENTHS));
    m_GrenadeDelay = DrawThinkingTime(GRENADE_DELAY_LEAST, GRENADE_DELAY_TENTHS);
}

void BrAIStateFRedoreDecide::MoveAlongside(BrPlayer* hunted)
{
    BrFRedore* fredore = GetFRedore();
    NoxVector3D away = fredore->GetPosition() - hunted->GetPosition();
    const float distance = away.Length();
    // Two characters on the same spot give a zero vector, which has no direction to normalize.
    if (distance > 0.0f)
        away.Normalize();
    else
        away = BrEnemyRoster::TowardsScreenCentre(fredore);
    // Closer than KEEP_AWAY he backs off; at that distance or beyond he approaches. The choice is
    // made once and is not revised as the distance changes.
    m_MoveOffset = distance < KEEP_AWAY ? away : away * -1.0f;
    fredore->GetArriveBehavior()->SetTarget(fredore->GetPosition() + m_MoveOffset * ARRIVE_AHEAD);
    m_HadHunted = true;
}

void BrAIStateFRedoreDecide::Update(float dt)
{
    BrFRedore* fredore = GetFRedore();
    BrPlayer* hunted = BrEnemyRoster::TargetPlayer(fredore);
    if (hunted == nullptr)
        return;
    // A hero who comes into play after the others is kept at a distance as the first one is.
    if (!m_HadHunted)
        MoveAlongside(hunted);
    if (m_MoveBudget > 0.0f)
    {
        // The target is moved ahead of him every frame so that he does not arrive at it; the
        // budget is what ends the walk.
        fredore->GetArriveBehavior()->SetTarget(fredore->GetPosition() + m_MoveOffset * ARRIVE_AHEAD);
        // Speed times time is the distance covered: 120 units a second over 0.5 seconds uses up 60
        // of the budget.
        m_MoveBudget -= fredore->GetVelocity().Length() * dt;
        if (m_MoveBudget <= 0.0f)
        {
            fredore->AddSteering(fredore->GetStopBehavior());
            fredore->RemoveSteering(fredore->GetArriveBehavior());
        }
    }
    Think(dt);
    if (m_GrenadeDelay > 0.0f)
    {
        m_GrenadeDelay -= dt;
        // The frame in which the delay runs out still returns here, so a throw comes at the next
        // update at the earliest.
        return;
    }
    if (BrPlayer* target = FindGrenadeTarget())
        fredore->RequestAIState(new BrAIStateFRedoreAttack3(fredore, target));
}

BrPlayer* BrAIStateFRedoreDecide::FindGrenadeTarget() const
{
    BrFRedore* fredore = GetFRedore();
    BrWorld& world = fredore->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* player = world.PlayerAt(i);
        // The first hero in player order who is at least the Hit3 range away is taken, which need
        // not be the nearest or the hunted one.
        if (player != nullptr && BrEnemyRoster::DistanceTo(fredore, player) >= fredore->GetHitRange(Hit3))
            return player;
    }
    return nullptr;
}

void BrAIStateFRedoreDecide::EndThinkingTime()
{
    // One remainder in three selects the slide: a draw of 5 leaves 2 and slides, a draw of 7
    // leaves 1 and punches.
    if (NoxRandom::Next() % 3 == 2)
        m_pOwner->RequestAIState(new BrAIStateFRedoreAttack2(m_pOwner));
    else
        m_pOwner->RequestAIState(new BrAIStateFRedoreAttack1(m_pOwner));
}

void BrAIStateFRedoreDecide::Exit()
{
    BrFRedore* fredore = GetFRedore();
    fredore->RemoveSteering(fredore->GetStopBehavior());
    fredore->RemoveSteering(fredore->GetArriveBehavior());
}
