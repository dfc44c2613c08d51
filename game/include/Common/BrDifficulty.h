#pragma once

// The difficulty of the next game; also the index of the last-level records of a profile.
enum BrDifficulty : int
{
    DIFFICULTY_EASY = 0,
    DIFFICULTY_NORMAL = 1,
    DIFFICULTY_HARD = 2,
    DIFFICULTY_EXTREME = 3
};

unsigned int const DIFFICULTY_COUNT = 4;
