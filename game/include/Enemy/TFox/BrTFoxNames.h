#pragma once

// The TFox's names: its scene type, animations and sounds, as the data spells them.
namespace BrNames
{
namespace TFox
{
constexpr char const* TYPE = "TFox";
constexpr char const* ANIM_IDLE = "TFox_MouvBaz"; // the beaten boss's pose in the epilogue
constexpr char const* ANIM_WALK = "TFox_Marche";
constexpr char const* ANIM_LOOK_FALL = "TFox_Blessure";
constexpr char const* ANIM_DRINK = "TFox_Picole";
constexpr char const* ANIM_DODGE_ENTER = "TFox_EnterEsquive";
constexpr char const* ANIM_DODGE_DURING = "TFox_DuringEsquive";
constexpr char const* ANIM_DODGE_EXIT = "TFox_ExitEsquive";
constexpr char const* ANIM_HIT1 = "TFox_Coup1";
constexpr char const* SOUND_WALK = "Fox_Marche.wav";
constexpr char const* SOUND_LOOK_FALL = "TFox_KO.wav";
constexpr char const* SOUND_DODGE = "Fox_Esquive1.wav";
} // namespace TFox
} // namespace BrNames
