#pragma once

// The eight player actions, the index into a control map's bindings; stored by number in Profiles.xml.
enum BrAction : int
{
    ACTION_UP = 0,
    ACTION_DOWN = 1,
    ACTION_LEFT = 2,
    ACTION_RIGHT = 3,
    ACTION_JUMP = 4,
    ACTION_HIT = 5,
    ACTION_USE = 6,
    ACTION_START = 7
};

constexpr int BR_ACTION_COUNT = 8;
