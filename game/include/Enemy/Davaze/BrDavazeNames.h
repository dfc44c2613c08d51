#pragma once

// Davaze's names: his scene type, his hazards' types, animations and sounds, as the data spells them.
namespace BrNames
{
namespace Davaze
{
constexpr char const* TYPE = "Davaze";
constexpr char const* ANIM_IDLE = "Davaze_MouvBaz"; // the beaten boss's pose in the epilogue
constexpr char const* BLACK_HOLE_TYPE = "FinancialBlackHole";
constexpr char const* BURNING_MONEY_TYPE = "BurningMoney";

constexpr char const* ANIM_PUNCH_SUMMON = "Davaze_PoingInvoc";
constexpr char const* ANIM_PUNCH_WALK = "Davaze_PoingMarche";
constexpr char const* ANIM_PUNCH = "Davaze_Coup1"; // the shared first blow
constexpr char const* ANIM_BLACK_HOLE = "Davaze_Coup2";
constexpr char const* ANIM_BURNING_MONEY = "Davaze_Coup3";
constexpr char const* ANIM_WOUND = "Davaze_FlamedBlessure";
constexpr char const* ANIM_VORTEX_START = "Davaze_StartVortex";
constexpr char const* ANIM_VORTEX = "Davaze_DuringVortex";
constexpr char const* ANIM_MONEY_START = "Davaze_StartBurningMoney";
constexpr char const* ANIM_MONEY = "Davaze_DuringBurningMoney";

constexpr char const* SOUND_BLACK_HOLE = "Davaze_Attaque1.wav";
constexpr char const* SOUND_VORTEX = "Davaze_Attaque2.wav";
constexpr char const* SOUND_PUNCH = "Davaze_Attaque3.wav";
constexpr char const* SOUND_FIRE_START = "Davaze_Blessure_Start.wav";
constexpr char const* SOUND_FIRE_LOOP = "Davaze_Blessure_Loop.wav";
constexpr char const* SOUND_FIRE_STOP = "Davaze_Blessure_Stop.wav";
} // namespace Davaze
} // namespace BrNames
