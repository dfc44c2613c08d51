#pragma once

#include "BrSpriteSetPage.h"

#include <memory>
#include <string>
#include <vector>

class NoxFileManager;
class NoxTGAImageFile;
class NoxXMLElement;

// One square sprite-set page: 32-bit TGA images are placed on it, scanning for the first free pixel in
// stored row order and jumping by the image's width after a candidate that does not fit, and listed in a
// "SpriteSet" element ("Name", then a "Sprite" per image with its name and rectangle, "YOrigin" counted
// from the top edge). Saving hands the element to the sprite-set document "SpriteSets.xml" that the file
// manager holds and writes the page as "<name>.tga". Pixels no image covers are transparent black.
class BrSpriteSetGenerator : public BrSpriteSetPage
{
public:
    BrSpriteSetGenerator(NoxFileManager* files, std::string const& name, unsigned int size);
    BrSpriteSetGenerator(BrSpriteSetGenerator const&) = delete;
    BrSpriteSetGenerator& operator=(BrSpriteSetGenerator const&) = delete;
    // Unregisters and deletes the page image; the element is deleted unless the document took it.
    ~BrSpriteSetGenerator() override;

    // False when the image does not fit (the page is left unchanged). An image that is not a 32-bit
    // true-colour TGA raises NoxException naming it.
    bool AddTGA(NoxTGAImageFile* image) override;
    void SaveSpriteSet() override;

    // Moves (x, y) to the next free pixel from there, row by row; (0, size) when none is left.
    void ComputeNextFreePixel(unsigned int& x, unsigned int& y) const;

    NoxTGAImageFile* GetPageImage() const { return m_Page; }
    NoxXMLElement* GetSpriteSetElement() const { return m_SpriteSet; }
    std::string const& GetName() const { return m_Name; }

private:
    bool IsFree(unsigned int x, unsigned int y) const
    {
        return m_Used[static_cast<size_t>(x) * m_Size + y] == 0;
    }
    bool Fits(unsigned int x, unsigned int y, unsigned int w, unsigned int h) const;

    NoxFileManager* m_Files;
    NoxTGAImageFile* m_Page; // registered with the file manager
    NoxXMLElement* m_SpriteSet;
    bool m_Handed = false; // the document owns the element
    std::string m_Name;
    unsigned int m_Size;               // pixels, both ways
    std::vector<unsigned char> m_Used; // one flag per pixel, column by column
};
