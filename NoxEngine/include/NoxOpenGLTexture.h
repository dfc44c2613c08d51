#pragma once

#include "NoxTexture.h"

#include <cstddef>

// A texture held by OpenGL. Filling it from an image uploads the pixels at once, loading or not: the image
// is decoded then, and a scene's textures are read once each.
class NoxOpenGLTexture : public NoxTexture
{
public:
    static constexpr unsigned int NO_NAME = 0xFFFFFFFFu;

    NoxOpenGLTexture();
    // A texture in the initial state: the OpenGL name is not shared.
    NoxOpenGLTexture(NoxOpenGLTexture const& other);
    NoxOpenGLTexture& operator=(NoxOpenGLTexture const& other);
    // Deletes the OpenGL texture.
    ~NoxOpenGLTexture() override;

    void Create(int id, NoxTextureManager* manager) override;
    // Raises NoxTextureException for a texture that was never created.
    void SetDataFromImage(NoxImageFile* image) override;
    // Filled from an image but without a name in the current context.
    bool LacksPixels() const override;

    // Makes an OpenGL texture when there is none and gives its name.
    unsigned int GenerateOpenGLName();
    // NO_NAME when there is none, also when the name belonged to a context that has been replaced.
    unsigned int GetOpenGLName() const;
    void DeleteOpenGLName();

    // Sets the filter and wrap methods of the texture, which must be bound on the active unit, unless
    // they are set already; the upload sets the texture's own methods.
    void SetParameters(MIPMAP_METHOD mipMap, WRAP_METHOD wrap);
    bool HasParameters(MIPMAP_METHOD mipMap, WRAP_METHOD wrap) const
    {
        return m_Parameters == ParameterKey(mipMap, wrap);
    }

    // Uploads the image into the bound texture: level 0 as it is, each further level at half the size
    // (a box-filtered copy). False without uploading for 0 or more than 8 levels, no image or an empty
    // one; false also when the levels ran out before the count. A pixel format other than RGB (0) or
    // RGBA (1), or pixel data smaller than the size says, raises NoxTextureException.
    bool CreateMiMapLevels(unsigned int levels, NoxImageFile* image);

    // True when the last upload had no alpha below 255 (or no alpha at all): blending cannot change what
    // such a texture draws with an opaque tint.
    bool IsOpaque() const { return m_Opaque; }
    static bool OpaquePixels(unsigned char const* pixels, size_t pixelCount, unsigned int channels);
    // The longest run of uploaded rows (0 = the row at v = 0) with no alpha below 255 in the last upload:
    // first..last, or false when there is none.
    bool GetOpaqueRows(unsigned int& first, unsigned int& last) const
    {
        first = m_OpaqueFirstRow;
        last = m_OpaqueLastRow;
        return m_OpaqueRowCount > 0;
    }
    // That run in rows of width pixels of the given channels (3: all opaque); count 0 when none.
    static void OpaqueRows(unsigned char const* pixels, unsigned int width, unsigned int height,
                           unsigned int channels, unsigned int& first, unsigned int& count);

private:
    static int ParameterKey(MIPMAP_METHOD mipMap, WRAP_METHOD wrap) { return int(mipMap) * 2 + int(wrap); }

    unsigned int m_Name;
    unsigned int m_NameGeneration;
    bool m_Opaque = false;
    unsigned int m_OpaqueFirstRow = 0;
    unsigned int m_OpaqueRowCount = 0;
    unsigned int m_OpaqueLastRow = 0;
    int m_Parameters; // ParameterKey of what the OpenGL texture has, -1 before it has any
};
