#pragma once

#include <vector>

// The pictures and sounds the menus and the HUD name in the game's code, listed from its sources when it is
// built (names the code completes at run time, such as a level's picture, are not among them): the start-up
// check of the data set (BrDataSetCheck) requires each one, so that a data set it passes shows every menu.
class BrInterfaceAssets
{
public:
    enum class Kind
    {
        Picture, // an animation, a sprite or an image of its own
        Sound,   // an entry of Sounds.xml
    };
    enum class Area
    {
        Hud,
        Menus,
    };
    struct Entry
    {
        char const* name;
        Kind kind;
        Area area;
    };

    // Each name once, in name order, with the area of the first place naming it.
    static std::vector<Entry> const& All();
    // "the menus show" or "the HUD shows"; "play" or "plays" for a sound.
    static char const* Who(Entry const& entry);
};
