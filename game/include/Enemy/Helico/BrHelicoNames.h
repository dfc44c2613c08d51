#pragma once

// The helicopter's names: its scene type, its effects and sounds, as the data spells them.
namespace BrNames
{
namespace Helico
{
constexpr char const* TYPE = "Helico";
constexpr char const* FX_BURST_LEFT = "HelicoRafaleG"; // the effects generator plays "Fx_" and the name
constexpr char const* FX_BURST_RIGHT = "HelicoRafaleD";
constexpr char const* SND_ROTOR = "Helicoptere.wav";
constexpr char const* SND_GUN = "Mitrailleuse_Helico.wav";
constexpr char const* SND_EXPLOSION = "Helico_Explosion.wav";
// The strafe length: the entry must give it, or every strafe would end after the default reach.
constexpr char const* STRAFE_LENGTH_ELEMENT = "Hit1Range";
} // namespace Helico
} // namespace BrNames
