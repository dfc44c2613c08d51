#pragma once

// FRedore's names: his scene type, his grenade's type, animations and sounds, as the data spells them.
namespace BrNames
{
namespace FRedore
{
constexpr char const* TYPE = "FRedore";
constexpr char const* TYPE_GRENADE = "FRedoreGrenade";
constexpr char const* ANIM_PUNCH = "FRedore_Coup1"; // the shared first punch
constexpr char const* ANIM_SLIDE_START = "FRedore_StartCoup2";
constexpr char const* ANIM_SLIDE = "FRedore_DuringCoup2";
constexpr char const* ANIM_THROW = "FRedore_Coup3";
constexpr char const* ANIM_GRENADE_SPIN = "FRedore_GrenadeSpin";
constexpr char const* ANIM_GRENADE_EXPLODE = "FRedore_GrenadeExplode";
constexpr char const* SOUND_THROW = "Redore_Attaque.wav";
constexpr char const* SOUND_PUNCH = "Redore_Attaque2.wav";
// His slide cries with the ZEV's slide sound.
constexpr char const* SOUND_SLIDE = "ZEV_Special2.wav";
constexpr char const* SOUND_GRENADE_SPIN = "FRedore_GrenadeSpin.wav";
constexpr char const* SOUND_GRENADE_EXPLODE = "Explosion_Missile.wav";
} // namespace FRedore
} // namespace BrNames
