#pragma once

// FatCat's names: his scene type, animations and sound, as the data spells them.
namespace BrNames
{
namespace FatCat
{
constexpr char const* TYPE = "FatCat";
constexpr char const* ANIM_HIT1 = "FatCat_Coup1"; // the shared first punch
constexpr char const* ANIM_LEAP_WIND_UP = "FatCat_DemarreCoup2";
constexpr char const* ANIM_LEAP_TAKE_OFF = "FatCat_DecolCoup2";
constexpr char const* ANIM_LEAP_FALL = "FatCat_PendantCoup2";
constexpr char const* ANIM_LEAP_LANDING = "FatCat_FinCoup2";
constexpr char const* SOUND_ATTACK = "FatCat_Attaque.wav";
} // namespace FatCat
} // namespace BrNames
