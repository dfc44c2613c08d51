/*
 * Packs 32-bit TGA images into one square page and records each one's place in a SpriteSet
 * element. AddTGA looks for a free rectangle, pastes the image, marks its pixels in m_Used and
 * adds a Sprite entry; SaveSpriteSet then puts the element into the SpriteSets.xml document and
 * writes the page image. The file manager holds the page until the destructor has it deleted,
 * while the element belongs to this object only until it is handed to the list.
 */
#include "BrSpriteSetGenerator.h"

#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxTGAImageFile.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <cstring>

namespace
{
char const* const kListName = "SpriteSets.xml";
constexpr char kTrueColorType = 2;
constexpr char kPixelBits = 32;
constexpr size_t kExtensionLength = 4; // ".tga"

NoxXMLElement* Child(char const* name, NoxUnicode const& content)
{
    return new NoxXMLElement(NoxUnicode(name), content);
}
} // namespace

BrSpriteSetGenerator::BrSpriteSetGenerator(NoxFileManager* files, std::string const& name, unsigned int size)
    : m_Files(files), m_Page(nullptr), m_SpriteSet(nullptr), m_Name(name), m_Size(size)
{
    if (files == nullptr || size == 0)
        throw NoxException("A sprite-set page needs a file manager and a size", __FILE__, __LINE__);
    // The unique_ptr frees the page if a step before its registration throws.
    auto page = std::make_unique<NoxTGAImageFile>();
    page->Create(files, files->NewFileID());
    page->SetImageTypeCode(kTrueColorType);
    page->SetWidth(size);
    page->SetHeight(size);
    page->SetImagePixelSize(kPixelBits);
    page->ResetImageData();
    // Uncovered pixels are transparent, and a page's bytes never depend on what the heap held.
    std::memset(page->GetData(), 0, page->GetPixelDataSize());
    // One byte per pixel, 0 for free. The cast makes the product a size_t, so a large size does
    // not wrap in unsigned int.
    m_Used.assign(static_cast<size_t>(size) * size, 0);
    m_SpriteSet = new NoxXMLElement(NoxUnicode("SpriteSet"), NoxUnicode(""));
    m_SpriteSet->AddChild(Child("Name", NoxUnicode(name.c_str())));
    files->AddNoxFile(page.get());
    m_Page = page.release();
}

BrSpriteSetGenerator::~BrSpriteSetGenerator()
{
    // Once handed over, the element belongs to the list document, and deleting it here would free
    // it twice.
    if (!m_Handed)
        delete m_SpriteSet;
    m_Files->DeleteNoxFile(m_Page);
}

// Scans row by row from the given position. x may start beyond the right edge: on a page of 256,
// (300, 10) moves on to (0, 11). With no free pixel left, y ends at m_Size.
void BrSpriteSetGenerator::ComputeNextFreePixel(unsigned int& x, unsigned int& y) const
{
    while (y < m_Size)
    {
        while (x < m_Size)
        {
            if (IsFree(x, y))
                return;
            ++x;
        }
        ++y;
        x = 0;
    }
    x = 0;
}

bool BrSpriteSetGenerator::Fits(unsigned int x, unsigned int y, unsigned int w, unsigned int h) const
{
    // Column x + w must itself lie on the page, as the next test reads it: on a page of 256, an
    // image 64 wide can start at 191 at most.
    if (x + w >= m_Size)
        return false;
    // These three corners lie just outside the rectangle and must be free too; testing them first
    // often saves the full scan.
    if (!IsFree(x + w, y) || !IsFree(x + w, y + h) || !IsFree(x, y + h))
        return false;
    for (unsigned int row = y; row < y + h; ++row)
        for (unsigned int column = x; column < x + w; ++column)
            if (!IsFree(column, row))
                return false;
    return true;
}

// False leaves the page unchanged, so the caller can try another one; a wrong pixel format throws.
bool BrSpriteSetGenerator::AddTGA(NoxTGAImageFile* image)
{
    if (image == nullptr)
        return false;
    // The paste copies four bytes a pixel.
    if (image->GetImageTypeCode() != kTrueColorType || image->GetImagePixelSize() != kPixelBits ||
        image->GetPixelDataSize() < static_cast<size_t>(image->GetWidth()) * image->GetHeight() * 4)
        throw NoxException("The image " + image->GetName().ToUTF8() +
                               " is not a 32-bit true-colour TGA: a sprite set takes those only",
                           __FILE__, __LINE__);
    unsigned int const w = image->GetWidth();
    unsigned int const h = image->GetHeight();
    if (w == 0 || h == 0 || w >= m_Size || h >= m_Size)
        return false;
    unsigned int x = 0;
    unsigned int y = 0;
    ComputeNextFreePixel(x, y);
    while (true)
    {
        // y never decreases, so no later position could fit either. This also ends the search on a
        // full page and keeps row y + h inside m_Used for Fits.
        if (y + h >= m_Size)
            return false;
        if (Fits(x, y, w, h))
            break;
        x += w;
        ComputeNextFreePixel(x, y);
    }
    m_Page->PasteImageFile(image, x, y);
    // m_Used is stored column by column, so the h pixels of a column are contiguous and one memset
    // marks them.
    for (unsigned int column = x; column < x + w; ++column)
        std::memset(&m_Used[static_cast<size_t>(column) * m_Size + y], 1, h);

    std::string const fileName = image->GetName().ToUTF8();
    // The last four characters go, whatever they are: "hero.tga" becomes "hero", and a shorter
    // name becomes empty.
    std::string const spriteName = fileName.size() >= kExtensionLength
                                       ? fileName.substr(0, fileName.size() - kExtensionLength)
                                       : std::string();
    NoxXMLElement* sprite = Child("Sprite", NoxUnicode(""));
    sprite->AddChild(Child("Name", NoxUnicode(spriteName.c_str())));
    sprite->AddChild(Child("XOrigin", NoxUnicode(static_cast<int>(x))));
    // YOrigin is measured from the opposite edge to y: size 256, y 10 and h 64 give 182.
    sprite->AddChild(Child("YOrigin", NoxUnicode(static_cast<int>(m_Size - y - h))));
    sprite->AddChild(Child("XDimension", NoxUnicode(static_cast<int>(w))));
    sprite->AddChild(Child("YDimension", NoxUnicode(static_cast<int>(h))));
    m_SpriteSet->AddChild(sprite);
    return true;
}

// Adds to the list document without saving it; writing the list is left to the caller.
void BrSpriteSetGenerator::SaveSpriteSet()
{
    // The Name element is always there, so fewer than two children means no sprite was placed.
    if (m_SpriteSet->GetChildCount() < 2)
        return;
    auto* list = dynamic_cast<NoxXMLFile*>(m_Files->GetFile(NoxUnicode(kListName)));
    if (list == nullptr)
    {
        list = new NoxXMLFile();
        list->Create(m_Files, m_Files->NewFileID());
        m_Files->AddNoxFile(list);
        list->Load(NoxUnicode(kListName), NoxUnicode(""));
    }
    // A second save must not add the same element again.
    if (!m_Handed)
    {
        list->GetXMLRoot()->AddChild(m_SpriteSet);
        m_Handed = true;
    }
    m_Page->Save((m_Name + ".tga").c_str(), NoxFile::SAVE_PLAIN);
}
