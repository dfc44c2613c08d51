#pragma once

// The ZEV's names: its scene type, animations and sounds, as the data spells them.
namespace BrNames
{
namespace ZEV
{
constexpr char const* TYPE = "ZEV";
constexpr char const* ANIM_CALL_BACKUP = "ZEV_Renfort";
constexpr char const* ANIM_COMBO = "ZEV_Coup1";
constexpr char const* ANIM_SLIDE_START = "ZEV_StartCoup2";
constexpr char const* ANIM_SLIDE = "ZEV_DuringCoup2";
constexpr char const* ANIM_POWER = "ZEV_Coup3";
constexpr char const* SOUND_POWER = "ZEV_Special1.wav";
constexpr char const* SOUND_SLIDE = "ZEV_Special2.wav";
constexpr char const* SOUND_CALL_BACKUP = "ZEV_Special3.wav";
} // namespace ZEV
} // namespace BrNames
