#pragma once

class NoxXMLElement;

// "Animations.xml" held to what the game can play, checked whole when the game starts (the sprite manager
// reads one animation at a time, when it is first shown): a frame that never ends, an animation with nothing
// to show or a picture thrown far from its owner is refused naming the animation and the element, before
// play.
class BrAnimationCatalogue
{
public:
    // Frames per second: a blow at the slowest lasts a few seconds a frame, never forever.
    static constexpr double MIN_SPEED = 0.1;
    static constexpr double MAX_SPEED = 1000.0;
    // A frame's picture and its point lie within half a view's width of the owner (pixels), on either axis.
    static constexpr double MAX_OFFSET = 640.0;

    // Every "Animation" of the document, read as the sprite manager reads it, with at least one frame, a
    // speed from MIN_SPEED to MAX_SPEED, a loop flag of 0 or 1 and offsets and custom points within
    // MAX_OFFSET, and a name no animation before it has (the sprite manager finds the first).
    // BrGameAssetFileException naming the file, the animation and the element otherwise.
    static void CheckDocument(NoxXMLElement const* root);
};
