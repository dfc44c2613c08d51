#pragma once

#include "Canvas.h"

#include <string>
#include <vector>

// The sprite description files: one entry a line, '#' starts a comment.
//   figure <Name> width=<px> height=<px> body=<RRGGBB> accent=<RRGGBB>
//   anim <Name> figure=<Figure> pose=<Pose> frames=<n> fps=<frames per second> loop=<0|1>
//        [offset=<x>,<y>] [custom=<x>,<y>] [size=<width>x<height>]
// size gives the animation frames of another size than the figure's (a lying figure needs a wide one).
// Every animation gets a sheet of its own, "Sheet_<Name>.tga", whose sprites are "<Name>_<frame>".

struct FigureEntry
{
    std::string name;
    int width = 0;  // pixels of one frame
    int height = 0; // pixels of one frame
    imagekit::Rgba body;
    imagekit::Rgba accent;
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
    float offsetX = 0, offsetY = 0;    // sprite centre from the owner's origin, pixels
    bool hasCustom = false;
    float customX = 0, customY = 0;    // free point per frame, pixels
};

struct SpriteList
{
    std::vector<FigureEntry> figures;
    std::vector<AnimationEntry> animations;

    // Reads one description file; throws std::runtime_error naming the file and line.
    void Read(const std::string& path);
    const FigureEntry& Figure(const std::string& name) const;
};
