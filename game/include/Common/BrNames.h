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
constexpr char const* SCENE_ROOT = "Scene";
constexpr char const* SCENE_PLAYER_START = "PlayerStart";
constexpr char const* SCENE_Y_LIMITS = "YLimits";
constexpr char const* SCENE_MIN = "Min";
constexpr char const* SCENE_MAX = "Max";
constexpr char const* SCENE_ID = "ID";
constexpr char const* SCENE_TYPE = "Type";
constexpr char const* SCENE_X_POS = "XPos";
constexpr char const* SCENE_Y_POS = "YPos";
constexpr char const* SCENE_DEPTH = "Depth";
constexpr char const* SCENE_ROT = "Rot";
constexpr char const* SCENE_SCALE = "Scale";
constexpr char const* SCENE_H_SCROLL_COEF = "HScrollCoef";
constexpr char const* SCENE_V_SCROLL_COEF = "VScrollCoef";
constexpr char const* SCENE_DECORATION = "Decoration";
constexpr char const* SCENE_ENEMY = "Enemy";
constexpr char const* SCENE_OBSTACLE = "Obstacle";
constexpr char const* SCENE_TRIGGER = "Trigger";
constexpr char const* SCENE_INVISIBLE_OBSTACLE = "InvisibleObstacle";
constexpr char const* SCENE_UNJUMPABLE_ZONE = "UnjumpableZone";
constexpr char const* SCENE_FREE_FALL_ZONE = "FreeFallZone";
constexpr char const* SCENE_WAY_POINT = "WayPoint";
constexpr char const* SCENE_SCROLL_BLOCKER = "ScrollBlocker";
constexpr char const* SCENE_WEAPON = "Weapon";
constexpr char const* SCENE_SPOT_LIGHT = "SpotLight";
constexpr char const* SCENE_SPOT_LIGHT_ORIGIN = "SpotLightOrigin";
constexpr char const* SCENE_POWER_UP = "PowerUp";
constexpr char const* SCENE_CHARACTER = "Character";
constexpr char const* SCENE_COLLISION_ZONE = "CollisionZone";
constexpr char const* SCENE_POWER_UPS = "PowerUps";
constexpr char const* SCENE_CUSTOM_VALUE = "CustomValue";
constexpr char const* SCENE_DIALOG_ID = "DialogID";
constexpr char const* SCENE_ENEMIES = "Enemies";
constexpr char const* SCENE_GAME_ASSETS = "GameAssets";
constexpr char const* SCENE_NAME_ENTRY = "Name";
constexpr char const* SCENE_NEXT_TRIGGER = "NextTrigger";
constexpr char const* SCENE_SPEED_TRIGGER = "SpeedTrigger";
constexpr char const* SCENE_TO_SPAWN_ON_DEATH = "ToSpawnOnDeath";
constexpr char const* SCENE_AI_MODE = "AIMode";
constexpr char const* SCENE_WAY_POINTS = "WayPoints";
constexpr char const* SCENE_ORIGIN = "Origin";
// The one "Character" the reader builds.
constexpr char const* SCENE_MENTOR_TYPE = "Doze";
// Scene names that contain this are survival arenas.
constexpr char const* SCENE_SURVIVAL_MARK = "Survie-";

// --- Level sequence file ---
constexpr char const* LEVELS_FILE = "Levels.xml";
constexpr char const* LEVELS_ROOT = "Levels";
constexpr char const* LEVELS_LEVEL = "Level";
constexpr char const* LEVELS_SCENE = "Scene";

} // namespace BrNames
