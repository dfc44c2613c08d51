/*
 * Loads uncompressed 24- and 32-bit TGA images and writes them back. Load and LoadHeader share
 * LoadOpenedFile, which checks the header against the file's length before it reads pixels;
 * LoadImageType2 takes an image already in memory. Both paths turn the pixels into
 * red-green-blue(-alpha) with the bottom row first, the form in which they are held and pasted.
 * The pixels stand in a malloc block whose byte count must equal width x height x bytes a pixel.
 * After changing the size, call ResetImageData before WriteImage, which refuses a mismatch.
 */
#include "NoxTGAImageFile.h"

#include "../Core/NoxByteOrder.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{
constexpr unsigned long kTGAHeaderSize = 18;
constexpr unsigned int kMaxDimension = 0xFFFF; // stored in 16 bits

bool IsSupportedPixelSize(unsigned int bits) { return bits == 24 || bits == 32; }

// What the game draws, said after each refusal of an image it does not draw.
char const* const kDrawn =
    ": the game draws uncompressed true-colour TGA images (type 2) of 24 or 32 bits a pixel";

// Image descriptor bits: the rows run from the top (else from the bottom), a row from the right (else from
// the left), and the rows are interleaved (an old layout no writer uses any more).
constexpr unsigned int kTopFirst = 0x20;
constexpr unsigned int kRightFirst = 0x10;
constexpr unsigned int kInterleaved = 0xC0;

// Words for CheckType's refusal; type 2 has no case because it is never refused there.
char const* TypeName(unsigned int type)
{
    switch (type)
    {
    case 0:
        return "no image data";
    case 1:
        return "colour-mapped";
    case 3:
        return "grey";
    case 9:
    case 10:
    case 11:
        return "run-length encoded";
    default:
        return "unknown";
    }
}

// Rows from the top or pixels from the right, as the descriptor says, become the order the rest of the engine
// reads (the rows from the bottom, each from the left), in place.
void ToBottomLeftOrder(unsigned char* pixels, size_t width, size_t height, size_t pixelBytes,
                       unsigned int descriptor)
{
    const size_t rowBytes = width * pixelBytes;
    // Swaps the outer rows and moves inward: of 3 rows, 0 and 2 change places and 1 stays. A
    // height of 0 would wrap in height - 1, so callers must not pass an empty image; the same
    // holds for the width below.
    if ((descriptor & kTopFirst) != 0)
        for (size_t top = 0, bottom = height - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(pixels + top * rowBytes, pixels + (top + 1) * rowBytes,
                             pixels + bottom * rowBytes);
    // Mirrors each row by whole pixels, so the order of the bytes inside a pixel is kept: in a row
    // of 4, pixel 0 swaps with 3 and 1 with 2.
    if ((descriptor & kRightFirst) != 0)
        for (size_t row = 0; row < height; ++row)
            for (size_t left = 0, right = width - 1; left < right; ++left, --right)
                std::swap_ranges(pixels + row * rowBytes + left * pixelBytes,
                                 pixels + row * rowBytes + (left + 1) * pixelBytes,
                                 pixels + row * rowBytes + right * pixelBytes);
}

// Stored blue-green-red(-alpha) becomes red-green-blue(-alpha), in place.
void SwapRedAndBlue(unsigned char* pixels, size_t size, size_t pixelBytes)
{
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__
    if (pixelBytes == 4)
    {
        // Both loops share i: of 40 bytes the vector loop takes 32 and the next loop the last two
        // pixels. Without the vector loop the second one does them all.
        size_t i = 0;
#if defined(__GNUC__)
        // Four pixels at a time in a vector register (a large image holds millions).
        typedef uint32_t FourPixels __attribute__((vector_size(16)));
        for (; i + 16 <= size; i += 16)
        {
            FourPixels four;
            // Copied in and out with memcpy, so the pixels need no 16-byte alignment.
            std::memcpy(&four, pixels + i, 16);
            four = (four & 0xFF00FF00u) | ((four >> 16) & 0xFFu) | ((four & 0xFFu) << 16);
            std::memcpy(pixels + i, &four, 16);
        }
#endif
        for (; i + 4 <= size; i += 4)
        {
            uint32_t pixel;
            std::memcpy(&pixel, pixels + i, 4);
            // Green and alpha stay under the mask while red and blue trade places. The bytes 10 20
            // 30 40 (hex) load as 0x40302010 and become 0x40102030, stored as 30 20 10 40. The
            // shifts count on little-endian order, hence the #if.
            pixel = (pixel & 0xFF00FF00u) | ((pixel >> 16) & 0xFFu) | ((pixel & 0xFFu) << 16);
            std::memcpy(pixels + i, &pixel, 4);
        }
        return;
    }
#endif
    // For 3-byte pixels, and for 4-byte ones on other byte orders; a fourth byte is left as it is.
    for (size_t i = 0; i + pixelBytes <= size; i += pixelBytes)
        std::swap(pixels[i], pixels[i + 2]);
}
} // namespace

NoxTGAImageFile::NoxTGAImageFile()
    : m_IDFieldCharCount(0), m_ColorMapType(0), m_ImageTypeCode(0), m_XOrigin(0), m_YOrigin(0), m_ImagePixelSize(0),
      m_ImageDescByte(0)
{
    m_Extension = "tga";
}

NoxTGAImageFile::~NoxTGAImageFile() = default;

void NoxTGAImageFile::Load(const NoxUnicode& name, const NoxUnicode& folder)
{
    NoxFile::Load(name, folder);
    try
    {
        LoadOpenedFile();
    }
    catch (...)
    {
        // Closes the file on failure too, then passes the same error on.
        Close();
        throw;
    }
    Close();
}

void NoxTGAImageFile::LoadHeader(const NoxUnicode& name, const NoxUnicode& folder)
{
    NoxFile::Load(name, folder);
    try
    {
        // Without pixels the header is still checked in full, and so is the file's length: an
        // image cut short is refused here as it is in Load.
        LoadOpenedFile(false);
    }
    catch (...)
    {
        Close();
        throw;
    }
    Close();
}

void NoxTGAImageFile::CheckType(const unsigned char* header)
{
    m_IDFieldCharCount = header[0];
    m_ColorMapType = static_cast<char>(header[1]);
    m_ImageTypeCode = static_cast<char>(header[2]);
    // The map is tested before the type, so a file of type 1 that carries a map is refused for its
    // map.
    if (m_ColorMapType != 0)
        throw FileError("TGA colors maps aren't supported, get to work ! (field 'color map type' " +
                            std::to_string(header[1]) + ")" + kDrawn,
                        __FILE__, __LINE__);
    if (m_ImageTypeCode != 2)
        throw FileError("TGA image type not supported (field 'image type' " + std::to_string(header[2]) +
                            ", " + TypeName(header[2]) + ")" + kDrawn,
                        __FILE__, __LINE__);
}

void NoxTGAImageFile::LoadOpenedFile(bool pixels)
{
    // A size of zero or less counts as an empty file and fails the header test.
    const size_t length = m_Size > 0 ? static_cast<size_t>(m_Size) : 0;
    if (length < kTGAHeaderSize)
        throw FileError("TGA file is too short for its 18-byte header", __FILE__, __LINE__);
    unsigned char header[kTGAHeaderSize];
    ReadFrom(0, header, static_cast<long>(kTGAHeaderSize));
    CheckType(header);
    const size_t pixelBytes = ReadType2Header(header);
    const size_t size = static_cast<size_t>(m_Width) * m_Height * pixelBytes;
    // The image ID stands between header and pixels: an ID of 10 bytes puts the pixels at 28.
    const size_t start = kTGAHeaderSize + m_IDFieldCharCount;
    // start is compared first, so that length - start cannot wrap. A 2 x 2 image of 24 bits
    // without an ID needs 18 + 12 = 30 bytes; more are accepted and ignored.
    if (start > length || size > length - start)
        throw FileError("TGA pixel data is shorter than the image's size", __FILE__, __LINE__);
    if (size == 0 || !pixels)
    {
        // With a header alone the width and height are set but the byte count is 0, so WriteImage
        // and PasteImageFile refuse the image.
        SetPixels(nullptr, 0);
        return;
    }
    // Freed by the pointer if the read throws. It comes from malloc because ResetImageData may
    // later pass it to realloc.
    std::unique_ptr<char, decltype(&std::free)> block(static_cast<char*>(std::malloc(size)), &std::free);
    if (!block)
        throw FileError("Not enough memory for the TGA image", __FILE__, __LINE__);
    ReadFrom(static_cast<long>(start), block.get(), static_cast<long>(size));
    SwapRedAndBlue(reinterpret_cast<unsigned char*>(block.get()), size, pixelBytes);
    TakeBottomLeftOrder(reinterpret_cast<unsigned char*>(block.get()), pixelBytes);
    SetPixels(block.release(), size);
}

// Fills the fields from the 18 header bytes, which the caller must have checked are there, and
// returns the bytes a pixel, 3 or 4. The ID length is set here as well because LoadImageType2 does
// not go through CheckType.
size_t NoxTGAImageFile::ReadType2Header(const unsigned char* header)
{
    m_IDFieldCharCount = header[0];
    m_XOrigin = noxbytes::ReadLE16(header + 8);
    m_YOrigin = noxbytes::ReadLE16(header + 10);
    m_Width = noxbytes::ReadLE16(header + 12);
    m_Height = noxbytes::ReadLE16(header + 14);
    m_ImagePixelSize = static_cast<char>(header[16]);
    m_ImageDescByte = static_cast<char>(header[17]);
    const unsigned int bits = header[16];
    if (!IsSupportedPixelSize(bits))
        throw FileError("TGA image pixel size not supported, get to work ! (field 'pixel depth' " +
                            std::to_string(bits) + ")" + kDrawn,
                        __FILE__, __LINE__);
    if ((header[17] & kInterleaved) != 0)
        throw FileError(std::string("TGA image with interleaved rows (bits 6 and 7 of the field 'image "
                                    "descriptor') is not drawn") +
                            kDrawn + ", its rows one after the other",
                        __FILE__, __LINE__);
    m_PixelFormat = bits == 32 ? PIXEL_FORMAT_RGBA : PIXEL_FORMAT_RGB;
    // A sheet without pixels would draw every sprite cut from it as a blank box.
    if (m_Width == 0 || m_Height == 0)
        throw FileError("TGA image has no pixels, its header says " + std::to_string(m_Width) + " x " +
                            std::to_string(m_Height) + " (fields 'width' and 'height')",
                        __FILE__, __LINE__);
    return bits / 8;
}

// The data is a whole TGA file, header included. Its pixels are copied, so the caller's buffer is
// neither changed nor kept.
void NoxTGAImageFile::LoadImageType2(const char* data, unsigned long length)
{
    const unsigned char* bytes = reinterpret_cast<const unsigned char*>(data);
    if (bytes == nullptr || length < kTGAHeaderSize)
        throw FileError("TGA file is too short for its 18-byte header", __FILE__, __LINE__);
    const size_t pixelBytes = ReadType2Header(bytes);
    const size_t size = static_cast<size_t>(m_Width) * m_Height * pixelBytes;
    const size_t start = kTGAHeaderSize + m_IDFieldCharCount;
    if (start > length || size > length - start)
        throw FileError("TGA pixel data is shorter than the image's size", __FILE__, __LINE__);

    // Nothing throws between the malloc and SetPixels, so a plain pointer does not leak.
    char* block = nullptr;
    if (size != 0)
    {
        block = static_cast<char*>(std::malloc(size));
        if (block == nullptr)
            throw FileError("Not enough memory for the TGA image", __FILE__, __LINE__);
        std::memcpy(block, bytes + start, size);
        SwapRedAndBlue(reinterpret_cast<unsigned char*>(block), size, pixelBytes);
        TakeBottomLeftOrder(reinterpret_cast<unsigned char*>(block), pixelBytes);
    }
    SetPixels(block, size);
}

// Needs the width, height and descriptor that ReadType2Header set. It clears only the two order
// bits, so 0x28 becomes 0x08, and a second call would leave the pixels alone.
void NoxTGAImageFile::TakeBottomLeftOrder(unsigned char* pixels, size_t pixelBytes)
{
    ToBottomLeftOrder(pixels, m_Width, m_Height, pixelBytes, static_cast<unsigned char>(m_ImageDescByte));
    // The descriptor says how the pixels held are ordered, and a save writes them so.
    m_ImageDescByte =
        static_cast<char>(static_cast<unsigned char>(m_ImageDescByte) & ~(kTopFirst | kRightFirst));
}

void NoxTGAImageFile::ResetImageData()
{
    const unsigned int bits = static_cast<unsigned char>(m_ImagePixelSize);
    // Counted in 64 bits and compared with SIZE_MAX before it is narrowed for realloc. 256 x 256
    // at 32 bits gives 262144 bytes.
    const uint64_t size = static_cast<uint64_t>(m_Width) * m_Height * bits / 8;
    if (size == 0)
    {
        SetPixels(nullptr, 0);
    }
    else
    {
        // The old bytes stay up to the smaller size, but they are not rearranged for a new width,
        // and added bytes are not cleared. If realloc fails, m_pData still holds the old block.
        void* block = size <= SIZE_MAX ? std::realloc(m_pData, static_cast<size_t>(size)) : nullptr;
        if (block == nullptr)
            throw FileError("Not enough memory for the TGA image", __FILE__, __LINE__);
        // Set directly rather than through SetPixels, as realloc has already dealt with the old
        // block.
        m_pData = static_cast<char*>(block);
        m_PixelDataSize = static_cast<size_t>(size);
    }
    // Keeps the format in step with the pixel size, so the pixels are read as they were made.
    m_PixelFormat = bits == 32 ? PIXEL_FORMAT_RGBA : PIXEL_FORMAT_RGB;
}

// Overwrites a rectangle, alpha included, without blending. x and y count in the order the rows
// are held, so in a loaded image y rises from the bottom.
void NoxTGAImageFile::PasteImageFile(NoxTGAImageFile* source, unsigned int x, unsigned int y)
{
    if (source == nullptr)
        throw FileError("You tried to paste a null image", __FILE__, __LINE__);
    const auto holds32BitPixels = [](const NoxTGAImageFile& image) {
        return static_cast<unsigned char>(image.m_ImagePixelSize) == 32 &&
               image.m_PixelDataSize == static_cast<size_t>(image.m_Width) * image.m_Height * 4;
    };
    if (!holds32BitPixels(*this) || !holds32BitPixels(*source))
        throw FileError("Only 32-bit images with their pixels can be pasted (source \"" + source->NameText() + "\")",
                        __FILE__, __LINE__);
    // Added in 64 bits: an x near the top of the 32-bit range would otherwise wrap to a small sum
    // and pass.
    if (static_cast<uint64_t>(x) + source->m_Width > m_Width || static_cast<uint64_t>(y) + source->m_Height > m_Height)
        throw FileError("The pasted image doesn't fit in this image (source \"" + source->NameText() + "\")", __FILE__,
                        __LINE__);
    const size_t rowBytes = static_cast<size_t>(source->m_Width) * 4;
    for (unsigned int row = 0; row < source->m_Height; ++row)
    {
        // In a target 10 pixels wide with x 2 and y 3, source row 1 goes to (4 * 10 + 2) * 4 =
        // byte 168.
        const size_t to = (static_cast<size_t>(y + row) * m_Width + x) * 4;
        std::memcpy(m_pData + to, source->m_pData + row * rowBytes, rowBytes);
    }
}

void NoxTGAImageFile::Save(const NoxUnicode& name, SAVE_OPTION option) { WriteImage(name, option); }

void NoxTGAImageFile::Save(const char* name, SAVE_OPTION option) { WriteImage(NoxUnicode(name), option); }

void NoxTGAImageFile::WriteImage(const NoxUnicode& name, SAVE_OPTION option)
{
    const unsigned int bits = static_cast<unsigned char>(m_ImagePixelSize);
    // The tests and the building of the buffer come before NoxFile::Save, so an image that is
    // refused opens no file for writing.
    if (!IsSupportedPixelSize(bits))
        throw FileError("TGA image pixel size not supported, get to work !", __FILE__, __LINE__);
    if (m_Width > kMaxDimension || m_Height > kMaxDimension)
        throw FileError("A TGA image is at most 65535 pixels wide and high", __FILE__, __LINE__);
    const size_t pixelBytes = bits / 8;
    const size_t size = static_cast<size_t>(m_Width) * m_Height * pixelBytes;
    if (size != m_PixelDataSize)
        throw FileError("The image's pixels don't match its size (call ResetImageData())", __FILE__, __LINE__);

    // The image ID is not kept when loading, so none is written and its length is 0.
    std::vector<unsigned char> out(kTGAHeaderSize + size);
    // Bytes 3 to 7, which describe a colour map, are not set here and stay 0 from the vector.
    out[0] = 0;
    out[1] = static_cast<unsigned char>(m_ColorMapType);
    out[2] = static_cast<unsigned char>(m_ImageTypeCode);
    noxbytes::WriteLE16(&out[8], m_XOrigin);
    noxbytes::WriteLE16(&out[10], m_YOrigin);
    noxbytes::WriteLE16(&out[12], m_Width);
    noxbytes::WriteLE16(&out[14], m_Height);
    out[16] = static_cast<unsigned char>(bits);
    out[17] = static_cast<unsigned char>(m_ImageDescByte);
    const unsigned char* in = reinterpret_cast<const unsigned char*>(m_pData);
    unsigned char* pixels = out.data() + kTGAHeaderSize;
    for (size_t i = 0; i < size; i += pixelBytes)
    {
        // Copies the whole pixel for its green and alpha, then sets red and blue crosswise. The
        // swap is made in the output, so the held pixels can still be used after a save.
        std::memcpy(pixels + i, in + i, pixelBytes);
        pixels[i] = in[i + 2];
        pixels[i + 2] = in[i];
    }

    NoxFile::Save(name, option);
    try
    {
        Write(out.data(), 1, out.size());
    }
    catch (...)
    {
        // A failed write ends in AbortWrite, not Close, so it does not finish like a complete
        // save.
        AbortWrite();
        throw;
    }
    Close();
}
