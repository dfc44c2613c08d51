#pragma once

class NoxTGAImageFile;

// One sprite-set page as the sprite-set packer sees it: it takes images while they fit and, when saved,
// writes its picture and adds its SpriteSet element to the document "SpriteSets.xml" that the file
// manager holds. The page builder of the sprite-set generator is adapted to this.
class BrSpriteSetPage
{
public:
    virtual ~BrSpriteSetPage() = default;

    // True when the image was placed on this page; a page that refuses an image is left unchanged.
    virtual bool AddTGA(NoxTGAImageFile* image) = 0;
    // Does nothing for a page that holds no image.
    virtual void SaveSpriteSet() = 0;
};
