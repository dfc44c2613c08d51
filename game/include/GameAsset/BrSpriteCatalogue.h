#pragma once

#include "NoxUnicode.h"

#include <string>
#include <vector>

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
    // How a lack of a picture whose image is not there starts.
    static constexpr char const* MISSING = "has no image ";

    // "SpriteSets.xml" read as the sprite manager reads the document: every set has its page "<set>.tga"
    // with a header the game reads, every sprite name is given once over all the sets, and each sprite's
    // origin (0 or more) and dimension (more than 0) lie within its page. BrGameAssetFileException naming
    // the file, the set and the element otherwise; the file layer's exception for a missing file.
    static void CheckDocument(NoxFileManager* files);
    // The sprites of "SpriteSets.xml" by name: the index the sprite manager reads them through, kept with
    // the document; the file layer's exception for a missing file.
    static NoxSpriteSetIndex const& Sprites(NoxFileManager* files);
    // Why the sprite manager finds no picture of that name (a sprite of a set, or an image "<name>.tga" of
    // its own whose header the game reads, read once a data set: noted in the index), in words that end a
    // message: "has no image <name>.tga" when there is no such file, "its image <name>.tga is refused: <the
    // image reader's reason>" when there is; empty when it finds one.
    static std::string PictureLack(NoxFileManager* files, NoxSpriteSetIndex const& sprites,
                                   NoxUnicode const& name);
    // The same for an animation: empty for one of Animations.xml (`animations`, null for a data set without
    // it), else the lack of the picture whose still it would be.
    static std::string AnimationLack(NoxFileManager* files, NoxXMLFile const* animations,
                                     NoxUnicode const& name);
    // The words that start a message of that lack: "Missing picture" or, for an image refused, "Invalid
    // picture".
    static char const* LackKind(std::string const& lack);
    // The images an animation of that name is drawn from, once each: the pages of the sprites its frames show
    // or their own images; for a name Animations.xml lacks, those of the picture of that name. Call once
    // AnimationLack found nothing lacking.
    static std::vector<std::string> ImagesOf(NoxFileManager* files, NoxXMLFile const* animations,
                                             NoxUnicode const& name);
    // Every frame of Animations.xml shows a picture there is; BrGameAssetFileException naming the animation
    // and the frame otherwise. Call once BrAnimationCatalogue::CheckDocument has accepted the document.
    static void CheckFrames(NoxFileManager* files, NoxXMLElement const* animations);
};
