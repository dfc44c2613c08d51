#pragma once

class NoxGameAsset;

// HUD fades and blinks tint a sprite with (1, 1, 1, opacity) through its coloured-texture material.
class BrHudFade
{
public:
    // Nothing for an object without such a material.
    static void SetOpacity(NoxGameAsset* asset, float opacity);
    // -1 for an object without such a material.
    static float GetOpacity(NoxGameAsset const* asset);
};
