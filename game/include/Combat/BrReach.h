#pragma once

#include <vector>

class BrCharacter;
class BrGameAsset;
class NoxGameAsset;

// The one reach test of attacks: whether a blow of the attacker meets an object. A target in reach is a
// living character other than the attacker, on the attacker's depth band, within the range, on the struck
// side and not invincible, or (when props count) a breakable prop with hit points left whose near edge is
// within the range. A hero is out of the reach of anyone but a hero while that one stands past the view's
// edge or a script holds the hero. Each attack sets the options in which it differs.
struct BrReach
{
    // Which side of the attacker a blow strikes, read from its last hit direction.
    enum class Side
    {
        Any,
        // Where the last hit direction points; a target at the attacker's x counts as left.
        Front,
        // Opposite to it (the back hit).
        Back,
    };

    explicit BrReach(float range);

    float range;      // world units from the attacker's position
    bool strict;      // the range itself is out of reach (distance < range); default false
    bool groundOnly;  // characters off the ground (a ground offset) are out of reach; default false
    Side side;        // default Front
    bool spareHeroes; // a hero's blow passes over heroes unless the game's friendly fire is on; default true
    bool props;       // breakable props count, by their near edge; default true
    // Enemies warned of a blow: every character in range on the band, whatever its hit points, height or
    // invincibility; default false
    bool warning;
    std::vector<int> const* struck; // identifiers already struck by this attack, passed over; default none
    // World units of depth between the two ground polygons still on the band; default 0 (the same band).
    // Infinity drops the band test.
    float bandGap;
    // The band gap itself is off the band (gap < bandGap); default false.
    bool strictBand;
    // The range runs between the centres of the ground polygons instead of the positions; an object
    // without a polygon is out of reach. Default false.
    bool betweenCentroids;
    // A prop is in range by its near edge (half its width taken off the distance); default true.
    bool propEdges;

    bool Reaches(BrCharacter const* attacker, NoxGameAsset* object) const;
    // The world's objects in reach, in the world's child order.
    void Collect(BrCharacter* attacker, std::vector<NoxGameAsset*>& out) const;

private:
    bool OnBand(BrCharacter const* attacker, BrGameAsset* target) const;
    bool Within(float distance) const;
};
