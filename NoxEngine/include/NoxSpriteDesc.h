#pragma once

#include "NoxUnicode.h"
#include "NoxVector2D.h"

class NoxTexture;

// What a sprite is made from: a named rectangle of a texture.
struct NoxSpriteDesc
{
    NoxSpriteDesc() : Texture(nullptr) {}

    NoxUnicode Name;
    NoxTexture* Texture;   // not owned; the sprite takes one user of it
    NoxVector2D Origin;    // corner of the rectangle in the image, pixels
    NoxVector2D Dimension; // width and height, pixels
};
