#pragma once

// The Schuld's names: its scene type, animations and sounds, as the data spells them.
namespace BrNames
{
namespace Schuld
{
constexpr char const* TYPE = "Schuld";
constexpr char const* ANIM_IDLE = "Schuld_MouvBaz"; // the beaten boss's pose in the epilogue
constexpr char const* ANIM_SHOOT_START = "Schuld_DebutCoup1";
constexpr char const* ANIM_SHOOT = "Schuld_Coup1"; // loops, one shot per cycle
constexpr char const* ANIM_SHOOT_END = "Schuld_FinCoup1";
constexpr char const* ANIM_RELOAD = "Schuld_Recharge";
constexpr char const* ANIM_SPRAY = "Schuld_Coup2";
constexpr char const* SOUND_SHOOT = "Schuld_Shoot.wav";
constexpr char const* SOUND_SPRAY = "Schuld_ShootMulti.wav";
} // namespace Schuld
} // namespace BrNames
