#pragma once

#include "Canvas.h"

// One drawn animation frame: the picture, where its centre lies from the owner's origin (y upward), and
// an optional free point, also from the origin.
struct PaintedFrame
{
    PaintedFrame() : picture(1, 1) {}
    imagekit::Canvas picture;
    float offsetX = 0, offsetY = 0;
    bool hasCustom = false;
    float customX = 0, customY = 0;
};

// Crops a picture drawn around an origin pixel to what it covers.
PaintedFrame Trim(const imagekit::Canvas& work, float originX, float originY);

// One frame of the back picture moved dx pixels along x, with the front one blended over it; the free point
// is the back one's, moved with it.
PaintedFrame Overlay(const PaintedFrame& back, float dx, const PaintedFrame& front);
