#pragma once

class NoxTexture;

// The texture hook of the game: the background images listed here are drawn with nearest filtering
// (sharp pixels where they tile), every other texture keeps linear filtering. Names are compared exactly,
// case and extension included.
void OnSetTextureFromImage(NoxTexture* texture);
