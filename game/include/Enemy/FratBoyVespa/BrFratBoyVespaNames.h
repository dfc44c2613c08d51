#pragma once

// The scooter rider's names: its scene type, its pieces, animations, effects and sounds, as the data
// spells them.
namespace BrNames
{
namespace FratBoyVespa
{
constexpr char const* TYPE = "FratBoyVespa";
constexpr char const* MSG_HIT = "HitVespa"; // to everyone the charge runs into
constexpr char const* TYPE_TOP_CRASH = "TopCrash";
constexpr char const* TYPE_BOTTOM_CRASH = "BottomCrash";
constexpr char const* TYPE_SMOKE[] = {"VespaSmoke1", "VespaSmoke2", "VespaSmoke3", "VespaSmoke4"};
constexpr char const* ANIM_SMOKE[] = {"Fx_EchapementVespa_01", "Fx_EchapementVespa_02",
                                      "Fx_EchapementVespa_03", "Fx_EchapementVespa_04"};
constexpr char const* ANIM_CRASH = "Fx_CrashVespa";
constexpr char const* FX_EXPLOSION = "ExplosionVespa"; // the effects generator plays "Fx_" and the name
constexpr char const* FX_SMOKE = "FumeeVespa";
constexpr char const* SND_REV = "FratBoyVespa_Vroum.wav";
constexpr char const* SND_ENGINE = "FratBoyVespa_Moteur.wav";
constexpr char const* SND_EXPLOSION = "FratBoyVespa_Explosion.wav";
} // namespace FratBoyVespa
} // namespace BrNames
