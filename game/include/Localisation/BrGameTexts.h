#pragma once

#include <vector>

// The language texts the game's code names ("LOC" and five digits), listed from its sources when it is built,
// each with the kind of place it is shown in, which bounds its length: every language file gives each one a
// text that is not empty and fits (the data check holds the files to it).
class BrGameTexts
{
public:
    enum class Kind
    {
        HudLine, // drawn as it stands on one line of a hero's panel
        Text,    // a menu's, a screen's or a dialog box's text, broken into lines where it is shown
    };
    struct Entry
    {
        char const* id;
        Kind kind;
    };

    // Characters. A HUD line stays on its panel; a text stays within a screen of lines (the longest shipped,
    // a story page, holds 212), and no text is read past MAX_TEXT.
    static constexpr unsigned int MAX_HUD_LINE = 24;
    static constexpr unsigned int MAX_TEXT = 500;

    // Each text once, in the order of the ids, with the strictest kind of the code naming it.
    static std::vector<Entry> const& All();
    static unsigned int MaxLength(Kind kind);
};
