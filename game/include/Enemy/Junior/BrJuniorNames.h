#pragma once

// Junior's names: his scene type, animations and sounds, as the data spells them, and the type texts of the
// FratBoys who fight for him.
namespace BrNames
{
namespace Junior
{
constexpr char const* TYPE = "Junior";
constexpr char const* ANIM_IDLE = "Junior_MouvBaz"; // the scripts' pose for him
constexpr char const* ANIM_SPECIAL = "Junior_Special1";
constexpr char const* ANIM_HELP = "Junior_Help";
constexpr char const* ANIM_PANIC = "Junior_Hein";
constexpr char const* SOUND_ATTACK = "Junior_Attaque.wav";
constexpr char const* SOUND_ALONE = "Junior_Alone.wav";
constexpr char const* FRATBOY_TYPES[] = {"FratBoy", "FratBoy2", "FratBoy3"};
} // namespace Junior
} // namespace BrNames
