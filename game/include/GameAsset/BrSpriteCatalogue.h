#pragma once

#include "NoxUnicode.h"

class NoxFileManager;
class NoxSpriteSetIndex;
class NoxXMLElement;
class NoxXMLFile;

// The pictures the sprite manager cuts the animations from, checked whole when the game starts (the sprite
// manager reads "SpriteSets.xml" one set at a time, when a sprite of it is first shown): a sprite named
// twice, one that reaches past its page, or a frame showing a picture there is not, is refused naming the
// file and the element, before play.
class BrSpriteCatalogue
{
public:
    static constexpr char const* FILE_NAME = "SpriteSets.xml";

    // "SpriteSets.xml" read as the sprite manager reads the document: every set has its page "<set>.tga"
    // with a header the game reads, every sprite name is given once over all the sets, and each sprite's
    // origin (0 or more) and dimension (more than 0) lie within its page. BrGameAssetFileException naming
    // the file, the set and the element otherwise; the file layer's exception for a missing file.
    static void CheckDocument(NoxFileManager* files);
    // The sprites of "SpriteSets.xml" by name: the index the sprite manager reads them through, kept with
    // the document; the file layer's exception for a missing file.
    static NoxSpriteSetIndex const& Sprites(NoxFileManager* files);
    // Whether the sprite manager finds a picture of that name: a sprite of a set, or an image "<name>.tga" of
    // its own whose header the game reads (read once a data set: noted in the index).
    static bool HasPicture(NoxFileManager* files, NoxUnicode const& name);
    // The same, in the index already at hand.
    static bool HasPicture(NoxFileManager* files, NoxSpriteSetIndex const& sprites, NoxUnicode const& name);
    // Whether the sprite manager plays an animation of that name: one of Animations.xml (`animations`, null
    // for a data set without it), or the still of a picture (HasPicture).
    static bool HasAnimation(NoxFileManager* files, NoxXMLFile const* animations, NoxUnicode const& name);
    // Every frame of Animations.xml shows a picture there is; BrGameAssetFileException naming the animation
    // and the frame otherwise.
    static void CheckFrames(NoxFileManager* files, NoxXMLElement const* animations);
};
