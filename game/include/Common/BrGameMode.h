#pragma once

// The mode of the next game, or of the game in progress.
enum BrGameMode : int
{
    GAME_MODE_STORY = 0,
    GAME_MODE_SURVIVAL = 1,
    GAME_MODE_TIME_ATTACK = 2
};
