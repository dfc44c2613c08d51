/*
 * Keeps one OpenGL texture per object and fills it from an image. A name is valid only in the
 * context generation that made it, so GetOpenGLName is the way to ask for it and m_Name alone
 * proves nothing. SetDataFromImage generates and binds the name, uploads the pixels, records which
 * rows are opaque and then sets filter and wrapping. Binding or deleting reports a state change to
 * NoxGLContext, so that a renderer can stop relying on what it remembers.
 */
#include "NoxOpenGLTexture.h"

#include "NoxGLContext.h"
#include "NoxImageFile.h"
#include "NoxTextureException.h"

#include <GL/gl.h>

#include <cstdint>
#include <vector>

namespace
{
// Halves an image, averaging each 2 x 2 block (the last row or column alone when the size is odd).
std::vector<unsigned char> Reduce(unsigned char const* pixels, unsigned int width, unsigned int height,
                                  unsigned int channels, unsigned int newWidth, unsigned int newHeight)
{
    std::vector<unsigned char> result(static_cast<size_t>(newWidth) * newHeight * channels);
    for (unsigned int y = 0; y < newHeight; ++y)
        for (unsigned int x = 0; x < newWidth; ++x)
            for (unsigned int c = 0; c < channels; ++c)
            {
                unsigned int sum = 0;
                unsigned int count = 0;
                for (unsigned int dy = 0; dy < 2; ++dy)
                    for (unsigned int dx = 0; dx < 2; ++dx)
                    {
                        unsigned int sx = 2 * x + dx;
                        unsigned int sy = 2 * y + dy;
                        // A sample past the edge is neither read nor counted, so the average is
                        // taken over the pixels that exist.
                        if (sx >= width || sy >= height)
                            continue;
                        sum += pixels[(static_cast<size_t>(sy) * width + sx) * channels + c];
                        ++count;
                    }
                result[(static_cast<size_t>(y) * newWidth + x) * channels + c] =
                    static_cast<unsigned char>(count ? sum / count : 0);
            }
    return result;
}
} // namespace

NoxOpenGLTexture::NoxOpenGLTexture() : m_Name(NO_NAME), m_NameGeneration(0), m_Parameters(-1) {}

// A copy starts empty, without the other texture's name or base data. Two objects holding one name
// would both delete it.
NoxOpenGLTexture::NoxOpenGLTexture(NoxOpenGLTexture const&)
    : NoxTexture(), m_Name(NO_NAME), m_NameGeneration(0), m_Parameters(-1)
{
}

// Takes nothing over and keeps its own name, for the same reason as the copy constructor.
NoxOpenGLTexture& NoxOpenGLTexture::operator=(NoxOpenGLTexture const&)
{
    return *this;
}

NoxOpenGLTexture::~NoxOpenGLTexture()
{
    DeleteOpenGLName();
}

void NoxOpenGLTexture::Create(int id, NoxTextureManager* manager)
{
    NoxTexture::Create(id, manager);
    // Pixels from an earlier use are dropped, so the data must be set again after Create.
    DeleteOpenGLName();
}

// Returns the current name or makes one. A name from a replaced context counts as none, so a new
// one is generated for the present context.
unsigned int NoxOpenGLTexture::GenerateOpenGLName()
{
    if (GetOpenGLName() == NO_NAME)
    {
        GLuint name = 0;
        glGenTextures(1, &name);
        m_Name = name;
        m_NameGeneration = NoxGLContext::GetGeneration();
        // -1 marks the parameters as not yet set, since a new texture starts with OpenGL's
        // defaults.
        m_Parameters = -1;
    }
    return m_Name;
}

unsigned int NoxOpenGLTexture::GetOpenGLName() const
{
    return m_NameGeneration == NoxGLContext::GetGeneration() ? m_Name : NO_NAME;
}

void NoxOpenGLTexture::DeleteOpenGLName()
{
    // A name of a replaced context may name another texture in the new one.
    if (GetOpenGLName() != NO_NAME)
    {
        GLuint name = m_Name;
        glDeleteTextures(1, &name);
    }
    m_Name = NO_NAME;
    m_Parameters = -1;
    // The renderer may hold this texture bound, or hold this address for a texture made next.
    NoxGLContext::StateChanged();
}

// Acts on whatever texture is bound to the active unit, so this one must be bound there first. The
// key stored at the end lets later calls with the same methods return at once.
void NoxOpenGLTexture::SetParameters(MIPMAP_METHOD mipMap, WRAP_METHOD wrap)
{
    if (HasParameters(mipMap, wrap))
        return;
    const GLint filter = mipMap == MIPMAP_NEAREST ? GL_NEAREST : GL_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
    const GLfloat wrapping = wrap == WRAP_REPEAT ? static_cast<GLfloat>(GL_REPEAT) : static_cast<GLfloat>(GL_CLAMP);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
    glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
    m_Parameters = ParameterKey(mipMap, wrap);
}

// True for a texture that has an image file but no name in the current context, as after the
// context was replaced.
bool NoxOpenGLTexture::LacksPixels() const
{
    return GetOpenGLName() == NO_NAME && GetImageFileName().Length() != 0;
}

void NoxOpenGLTexture::SetDataFromImage(NoxImageFile* image)
{
    if (GetID() == 0)
        throw NoxTextureException("You tried to set the data for a texture that hasn't been created",
                                  __FILE__, __LINE__);
    NoxTexture::SetDataFromImage(image);
    // Binds on whichever unit is active, which may replace a texture the renderer believes to be
    // there; the next line reports this.
    glBindTexture(GL_TEXTURE_2D, GenerateOpenGLName());
    NoxGLContext::StateChanged();
    // One level means the full-size image alone. The filters set here, GL_NEAREST and GL_LINEAR,
    // do not use smaller levels.
    CreateMiMapLevels(1, image);
    SetParameters(GetMipMapMethod(), GetWrapMethod());
}

bool NoxOpenGLTexture::OpaquePixels(unsigned char const* pixels, size_t pixelCount, unsigned int channels)
{
    // Three channels have no alpha and count as opaque; any count other than 3 or 4 counts as not
    // opaque.
    if (channels != 4)
        return channels == 3;
    for (size_t i = 0; i < pixelCount; ++i)
        if (pixels[4 * i + 3] != 255)
            return false;
    return true;
}

// Finds the longest run of fully opaque rows. If rows 1, 2 and 4 of 5 are opaque, row 3 ends a run
// of 2 and the result is first 1, count 2. Between equal runs the first wins, and with none both
// results are 0.
void NoxOpenGLTexture::OpaqueRows(unsigned char const* pixels, unsigned int width, unsigned int height,
                                  unsigned int channels, unsigned int& first, unsigned int& count)
{
    first = 0;
    count = 0;
    unsigned int runStart = 0;
    // Goes one step past the last row; that extra step counts as not opaque and so closes a run
    // reaching the bottom.
    for (unsigned int row = 0; row <= height; ++row)
    {
        bool opaque = row < height;
        if (opaque && channels == 4)
        {
            unsigned char const* alpha = pixels + static_cast<size_t>(row) * width * 4 + 3;
            for (unsigned int x = 0; x < width && opaque; ++x)
                opaque = alpha[4 * static_cast<size_t>(x)] == 255;
        }
        if (opaque)
            continue;
        if (row - runStart > count)
        {
            first = runStart;
            count = row - runStart;
        }
        runStart = row + 1;
    }
}

// Uploads the image to the bound texture, followed by levels - 1 halved copies. Returns false for
// unusable arguments, or when a side would shrink to 0: a 4 x 4 image has sizes 4, 2 and 1, so
// asking for 4 levels uploads three and then returns false.
bool NoxOpenGLTexture::CreateMiMapLevels(unsigned int levels, NoxImageFile* image)
{
    if (levels == 0 || levels > 8 || !image || image->GetWidth() == 0 || image->GetHeight() == 0)
        return false;
    GLenum format;
    unsigned int channels;
    switch (image->GetPixelFormat())
    {
    case 0:
        format = GL_RGB;
        channels = 3;
        break;
    case 1:
        format = GL_RGBA;
        channels = 4;
        break;
    default:
        throw NoxTextureException("invalid pixel format", __FILE__, __LINE__);
    }
    unsigned int width = image->GetWidth();
    unsigned int height = image->GetHeight();
    // Computed in 64 bits so that a large size cannot wrap around and pass the check below, which
    // keeps glTexImage2D from reading past the data.
    uint64_t needed = static_cast<uint64_t>(width) * height * channels;
    if (!image->GetData() || image->GetPixelDataSize() < needed)
        throw NoxTextureException("The image " + image->GetName().ToStdString() +
                                      " holds fewer pixels than its size says",
                                  __FILE__, __LINE__);

    // Rows of RGB images are packed without padding.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    auto const* pixels = reinterpret_cast<unsigned char const*>(image->GetData());
    glTexImage2D(GL_TEXTURE_2D, 0, static_cast<GLint>(format), static_cast<GLsizei>(width),
                 static_cast<GLsizei>(height), 0, format, GL_UNSIGNED_BYTE, pixels);
    OpaqueRows(pixels, width, height, channels, m_OpaqueFirstRow, m_OpaqueRowCount);
    m_Opaque = m_OpaqueRowCount == height;
    // The last row is inclusive: first 1 and count 2 give 2. Without opaque rows nothing is
    // subtracted, as 0 - 1 would wrap around.
    m_OpaqueLastRow = m_OpaqueFirstRow + m_OpaqueRowCount - (m_OpaqueRowCount > 0 ? 1 : 0);

    std::vector<unsigned char> level;
    for (unsigned int i = 1; i < levels; ++i)
    {
        unsigned int newWidth = width >> 1;
        unsigned int newHeight = height >> 1;
        if (newWidth == 0 || newHeight == 0)
            return false;
        // Each level is made from the one before. Reduce finishes its new vector before the
        // assignment replaces the old one that pixels may point into; afterwards pixels must be
        // set again.
        level = Reduce(pixels, width, height, channels, newWidth, newHeight);
        pixels = level.data();
        width = newWidth;
        height = newHeight;
        glTexImage2D(GL_TEXTURE_2D, static_cast<GLint>(i), static_cast<GLint>(format),
                     static_cast<GLsizei>(width), static_cast<GLsizei>(height), 0, format, GL_UNSIGNED_BYTE,
                     pixels);
    }
    return true;
}
