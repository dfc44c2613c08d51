/*
 * Maps sprite names to their set and sprite elements in one walk of a SpriteSets tree, so later
 * searches need no walk. The walk ends at the first element that breaks the expected shape, which
 * keeps what was already indexed but leaves m_Whole without its final true.
 */
#include "NoxSpriteSetIndex.h"

#include "NoxUnicode.h"
#include "NoxXMLElement.h"

namespace
{
// The first child, when it is a "Name".
NoxXMLElement const* NameChild(NoxXMLElement const* element)
{
    if (element->GetChildCount() == 0)
        return nullptr;
    NoxXMLElement const* name = element->GetChild(0);
    return name->GetName() == "Name" ? name : nullptr;
}
} // namespace

NoxSpriteSetIndex::NoxSpriteSetIndex(NoxXMLElement const* root)
{
    if (root == nullptr || root->GetName() != "SpriteSets")
        return;
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        NoxXMLElement const* set = root->GetChild(i);
        if (set->GetName() != "SpriteSet" || NameChild(set) == nullptr)
            return;
        // Child 0 is the set's own Name, so sprites start at 1.
        for (unsigned int j = 1; j < set->GetChildCount(); ++j)
        {
            NoxXMLElement const* sprite = set->GetChild(j);
            NoxXMLElement const* name = NameChild(sprite);
            if (name == nullptr)
                return;
            // The first sprite with a name keeps it; a later one goes to m_Repeats beside the
            // entry that won.
            auto const added = m_Sprites.emplace(Key(name->GetContent()), Entry{set, sprite});
            if (!added.second)
                m_Repeats.push_back(Repeat{sprite, added.first->second});
        }
    }
    m_Whole = true;
}

NoxSpriteSetIndex::Entry const* NoxSpriteSetIndex::Find(NoxUnicode const& name) const
{
    auto const found = m_Sprites.find(Key(name));
    return found != m_Sprites.end() ? &found->second : nullptr;
}

bool NoxSpriteSetIndex::IsKnownImage(NoxUnicode const& name) const
{
    return !m_Images.empty() && m_Images.count(std::u16string(Key(name))) != 0;
}

void NoxSpriteSetIndex::NoteImage(NoxUnicode const& name) const
{
    m_Images.emplace(Key(name));
}

std::u16string_view NoxSpriteSetIndex::Key(NoxUnicode const& name)
{
    // GetDatas reports bytes, so 6 bytes make a view of 3 units.
    unsigned int bytes = 0;
    char16_t const* units = name.GetDatas(bytes);
    return units != nullptr ? std::u16string_view(units, bytes / sizeof(char16_t)) : std::u16string_view();
}
