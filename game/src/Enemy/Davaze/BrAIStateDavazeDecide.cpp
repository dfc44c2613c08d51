/*
 * Fills the time between attacks: Davaze thinks for a while, backing away from the heroes unless
 * his last move was the black hole, then picks his next move. Enter sets up steering and thinking
 * time, Update keeps him in view and tells the evade whether he is cornered, and EndThinkingTime
 * draws the move and requests its AI state. The last move and the wound flag live in BrDavaze,
 * since each attack ends by creating a new decide state.
 */
#include "BrAIStateDavazeDecide.h"

#include "BrAIStateDavazeBlackHole.h"
#include "BrAIStateDavazeBurningMoney.h"
#include "BrAIStateDavazeCoinPunch.h"
#include "BrDavaze.h"
#include "BrDrainingHazard.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrScrollBlocker.h"
#include "BrSteeringBehaviorEvade.h"
#include "BrView.h"
#include "BrWorld.h"
#include "NoxRandom.h"
#include "NoxSteeringBehaviorStop.h"

#include <cmath>

BrAIStateDavazeDecide::BrAIStateDavazeDecide(BrEnemy* owner) : BrAIStateDecide(owner) {}

BrAIStateDavazeDecide::~BrAIStateDavazeDecide() = default;

BrDavaze* BrAIStateDavazeDecide::GetDavaze() const
{
    return static_cast<BrDavaze*>(m_pOwner);
}

void BrAIStateDavazeDecide::Enter()
{
    BrDavaze* davaze = GetDavaze();
    davaze->AddSteering(davaze->GetStopBehavior());
    if (davaze->GetLastMove() != BrDavaze::MOVE_BLACK_HOLE)
        davaze->AddSteering(davaze->GetEvadeBehavior());
    if (davaze->GetBlessure())
    {
        // A wound gives a fixed thinking time instead of a drawn one. The flag is raised by the
        // wound's character state and cleared in EndThinkingTime once a move is chosen.
        StartThinking(WOUNDED_THINKING);
        davaze->SetInvincible(INVINCIBILITY, false);
    }
    else
        StartThinking(DrawThinkingTime(SHORTEST_THINKING, THINKING_TENTHS));
}

void BrAIStateDavazeDecide::Update(float dt)
{
    BrDavaze* davaze = GetDavaze();
    // Fleeing must not take him out of the heroes' reach.
    BrView::KeepWithin(davaze);
    // No hero in the game (an editor's scene): he has nobody to face.
    if (BrPlayer* nearest = davaze->ComputeClosestPlayer())
        if (davaze->GetVelocity().Length() <= davaze->GetMinSpeed() &&
            BrEnemyRoster::DistanceTo(davaze, nearest) > 0.0f)
            davaze->SetDirection(BrEnemyRoster::DirectionTo(davaze, nearest));
    // The answer feeds back: IsCornered reads the blocked flag that this line set on the update
    // before.
    davaze->GetEvadeBehavior()->SetBlocked(IsCornered());
    Think(dt);
}

bool BrAIStateDavazeDecide::IsCornered() const
{
    BrDavaze* davaze = GetDavaze();
    BrWorld& world = davaze->GetWorld();
    const float x = davaze->GetPosition().GetX();
    // One bound serves both edges, x being measured from the middle: with a bound of 500 and a
    // margin of 50, both 450 and -450 count as cornered.
    if (std::fabs(x) >= BrView::BoundX(davaze) - CORNER_MARGIN)
        return true;
    for (unsigned int i = 0; i < world.CountScrollBlockers(); ++i)
    {
        BrScrollBlocker* blocker = world.ScrollBlockerAt(i);
        if (blocker == nullptr)
            continue;
        const float blocked = blocker->GetBlockedDirection().GetX();
        const float blockerX = blocker->GetPosition().GetX();
        // The sign of the blocked direction tells which side is shut. With a blocker at 300 and a
        // margin of 50, a negative sign catches him from 250 upwards, a positive one from 350
        // downwards.
        if ((blocked < 0.0f && x >= blockerX - CORNER_MARGIN) ||
            (blocked > 0.0f && x <= blockerX + CORNER_MARGIN))
            return true;
    }
    BrSteeringBehaviorEvade* evade = davaze->GetEvadeBehavior();
    // Once blocked he stays blocked until he has evaded enough, even after leaving the margin;
    // otherwise the flag would flip back and forth at the margin's edge.
    return evade->IsBlocked() && davaze->GetLastMove() != BrDavaze::MOVE_BLACK_HOLE &&
           evade->GetSteeringBehavior() != nullptr && !evade->IsEnoughEvaded();
}

void BrAIStateDavazeDecide::EndThinkingTime()
{
    BrDavaze* davaze = GetDavaze();
    // His hazards first run out.
    if (davaze->GetWorld().FindFirst<BrDrainingHazard>() != nullptr)
    {
        StartThinking(DrawThinkingTime(SHORTEST_THINKING, THINKING_TENTHS));
        return;
    }
    int move = NoxRandom::Next() % 3;
    // Redrawn until it differs, so no move comes twice in a row: after move 1, a draw of 4 gives 1
    // again and is thrown away, while 5 gives 2 and stands.
    while (move == davaze->GetLastMove())
        move = NoxRandom::Next() % 3;
    // Must precede the request: Exit tests the new move, and leaves the evade to the black hole's
    // state if that was drawn.
    davaze->SetLastMove(move);
    if (move == BrDavaze::MOVE_COIN_PUNCH)
        davaze->RequestAIState(new BrAIStateDavazeCoinPunch(davaze));
    else if (move == BrDavaze::MOVE_BURNING_MONEY)
        davaze->RequestAIState(new BrAIStateDavazeBurningMoney(davaze));
    else
        davaze->RequestAIState(new BrAIStateDavazeBlackHole(davaze));
    davaze->SetBlessure(false);
}

void BrAIStateDavazeDecide::Exit()
{
    BrDavaze* davaze = GetDavaze();
    davaze->RemoveSteering(davaze->GetStopBehavior());
    // The black hole's attack took the evade away itself.
    if (davaze->GetLastMove() != BrDavaze::MOVE_BLACK_HOLE)
        davaze->RemoveSteering(davaze->GetEvadeBehavior());
}
