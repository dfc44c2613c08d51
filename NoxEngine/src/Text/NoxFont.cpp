/*
 * Draws text as textured quads cut from a grid of equal cells in one font image. Create has to run
 * before drawing; both overloads end in Build, which makes the texture and the material, and a
 * second call throws. Rendering splits the text into lines, maps each unit through a code page to
 * a cell, and emits a quad for it in every material pass. The code page and the line buffer are
 * static, so all fonts share them and each RenderUnicode call overwrites the lines of the one
 * before.
 */
#include "NoxFont.h"

#include "NoxApplication.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxException.h"
#include "NoxFileManager.h"
#include "NoxPass.h"
#include "NoxRenderer.h"
#include "NoxTGAImageFile.h"
#include "NoxTexture.h"
#include "NoxTextureManager.h"
#include "NoxVertex.h"

#include <cmath>

unsigned char NoxFont::s_CodePage[256];
bool NoxFont::s_CodePageFilled = false;
NoxFont::unicode_chunk_struct NoxFont::s_Lines[NoxFont::MAX_LINES];

NoxFont::NoxFont()
    : m_Application(nullptr), m_TextureManager(nullptr), m_Texture(nullptr), m_Material(nullptr), m_SymbolSpacing(0.0f),
      m_ImageHeight(0.0f), m_ImageWidth(0.0f), m_SymbolHeight(0.0f), m_SymbolWidth(0.0f), m_SizeCoef(1.0f)
{
    InitDefCodePage();
}

// The delegated constructor has finished when the body throws, so the destructor still runs, and
// it finds null members.
NoxFont::NoxFont(NoxFont const&) : NoxFont()
{
    NOX_THROW(NoxException, "copy constructor forbiden");
}

NoxFont& NoxFont::operator=(NoxFont const&)
{
    NOX_THROW(NoxException, "operator = forbiden");
}

NoxFont::~NoxFont()
{
    delete m_Material;
    // The texture belongs to its manager, so the font gives up its use instead of deleting it.
    if (m_Texture)
        m_Texture->RemoveUser();
}

void NoxFont::InitDefCodePage()
{
    if (s_CodePageFilled)
        return;
    // A code is the cell number plus one, with 0 for no glyph: a space (32) gets 1, 'A' (65) gets
    // 34 and 255 gets 224.
    for (unsigned int c = 0; c < 256; ++c)
        s_CodePage[c] = c < 32 ? 0 : static_cast<unsigned char>(c - 31);
    s_CodePageFilled = true;
}

unsigned char NoxFont::GetCode(char16_t character)
{
    // This is static and may be called before a font has been constructed to fill the table.
    InitDefCodePage();
    return character <= 255 ? s_CodePage[character] : 255;
}

void NoxFont::Create(NoxApplication* application, NoxFontDesc const& desc)
{
    if (m_Application)
        NOX_THROW(NoxException, "Create() - non NULL app");
    if (m_Texture)
        NOX_THROW(NoxException, "Create() - non NULL tex");
    if (m_Material)
        NOX_THROW(NoxException, "Create() - non NULL mat");
    m_Application = application;
    m_TextureManager = nullptr;
    Build(application->GetTextureManager(), desc);
}

// The application takes precedence; the texture manager serves fonts made through the other
// Create.
NoxRenderer* NoxFont::Renderer() const
{
    if (m_Application)
        return m_Application->GetRenderer();
    return m_TextureManager ? m_TextureManager->GetRenderer() : nullptr;
}

NoxFileManager* NoxFont::Files() const
{
    if (m_Application)
        return m_Application->GetFileManager();
    NoxRenderer* renderer = Renderer();
    return renderer ? renderer->GetFileManager() : nullptr;
}

void NoxFont::Create(NoxTextureManager* textures, NoxFontDesc const& desc)
{
    if (m_Application)
        NOX_THROW(NoxException, "Create() - non NULL app");
    if (m_Texture)
        NOX_THROW(NoxException, "Create() - non NULL tex");
    if (m_Material)
        NOX_THROW(NoxException, "Create() - non NULL mat");
    m_TextureManager = textures;
    Build(textures, desc);
}

void NoxFont::Build(NoxTextureManager* textures, NoxFontDesc const& desc)
{
    m_Texture = textures->CreateTexture();
    // The user is taken before the image is read, so a failed load cannot leave the font pointing at a
    // texture the manager's clean-up has deleted.
    m_Texture->AddUser();
    m_ImageName = desc.ImageName;
    LoadTexture();

    m_Material = new NoxColoredTextureMaterial(Renderer(), m_Texture, NoxColor(1.0f, 1.0f, 1.0f, 1.0f));
    m_SymbolSpacing = desc.SymbolSpacing;
    m_ImageHeight = desc.ImageHeight;
    m_ImageWidth = desc.ImageWidth;
    m_SymbolHeight = desc.SymbolHeight;
    m_SymbolWidth = desc.SymbolWidth;
    m_SizeCoef = desc.SizeCoef;
    // Glyphs are magnified and packed edge to edge: smooth filtering, and no wrap into the next cell row.
    if (NoxPass* pass = m_Material->GetPass(0))
    {
        pass->SetMipMapMethod(MIPMAP_LINEAR);
        pass->SetWrapMethod(WRAP_CLAMP);
    }
}

void NoxFont::LoadTexture()
{
    // Without a file manager the image is not read, and Build carries on with the texture as
    // created.
    if (!Files() || !m_Texture)
        return;
    m_Texture->GetTextureManager()->FillFromFile(m_Texture, m_ImageName);
}

void NoxFont::SetColor(NoxColor const& color)
{
    // A colour set before Create is dropped, and Build starts with white.
    if (m_Material)
        m_Material->SetColor(color);
}

// Writes inclusive unit ranges, one per line, and drops lines beyond max. LF and CR LF end a line,
// while a lone CR stays inside it. For "ab", LF, "cd" the ranges are 0 to 1 and 3 to 4.
void NoxFont::GetUnicodeChunks(NoxUnicode const& text, unicode_chunk_struct* chunks, unsigned int max,
                               unsigned int& count)
{
    count = 0;
    const unsigned int length = text.Length();
    if (!chunks || max == 0 || length == 0)
        return;
    auto unit = [&text](unsigned int i) { return *text[i]; };
    auto record = [&](uint32_t first, uint32_t last) {
        chunks[count].first = first;
        chunks[count].last = last;
        return ++count < max;
    };

    // Control characters before the first printable one belong to the first line, breaks included.
    unsigned int i = 0;
    while (i < length && unit(i) <= 31)
        ++i;
    uint32_t start = 0;
    // Running one step past the end supplies the 0 that closes the last line; a 0 inside the text
    // ends it early.
    for (; i <= length; ++i)
    {
        const char16_t c = i < length ? unit(i) : 0;
        const uint32_t last = i == 0 ? 0 : i - 1;
        if (c == 0)
        {
            record(start, last);
            return;
        }
        if (c == 10)
        {
            if (!record(start, last))
                return;
            start = i + 1;
        }
        else if (c == 13 && i + 1 < length && unit(i + 1) == 10)
        {
            if (!record(start, last))
                return;
            start = i + 2;
            // Steps over the LF, which would otherwise add an empty line.
            ++i;
        }
    }
}

void NoxFont::RenderUnicode(NoxUnicode const& text, NoxFontAlign align) const
{
    unsigned int count = 0;
    GetUnicodeChunks(text, s_Lines, MAX_LINES, count);
    for (unsigned int k = 0; k < count; ++k)
    {
        const uint32_t first = s_Lines[k].first;
        const uint32_t last = s_Lines[k].last;
        // An empty line arrives with first one above last, such as 2 and 1, and gives n = 0. The
        // null then avoids indexing past the end after a trailing break.
        const unsigned int n = last + 1 > first ? last + 1 - first : 0;
        RenderUnits(n > 0 ? text[first] : nullptr, n, align, k);
    }
}

void NoxFont::RenderText(char const* text, NoxFontAlign align) const
{
    RenderUnicode(NoxUnicode(text ? text : ""), align);
}

// The line is not split here: a break inside it draws nothing but still takes up an advance.
void NoxFont::RenderUnicodeChunk(NoxUnicode const& line, NoxFontAlign align, unsigned int lineIndex) const
{
    const unsigned int n = line.Length();
    RenderUnits(n > 0 ? line[0] : nullptr, n, align, lineIndex);
}

void NoxFont::RenderUnits(char16_t const* units, unsigned int n, NoxFontAlign align, unsigned int lineIndex) const
{
    NoxRenderer* renderer = Renderer();
    if (!renderer || !m_Material)
        return;
    // Zero sizes give infinity or NaN, which the negated test below rejects. Its upper bounds keep
    // the cast to unsigned in range.
    const float columns = m_ImageWidth / m_SymbolWidth;
    const float rows = m_ImageHeight / m_SymbolHeight;
    // A grid without a whole cell (or from a description of zeros) has nothing to draw.
    if (!(columns >= 1.0f && rows >= 1.0f && columns < 65536.0f && rows < 65536.0f))
        return;
    const float columnStep = 1.0f / columns;
    const float rowStep = 1.0f / rows;
    // Only whole cells count, but the step keeps the true cell width: a 256 wide image with cells
    // of 20 has 12 columns and a step of 20/256.
    const unsigned int columnCount = static_cast<unsigned int>(columns);

    const float w = m_SymbolWidth * m_SizeCoef;
    const float h = m_SymbolHeight * m_SizeCoef;
    const float s = m_SymbolSpacing * m_SizeCoef;
    float offset = 0.0f;
    // Half the distance between the first and last glyph centres: n = 5, w = 10 and s = 2 give 24,
    // so centres run from -24 to 24.
    if (align == NOX_FONT_ALIGN_CENTER && n > 0)
        offset = (std::trunc(static_cast<float>(n - 1) * w) + std::trunc(static_cast<float>(n - 1) * s)) * 0.5f;
    const float y = static_cast<float>(lineIndex) * h * -2.0f;
    const NoxVector3D normal(0.0f, 1.0f, 0.0f);

    for (unsigned int p = 0; p < m_Material->GetPassCount(); ++p)
    {
        m_Material->ActivatePass(p);
        for (unsigned int i = 0; i < n; ++i)
        {
            const unsigned char code = GetCode(units[i]);
            if (code == 0)
                continue;
            // 'A' has code 34 and so cell 33, which in a grid of 16 columns is row 2, column 1.
            const unsigned int glyph = static_cast<unsigned char>(code - 1);
            const float row = static_cast<float>(glyph / columnCount);
            const float column = static_cast<float>(glyph % columnCount);
            const float x = (w + s) * static_cast<float>(i) - offset;
            const float uLeft = column * columnStep, uRight = (column + 1.0f) * columnStep;
            // Rows count down from the top, where v is 1: with 8 rows, row 2 spans 0.75 down to
            // 0.625.
            const float vTop = 1.0f - row * rowStep, vBottom = 1.0f - (row + 1.0f) * rowStep;
            NoxVertex corners[4] = {
                NoxVertex(NoxVector3D(x - w, y - h, 0.0f), NoxVector2D(uLeft, vBottom), normal),
                NoxVertex(NoxVector3D(x - w, y + h, 0.0f), NoxVector2D(uLeft, vTop), normal),
                NoxVertex(NoxVector3D(x + w, y + h, 0.0f), NoxVector2D(uRight, vTop), normal),
                NoxVertex(NoxVector3D(x + w, y - h, 0.0f), NoxVector2D(uRight, vBottom), normal)};
            renderer->Begin(NOX_RENDER_QUADS);
            for (NoxVertex& corner : corners)
                renderer->Vertex(&corner);
            renderer->End();
        }
    }
}
