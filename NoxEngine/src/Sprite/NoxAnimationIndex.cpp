/*
 * Maps animation names to their XML elements; the first element without a leading Name ends the
 * build early, leaving m_Whole unset, so a miss in Find is final only for a whole index.
 */
#include "NoxAnimationIndex.h"

#include "NoxSpriteSetIndex.h"
#include "NoxUnicode.h"
#include "NoxXMLElement.h"

NoxAnimationIndex::NoxAnimationIndex(NoxXMLElement const* root)
{
    for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
    {
        NoxXMLElement* animation = root->GetChild(i);
        if (animation->GetName() != "Animation" || animation->GetChildCount() == 0 ||
            animation->GetChild(0)->GetName() != "Name")
            return;
        m_Animations.emplace(NoxSpriteSetIndex::Key(animation->GetChild(0)->GetContent()), animation);
    }
    // A null root gets here too and counts as whole but empty.
    m_Whole = true;
}

NoxXMLElement* NoxAnimationIndex::Find(NoxUnicode const& name) const
{
    auto const found = m_Animations.find(NoxSpriteSetIndex::Key(name));
    return found != m_Animations.end() ? found->second : nullptr;
}
