#pragma once

#include "NoxUnicode.h"

class BrCharacter;

// The name of a character animation that depends on the held weapon: the character's type, "_", the
// weapon's type text and a suffix. Kept from frame to frame and built again only when one of the parts
// changed, so states that play it every frame do not build a new text each time.
class BrCharacterAnimationName
{
public:
    explicit BrCharacterAnimationName(char const* suffix);

    NoxUnicode const& Get(BrCharacter const* character);

private:
    char const* m_Suffix;
    bool m_Built;
    NoxUnicode m_Type;   // the parts the name was built from
    NoxUnicode m_Weapon;
    NoxUnicode m_Name;
};
