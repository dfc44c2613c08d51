#pragma once

// Ivy's names: her scene type, animations, the sprite her strike waits for and her sound, as the data
// spells them.
namespace BrNames
{
namespace Ivy
{
constexpr char const* TYPE = "Ivy";
constexpr char const* ANIM_LEAP_WIND_UP = "Ivy_DemarreCoup1";
constexpr char const* ANIM_LEAP_TAKE_OFF = "Ivy_AvantCoup1";
constexpr char const* ANIM_LEAP_FLIGHT = "Ivy_PendantCoup1";
constexpr char const* ANIM_LEAP_LANDING = "Ivy_ApresCoup1";
constexpr char const* SPRITE_STRIKE = "Ivy_Coup1_07"; // the flight's frame that strikes
constexpr char const* SOUND_ATTACK = "Ivy_Attaque.wav";
} // namespace Ivy
} // namespace BrNames
