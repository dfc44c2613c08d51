/*
 * Draws one animation frame of a figure from joint angles. Paint turns the frame number into a
 * Phase, looks up the named pose for its angles, chains the limbs outward from the hip, rolls and
 * shifts the joints onto the ground, then paints from back to front and trims the canvas around
 * the figure's origin. Helicopters take a separate route that reads the pose name directly.
 * Callers can check names with IsKnownPose and IsKnownHold first; a walking or riding figure with
 * an unknown pose makes the lookup throw.
 */
#include "CharacterPainter.h"

#include "Shapes.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <set>
#include <vector>

using imagekit::Canvas;
using imagekit::Rgba;
using shapes::Shade;
using shapes::WithAlpha;

namespace
{
constexpr float kPi = 3.14159265f;

// Where a frame stands in its animation: p runs from 0 towards 1 over a loop, t from 0 to 1 over the
// frames, and e rises to 1 on the peak frame (the frame a blow lands on) and falls after it.
struct Phase
{
    float p = 0, t = 0, e = 0;
    bool atPeak = false;
};

// Needs at least one frame. p stops short of 1 so that the last frame of a loop doesn't repeat the
// first, while t does reach 1 so that a one-way movement finishes. A single frame counts as
// finished and at its peak.
Phase PhaseOf(const AnimationEntry& a, int i)
{
    Phase ph;
    const int n = a.frames;
    ph.p = float(i) / float(n);
    ph.t = n > 1 ? float(i) / float(n - 1) : 1.0f;
    // A negative peak means none was given, and the middle frame is taken.
    const int k = a.peak >= 0 ? a.peak : n / 2;
    float u = 0.5f;
    // The two halves are stretched separately so that e is 1 exactly on the peak frame, wherever
    // it falls. With four frames and peak 2, u is 0.17, 0.33, 0.5, 0.75 and e is 0.5, 0.87, 1,
    // 0.71. The blow is therefore already under way on the first frame and not fully withdrawn on
    // the last.
    if (n > 1)
        u = i <= k ? 0.5f * float(i + 1) / float(k + 1) : 0.5f + 0.5f * float(i - k) / float(n - k);
    ph.e = std::sin(kPi * u);
    ph.atPeak = i == k;
    return ph;
}

// Joint angles in degrees from straight down; a positive angle swings a limb forward. Knees bend the shin
// backward, elbows bend the forearm forward. The figure is posed facing right and drawn mirrored.
struct Pose
{
    // Leans the torso and head about the hip and leaves the legs alone. The shoulder joint moves
    // with it, but arm angles are still measured from the vertical, so a leaning figure's punch
    // stays level.
    float lean = 0;
    float frontThigh = 8, frontKnee = 5, backThigh = -8, backKnee = 5;
    float frontShoulder = 10, frontElbow = 20, backShoulder = -10, backElbow = 20;
    float roll = 0;       // whole body turned about the hip, forward positive
    float headTilt = 0;   // degrees, forward positive
    // Effects for Paint to add: pale flicker and bolts, an aura, a discharge or burst at the hand,
    // falling drops, and a star by the head.
    bool electrified = false, glow = false, spark = false, flash = false, tears = false, pain = false;
    bool offVehicle = false; // a rider thrown off
};

float Wave(float phase) { return std::sin(2.0f * kPi * phase); }

// The fighting stance that many attacks start from. Whatever such a pose doesn't set stays in this
// guard; poses that start from a plain Pose fall back on its relaxed defaults instead. A change
// here shows in every pose built on it.
Pose Guard()
{
    Pose q;
    q.frontThigh = 14, q.backThigh = -14, q.frontKnee = q.backKnee = 12;
    q.frontShoulder = 35, q.frontElbow = 100, q.backShoulder = 20, q.backElbow = 110;
    return q;
}

using PoseFunction = std::function<Pose(const Phase&)>;

// The table is built on the first call and kept. Adding an entry is enough for IsKnownPose,
// KnownPoses and Paint to accept it. A new pose that throws a rider off must also go into
// kOffVehiclePoses, and a helicopter merely hovers in a pose its own painter doesn't list. Looping
// poses use Wave of p, blows use e, and one-way movements use t.
const std::map<std::string, PoseFunction>& Poses()
{
    static const std::map<std::string, PoseFunction> poses = {
        {"idle",
         [](const Phase& f) {
             Pose q = Guard();
             q.frontShoulder += 6 * Wave(f.p), q.backShoulder += 6 * Wave(f.p);
             // The bend varies from 12 to 18 degrees and both knees share it, so the body bobs
             // evenly.
             q.frontKnee += 6 * (0.5f + 0.5f * Wave(f.p)), q.backKnee = q.frontKnee;
             return q;
         }},
        {"walk",
         [](const Phase& f) {
             Pose q;
             const float s = Wave(f.p);
             q.frontThigh = 30 * s, q.backThigh = -30 * s;
             // The knee bends only while its leg is swung back: at s = -1 the front thigh is at
             // -30 and its knee at 40, while the back knee stays at 10. The arms swing against the
             // legs.
             q.frontKnee = 10 + 30 * std::max(0.0f, -s), q.backKnee = 10 + 30 * std::max(0.0f, s);
             q.frontShoulder = -28 * s, q.backShoulder = 28 * s;
             q.frontElbow = q.backElbow = 30;
             return q;
         }},
        {"run",
         [](const Phase& f) {
             Pose q;
             const float s = Wave(f.p);
             q.lean = 18;
             // Both thighs swing about 10 degrees forward, from 60 to -40, to suit the forward
             // lean.
             q.frontThigh = 10 + 50 * s, q.backThigh = 10 - 50 * s;
             q.frontKnee = 20 + 70 * std::max(0.0f, -s), q.backKnee = 20 + 70 * std::max(0.0f, s);
             q.frontShoulder = -50 * s, q.backShoulder = 50 * s;
             q.frontElbow = q.backElbow = 90;
             return q;
         }},
        {"punch",
         [](const Phase& f) {
             Pose q = Guard();
             q.lean = 14 * f.e;
             q.frontThigh = 24, q.backThigh = -22;
             // At the peak the shoulder is at 90 and the elbow at 0, a straight level arm; the
             // shoulder adds what the elbow gives up.
             q.frontShoulder = 35 + 55 * f.e, q.frontElbow = 100 * (1 - f.e);
             return q;
         }},
        {"hook",
         [](const Phase& f) {
             Pose q = Guard();
             q.lean = 18 * f.e;
             q.frontThigh = 26, q.backThigh = -26, q.backKnee = 20;
             q.backShoulder = 20 + 72 * f.e, q.backElbow = 110 - 95 * f.e;
             q.frontShoulder = 20, q.frontElbow = 120;
             return q;
         }},
        {"uppercut",
         [](const Phase& f) {
             Pose q = Guard();
             q.lean = -8 * f.e;
             // The knees straighten from 30 to 5 as the fist climbs, so the blow seems to come
             // from the legs.
             q.frontThigh = 30, q.frontKnee = 30 - 25 * f.e, q.backThigh = -20, q.backKnee = 30 - 25 * f.e;
             q.frontShoulder = -10 + 165 * f.e, q.frontElbow = 110 - 90 * f.e;
             return q;
         }},
        // An overarm throw: the back arm drawn up behind the head, then hurled forward as the body leans in.
        {"throw",
         [](const Phase& f) {
             Pose q = Guard();
             // Driven by t in two stages, so the animation's peak frame has no effect here. The
             // first 60% winds the back shoulder from -20 to -160, and the rest hurls it to 90. At
             // t = 0.8 hurl is 0.5 and the shoulder is at -35.
             const float wind = f.t < 0.6f ? f.t / 0.6f : 1.0f, hurl = f.t < 0.6f ? 0.0f : (f.t - 0.6f) / 0.4f;
             q.lean = -12 * wind + 26 * hurl;
             q.frontThigh = 28, q.backThigh = -24, q.backKnee = 18;
             q.backShoulder = -20 - 140 * wind + 250 * hurl, q.backElbow = 70 - 50 * hurl;
             q.frontShoulder = 60 - 40 * hurl, q.frontElbow = 40;
             return q;
         }},
        {"kick",
         [](const Phase& f) {
             Pose q = Guard();
             q.lean = -20 * f.e;
             // The thigh rises from 10 to 95 while the knee opens from 80 to 0, so the leg is
             // straight on the peak frame.
             q.frontThigh = 10 + 85 * f.e, q.frontKnee = 80 * (1 - f.e);
             q.backThigh = -5, q.backKnee = 5;
             q.frontShoulder = 20 - 30 * f.e, q.backShoulder = -20 + 50 * f.e;
             return q;
         }},
        {"crouch",
         [](const Phase& f) {
             Pose q;
             // The floor of 0.4 makes even the first frame a visible crouch.
             const float e = 0.4f + 0.6f * f.e;
             q.lean = 20 * e;
             q.frontThigh = 70 * e, q.frontKnee = 110 * e, q.backThigh = 40 * e, q.backKnee = 100 * e;
             q.frontShoulder = -30 * e, q.backShoulder = -45 * e, q.frontElbow = q.backElbow = 20;
             return q;
         }},
        {"jump",
         [](const Phase& f) {
             Pose q;
             q.frontThigh = 75 + 8 * Wave(f.p), q.backThigh = 45, q.frontKnee = 110, q.backKnee = 100;
             q.frontShoulder = 140, q.backShoulder = 120, q.frontElbow = q.backElbow = 25;
             return q;
         }},
        {"jumpkick",
         [](const Phase& f) {
             Pose q;
             // Taking the larger of e and t keeps the leg out after the peak. With four frames and
             // the default peak, e would drop to 0.71 on the last frame, but t is 1 there.
             const float e = std::max(f.e, f.t);
             q.lean = -25 * e;
             q.frontThigh = 40 + 55 * e, q.frontKnee = 90 * (1 - e);
             q.backThigh = 20, q.backKnee = 110;
             q.frontShoulder = -40, q.backShoulder = 60, q.frontElbow = q.backElbow = 40;
             return q;
         }},
        {"fall",
         [](const Phase& f) {
             Pose q;
             // A negative roll tips the figure backward, and -95 lays it on its back.
             q.roll = -95 * f.t, q.lean = -10;
             q.frontShoulder = 70 + 60 * f.t, q.backShoulder = 40 + 70 * f.t;
             q.frontThigh = 40 * f.t, q.backThigh = 15 * f.t, q.frontKnee = 30;
             q.pain = f.t < 0.5f;
             return q;
         }},
        {"fallelec",
         [](const Phase& f) {
             Pose q;
             q.roll = -95 * f.t, q.lean = -10;
             q.frontShoulder = 150 + 20 * Wave(f.p * 2), q.backShoulder = 120 - 20 * Wave(f.p * 2);
             q.frontThigh = 30 * f.t + 15, q.backThigh = -15, q.frontElbow = q.backElbow = 60;
             q.electrified = true;
             return q;
         }},
        {"ko",
         [](const Phase& f) {
             Pose q;
             // The same roll as the last frame of both falls, so the body doesn't turn when one
             // follows the other.
             q.roll = -95;
             q.frontShoulder = 150 + 6 * Wave(f.p), q.backShoulder = 130;
             q.frontElbow = q.backElbow = 10;
             q.frontThigh = 15, q.backThigh = -5;
             return q;
         }},
        {"getup",
         [](const Phase& f) {
             Pose q;
             const float k = 1 - f.t;
             // Squaring k does most of the turning early: halfway through, the roll is already
             // down to about -24 degrees. The lean and knees follow a half sine, so the figure
             // tucks in the middle and ends with its legs in the default standing angles.
             q.roll = -95 * k * k;
             q.lean = 35 * std::sin(kPi * f.t);
             q.frontThigh = 60 * std::sin(kPi * f.t) + 8, q.frontKnee = 100 * std::sin(kPi * f.t) + 5;
             q.backThigh = 30 * std::sin(kPi * f.t) - 8, q.backKnee = 90 * std::sin(kPi * f.t) + 5;
             q.frontShoulder = 40 * k, q.backShoulder = -30 * k;
             return q;
         }},
        {"hurt",
         [](const Phase& f) {
             Pose q;
             q.lean = -18 - 10 * Wave(f.p);
             q.headTilt = -20;
             q.frontShoulder = -40, q.backShoulder = -65, q.frontElbow = q.backElbow = 35;
             q.frontThigh = 15, q.backThigh = -22, q.frontKnee = 25;
             q.pain = true;
             return q;
         }},
        {"stoop",
         [](const Phase& f) {
             Pose q;
             // Ends at e = 1, where "rise" begins with the same angles, so the two join without a
             // jump; change them together.
             const float e = 0.35f + 0.65f * f.t;
             q.lean = 70 * e, q.headTilt = 20 * e;
             q.frontThigh = 60 * e, q.frontKnee = 80 * e, q.backThigh = 10 * e, q.backKnee = 60 * e;
             q.frontShoulder = 60 * e, q.frontElbow = 10, q.backShoulder = 20 * e;
             return q;
         }},
        {"rise",
         [](const Phase& f) {
             Pose q;
             // Stops at e = 0.2, still slightly bent, while the terms in 1 - e bring the front arm
             // up towards a guard.
             const float e = 1.0f - 0.8f * f.t;
             q.lean = 70 * e, q.headTilt = 20 * e;
             q.frontThigh = 60 * e, q.frontKnee = 80 * e, q.backThigh = 10 * e, q.backKnee = 60 * e;
             q.frontShoulder = 60 * e + 20 * (1 - e), q.frontElbow = 10 + 80 * (1 - e), q.backShoulder = 20 * e;
             return q;
         }},
        {"thrust",
         [](const Phase& f) {
             Pose q = Guard();
             q.lean = 16 * f.e;
             q.frontThigh = 30, q.backThigh = -25;
             q.frontShoulder = 40 + 50 * f.e, q.frontElbow = 90 * (1 - f.e);
             // One frame only. Paint passes this to the held item, or draws bolts at the fist if
             // the hand is empty.
             q.spark = f.atPeak;
             return q;
         }},
        {"dive",
         [](const Phase& f) {
             Pose q;
             q.frontShoulder = 170 + 6 * Wave(f.p), q.backShoulder = 160, q.frontElbow = q.backElbow = 0;
             q.frontThigh = 20, q.frontKnee = 60, q.backThigh = -10, q.backKnee = 40;
             q.lean = 10;
             return q;
         }},
        {"land",
         [](const Phase& f) {
             Pose q;
             // The impact is deepest on the first frame, which also carries the burst, and eases
             // to 0.3 of the bend by the last.
             const float e = 1.0f - 0.7f * f.t;
             q.lean = 45 * e;
             q.frontThigh = 75 * e, q.frontKnee = 120 * e, q.backThigh = 20 * e, q.backKnee = 120 * e;
             q.frontShoulder = 70 * e, q.frontElbow = 0, q.backShoulder = -30 * e;
             q.flash = f.t == 0.0f;
             return q;
         }},
        {"backhit",
         [](const Phase& f) {
             Pose q = Guard();
             q.lean = -16 * f.e, q.headTilt = -15 * f.e;
             // The back arm swings from 20 in front to -90, level behind the body, for a blow at
             // someone to the rear.
             q.backShoulder = 20 - 110 * f.e, q.backElbow = 110 - 80 * f.e;
             q.backThigh = -14 - 60 * f.e, q.backKnee = 12 + 10 * f.e;
             return q;
         }},
        {"special",
         [](const Phase& f) {
             Pose q;
             q.frontShoulder = 100 + 60 * f.e, q.backShoulder = 90 + 60 * f.e;
             q.frontElbow = q.backElbow = 20;
             q.frontThigh = 25, q.backThigh = -25;
             q.glow = true;
             return q;
         }},
        {"dash",
         [](const Phase& f) {
             Pose q;
             const float s = Wave(f.p);
             q.lean = 35;
             // Both thighs move the same way with s, so the wide stride rocks instead of crossing:
             // 10 to 70 in front, -70 to -10 behind.
             q.frontThigh = 40 + 30 * s, q.backThigh = -40 + 30 * s, q.frontKnee = 60, q.backKnee = 30;
             q.frontShoulder = 95, q.frontElbow = 0, q.backShoulder = -60, q.backElbow = 30;
             q.glow = true;
             return q;
         }},
        {"shoot",
         [](const Phase& f) {
             Pose q = Guard();
             q.frontShoulder = 88, q.frontElbow = 0, q.backShoulder = 70, q.backElbow = 40;
             q.lean = -4 * f.e;
             // A threshold instead of atPeak can light several frames: with four frames and the
             // default peak, frames 1 and 2 both flash.
             q.flash = f.e > 0.85f;
             return q;
         }},
        {"drink",
         [](const Phase& f) {
             Pose q;
             q.lean = -10 * f.e, q.headTilt = -25 * f.e;
             q.frontShoulder = 60 + 60 * f.e, q.frontElbow = 150 - 40 * f.e;
             q.backShoulder = -10, q.frontThigh = 10, q.backThigh = -10;
             return q;
         }},
        {"cry",
         [](const Phase& f) {
             Pose q;
             q.lean = 15, q.headTilt = 25 + 5 * Wave(f.p);
             q.frontShoulder = 45, q.frontElbow = 140, q.backShoulder = 35, q.backElbow = 145;
             q.frontThigh = 5, q.backThigh = -5;
             q.tears = true;
             return q;
         }},
        {"dodge",
         [](const Phase& f) {
             Pose q;
             // The floor of 0.5 keeps the figure visibly bent away throughout. The roll of at most
             // 10 degrees stays under the limit at which Paint treats a body as lying down.
             const float e = std::max(f.e, 0.5f);
             q.lean = -30 * e, q.roll = -10 * e;
             q.frontThigh = 35, q.frontKnee = 40, q.backThigh = -40, q.backKnee = 20;
             q.frontShoulder = 60, q.frontElbow = 120, q.backShoulder = -50, q.backElbow = 40;
             return q;
         }},
        {"block",
         [](const Phase&) {
             Pose q;
             q.frontShoulder = 75, q.frontElbow = 115, q.backShoulder = 65, q.backElbow = 125;
             q.frontThigh = 25, q.backThigh = -25, q.frontKnee = 15, q.backKnee = 15, q.lean = 5;
             return q;
         }},
        {"taunt",
         [](const Phase& f) {
             Pose q;
             q.frontShoulder = 150 + 20 * Wave(f.p), q.frontElbow = 20, q.backShoulder = 20, q.backElbow = 130;
             q.lean = -8, q.headTilt = -15;
             q.frontThigh = 15, q.backThigh = -15;
             return q;
         }},
        {"grab",
         [](const Phase& f) {
             Pose q;
             q.frontShoulder = 80, q.frontElbow = 25 + 20 * f.e, q.backShoulder = 75, q.backElbow = 35 + 20 * f.e;
             q.frontThigh = 25, q.backThigh = -25, q.lean = 12;
             return q;
         }},
        {"tired",
         [](const Phase& f) {
             Pose q;
             q.lean = 45, q.headTilt = 10 + 8 * Wave(f.p);
             q.frontShoulder = 25, q.frontElbow = 20, q.backShoulder = 15, q.backElbow = 20;
             q.frontThigh = 30, q.frontKnee = 40, q.backThigh = -5, q.backKnee = 40;
             return q;
         }},
    };
    return poses;
}

struct Point
{
    float x, y; // body units, y upward, origin between the feet
};

Point Along(Point from, float degrees, float length)
{
    const float r = degrees * kPi / 180.0f;
    return Point{from.x + length * std::sin(r), from.y - length * std::cos(r)};
}

// Proportions in body units. Thigh to forearm are lengths, head and belly are radii, trunk and
// limb are stroke widths. Paint scales the whole to the figure's pixel height, so a longer leg
// makes the other parts smaller and not the figure taller.
struct Build
{
    float thigh = 1.8f, shin = 1.7f, torso = 2.7f, upperArm = 1.4f, forearm = 1.3f;
    float head = 0.72f, trunk = 1.3f, limb = 0.6f, belly = 0;
};

// A name that matches none of these keeps the default proportions and raises no error.
Build BuildOf(const std::string& name)
{
    Build b;
    if (name == "bulky")
        b.thigh = 1.6f, b.shin = 1.5f, b.torso = 2.8f, b.head = 0.8f, b.trunk = 2.3f, b.limb = 0.9f, b.belly = 1.35f;
    else if (name == "slim")
        b.thigh = 1.9f, b.shin = 1.8f, b.torso = 2.6f, b.head = 0.7f, b.trunk = 1.0f, b.limb = 0.46f;
    else if (name == "small")
        b.thigh = 1.3f, b.shin = 1.2f, b.torso = 2.0f, b.upperArm = 1.1f, b.forearm = 1.0f, b.head = 0.92f,
        b.trunk = 1.2f, b.limb = 0.55f;
    else if (name == "tall")
        b.thigh = 2.1f, b.shin = 2.0f, b.torso = 3.0f, b.upperArm = 1.6f, b.forearm = 1.5f, b.head = 0.7f,
        b.trunk = 1.25f, b.limb = 0.52f;
    return b;
}

// Exact match. Gear that no drawing step asks for is silently ignored.
bool Has(const FigureEntry& f, const char* gear) { return std::find(f.gear.begin(), f.gear.end(), gear) != f.gear.end(); }

// In these poses a scooter's rider is drawn alone, on the ground, and a shield bearer without the
// shield.
const std::set<std::string> kOffVehiclePoses = {"fall", "fallelec", "ko", "getup"};

// The frame being drawn: pixel mapping and the figure's colours.
struct Frame
{
    // Borrowed, so the canvas must outlive the Frame.
    Canvas& c;
    float originX, groundY, unit;
    float X(Point p) const { return originX - p.x * unit; } // mirrored: the figure faces left
    float Y(Point p) const { return groundY - p.y * unit; }
};

const Rgba kInk{20, 20, 24, 255};

// Four jagged bolts a quarter turn apart, each running from 0.4 to 1.12 times the radius. The seed
// turns them by 37 degrees and swaps the zigzag, so passing the frame number makes them jump from
// frame to frame yet come out the same on each run.
void DrawLightning(const Frame& f, Point centre, float radius, int seed)
{
    const Rgba bolt{255, 250, 120, 255}, halo{120, 200, 255, 150};
    for (int b = 0; b < 4; ++b)
    {
        std::vector<shapes::P> pts;
        const float a0 = (b * 90 + seed * 37) * kPi / 180.0f;
        for (int s = 0; s < 5; ++s)
        {
            const float r = radius * (0.4f + 0.18f * s), a = a0 + ((s + seed + b) % 2 ? 0.25f : -0.25f);
            pts.push_back(shapes::P{f.X(centre) + r * f.unit * std::cos(a), f.Y(centre) + r * f.unit * std::sin(a)});
        }
        // The wide translucent halo goes down first so that the bright core lies on top of it.
        shapes::Zigzag(f.c, pts, f.unit * 0.35f, halo);
        shapes::Zigzag(f.c, pts, f.unit * 0.15f, bolt);
    }
}

// The item continues the line of the forearm, so it follows any pose without angles of its own.
// The peak flag matters just for the taser and the gun. An unlisted name draws nothing, and a new
// item must also be added to IsKnownHold.
void DrawHeld(const Frame& f, const std::string& hold, Point elbow, Point fist, bool peak)
{
    if (hold.empty())
        return;
    const float dx = fist.x - elbow.x, dy = fist.y - elbow.y;
    // The floor avoids a division by zero if the elbow and fist coincide.
    const float len = std::max(0.001f, std::hypot(dx, dy));
    const Point dir{dx / len, dy / len};
    if (hold == "golf")
    {
        const Point tip{fist.x + dir.x * 3.2f, fist.y + dir.y * 3.2f};
        f.c.Segment(f.X(fist), f.Y(fist), f.X(tip), f.Y(tip), f.unit * 0.22f, Rgba{190, 190, 200, 255});
        // Both components are negated because the screen is mirrored in x and its y runs downward.
        shapes::FillBox(f.c, f.X(tip), f.Y(tip), f.unit * 0.8f, f.unit * 0.4f, std::atan2(-dir.y, -dir.x),
                        Rgba{90, 90, 100, 255});
    }
    else if (hold == "taser" || hold == "gun")
    {
        const Point tip{fist.x + dir.x * 0.9f, fist.y + dir.y * 0.9f};
        const Rgba body = hold == "taser" ? Rgba{240, 200, 30, 255} : Rgba{50, 50, 56, 255};
        f.c.Segment(f.X(fist), f.Y(fist), f.X(tip), f.Y(tip), f.unit * 0.5f, kInk);
        f.c.Segment(f.X(fist), f.Y(fist), f.X(tip), f.Y(tip), f.unit * 0.34f, body);
        if (peak)
        {
            const Point end{tip.x + dir.x * 0.6f, tip.y + dir.y * 0.6f};
            if (hold == "taser")
                DrawLightning(f, end, 1.0f, 3);
            else
                shapes::FillStar(f.c, f.X(end), f.Y(end), f.unit * 0.9f, f.unit * 0.35f, 7, 0.3f,
                                 Rgba{255, 210, 60, 255});
        }
    }
    else if (hold == "bottle")
    {
        const Point tip{fist.x + dir.x * 1.1f, fist.y + dir.y * 1.1f};
        f.c.Segment(f.X(fist), f.Y(fist), f.X(tip), f.Y(tip), f.unit * 0.5f, Rgba{40, 140, 60, 230});
    }
}

constexpr float kHelicoOriginAboveBody = 230.0f; // pixels

// Takes its movement from the pose name and Phase alone and never consults the Poses table. A name
// not listed below gives plain hovering.
void PaintHelicopter(Canvas& c, const FigureEntry& fig, const AnimationEntry& a, int index, float originX,
                     float groundY)
{
    const Phase ph = PhaseOf(a, index);
    const float length = float(fig.height) * 2.2f; // nose to tail, pixels
    // Parts are placed in eighths of the length, so the shape scales as a whole: a height of 100
    // gives a length of 220 and a u of 27.5 pixels.
    const float u = length / 8.0f;
    float tilt = 0, drop = 0;
    bool smoke = false, fire = false, crashed = false, sparks = false;
    const std::string& pose = a.pose;
    // Attacks tip the machine by up to 0.15 radians and fire near the peak. A fall sinks it 1.8 u,
    // from 4.2 to 2.4 u above the ground, and "getup" climbs back from that same depth.
    if (pose == "punch" || pose == "hook" || pose == "uppercut" || pose == "kick" || pose == "shoot" ||
        pose == "thrust" || pose == "special" || pose == "backhit")
        tilt = 0.15f * ph.e, fire = ph.e > 0.8f;
    else if (pose == "hurt")
        tilt = -0.12f, sparks = true;
    else if (pose == "fall" || pose == "fallelec")
        tilt = 0.5f * ph.t, drop = ph.t * 1.8f * u, smoke = true, sparks = pose == "fallelec";
    else if (pose == "ko")
        crashed = true, smoke = true;
    else if (pose == "getup")
        tilt = 0.35f * (1 - ph.t), drop = (1 - ph.t) * 1.8f * u, smoke = ph.t < 0.5f;
    if (crashed)
        tilt = 0.3f, drop = 0;
    const float bob = crashed ? 0 : 3.0f * Wave(ph.p);
    // The body's centre: hovering well above the ground, or resting on it once crashed.
    const float cx = originX, cy = crashed ? groundY - 1.3f * u : groundY - 4.2f * u + drop + bob;
    // The mapping below turns a point by the tilt and then flips both axes, as the nose is drawn
    // to the left and screen y runs down. A positive tilt raises the nose: at 0.5 radians a point
    // one unit ahead moves up by about 0.48 u.
    const float cs = std::cos(tilt), sn = std::sin(tilt);
    // Body coordinates: x toward the nose (drawn to the left), y upward.
    auto at = [&](float x, float y) { return shapes::P{cx - u * (x * cs - y * sn), cy - u * (x * sn + y * cs)}; };
    const Rgba body = fig.body, dark = Shade(fig.body, 0.6f), accent = fig.accent;
    // Tail boom and tail rotor.
    const shapes::P t0 = at(-1.2f, 0.3f), t1 = at(-4.6f, 0.8f);
    c.Segment(t0.x, t0.y, t1.x, t1.y, 0.9f * u, kInk);
    c.Segment(t0.x, t0.y, t1.x, t1.y, 0.6f * u, dark);
    const shapes::P fin = at(-4.6f, 1.3f);
    shapes::FillBox(c, fin.x, fin.y, 0.5f * u, 1.4f * u, tilt, accent);
    // A whole number of turns per loop brings the blade back to its start when the animation
    // repeats. The cosine shortens the line as a turning blade would look from the edge.
    const float spin = std::cos(2 * kPi * ph.p * 3);
    const shapes::P tr = at(-4.6f, 0.9f);
    c.Segment(tr.x, tr.y - 0.9f * u * spin, tr.x, tr.y + 0.9f * u * spin, 0.2f * u, Rgba{60, 60, 60, 255});
    // Skids.
    {
        const shapes::P s0 = at(-1.6f, -1.6f), s1 = at(1.8f, -1.6f);
        c.Segment(s0.x, s0.y, s1.x, s1.y, 0.25f * u, kInk);
        for (float x : {-0.9f, 1.0f})
        {
            const shapes::P a0 = at(x, -1.6f), a1 = at(x, -0.8f);
            c.Segment(a0.x, a0.y, a1.x, a1.y, 0.2f * u, kInk);
        }
    }
    // Cabin with its window.
    const shapes::P centre = at(0.2f, 0.2f);
    // The outline is 3 pixels wide at any size, so it does not scale with the figure.
    shapes::FillEllipse(c, centre.x, centre.y, 2.5f * u + 3, 1.35f * u + 3, tilt, kInk);
    shapes::FillEllipse(c, centre.x, centre.y, 2.5f * u, 1.35f * u, tilt, body);
    const shapes::P glass = at(1.3f, 0.45f);
    shapes::FillEllipse(c, glass.x, glass.y, 0.95f * u, 0.7f * u, tilt, Rgba{150, 210, 240, 255});
    const shapes::P stripe0 = at(-1.8f, -0.3f), stripe1 = at(1.2f, -0.3f);
    c.Segment(stripe0.x, stripe0.y, stripe1.x, stripe1.y, 0.3f * u, accent);
    // Gun under the nose.
    const shapes::P g0 = at(1.4f, -0.9f), g1 = at(2.6f, -1.0f);
    c.Segment(g0.x, g0.y, g1.x, g1.y, 0.3f * u, kInk);
    if (fire)
    {
        const shapes::P m = at(3.2f, -1.05f);
        shapes::FillStar(c, m.x, m.y, 0.9f * u, 0.4f * u, 8, ph.p, Rgba{255, 220, 60, 255});
    }
    // Main rotor: mast and a blade that turns (seen from the side it grows and shrinks).
    const shapes::P m0 = at(0.0f, 1.3f), m1 = at(0.0f, 1.8f);
    c.Segment(m0.x, m0.y, m1.x, m1.y, 0.3f * u, kInk);
    // The half-length swings between about 1.5 and 4.2 units and swells four times a loop, again
    // meeting its start. After a crash it stands still, with one half reduced to a bent stub.
    const float blade = crashed ? 1.5f : 4.2f * (0.35f + 0.65f * std::fabs(std::cos(2 * kPi * ph.p * 2)));
    const shapes::P b0 = at(-blade, 1.85f), b1 = at(crashed ? 0.4f : blade, crashed ? 2.4f : 1.85f);
    c.Segment(b0.x, b0.y, b1.x, b1.y, 0.22f * u, Rgba{40, 40, 40, 255});
    if (smoke)
        for (int i = 0; i < 3; ++i)
        {
            // Each later puff lies further towards the tail, higher and larger; p lifts them
            // slightly during the loop.
            const shapes::P s = at(-1.0f - i * 0.9f, 1.4f + i * 0.8f + 0.3f * ph.p);
            shapes::FillEllipse(c, s.x, s.y, (0.7f + 0.3f * i) * u, (0.5f + 0.2f * i) * u, 0, Rgba{70, 70, 70, 170});
        }
    if (sparks)
    {
        const shapes::P s = at(-0.5f, 0.8f);
        shapes::FillStar(c, s.x, s.y, 1.0f * u, 0.35f * u, 6, ph.p * 3, Rgba{255, 240, 120, 255});
    }
}

// Uses the rider's body units, so it scales with the figure. The bounce lifts the bodywork and not
// the wheels, whose centre height equals their radius and so keeps them on the ground.
void PaintScooter(const Frame& f, const FigureEntry& fig, float bounce)
{
    const Rgba paint = fig.accent, dark = Shade(fig.accent, 0.6f);
    const float wheel = 0.85f;
    for (float x : {-1.9f, 2.0f})
    {
        f.c.FillDisc(f.X({x, wheel}), f.Y({x, wheel}), wheel * f.unit, kInk);
        f.c.FillDisc(f.X({x, wheel}), f.Y({x, wheel}), wheel * 0.45f * f.unit, Rgba{170, 170, 175, 255});
    }
    // Floor board, rear body under the seat, front shield and handlebar column.
    std::vector<shapes::P> rear = {{f.X({-2.8f, 1.1f + bounce}), f.Y({-2.8f, 1.1f + bounce})},
                                   {f.X({0.3f, 1.1f + bounce}), f.Y({0.3f, 1.1f + bounce})},
                                   {f.X({0.0f, 2.4f + bounce}), f.Y({0.0f, 2.4f + bounce})},
                                   {f.X({-2.6f, 2.5f + bounce}), f.Y({-2.6f, 2.5f + bounce})}};
    shapes::FillPolygon(f.c, rear, paint);
    f.c.Segment(f.X({-1.0f, 1.1f + bounce}), f.Y({-1.0f, 1.1f + bounce}), f.X({1.6f, 1.1f + bounce}),
                f.Y({1.6f, 1.1f + bounce}), 0.4f * f.unit, dark);
    std::vector<shapes::P> shield = {{f.X({1.4f, 1.0f + bounce}), f.Y({1.4f, 1.0f + bounce})},
                                     {f.X({2.2f, 1.3f + bounce}), f.Y({2.2f, 1.3f + bounce})},
                                     {f.X({2.0f, 4.3f + bounce}), f.Y({2.0f, 4.3f + bounce})},
                                     {f.X({1.5f, 4.2f + bounce}), f.Y({1.5f, 4.2f + bounce})}};
    shapes::FillPolygon(f.c, shield, paint);
    f.c.Segment(f.X({1.7f, 4.4f + bounce}), f.Y({1.7f, 4.4f + bounce}), f.X({1.0f, 4.7f + bounce}),
                f.Y({1.0f, 4.7f + bounce}), 0.25f * f.unit, kInk);
    f.c.FillDisc(f.X({2.25f, 3.6f + bounce}), f.Y({2.25f, 3.6f + bounce}), 0.3f * f.unit, Rgba{255, 245, 170, 255});
    f.c.FillRect(int(f.X({-0.3f, 0})), int(f.Y({0, 2.7f + bounce})), int(f.X({-2.4f, 0})),
                 int(f.Y({0, 2.4f + bounce})), Rgba{30, 30, 30, 255}); // seat (mirrored x: left > right)
    (void)fig;
}
} // namespace

bool CharacterPainter::IsKnownPose(const std::string& pose) { return Poses().count(pose) != 0; }

// The names come out in alphabetical order, since the map is sorted.
std::string CharacterPainter::KnownPoses()
{
    std::string names;
    for (const auto& entry : Poses())
        names += (names.empty() ? "" : ", ") + entry.first;
    return names;
}

// An empty name means empty hands and is valid. This list has to match the branches of DrawHeld.
bool CharacterPainter::IsKnownHold(const std::string& hold)
{
    return hold.empty() || hold == "golf" || hold == "taser" || hold == "gun" || hold == "bottle";
}

PaintedFrame CharacterPainter::Paint(const FigureEntry& fig, const AnimationEntry& a, int frameIndex)
{
    const Build b = BuildOf(fig.build);
    // The height of a straight figure in body units: the head's centre is 1.35 head radii above
    // the neck and its top one more. The default build gives about 7.89, so a height of 100 makes
    // a unit about 12.7 pixels.
    const float crown = b.thigh + b.shin + b.torso + b.head * 2.35f;
    const float height = float(fig.height);
    // Wide enough for a body lying down or with its limbs stretched out: a height of 100 gives 360
    // pixels. The second term in the height keeps the origin on the canvas even for a short
    // figure, as it stands a fixed distance above the ground.
    const int workW = int(height * 3.2f) + 40;
    const int workH = int(std::max(height * 1.7f, kGroundBelowOrigin + height * 0.5f)) + 40;
    Canvas work(workW, workH);
    const float originX = workW * 0.5f, groundY = float(workH - 12);
    const float originY = groundY - kGroundBelowOrigin;

    if (fig.kind == "helicopter")
    {
        PaintHelicopter(work, fig, a, frameIndex, originX, groundY);
        // It flies 400 units above its ground row: its origin stands well above the hovering body, so that
        // at that height the body shows in the upper part of the view, below the heroes' panels.
        const float hoverY = groundY - 4.2f * float(fig.height) * 2.2f / 8.0f;
        // The hover height repeats the 4.2 u of PaintHelicopter and must change with it. It leaves
        // out the bob, tilt and fall, so the origin stays put while the body moves around it. For
        // a height of 100 the body hovers 115.5 pixels above the ground row.
        PaintedFrame out = Trim(work, originX, hoverY - kHelicoOriginAboveBody);
        out.hasCustom = true, out.customX = 0, out.customY = kGroundBelowOrigin * 0.2f;
        return out;
    }

    const Phase ph = PhaseOf(a, frameIndex);
    // Throws std::out_of_range if the pose is not in the table.
    Pose q = Poses().at(a.pose)(ph);
    const bool riding = fig.kind == "scooter" && !kOffVehiclePoses.count(a.pose);
    if (riding)
    {
        // Seated legs replace those of the pose, and any roll is dropped, because the scooter
        // itself is drawn upright.
        q.frontThigh = 80, q.frontKnee = 85, q.backThigh = 70, q.backKnee = 80, q.roll = 0;
        // The result lies between 0 and 35: a recoil to -28 ends upright, and the 35 of "dash"
        // comes out as 35 again.
        q.lean = std::clamp(q.lean, -10.0f, 25.0f) + 10;
        // Here the hands go to the handlebars; in the remaining poses the arms keep their own
        // angles, so a rider can still strike.
        if (a.pose == "idle" || a.pose == "walk" || a.pose == "run" || a.pose == "crouch" || a.pose == "jump")
            q.frontShoulder = 65, q.frontElbow = 15, q.backShoulder = 60, q.backElbow = 20;
    }

    // A provisional height, with the legs straight; the shift further down sets the final one.
    // Each joint is placed from the one before it, so the order of these lines matters. Knee
    // angles are subtracted and elbow angles added, since the two bend in opposite directions.
    Point hip{0, b.thigh + b.shin};
    Point neck = Along(hip, 180 - q.lean, b.torso);
    Point head = Along(neck, 180 - q.lean - q.headTilt, b.head * 1.35f);
    Point shoulder = Along(hip, 180 - q.lean, b.torso - 0.25f);
    Point frontKnee = Along(hip, q.frontThigh, b.thigh), frontFoot = Along(frontKnee, q.frontThigh - q.frontKnee, b.shin);
    Point backKnee = Along(hip, q.backThigh, b.thigh), backFoot = Along(backKnee, q.backThigh - q.backKnee, b.shin);
    Point frontElbow = Along(shoulder, q.frontShoulder, b.upperArm);
    Point frontFist = Along(frontElbow, q.frontShoulder + q.frontElbow, b.forearm);
    Point backElbow = Along(shoulder, q.backShoulder, b.upperArm);
    Point backFist = Along(backElbow, q.backShoulder + q.backElbow, b.forearm);
    Point belly = Along(hip, 180 - q.lean, b.torso * 0.4f);
    // Pushes the belly forward of the spine, by 0.47 units for the bulky build.
    belly.x += b.belly * 0.35f;

    // The roll and the shifts act on this list alone, so a joint that is drawn but not listed here
    // would be left behind.
    std::vector<Point*> joints = {&hip, &neck, &head, &shoulder, &frontKnee, &frontFoot, &backKnee,
                                  &backFoot, &frontElbow, &frontFist, &backElbow, &backFist, &belly};
    if (q.roll != 0)
    {
        // The sign is reversed because a positive angle turns anticlockwise when y points up,
        // whereas a positive roll is forward. With a roll of -95, a point one unit above the hip
        // ends about one unit behind it and slightly below.
        const float r = -q.roll * kPi / 180.0f, c = std::cos(r), s = std::sin(r);
        const Point pivot = hip;
        for (Point* p : joints)
        {
            const float dx = p->x - pivot.x, dy = p->y - pivot.y;
            *p = Point{pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
        }
    }
    // Rest on the ground: the lowest part of the body, or the scooter's seat under the hip.
    float lowest = 1e9f;
    for (const Point* p : joints)
        lowest = std::min(lowest, p->y);
    // The head counts by its radius and not just its centre, so that a figure on its back doesn't
    // sink into the ground.
    lowest = std::min(lowest, head.y - b.head);
    // Leaves 0.3 units under the lowest joint for the thickness drawn around it. This holds in the
    // jump poses too: the picture itself adds no height off the ground.
    float shiftY = 0.3f - lowest;
    // The hip goes just above the seat, whose top is at 2.7, wherever the feet end up.
    if (riding)
        shiftY = 2.75f - hip.y;
    // A standing figure keeps its hip over the origin; a lying one is centred on it.
    float shiftX = 0;
    // The limit separates a small roll such as that of "dodge" from a body going down or getting
    // up. If the joints and head reach from -4 to 2, the figure moves by 1.
    if (std::fabs(q.roll) > 30)
    {
        float minX = 1e9f, maxX = -1e9f;
        for (const Point* p : joints)
            minX = std::min(minX, p->x), maxX = std::max(maxX, p->x);
        minX = std::min(minX, head.x - b.head), maxX = std::max(maxX, head.x + b.head);
        shiftX = -(minX + maxX) * 0.5f;
    }
    for (Point* p : joints)
        p->y += shiftY, p->x += shiftX;

    const float unit = height / crown;
    const Frame f{work, originX, groundY, unit};
    Rgba bodyColour = fig.body;
    // Even frames turn pale and odd ones keep the normal colours, which makes the flicker; the
    // skin below follows the same rule.
    if (q.electrified && frameIndex % 2 == 0)
        bodyColour = Rgba{200, 235, 255, 255};
    const Rgba back = Shade(bodyColour, 0.62f), boots{50, 40, 36, 255};
    const Rgba skin = q.electrified && frameIndex % 2 == 0 ? Rgba{230, 245, 255, 255} : fig.skin;
    // The outline never gets thinner than 2 pixels, so small figures keep a visible edge.
    const float limb = b.limb * unit, trunk = b.trunk * unit, edge = std::max(2.0f, unit * 0.12f);

    // Painted before the figure so that the aura stays behind it.
    if (q.glow)
    {
        const Point mid = Along(hip, 180 - q.lean, b.torso * 0.4f);
        shapes::FillEllipse(work, f.X(mid), f.Y(mid), unit * 3.2f, unit * 4.6f, 0, WithAlpha(fig.accent, 90));
        shapes::EllipseRing(work, f.X(mid), f.Y(mid), unit * 3.2f, unit * 4.6f, unit * 0.25f, WithAlpha(fig.accent, 200));
    }
    // The scooter comes before both legs, so the rider sits in front of it. The bounce makes two
    // whole waves per loop.
    if (riding)
        PaintScooter(f, fig, 0.05f * Wave(ph.p * 2));

    // The whole limb is inked wider first and then coloured on top. Outlining segment by segment
    // would leave a dark line across the knee or elbow. The stroke width grows by two edges and
    // the disc's radius by one, which gives an even border.
    auto limbPair = [&](Point p0, Point p1, Point p2, float width, Rgba colour, Rgba end, float endSize) {
        for (int pass = 0; pass < 2; ++pass)
        {
            const float grow = pass == 0 ? 2 * edge : 0;
            work.Segment(f.X(p0), f.Y(p0), f.X(p1), f.Y(p1), width + grow, pass == 0 ? kInk : colour);
            work.Segment(f.X(p1), f.Y(p1), f.X(p2), f.Y(p2), width + grow, pass == 0 ? kInk : colour);
            work.FillDisc(f.X(p2), f.Y(p2), endSize * unit + grow * 0.5f, pass == 0 ? kInk : end);
        }
    };
    // Sleeves cover the arms in the body colour; without them the arms are bare skin.
    const bool sleeves = Has(fig, "suit") || Has(fig, "uniform");
    const Rgba armColour = sleeves ? bodyColour : skin;
    const Rgba backArm = sleeves ? back : Shade(skin, 0.8f);
    const Rgba legColour = Has(fig, "jeans") ? Rgba{60, 80, 140, 255} : Shade(bodyColour, 0.75f);

    // This part of the hair lies behind the head; a second shape is added over it later.
    if (Has(fig, "hair"))
    {
        const Point nape = Along(head, 200 - q.lean, b.head * 1.4f);
        work.Segment(f.X(head), f.Y(head), f.X(nape), f.Y(nape), b.head * 1.6f * unit, fig.accent);
    }
    // The far arm and leg come first, in darker shades, so that the trunk covers their upper ends
    // and they read as further away.
    limbPair(shoulder, backElbow, backFist, limb, backArm, Shade(skin, 0.75f), b.limb * 0.7f);
    limbPair(hip, backKnee, backFoot, limb * 1.15f, Shade(legColour, 0.7f), boots, b.limb * 0.65f);
    // As with the limbs, ink for all these parts goes down before any colour, so trunk, belly,
    // skirt and head share one outer outline with no lines between them.
    for (int pass = 0; pass < 2; ++pass)
    {
        const float grow = pass == 0 ? 2 * edge : 0;
        work.Segment(f.X(hip), f.Y(hip), f.X(neck), f.Y(neck), trunk + grow, pass == 0 ? kInk : bodyColour);
        if (b.belly > 0)
            work.FillDisc(f.X(belly), f.Y(belly), b.belly * unit + grow * 0.5f, pass == 0 ? kInk : bodyColour);
        if (Has(fig, "skirt"))
        {
            const Point s0 = Along(hip, 180 - q.lean, 0.2f);
            shapes::FillEllipse(work, f.X(s0), f.Y(s0) + unit * 0.5f, trunk * 0.75f + grow, unit * 0.9f + grow,
                                q.roll * kPi / 180.0f, pass == 0 ? kInk : fig.accent);
        }
        work.FillDisc(f.X(head), f.Y(head), b.head * unit + grow * 0.5f, pass == 0 ? kInk : skin);
    }
    // Shirt front and tie of a suit, belt otherwise.
    if (Has(fig, "tie"))
    {
        // The direction -lean is the opposite of the spine's 180 - lean, so the tie runs from the
        // neck down the chest.
        const Point t0 = Along(neck, -q.lean, 0.2f), t1 = Along(neck, -q.lean, b.torso * 0.7f);
        work.Segment(f.X(t0), f.Y(t0), f.X(t1), f.Y(t1), unit * 0.3f, fig.accent);
    }
    else
    {
        const Point belt = Along(hip, 180 - q.lean, 0.3f);
        work.FillDisc(f.X(belt), f.Y(belt), trunk * 0.45f, fig.accent);
    }
    // Head gear and the face, turned the way the figure faces.
    const float hr = b.head * unit;
    // The head turns with the lean, its own tilt and the roll together, so hats and face stay
    // attached when the body falls.
    const float tiltR = (q.lean + q.headTilt + q.roll) * kPi / 180.0f;
    // Places a detail by fractions of the head's radius, so it fits every build. With a tilt of 90
    // degrees forward, the point (0, 1) on top of the head comes out at (1, 0), straight ahead.
    auto onHead = [&](float fx, float fy) { // head units: fx forward, fy up
        const float c = std::cos(tiltR), s = std::sin(tiltR);
        return Point{head.x + (fx * c + fy * s) * b.head, head.y + (-fx * s + fy * c) * b.head};
    };
    // Each piece is tested separately, so several can be worn at once, and a later one is painted
    // over an earlier one.
    if (Has(fig, "headband"))
    {
        const Point h0 = onHead(-1.0f, 0.35f), h1 = onHead(1.0f, 0.35f), tail = onHead(-1.7f, 0.1f);
        work.Segment(f.X(h0), f.Y(h0), f.X(h1), f.Y(h1), hr * 0.32f, fig.accent);
        work.Segment(f.X(h0), f.Y(h0), f.X(tail), f.Y(tail), hr * 0.22f, fig.accent);
    }
    if (Has(fig, "cap"))
    {
        const Point top = onHead(0, 0.45f), peak = onHead(1.25f, 0.35f);
        shapes::FillEllipse(work, f.X(top), f.Y(top), hr * 1.0f, hr * 0.6f, tiltR, fig.accent);
        work.Segment(f.X(top), f.Y(top), f.X(peak), f.Y(peak), hr * 0.3f, Shade(fig.accent, 0.7f));
    }
    if (Has(fig, "helmet"))
    {
        const Point top = onHead(0, 0.25f), visor = onHead(0.65f, -0.05f);
        shapes::FillEllipse(work, f.X(top), f.Y(top), hr * 1.15f, hr * 1.0f, tiltR, Shade(fig.accent, 0.8f));
        shapes::FillEllipse(work, f.X(visor), f.Y(visor), hr * 0.55f, hr * 0.42f, tiltR, Rgba{40, 60, 80, 220});
    }
    if (Has(fig, "tophat"))
    {
        const Point brim = onHead(0, 0.8f), top = onHead(0, 2.0f);
        work.Segment(f.X(onHead(-1.2f, 0.8f)), f.Y(onHead(-1.2f, 0.8f)), f.X(onHead(1.2f, 0.8f)),
                     f.Y(onHead(1.2f, 0.8f)), hr * 0.25f, kInk);
        work.Segment(f.X(brim), f.Y(brim), f.X(top), f.Y(top), hr * 1.4f, kInk);
        (void)top;
    }
    // Four spikes from back to front, each leaning slightly backward.
    if (Has(fig, "mohawk"))
        for (int i = 0; i < 4; ++i)
        {
            const Point r = onHead(-0.7f + 0.45f * i, 0.85f), t = onHead(-0.8f + 0.45f * i, 1.6f);
            work.Segment(f.X(r), f.Y(r), f.X(t), f.Y(t), hr * 0.3f, fig.accent);
        }
    if (Has(fig, "hair"))
    {
        const Point top = onHead(-0.1f, 0.45f);
        shapes::FillEllipse(work, f.X(top), f.Y(top), hr * 1.05f, hr * 0.7f, tiltR, fig.accent);
    }
    // The face follows the headgear so that the eye stays visible over a cap or visor. Glasses
    // take the place of the eye, and a beard that of the mouth.
    const Point eye = onHead(0.5f, 0.05f);
    if (Has(fig, "glasses"))
        work.Segment(f.X(onHead(0.15f, 0.1f)), f.Y(onHead(0.15f, 0.1f)), f.X(onHead(0.98f, 0.1f)),
                     f.Y(onHead(0.98f, 0.1f)), hr * 0.34f, kInk);
    else
        work.FillDisc(f.X(eye), f.Y(eye), hr * 0.18f, kInk);
    if (Has(fig, "beard"))
        shapes::FillEllipse(work, f.X(onHead(0.35f, -0.6f)), f.Y(onHead(0.35f, -0.6f)), hr * 0.7f, hr * 0.45f, tiltR,
                            Rgba{70, 50, 40, 255});
    else
        work.Segment(f.X(onHead(0.75f, -0.35f)), f.Y(onHead(0.75f, -0.35f)), f.X(onHead(0.98f, -0.25f)),
                     f.Y(onHead(0.98f, -0.25f)), hr * 0.16f, kInk);

    // The near limbs go over the trunk and head, so a raised guard or a punch passes in front of
    // the face.
    limbPair(hip, frontKnee, frontFoot, limb * 1.15f, legColour, boots, b.limb * 0.65f);
    limbPair(shoulder, frontElbow, frontFist, limb, armColour, skin, b.limb * 0.75f);
    if (Has(fig, "gloves"))
        work.FillDisc(f.X(frontFist), f.Y(frontFist), b.limb * 0.8f * unit, fig.accent);
    if (Has(fig, "shield") && !kOffVehiclePoses.count(a.pose))
    {
        // Centred half a unit ahead of the middle of the forearm. It follows the arm but stays
        // upright whatever the arm's angle.
        const Point mid{(frontElbow.x + frontFist.x) * 0.5f + 0.5f, (frontElbow.y + frontFist.y) * 0.5f};
        shapes::FillBox(work, f.X(mid), f.Y(mid), unit * 0.7f + 4, unit * 3.6f + 4, 0, kInk);
        shapes::FillBox(work, f.X(mid), f.Y(mid), unit * 0.7f, unit * 3.6f, 0, Rgba{150, 175, 200, 220});
    }
    // Drawn after the near arm, so the item lies over the hand. Either flag counts as its moment
    // of discharge.
    DrawHeld(f, a.hold, frontElbow, frontFist, q.spark || q.flash);
    // With something in the hand, the effect is left to DrawHeld; these two cases serve a bare
    // fist, so the two are never drawn together.
    if (q.spark && a.hold.empty())
        DrawLightning(f, frontFist, 0.9f, frameIndex);
    if (q.flash && a.hold.empty())
        shapes::FillStar(work, f.X(frontFist), f.Y(frontFist), unit * 1.1f, unit * 0.45f, 8, 0.2f,
                         Rgba{255, 230, 90, 230});
    // Near the end, so that the bolts cross the whole body, reaching about 2.9 units from its
    // middle.
    if (q.electrified)
        DrawLightning(f, Along(hip, 180 - q.lean, 1.0f), 2.6f, frameIndex);
    if (q.tears)
        for (int i = 0; i < 2; ++i)
        {
            // Two of three places down the cheek are filled, and both move one place each frame:
            // frame 0 uses -0.5 and -1.1, frame 1 uses -1.1 and -1.7. The pattern repeats after
            // three frames.
            const Point t = onHead(0.5f, -0.5f - 0.6f * ((frameIndex + i) % 3));
            work.FillDisc(f.X(t), f.Y(t), hr * 0.2f, Rgba{90, 160, 255, 255});
        }
    if (q.pain)
    {
        const Point s = onHead(-0.6f, 1.6f);
        // The star turns 0.4 radians a frame, so it seems to spin above the back of the head.
        shapes::FillStar(work, f.X(s), f.Y(s), hr * 0.7f, hr * 0.3f, 5, 0.4f * frameIndex, Rgba{255, 80, 60, 255});
    }

    PaintedFrame out = Trim(work, originX, originY);
    out.hasCustom = true;
    // The top of the head is one radius above its centre however the head is tilted, so the point
    // stays above a lying figure too.
    const Point crownPoint{head.x, head.y + b.head};
    out.customX = f.X(crownPoint) - originX;
    // Measured upward from the origin, unlike screen y, with 10 pixels of clearance above the
    // head; customX is measured to the right.
    out.customY = originY - f.Y(crownPoint) + 10.0f;
    return out;
}
