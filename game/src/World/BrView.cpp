#include "BrView.h"

#include "BrCharacter.h"
#include "BrGameConstants.h"
#include "BrKind.h"
#include "BrScrollBlocker.h"
#include "BrWorld.h"

#include <algorithm>
#include <cmath>

float BrView::BoundX(BrCharacter const* character, float inset)
{
    return std::max(0.0f, BrGameConstants::VIEW_HALF_WIDTH - (character->GetWidth() * 0.5f + inset));
}

float BrView::SidePast(float x, float bound)
{
    if (x > bound)
        return 1.0f;
    return x < -bound ? -1.0f : 0.0f;
}

float BrView::Within(float x, float bound)
{
    return std::clamp(x, -bound, bound);
}

void BrView::KeepWithin(BrCharacter* character)
{
    NoxVector3D position = character->GetPosition();
    // Farther beyond the edge than a step carries him (put there), in a view that can scroll to him: the
    // heroes reach him as it follows them.
    const float side = SidePast(position.GetX(), BoundX(character) + BrGameConstants::VIEW_HALF_WIDTH);
    if (side != 0.0f && !IsHeldToward(character, side))
        return;
    const float x = Within(position.GetX(), BoundX(character));
    if (x == position.GetX())
        return;
    position.SetX(x);
    character->SetPosition(position);
}

bool BrView::IsWithin(BrCharacter const* character)
{
    return SidePast(character->GetPosition().GetX(), BoundX(character)) == 0.0f;
}

bool BrView::IsPast(BrCharacter const* character, float headingX)
{
    const float bound = BrGameConstants::VIEW_HALF_WIDTH + character->GetWidth() * 0.5f;
    const float x = character->GetPosition().GetX();
    return headingX > 0.0f ? x > bound : x < -bound;
}

bool BrView::IsHeldToward(BrCharacter const* character, float side)
{
    BrWorld& world = character->GetWorld();
    if (world.IsScrollHeldBack())
        return true;
    // A scroll blocker on screen that keeps the view from going that way holds it too, scrolling or not.
    for (NoxGameAsset* child : world.Selected(IsOfKind<BrScrollBlocker>))
    {
        auto const* blocker = static_cast<BrScrollBlocker const*>(child);
        if (blocker->GetEnabled() && blocker->GetBlockedDirection().GetX() == -side && blocker->IsOnScreen())
            return true;
    }
    return false;
}

bool BrView::GoesToward(BrCharacter const* character, float side)
{
    return character->GetLastScrollStep().GetX() * side < 0.0f && !IsHeldToward(character, side);
}

float BrView::HeldSidePast(BrCharacter const* character, float x)
{
    const float side = SidePast(x, BoundX(character));
    return side != 0.0f && IsHeldToward(character, side) ? side : 0.0f;
}
