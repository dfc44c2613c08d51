#pragma once

#include <string>
#include <unordered_map>
#include <unordered_set>

class NoxUnicode;
class NoxXMLElement;

// The sprites of "SpriteSets.xml" by name, read in one walk of the document (kept with it: see
// NoxXMLFile::GetTable), for the sprite manager and the game's checks alike. The walk follows the sprite
// manager's reading and stops at the first element it refuses (a root or a set of another name, a set or a
// sprite whose first child is no "Name"): a name found is the first sprite of that name before it; a name
// not found, in an index that is not whole, is to be looked for the manager's way, which meets the refusal.
class NoxSpriteSetIndex
{
public:
    struct Entry
    {
        NoxXMLElement const* set;    // the "SpriteSet", whose first child names it
        NoxXMLElement const* sprite; // the "Sprite", whose first child names it
    };

    explicit NoxSpriteSetIndex(NoxXMLElement const* root);

    // The first sprite of that name; null when none is indexed.
    Entry const* Find(NoxUnicode const& name) const;
    bool IsWhole() const { return m_Whole; }

    // Names found to be images of their own ("<name>.tga" whose header reads), as whoever read them noted.
    bool IsKnownImage(NoxUnicode const& name) const;
    void NoteImage(NoxUnicode const& name) const;

    // The key of a name: its units with the terminating one, as NoxUnicode compares them.
    static std::u16string Key(NoxUnicode const& name);

private:
    std::unordered_map<std::u16string, Entry> m_Sprites;
    bool m_Whole = false;
    mutable std::unordered_set<std::u16string> m_Images;
};
