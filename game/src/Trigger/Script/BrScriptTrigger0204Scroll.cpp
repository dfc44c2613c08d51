/*
 * Scrolls the road leftwards for the chase, pausing it while a hero lags behind, and ends when
 * Schuld has come to rest far enough left or is missing. Several sections can overlap, so one that
 * ends stops the road only if no other is still scrolling.
 */
#include "BrScriptTrigger0204Scroll.h"

#include "BrPlayer.h"
#include "BrSchuld.h"
#include "BrWorld.h"

namespace
{
NoxVector3D const LEFTWARDS(-1.0f, 0.0f, 0.0f);
}

BrSchuld* BrScriptTrigger0204Scroll::GetSchuld() const
{
    return m_Schuld.GetAs<BrSchuld>();
}

void BrScriptTrigger0204Scroll::OnFirstFiring(BrPlayer*)
{
    BrWorld& world = GetWorld();
    world.StartAutoScroll(SPEED, LEFTWARDS);
    // A count of 0 or 1 gives one hero, and anything above gives two.
    unsigned int const carried = world.CountPlayers() > 1 ? 2 : 1;
    for (unsigned int i = 0; i < carried; ++i)
        if (BrPlayer* hero = world.PlayerAt(i))
            hero->SetHScrollingSpeedCoef(1.0f);
    BrSchuld* schuld = world.FindFirst<BrSchuld>();
    m_Schuld = NoxGameAssetHandle(schuld);
    // Kept beside the handle so that RunStep can tell a Schuld who has gone from one who was never
    // there.
    m_HadSchuld = schuld != nullptr;
}

void BrScriptTrigger0204Scroll::RunStep(float)
{
    if (GetStep() != 0)
        return;
    BrWorld& world = GetWorld();
    // Lagging is tested on each call, so the road starts again by itself once the heroes are clear
    // of the left edge.
    if (IsAnyHeroLagging())
        world.StopAutoScroll();
    else
        world.StartAutoScroll(SPEED, LEFTWARDS);
    BrSchuld* schuld = GetSchuld();
    if (schuld != nullptr && !HasSchuldStopped(*schuld))
        return;
    if (schuld == nullptr)
        Log(m_HadSchuld ? "Schuld is gone; the chase ends here"
                        : "no Schuld in the scene; the chase ends at once");
    if (!IsAnotherSectionScrolling())
        StopScrolling();
    NextStep();
}

bool BrScriptTrigger0204Scroll::IsAnyHeroLagging() const
{
    BrWorld const& world = GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer const* hero = world.PlayerAt(i);
        // Half the width is added to measure from his side: a hero 100 wide lags when his x is
        // below LEFT_EDGE + 50. One who is knocked out does not hold the road up.
        if (hero != nullptr && !hero->IsKo() &&
            hero->GetPosition().GetX() < hero->GetWidth() / 2.0f + LEFT_EDGE)
            return true;
    }
    return false;
}

bool BrScriptTrigger0204Scroll::HasSchuldStopped(BrSchuld const& schuld) const
{
    return schuld.GetPosition().GetX() <= STOP_X && schuld.GetVelocity().Length() <= schuld.GetMinSpeed();
}

bool BrScriptTrigger0204Scroll::IsAnotherSectionScrolling() const
{
    return GetWorld().FindFirst<BrScriptTrigger0204Scroll const>([this](BrScriptTrigger0204Scroll const* other) {
        return other != this && other->IsScrolling();
    }) != nullptr;
}

void BrScriptTrigger0204Scroll::StopScrolling()
{
    BrWorld& world = GetWorld();
    world.StopAutoScroll();
    world.SetScrollDirection(NoxVector3D(0.0f, 0.0f, 0.0f));
    if (BrPlayer* hero = GetActivePlayer())
        hero->SetHScrollingSpeedCoef(0.0f);
}
