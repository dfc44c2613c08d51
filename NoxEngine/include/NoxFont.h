#pragma once

#include "NoxFontAlign.h"
#include "NoxFontDesc.h"
#include "NoxUnicode.h"

#include <cstdint>

class NoxApplication;
class NoxColor;
class NoxColoredTextureMaterial;
class NoxFileManager;
class NoxRenderer;
class NoxTexture;
class NoxTextureManager;

// Draws text from a bitmap font: one textured quad per character through a tinted-texture material,
// lines split at line breaks and placed one under the other. Character c of 32 or more is cell c - 32 of
// the grid; characters above 255 use cell 254; characters below 32 draw nothing but take their place.
// A glyph quad is twice the scaled cell, centred on its pen position; the pen advances by the scaled
// cell width plus spacing. Text is drawn under the renderer's current model matrix.
class NoxFont
{
public:
    // One line of a text: the indices of its first and last character (last = first - 1 when empty).
    struct unicode_chunk_struct
    {
        uint32_t first;
        uint32_t last;
    };

    static constexpr unsigned int MAX_LINES = 256;

    NoxFont();
    // Fonts are not copied: both raise NoxException.
    NoxFont(NoxFont const& other);
    NoxFont& operator=(NoxFont const& other);
    virtual ~NoxFont();

    // Loads the image into a new texture and builds the material; a font is created once only.
    void Create(NoxApplication* application, NoxFontDesc const& desc);
    // The same without an application (tools, tests): the texture manager's renderer draws, and its file
    // manager finds the image.
    void Create(NoxTextureManager* textures, NoxFontDesc const& desc);
    void LoadTexture();

    void RenderUnicode(NoxUnicode const& text, NoxFontAlign align) const;
    // The 8-bit text is widened as NoxUnicode widens it.
    void RenderText(char const* text, NoxFontAlign align) const;
    // Draws one line, line breaks included as characters; lineIndex places it below the first line.
    void RenderUnicodeChunk(NoxUnicode const& line, NoxFontAlign align, unsigned int lineIndex) const;

    // Splits the text into at most max lines; no font needed.
    static void GetUnicodeChunks(NoxUnicode const& text, unicode_chunk_struct* chunks, unsigned int max,
                                 unsigned int& count);
    // The code of each 8-bit character (glyph cell + 1, 0 for none), shared by every font.
    static void InitDefCodePage();
    static unsigned char GetCode(char16_t character);

    void SetSizeCoef(float coef) { m_SizeCoef = coef; }
    float GetSizeCoef() const { return m_SizeCoef; }
    void SetColor(NoxColor const& color);

    // Unscaled, as the description gives them.
    float GetRealSymbolSpacing() const { return m_SymbolSpacing; }
    float GetRealSymbolWidth() const { return m_SymbolWidth; }
    float GetRealSymbolHeight() const { return m_SymbolHeight; }
    float GetImageWidth() const { return m_ImageWidth; }
    float GetImageHeight() const { return m_ImageHeight; }

    NoxApplication* GetApplication() const { return m_Application; }
    NoxTexture* GetTexture() const { return m_Texture; }
    NoxColoredTextureMaterial* GetMaterial() const { return m_Material; }
    NoxUnicode GetImageName() const { return m_ImageName; }

private:
    void Build(NoxTextureManager* textures, NoxFontDesc const& desc);
    NoxRenderer* Renderer() const;
    NoxFileManager* Files() const;
    void RenderUnits(char16_t const* units, unsigned int count, NoxFontAlign align, unsigned int lineIndex) const;

    static unsigned char s_CodePage[256];
    static bool s_CodePageFilled;
    static unicode_chunk_struct s_Lines[MAX_LINES];

    NoxApplication* m_Application;
    NoxTextureManager* m_TextureManager;
    NoxTexture* m_Texture;
    NoxColoredTextureMaterial* m_Material;
    NoxUnicode m_ImageName;
    float m_SymbolSpacing;
    float m_ImageHeight;
    float m_ImageWidth;
    float m_SymbolHeight;
    float m_SymbolWidth;
    float m_SizeCoef;
};
