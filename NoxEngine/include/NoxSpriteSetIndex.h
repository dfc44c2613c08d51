#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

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

    // A sprite named as an earlier one (which the manager shows instead), and that earlier one.
    struct Repeat
    {
        NoxXMLElement const* sprite;
        Entry first;
    };

    explicit NoxSpriteSetIndex(NoxXMLElement const* root);

    // The first sprite of that name; null when none is indexed.
    Entry const* Find(NoxUnicode const& name) const;
    bool IsWhole() const { return m_Whole; }
    // The sprites indexed whose name was taken, in the order of the document.
    std::vector<Repeat> const& GetRepeats() const { return m_Repeats; }

    // Names found to be images of their own ("<name>.tga" whose header reads), as whoever read them noted.
    bool IsKnownImage(NoxUnicode const& name) const;
    void NoteImage(NoxUnicode const& name) const;

    // The key of a name: its units with the terminating one, as NoxUnicode compares them. A view of the
    // name's own text: the indexes key the names of the document's elements, which stay as they are while
    // the index is kept.
    static std::u16string_view Key(NoxUnicode const& name);

private:
    std::unordered_map<std::u16string_view, Entry> m_Sprites;
    std::vector<Repeat> m_Repeats;
    bool m_Whole = false;
    mutable std::unordered_set<std::u16string> m_Images;
};
