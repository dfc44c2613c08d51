#pragma once

#include "NoxUnicode.h"

class NoxApplication;
class NoxGameAsset;
class NoxGameAssetManager;

// Builds and drives the HUD's gauges: a plain object carrying one quad cut out of a sprite, drawn with a
// BrLifeBarMaterial. The player panel and the boss bar share these steps.
class BrHudGauge
{
public:
    // A new gauge without a parent, centred on its position, one unit a pixel of the sprite, holding one
    // user of the sprite. A sprite that cannot be found (or no sprite manager) leaves the gauge with an
    // empty mesh and no material: it draws nothing.
    static NoxGameAsset* Create(NoxGameAssetManager* manager, NoxUnicode const& type, NoxUnicode const& spriteName);
    // The fraction shown; nothing for a gauge without material.
    static void SetFraction(NoxGameAsset* gauge, float fraction);
    // -1 for a gauge without material.
    static float GetFraction(NoxGameAsset const* gauge);
    // current / initial, 0 when the initial value is 0.
    static float Fraction(int current, int initial);
    // Gives back one user of the sprite, when the sprite exists and has one; never throws.
    static void ReleaseSprite(NoxApplication* application, NoxUnicode const& spriteName);
};
