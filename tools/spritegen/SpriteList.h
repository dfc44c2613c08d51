#pragma once

#include "Canvas.h"

#include <map>
#include <string>
#include <vector>

// The sprite description files: one entry a line, '#' starts a comment.
//
// Drawn figures (characters, props, effects), packed one sheet per figure, "Sheet_<Figure>.tga":
//   figure <Name> kind=<human|helicopter|scooter|thing> body=<RRGGBB> accent=<RRGGBB>
//          [height=<px>] [build=<athletic|bulky|slim|small|tall>] [gear=<g>[+<g>...]] [skin=<RRGGBB>]
//   anim <Name> figure=<Figure> pose=<Pose> frames=<n> fps=<frames per second> loop=<0|1>
//        [peak=<frame>] [hold=<golf|taser|gun|bottle>] [size=<w>x<h>] [colour=<RRGGBB[AA]>] [offset=<x>,<y>]
//        [from=<Anim> [pick=<frame>,<frame>...]] [trim=1] [with=<Figure>:<Pose>]
//   from= shows frames drawn for another animation of the same figure instead of drawing its own: those
//   that pick= lists, in that order, or the first <n>; pose= is then ignored.
//   with= draws another character in front, at the origin, in that pose (the same frames), the figure
//   itself standing close behind it: one holding another.
//   kitanim <Kit> <Suffix> <the keys of an anim line but figure>
//   kit <Figure> <Kit>       every kitanim of the kit as "<Figure><Suffix>", unless an anim line names it;
//                            a kitanim's from=_<Suffix> means "<Figure>_<Suffix>"
// Characters (every kind but thing) stand on the ground 150 pixels below their origin, face left, and
// are trimmed to what each frame covers; the frame's offset places the trimmed picture and its custom
// point marks the top of the head. Things (pose names a shape) keep their size and are centred on the
// origin unless an offset is given; trim=1 crops them to what they cover, their offset keeping them in
// place (for pictures whose size nobody reads).
//
// Plain test figures, one untrimmed sheet per animation, "Sheet_<Anim>.tga":
//   figure <Name> width=<px> height=<px> body=<RRGGBB> accent=<RRGGBB>
//   anim <Name> figure=<Figure> pose=<Pose> frames=<n> fps=<fps> loop=<0|1> [offset=<x>,<y>] [custom=<x>,<y>]
//        [size=<width>x<height>]
// Every sprite is named "<Anim>_<frame>", the frame with two digits (three above 100 frames).
//
// Pictures drawn by another tool, one stand-alone image "<Anim>_<frame>.tga" per frame (two digits):
//   still <Anim> frames=<n> fps=<fps> loop=<0|1> [offset=<x>,<y>]
// Only the animation is written; the sprite manager loads each frame's image by its name.

struct FigureEntry
{
    std::string name;
    std::string kind;   // empty for a plain test figure
    int width = 0;      // pixels of one frame (plain figures)
    int height = 0;     // pixels of one frame (plain figures); ground to crown (characters)
    std::string build;  // body shape of a character
    std::vector<std::string> gear;
    imagekit::Rgba body;
    imagekit::Rgba accent;
    imagekit::Rgba skin{236, 196, 160, 255};

    bool Packed() const { return !kind.empty(); }
    bool IsThing() const { return kind == "thing"; }
};

struct AnimationEntry
{
    std::string name;
    std::string figure;
    std::string pose;
    int width = 0, height = 0;         // pixels of one frame; 0 takes the figure's
    int frames = 0;
    std::string fps;                   // frames per second, written to the file as given
    bool loop = true;
    int peak = -1;                     // frame at which the pose is at its height; -1: the middle
    std::string hold;                  // what the hands hold
    bool hasColour = false;
    imagekit::Rgba colour;             // things: the main colour, else the figure's body
    bool hasOffset = false;
    float offsetX = 0, offsetY = 0;    // sprite centre from the owner's origin, pixels
    bool hasCustom = false;
    float customX = 0, customY = 0;    // free point per frame, pixels
    std::string from;                  // animation whose frames are shown instead of drawn ones
    std::vector<int> pick;             // frames of that animation, in the order shown
    bool trim = false;                 // things: crop to what the picture covers
    std::string with;                  // character drawn in front of the figure, at the origin
    std::string withPose;              // its pose
    std::string place;                 // "<file>:<line>" of the anim or kit line that describes it
};

struct StillEntry
{
    std::string name;
    int frames = 0;
    std::string fps;
    bool loop = true;
    float offsetX = 0, offsetY = 0;
};

struct SpriteList
{
    std::vector<FigureEntry> figures;
    std::vector<AnimationEntry> animations;
    std::vector<StillEntry> stills;

    // Reads one description file; throws std::runtime_error naming the file and line.
    void Read(const std::string& path);
    // Turns the kit requests of every file read into animations; call once after the last Read.
    void ExpandKits();
    const FigureEntry& Figure(const std::string& name) const;
    // Null when no figure line describes that name.
    const FigureEntry* FindFigure(const std::string& name) const;

private:
    std::map<std::string, std::vector<std::pair<std::string, AnimationEntry>>> m_Kits;
    std::vector<std::pair<std::string, std::string>> m_KitRequests; // figure, kit
    std::vector<std::string> m_KitRequestPlaces;
};
