#pragma once

// Message names, type texts and data file names of the game, spelled once so that sender and receiver,
// writer and reader agree. Each area keeps its own block.
namespace BrNames
{
// --- Hit and notice messages between level objects ---

// --- Type texts of level objects ---

// --- Character type texts ---

// --- Data files ---

// --- Scene file element names ---

// --- Level furniture: props catalogue, props, pits, spot lights, missiles ---
constexpr char const* OBSTACLES_FILE = "Obstacles.xml";
constexpr char const* OBSTACLE_HIT_SOUND = "Gen_CoupObstacle.wav";
constexpr char const* OBSTACLE_DEBRIS_INFIX = "_Debrit_0";
constexpr char const* SPOT_LIGHT_BEAM_TYPE = "SpotLightBeam";
constexpr char const* MISSILE_LAUNCH_SOUND = "Systeme_defense.wav";
constexpr char const* MISSILE_EXPLOSION_FX = "ExplosionVespa";
constexpr char const* MISSILE_EXPLOSION_SOUND = "Explosion_Missile.wav";

} // namespace BrNames
