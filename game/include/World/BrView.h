#pragma once

class BrCharacter;

// The view the players see, and who stands within it. World x is the view's whatever the scrolling: the view
// spans minus to plus BrGameConstants::VIEW_HALF_WIDTH. Every rule about keeping a character within the view
// asks here.
class BrView
{
public:
    // The farthest x from the view's centre at which the character still stands wholly within the view, that
    // much (inset) further in; 0 for one wider than the view.
    static float BoundX(BrCharacter const* character, float inset = 0.0f);
    // The side (1 right, -1 left) past whose bound x lies; 0 within it.
    static float SidePast(float x, float bound);
    // x brought back within the bound on either side.
    static float Within(float x, float bound);
    // Puts a character standing past his bound back at it, unless he stands farther past it than half the
    // view's width on a side the view is not held toward.
    static void KeepWithin(BrCharacter* character);
    // Stands wholly within the view, where the heroes see him and can hit back.
    static bool IsWithin(BrCharacter const* character);
    // Stands wholly beyond the view's edge on the side the heading's x points to (left for 0 or below).
    static bool IsPast(BrCharacter const* character, float headingX);
    // Whether the view cannot follow past its edge on that side (1 right, -1 left): held back, or a scroll
    // blocker on screen keeps it from going that way (an arena's walls).
    static bool IsHeldToward(BrCharacter const* character, float side);
    // Whether the view goes that way (1 right, -1 left) in this frame: not held that way, the world's scroll
    // carried the character back from that side. Still, or going the other way, it shows nothing more there.
    static bool GoesToward(BrCharacter const* character, float side);
    // The side (1 right, -1 left) on which x lies past the character's bound while the view is held that way:
    // he would leave a view that cannot follow him; 0 otherwise.
    static float HeldSidePast(BrCharacter const* character, float x);
};
