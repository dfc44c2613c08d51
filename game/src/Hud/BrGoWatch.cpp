/*
 * Tells whether the heroes can move on, which way, and whether there is still someone to fight. It
 * keeps no state and reads the world afresh at each call. Ways are signs along x, 1 for right and
 * -1 for left, with 0 for none; WayOn gives one in the form IsWayOpen takes.
 */
#include "BrGoWatch.h"

#include "BrEnemy.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrScriptTrigger.h"
#include "BrScrollBlocker.h"
#include "BrWorld.h"

#include <cmath>
#include <vector>

namespace
{
int HeldWay(BrScrollBlocker const& blocker)
{
    // What the blocker holds now: it turns around once its enemies are down.
    float const x = blocker.GetBlockedDirection().GetX();
    // The way held is opposite to the blocked direction: an x of -1 gives 1. A blocker giving 0
    // matches no way.
    return x < 0.0f ? 1 : (x > 0.0f ? -1 : 0);
}
bool IsStanding(BrEnemy const& enemy)
{
    return enemy.GetCurrentHitPoints() > 0 && enemy.GetEnabled() && enemy.GetRender() && !enemy.GetToDelete();
}

// The blocker placed farthest from the scene's start.
BrScrollBlocker const* SceneEnd(BrWorld& world)
{
    // Distance counts on either side of zero: of blockers placed at 300 and -900, the second wins.
    // On a tie the first one met stays.
    BrScrollBlocker const* end = nullptr;
    world.ForEach<BrScrollBlocker const>([&end](BrScrollBlocker const* blocker) {
        if (end == nullptr || std::fabs(blocker->GetPlacedX()) > std::fabs(end->GetPlacedX()))
            end = blocker;
    });
    return end;
}

// The blocker stands ahead of the view's centre and less than ROOM past the edge that way.
bool WithinReach(BrScrollBlocker const& blocker, int way)
{
    float const half = BrGameConstants::VIEW_HALF_WIDTH;
    // Multiplying by the way mirrors the left side onto the right: a blocker at -500 is 500 ahead
    // when the way is -1.
    float const ahead = static_cast<float>(way) * blocker.GetPosition().GetX();
    return ahead > -half && ahead < half + BrGoWatch::ROOM;
}
} // namespace

int BrGoWatch::WayOn(BrWorld& world)
{
    BrScrollBlocker const* end = SceneEnd(world);
    if (end == nullptr)
        return 0;
    return end->GetType() == BrNames::TYPE_RIGHT_SCROLL_BLOCKER ? 1 : -1;
}

bool BrGoWatch::IsWayOpen(BrWorld& world, int way)
{
    if (way == 0 || world.IsAutoScrolling() || world.IsScrollLocked())
        return false;
    BrScrollBlocker const* end = SceneEnd(world);
    // Near the scene's end the way is closed whatever that blocker holds at the moment.
    if (end != nullptr && WithinReach(*end, way))
        return false;
    if (world.FindFirst<BrScriptTrigger const>([](BrScriptTrigger const* script) { return script->HoldsTheWayOn(); }))
        return false;
    // A script's scene (an opening, a dialog) has taken every hero's controls: nobody can move on yet.
    bool anyControls = world.CountPlayers() == 0;
    // One hero with controls is enough. With no players at all this test does not close the way.
    for (unsigned int i = 0; i < world.CountPlayers() && !anyControls; ++i)
        if (BrPlayer const* player = world.PlayerAt(i))
            anyControls = player->GetEnableControls();
    if (!anyControls)
        return false;
    return world.FindFirst<BrScrollBlocker const>([way](BrScrollBlocker const* blocker) {
        return HeldWay(*blocker) == way && WithinReach(*blocker, way);
    }) == nullptr;
}

bool BrGoWatch::IsAnyoneToFight(BrWorld& world)
{
    std::vector<BrEnemy*> enemies;
    world.CollectEnemies(enemies);
    // Positions are measured from the view's centre, along x only.
    float const reach = BrGameConstants::VIEW_HALF_WIDTH + FIGHT_MARGIN;
    for (BrEnemy const* enemy : enemies)
        if (IsStanding(*enemy) && std::fabs(enemy->GetPosition().GetX()) < reach)
            return true;
    // Enemies farther off still count if a blocker lists them and their AI is active.
    return IsAnyoneComingIn(world);
}

bool BrGoWatch::IsAnyoneComingIn(BrWorld& world)
{
    return world.FindFirst<BrScrollBlocker const>([&world](BrScrollBlocker const* blocker) {
        if (blocker->GetAllEnemiesDown())
            return false;
        for (unsigned int i = 0; i < blocker->GetEnemyCount(); ++i)
        {
            // An identifier that finds nothing, or something other than an enemy, is passed over.
            auto const* enemy = dynamic_cast<BrEnemy const*>(world.FindObject(blocker->GetEnemy(i)));
            if (enemy != nullptr && enemy->GetIsAIActive() && IsStanding(*enemy))
                return true;
        }
        return false;
    }) != nullptr;
}
