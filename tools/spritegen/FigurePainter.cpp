#include "FigurePainter.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <vector>

using imagekit::Canvas;
using imagekit::Rgba;

namespace
{
constexpr float kPi = 3.14159265f;

// Joint angles in degrees from straight down; a positive angle swings a limb forward (to the right).
// Knees bend the shin backward, elbows bend the forearm forward. Lengths are in body units.
struct Pose
{
    float lean = 0;                         // torso from upright, forward positive
    float frontThigh = 8, frontKnee = 5, backThigh = -8, backKnee = 5;
    float frontShoulder = 10, frontElbow = 20, backShoulder = -10, backElbow = 20;
    float bob = 0;                          // vertical shift of the body, units
    float lift = 0;                         // height of the feet above the ground, units
    float roll = 0;                         // whole body turned about the hip, forward positive
};

float Wave(float phase) { return std::sin(2.0f * kPi * phase); }
float Arch(float phase) { return std::sin(kPi * phase); }

// Each pose maps the animation's phase (0 at the first frame, below 1 at the last) to joint angles.
const std::map<std::string, std::function<Pose(float)>>& Poses()
{
    static const std::map<std::string, std::function<Pose(float)>> poses = {
        {"idle",
         [](float p) {
             Pose q;
             q.bob = -0.12f * (0.5f + 0.5f * Wave(p));
             q.frontThigh = 14, q.backThigh = -14, q.frontKnee = q.backKnee = 12;
             q.frontShoulder = 35 + 6 * Wave(p), q.frontElbow = 100;
             q.backShoulder = 20 + 6 * Wave(p), q.backElbow = 110;
             return q;
         }},
        {"walk",
         [](float p) {
             Pose q;
             const float s = Wave(p);
             q.frontThigh = 30 * s, q.backThigh = -30 * s;
             q.frontKnee = 10 + 25 * std::max(0.0f, -s), q.backKnee = 10 + 25 * std::max(0.0f, s);
             q.frontShoulder = -28 * s, q.backShoulder = 28 * s;
             q.frontElbow = q.backElbow = 25;
             q.bob = -0.15f * std::fabs(std::cos(2 * kPi * p));
             return q;
         }},
        {"run",
         [](float p) {
             Pose q;
             const float s = Wave(p);
             q.lean = 15;
             q.frontThigh = 10 + 45 * s, q.backThigh = 10 - 45 * s;
             q.frontKnee = 20 + 60 * std::max(0.0f, -s), q.backKnee = 20 + 60 * std::max(0.0f, s);
             q.frontShoulder = -45 * s, q.backShoulder = 45 * s;
             q.frontElbow = q.backElbow = 90;
             q.lift = 0.3f * std::fabs(s);
             return q;
         }},
        {"punch",
         [](float p) {
             Pose q;
             const float e = Arch(p);
             q.lean = 12 * e;
             q.frontThigh = 20, q.backThigh = -20;
             q.frontShoulder = 30 + 60 * e, q.frontElbow = 100 * (1 - e);
             q.backShoulder = 20, q.backElbow = 110;
             return q;
         }},
        {"kick",
         [](float p) {
             Pose q;
             const float e = Arch(p);
             q.lean = -18 * e;
             q.frontThigh = 10 + 85 * e, q.frontKnee = 70 * (1 - e);
             q.backThigh = -5;
             q.frontShoulder = -20 * e, q.backShoulder = 40 * e, q.frontElbow = q.backElbow = 60;
             return q;
         }},
        {"jump",
         [](float p) {
             Pose q;
             const float e = Arch(p);
             q.frontThigh = 20 + 40 * e, q.backThigh = 10 + 30 * e;
             q.frontKnee = q.backKnee = 20 + 80 * e;
             q.frontShoulder = 40 + 110 * e, q.backShoulder = 30 + 100 * e;
             q.frontElbow = q.backElbow = 20;
             q.lift = 1.2f * e;
             return q;
         }},
        {"hurt",
         [](float p) {
             Pose q;
             const float e = Arch(p);
             q.lean = -15 - 15 * e;
             q.frontShoulder = -40 - 20 * e, q.backShoulder = -60 - 20 * e;
             q.frontElbow = q.backElbow = 30;
             q.frontThigh = 15, q.backThigh = -20, q.frontKnee = 25;
             return q;
         }},
        {"fall",
         [](float p) {
             Pose q;
             q.roll = -90 * p;
             q.lean = -10;
             q.frontShoulder = 60 + 60 * p, q.backShoulder = 40 + 60 * p;
             q.frontThigh = 30 * p, q.backThigh = 10 * p;
             return q;
         }},
        {"ko",
         [](float p) {
             Pose q;
             q.roll = -90;
             q.frontShoulder = 150 + 10 * Wave(p), q.backShoulder = 130;
             q.frontElbow = q.backElbow = 10;
             q.frontThigh = 15, q.backThigh = -5;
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

Rgba Shade(Rgba c, float k)
{
    auto f = [k](uint8_t v) { return uint8_t(std::clamp(v * k, 0.0f, 255.0f)); };
    return Rgba{f(c.r), f(c.g), f(c.b), c.a};
}
} // namespace

FigurePainter::FigurePainter(const std::string& fontPath) : m_Font(fontPath) {}

bool FigurePainter::IsKnownPose(const std::string& pose) { return Poses().count(pose) != 0; }

std::string FigurePainter::KnownPoses()
{
    std::string names;
    for (const auto& entry : Poses())
        names += (names.empty() ? "" : ", ") + entry.first;
    return names;
}

void FigurePainter::Paint(Canvas& frame, const FigureEntry& figure, const AnimationEntry& animation,
                          int frameIndex)
{
    const Pose q = Poses().at(animation.pose)(float(frameIndex) / float(animation.frames));
    const float W = float(frame.Width()), H = float(frame.Height());
    const float labelBand = H * 0.12f;
    const float ground = H - labelBand;
    // Eight and a half units from foot to crown; the frame keeps room above for raised arms and jumps,
    // and one scale for every pose keeps the figure's size steady through an animation.
    const float unit = std::min((ground - H * 0.03f) / 10.5f, W / 7.0f);

    // The skeleton, y upward from the ground.
    const float thigh = 1.8f, shin = 1.7f, upperArm = 1.4f, forearm = 1.3f, torso = 2.7f;
    Point hip{0, thigh + shin + q.bob};
    Point neck = Along(hip, 180 - q.lean, torso);
    Point head = Along(neck, 180 - q.lean, 1.05f);
    Point shoulder = Along(hip, 180 - q.lean, torso - 0.25f);
    Point frontKnee = Along(hip, q.frontThigh, thigh), frontFoot = Along(frontKnee, q.frontThigh - q.frontKnee, shin);
    Point backKnee = Along(hip, q.backThigh, thigh), backFoot = Along(backKnee, q.backThigh - q.backKnee, shin);
    Point frontElbow = Along(shoulder, q.frontShoulder, upperArm);
    Point frontFist = Along(frontElbow, q.frontShoulder + q.frontElbow, forearm);
    Point backElbow = Along(shoulder, q.backShoulder, upperArm);
    Point backFist = Along(backElbow, q.backShoulder + q.backElbow, forearm);

    std::vector<Point*> joints = {&hip, &neck, &head, &shoulder, &frontKnee, &frontFoot, &backKnee,
                                  &backFoot, &frontElbow, &frontFist, &backElbow, &backFist};
    if (q.roll != 0)
    {
        const float r = -q.roll * kPi / 180.0f, c = std::cos(r), s = std::sin(r);
        const Point pivot = hip;
        for (Point* p : joints)
        {
            const float dx = p->x - pivot.x, dy = p->y - pivot.y;
            *p = Point{pivot.x + dx * c - dy * s, pivot.y + dx * s + dy * c};
        }
    }
    // Rest the lowest part on the ground (a lying body rests on its head or limbs), then lift.
    float lowest = 1e9f;
    for (const Point* p : joints)
        lowest = std::min(lowest, p->y);
    lowest = std::min(lowest, head.y - 0.75f);
    // A standing figure keeps its hip over the origin; a turned one is centred in the frame.
    float shiftX = 0;
    if (q.roll != 0)
    {
        float minX = 1e9f, maxX = -1e9f;
        for (const Point* p : joints)
            minX = std::min(minX, p->x), maxX = std::max(maxX, p->x);
        minX = std::min(minX, head.x - 0.75f), maxX = std::max(maxX, head.x + 0.75f);
        shiftX = -(minX + maxX) * 0.5f;
    }
    for (Point* p : joints)
        p->y += q.lift - lowest + 0.25f, p->x += shiftX;

    auto X = [&](Point p) { return W * 0.5f + p.x * unit; };
    auto Y = [&](Point p) { return ground - p.y * unit; };
    const Rgba ink{20, 20, 24, 255};
    const Rgba skin{236, 196, 160, 255};
    const Rgba back = Shade(figure.body, 0.6f), boots{50, 40, 36, 255};
    const float limb = 0.55f * unit, trunk = 1.15f * unit, edge = std::max(2.0f, unit * 0.12f);

    // Each shape is drawn once in ink, slightly larger, and once in colour, so figures read on any ground.
    auto limbPair = [&](Point a, Point b, Point c, float width, Rgba colour, Rgba end, float endSize) {
        for (int pass = 0; pass < 2; ++pass)
        {
            const float grow = pass == 0 ? 2 * edge : 0;
            frame.Segment(X(a), Y(a), X(b), Y(b), width + grow, pass == 0 ? ink : colour);
            frame.Segment(X(b), Y(b), X(c), Y(c), width + grow, pass == 0 ? ink : colour);
            frame.FillDisc(X(c), Y(c), endSize * unit + grow * 0.5f, pass == 0 ? ink : end);
        }
    };
    limbPair(shoulder, backElbow, backFist, limb, back, Shade(figure.accent, 0.6f), 0.42f);
    limbPair(hip, backKnee, backFoot, limb * 1.1f, back, boots, 0.38f);
    for (int pass = 0; pass < 2; ++pass)
    {
        const float grow = pass == 0 ? 2 * edge : 0;
        frame.Segment(X(hip), Y(hip), X(neck), Y(neck), trunk + grow, pass == 0 ? ink : figure.body);
        frame.FillDisc(X(head), Y(head), 0.75f * unit + grow * 0.5f, pass == 0 ? ink : skin);
    }
    // Belt and head band in the accent colour, an eye on the side the figure faces.
    const Point belt = Along(hip, 180 - q.lean, 0.3f);
    frame.FillDisc(X(belt), Y(belt), trunk * 0.5f, figure.accent);
    frame.Segment(X(head) - 0.72f * unit, Y(head) - 0.3f * unit, X(head) + 0.72f * unit, Y(head) - 0.3f * unit,
                  0.25f * unit, figure.accent);
    frame.FillDisc(X(head) + 0.38f * unit, Y(head) + 0.05f * unit, 0.14f * unit, ink);
    frame.Segment(X(head) + 0.6f * unit, Y(head) + 0.15f * unit, X(head) + 0.95f * unit, Y(head) + 0.3f * unit,
                  0.2f * unit, ink);
    limbPair(hip, frontKnee, frontFoot, limb * 1.1f, figure.body, boots, 0.38f);
    limbPair(shoulder, frontElbow, frontFist, limb, figure.body, figure.accent, 0.42f);

    // Animation name along the bottom, shrunk until it fits the frame width.
    int size = std::max(8, int(labelBand * 0.6f));
    m_Font.SetPixelSize(size);
    while (size > 8 && m_Font.MeasureText(animation.name) > frame.Width() - 4)
        m_Font.SetPixelSize(--size);
    m_Font.DrawText(frame, animation.name, (frame.Width() - m_Font.MeasureText(animation.name)) / 2,
                    int(H - labelBand * 0.3f), Rgba{255, 255, 255, 255}, ink, 1.5f);
}
