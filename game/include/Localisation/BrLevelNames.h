#pragma once

// The name of each level, as the language files hold it: the level choice writes it under a story level's
// picture (an arena is called by its number alone) and the level's title card under its number, so both
// always say the same.
namespace BrLevelNames
{
constexpr int LEVEL_COUNT = 7;

// The key of the level's name, for a level counted from 1; nullptr outside 1 to LEVEL_COUNT.
constexpr char const* NameKey(int level)
{
    constexpr char const* kKeys[LEVEL_COUNT] = {"LOC01329", "LOC01330", "LOC01331", "LOC01332",
                                                "LOC01333", "LOC01334", "LOC01600"};
    return level >= 1 && level <= LEVEL_COUNT ? kKeys[level - 1] : nullptr;
}
} // namespace BrLevelNames
