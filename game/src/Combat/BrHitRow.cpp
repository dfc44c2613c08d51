/*
 * Finds the attacker behind a hit as the class its kind calls for, null when the sender is of
 * another class, and the sound to play.
 */
#include "BrHitRow.h"

#include "BrEnemy.h"
#include "BrNames.h"
#include "BrPlayer.h"

#include <cstring>

BrCharacter* BrHitRow::AttackerOf(BrHitAttacker kind, NoxGameAsset* sender)
{
    switch (kind)
    {
    case BrHitAttacker::Hero:
        return dynamic_cast<BrPlayer*>(sender);
    case BrHitAttacker::Character:
        return dynamic_cast<BrCharacter*>(sender);
    case BrHitAttacker::Enemy:
        return dynamic_cast<BrEnemy*>(sender);
    case BrHitAttacker::None:
        break;
    }
    return nullptr;
}

NoxUnicode BrHitRow::SoundName(char const* sound, NoxGameAsset const* attacker)
{
    // This name stands for the attacker's own combo sound, so attacker must not be null here.
    if (std::strcmp(sound, COMBO_SOUND) == 0)
        return attacker->GetType() + NoxUnicode(BrNames::SND_COMBO_SUFFIX);
    return NoxUnicode(sound);
}
