#pragma once

#include <string_view>
#include <unordered_map>

class NoxUnicode;
class NoxXMLElement;

// The animations of "Animations.xml" by name, read in one walk of the document (kept with it: see
// NoxXMLFile::GetTable), for the sprite manager and the game's checks alike. The walk stops at the first
// child of the root that is no "Animation" with a "Name" first: a name found is the first animation of that
// name before it; a name not found, in an index that is not whole, is to be looked for the manager's way,
// which meets that element's refusal.
class NoxAnimationIndex
{
public:
    explicit NoxAnimationIndex(NoxXMLElement const* root);

    // The first "Animation" of that name; null when none is indexed.
    NoxXMLElement* Find(NoxUnicode const& name) const;
    bool IsWhole() const { return m_Whole; }

private:
    std::unordered_map<std::u16string_view, NoxXMLElement*> m_Animations;
    bool m_Whole = false;
};
