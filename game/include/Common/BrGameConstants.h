#pragma once

// Numbers the game's parts share: world view, HUD reference, physics and band defaults.
namespace BrGameConstants
{
// --- World view (depth 0): x spans -640..640, (0, 0, 0) is the centre of the view ---
constexpr float VIEW_HALF_WIDTH = 640.0f; // world units
// The shape the view is laid out for: a narrower window shows more above and below, never less across.
constexpr float VIEW_ASPECT_RATIO = 16.0f / 9.0f;

// --- HUD reference screen: the HUD is laid out for it and scaled to the viewport ---
constexpr float HUD_REFERENCE_WIDTH = 1920.0f;  // pixels
constexpr float HUD_REFERENCE_HEIGHT = 1080.0f; // pixels

// --- Physics ---
constexpr float GRAVITY = 1650.5f; // world units per second squared
constexpr float RADIANS_PER_DEGREE = 0.017453292f;

// --- Level objects ---
constexpr float SHAKE_AMPLITUDE = 4.0f;       // world units
constexpr float SHAKE_PULSATION = 31.415928f; // radians per second: a period of 0.2 s
constexpr float ZONE_MESH_MARGIN = 10.0f;     // world units around a zone's polygon
// The scrolling carries objects in steps on a grid of this many world units. Positions on the grid add up
// exactly (up to 65536 units from the centre), so pictures of the scenery laid edge to edge stay edge to
// edge however far the world scrolls: steps rounded in the last bit would open sub-pixel cracks between
// them, through which the layer behind shows as a line.
constexpr float SCROLL_STEP_GRID = 1.0f / 256.0f;

// --- Characters ---
// A speed level L gives the maximum speed (L - 1) x SPEED_PER_LEVEL + SPEED_AT_LEVEL_ONE.
constexpr float SPEED_AT_LEVEL_ONE = 300.0f; // world units per second
constexpr float SPEED_PER_LEVEL = 112.5f;    // world units per second
constexpr float DEFAULT_HIT_RANGE = 150.0f;  // world units, the reach of a hit the data leaves out
constexpr float JUMP_HEIGHT = 150.0f;        // world units

// Heroes.
constexpr float SCROLL_THRESHOLD = 640.0f / 3.0f; // world units from the screen centre where scrolling starts
constexpr float RUN_WINDOW = 0.3f;                // seconds between the taps of a double tap, and the window
constexpr float BACK_HIT_WINDOW = 0.15f;          // seconds after turning around
constexpr float SPECIAL_HOLD_TIME = 0.5f;         // seconds the hit action is held for the hard special
constexpr float GRAB_DISTANCE = 100.0f;           // world units: an enemy closer than this is grabbed
constexpr float GRAB_ALIGNMENT = 0.99f;           // the enemy's direction against the facing, dot product
constexpr float GRAB_PULL_SPEED = 400.0f;         // world units per second: a grab draws the held one (or
                                                  // the holder) to the hold's place
constexpr float EXCL_MARK_TIME = 1.0f;            // seconds
constexpr float EXCL_MARK_HEIGHT = 220.0f;        // world units above the hero's origin
constexpr float MULTIPLIER_WINDOW = 5.0f;         // seconds from the last knock-out
constexpr int EXTRA_LIFE_SCORE = 5000;            // points per extra life, story mode
constexpr int LIFE_BONUS_PER_HIT_POINT = 10;      // points at the end of a level
constexpr int SPECIAL_SOFT_STAMINA = 2;           // the price of a soft special
constexpr int SPECIAL_HARD_STAMINA = 5;           // the price of a hard special
constexpr int COOP_STAMINA = 5;                   // the price of a co-op attack, paid by each hero
constexpr float COOP_WINDOW = 1.0f;               // seconds a co-op request waits for the partner's
constexpr float NO_GRAB_TIME = 5.0f;              // seconds after escaping a grab
constexpr int FIXED_HAZARD_DAMAGE = 10;           // falling props and the sniper
} // namespace BrGameConstants

namespace BrGameConstants
{
// --- HUD ---
// The world view at depth 0 fills the HUD's reference width: one world unit is this many HUD units.
constexpr float HUD_UNITS_PER_WORLD_UNIT = HUD_REFERENCE_WIDTH / (2.0f * VIEW_HALF_WIDTH);
} // namespace BrGameConstants
