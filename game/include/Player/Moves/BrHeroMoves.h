#pragma once

// Hands the hero move states to the hero's registry of moves (specials, co-operative attacks, grabs).
class BrHeroMoves
{
public:
    // Registers every hero move; calling it again changes nothing.
    static void RegisterAll();
};
