#pragma once

// Numbers the game's parts share: world view, HUD reference, physics and band defaults.
namespace BrGameConstants
{
// --- World view (depth 0): x spans -640..640, (0, 0, 0) is the centre of the view ---
constexpr float VIEW_HALF_WIDTH = 640.0f; // world units

// --- HUD reference screen: the HUD is laid out for it and scaled to the viewport ---
constexpr float HUD_REFERENCE_WIDTH = 1920.0f;  // pixels
constexpr float HUD_REFERENCE_HEIGHT = 1080.0f; // pixels

// --- Physics ---
constexpr float GRAVITY = 1650.5f; // world units per second squared

// --- Level objects ---
constexpr float SHAKE_AMPLITUDE = 4.0f;         // world units
constexpr float SHAKE_PULSATION = 31.415928f;   // radians per second: a period of 0.2 s
constexpr float ZONE_MESH_MARGIN = 10.0f;       // world units around a zone's polygon

// --- Characters ---
// A speed level L gives the maximum speed (L - 1) x SPEED_PER_LEVEL + SPEED_AT_LEVEL_ONE.
constexpr float SPEED_AT_LEVEL_ONE = 300.0f; // world units per second
constexpr float SPEED_PER_LEVEL = 112.5f;    // world units per second
constexpr float DEFAULT_HIT_RANGE = 150.0f;  // world units, the reach of a hit the data leaves out
constexpr float JUMP_HEIGHT = 150.0f;        // world units

} // namespace BrGameConstants
