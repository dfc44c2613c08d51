#pragma once

// The Sheperd's names: its scene type, animations and sounds, as the data spells them.
namespace BrNames
{
namespace Sheperd
{
constexpr char const* TYPE = "Sheperd";
constexpr char const* ANIM_IDLE = "Sheperd_MouvBaz";      // his gesture and his pose in the endings
constexpr char const* ANIM_WAITING = "Sheperd_MouvBaz_02"; // his pose while the final scene opens
constexpr char const* ANIM_HIT1 = "Sheperd_Coup1"; // the shared first punch, unarmed
constexpr char const* ANIM_RUN = "Sheperd_Course";
constexpr char const* ANIM_HURT = "Sheperd_SeBlesse";
constexpr char const* ANIM_BREATHE = "Sheperd_Essoufflement";
} // namespace Sheperd
} // namespace BrNames
