#pragma once

// The Yuppie's names: its scene type, animations and sounds, as the data spells them.
namespace BrNames
{
namespace Yuppie
{
constexpr char const* TYPE = "Yuppie";
constexpr char const* ANIM_TELEPORT_OUT = "Yuppie_TeleportOut";
constexpr char const* ANIM_TELEPORT_IN = "Yuppie_TeleportIn";
constexpr char const* ANIM_RICANE = "Yuppie_Ricane";
constexpr char const* ANIM_HIT1 = "Yuppie_Coup1";
constexpr char const* ANIM_RESURRECT = "Yuppie_Coup2";
constexpr char const* SOUND_SPECIAL = "Yuppie_Special.wav";
constexpr char const* SOUND_TELEPORT = "Yuppie_Teleport.wav";
constexpr char const* SOUND_RICTUS = "Yuppie_Rictus.wav";
} // namespace Yuppie
} // namespace BrNames
