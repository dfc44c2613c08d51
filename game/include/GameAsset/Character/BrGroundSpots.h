#pragma once

#include <vector>

class BrCharacter;

// The free spots on the ground along a strip of the street, from a stop (x from, the strip running inward, 1
// rightwards or -1 leftwards): the spots the others there take, on the seeker's ground line, and the first
// place from the stop clear of them. Every search for a place to come down or to stand apart asks here.
class BrGroundSpots
{
public:
    // A spot taken at x, with the room about it along the street that the seeker keeps clear of, and how far
    // it lies from the seeker's ground line across the street's depth (world units).
    struct Taken
    {
        float x;
        float room;
        float across;
    };
    // Whom the search keeps clear of. Down: enemies lying (knocked down or out, even out of play) or coming
    // down, where they come down, each within a spot of his own (BrCharacterStateFall::OWN_SPOT). Everyone:
    // every enemy shown and in play, each within the push that parts two of a kind (BrSteeringSeparation),
    // fallers held at a stop where they make for; the heroes apart, each where he stands. HeldLeapsToo:
    // Everyone, leapers held at a stop where they make for too.
    enum class Takers
    {
        Down,
        Everyone,
        HeldLeapsToo
    };

    // Collects the spots taken within reach (at least 0) of the stop, and the room about each.
    BrGroundSpots(BrCharacter const* seeker, float line, float from, float inward, float reach,
                  Takers takers);

    // The first place along the strip, no farther than reach, clear of the spots taken; with the heroes too
    // when asked.
    float FirstFree(float reach, bool clearOfHeroes = false) const;
    // How far x on the seeker's ground line lies on the ground from the nearest spot taken, across the
    // street's depth too, as the room about each is kept (a large number when none is).
    float NearestTaken(float x) const;

    // Where along a strip from a stop (at x edge, inward 1 or -1, reach units long; at least the edge itself)
    // a character comes down, the others there at these x with the room each needs about him: the first
    // place from the edge that keeps clear of every one; when none does, the place farthest from them all,
    // nearest the edge on a tie.
    static float PlaceInStrip(float edge, float inward, float reach, std::vector<Taken> const& taken);

private:
    float m_From;
    float m_Inward;
    std::vector<Taken> m_Taken;
    std::vector<Taken> m_Heroes;
};
