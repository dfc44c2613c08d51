#pragma once

// The riot cop's names: his scene type, animations and sounds, as the data spells them.
namespace BrNames
{
namespace RiotCop
{
constexpr char const* TYPE = "RiotCop";
constexpr char const* ANIM_HIT = "RiotCop_Coup1";
constexpr char const* ANIM_CHARGE = "RiotCop_Coup2";
constexpr char const* ANIM_RAISE_SHIELD = "RiotCop_TransBloque";
constexpr char const* ANIM_SHIELD = "RiotCop_DuringBloque";
constexpr char const* ANIM_SHIELD_HIT = "RiotCop_DuringBloqueHit";
constexpr char const* SOUND_CHARGE = "Riot_Cop_Charge.wav";
constexpr char const* SOUND_SHIELD = "RiotCop_Bouclier.wav";
} // namespace RiotCop
} // namespace BrNames
