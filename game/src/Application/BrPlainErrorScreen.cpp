/*
 * Shows an error as plain text in an OpenGL window and waits for a key, a mouse press or a quit.
 * Show wraps the message to the window's width, writes the lines into a Picture held in memory,
 * and sends that picture to the window about four times a second. Within Picture, text goes from
 * UTF-8 to cell numbers through Cells, then to pixels blended by the font's coverage values.
 */
#include "BrPlainErrorScreen.h"

#include "BrTextLines.h"
#include "NoxQuitSignal.h"

#include <SDL.h>
#include <SDL_opengl.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <thread>
#include <vector>

// The grid of glyph cells made at build time from a system font (fontgen --cpp): Latin-1 from 32, cell 254
// the replacement mark.
extern const int kPlainFont_SIZE;
extern const int kPlainFont_STEP;
extern const unsigned char kPlainFont[];

namespace
{
// Glyph cells along each side of the square font image.
constexpr int kGrid = 16;
constexpr int kPlainMargin = 40; // pixels
constexpr int kMostWidth = 1280;
constexpr int kMostHeight = 720;
constexpr uint8_t kBackground[3] = {24, 24, 28};
constexpr uint8_t kTitleColour[3] = {255, 140, 26};
constexpr uint8_t kTextColour[3] = {240, 240, 240};

// The Latin-1 cell of each character of a UTF-8 text (the replacement mark's for any other).
std::vector<int> Cells(std::string const& utf8)
{
    std::vector<int> cells;
    for (size_t i = 0; i < utf8.size();)
    {
        unsigned char const lead = static_cast<unsigned char>(utf8[i]);
        // The top bits of the first byte give the length: 0xC3 >> 5 is 6, so two bytes; 0xE2 >> 4
        // is 14, so three. Whatever fits no earlier case counts as four.
        size_t const length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : 4;
        uint32_t code = lead < 0x80   ? lead
                        : length == 2 ? (lead & 0x1F)
                        : length == 3 ? (lead & 0x0F)
                                      : (lead & 0x07);
        // Each further byte adds six bits: C3 A9 gives 3, then 3 * 64 + 41 = 233, which is cell
        // 201. The size test stops a sequence cut off by the end of the text.
        for (size_t k = 1; k < length && i + k < utf8.size(); ++k)
            code = (code << 6) | (static_cast<unsigned char>(utf8[i + k]) & 0x3F);
        i += length;
        // Control characters, a tab for instance, take cell 0, the space.
        cells.push_back(code < 32 ? 0 : code > 255 ? 254 : static_cast<int>(code) - 32);
    }
    return cells;
}

class Picture
{
public:
    // The cast comes first so that the product is worked out in size_t, not int.
    Picture(int width, int height) : m_Width(width), m_Height(height), m_Rgb(size_t(width) * height * 3)
    {
        for (size_t i = 0; i < m_Rgb.size(); ++i)
            m_Rgb[i] = kBackground[i % 3];
    }

    // A line of text whose top-left corner is at (x, y), y counted down from the top.
    void Write(std::string const& text, int x, int y, uint8_t const colour[3])
    {
        int const cell = kPlainFont_SIZE / kGrid;
        for (int index : Cells(text))
        {
            // Half the difference between cell and step centres the cell on its advance. Where
            // neighbouring cells overlap, blending keeps both glyphs.
            int const left = x - (cell - kPlainFont_STEP) / 2;
            for (int row = 0; row < cell; ++row)
                for (int column = 0; column < cell; ++column)
                {
                    int const px = left + column;
                    int const py = m_Height - 1 - (y + row); // the picture's first row is the bottom one
                    // Text past an edge is dropped pixel by pixel, which keeps the index below
                    // within m_Rgb.
                    if (px < 0 || py < 0 || px >= m_Width || py >= m_Height)
                        continue;
                    // Cell 33, the letter A, lies in cell row 2, column 1 of the grid.
                    unsigned const coverage =
                        kPlainFont[size_t((index / kGrid) * cell + row) * kPlainFont_SIZE +
                                   (index % kGrid) * cell + column];
                    uint8_t* pixel = &m_Rgb[(size_t(py) * m_Width + px) * 3];
                    // Coverage 0 keeps the pixel and 255 replaces it. At 128, colour 240 over 24
                    // gives (30720 + 3048) / 255 = 132.
                    for (int c = 0; c < 3; ++c)
                        pixel[c] =
                            static_cast<uint8_t>((colour[c] * coverage + pixel[c] * (255 - coverage)) / 255);
                }
            x += kPlainFont_STEP;
        }
    }

    void Draw() const
    {
        // With both matrices at identity, raster position (-1, -1) is the bottom-left corner.
        // Texturing, blending and depth testing would otherwise act on the drawn pixels too.
        glViewport(0, 0, m_Width, m_Height);
        glMatrixMode(GL_PROJECTION);
        glLoadIdentity();
        glMatrixMode(GL_MODELVIEW);
        glLoadIdentity();
        glDisable(GL_DEPTH_TEST);
        glDisable(GL_TEXTURE_2D);
        glDisable(GL_BLEND);
        glClear(GL_COLOR_BUFFER_BIT);
        // Rows are stored without padding. At OpenGL's default alignment of 4, a row 1022 pixels
        // wide, 3066 bytes, would be read as 3068 and the picture would slant.
        glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
        glRasterPos2f(-1.0f, -1.0f);
        glDrawPixels(m_Width, m_Height, GL_RGB, GL_UNSIGNED_BYTE, m_Rgb.data());
        SDL_GL_SwapBuffers();
    }

private:
    int m_Width;
    int m_Height;
    std::vector<uint8_t> m_Rgb;
};

} // namespace

namespace BrPlainErrorScreen
{
// Returns false when video or the window cannot be had, and true once the user has dismissed the
// screen. Video is left running for the caller to shut down.
bool Show(std::string const& title, std::string const& message, std::string const& hint)
{
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0)
        SDL_QuitSubSystem(SDL_INIT_VIDEO); // a context of its own, in no state the game left
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        return false;
    // Asked before SDL_SetVideoMode, while SDL still reports the desktop's size and not the
    // window's.
    SDL_VideoInfo const* desktop = SDL_GetVideoInfo();
    int const width =
        std::min(kMostWidth, desktop != nullptr && desktop->current_w > 0 ? desktop->current_w : kMostWidth);
    int const height = std::min(kMostHeight, desktop != nullptr && desktop->current_h > 0 ? desktop->current_h
                                                                                          : kMostHeight);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    if (SDL_SetVideoMode(width, height, 0, SDL_OPENGL) == nullptr)
        return false;
    SDL_WM_SetCaption("The Brawlers", nullptr);

    Picture picture(width, height);
    int const cell = kPlainFont_SIZE / kGrid;
    // At least one column, so a very narrow window cannot turn a negative count into a huge
    // unsigned one.
    unsigned const columns = static_cast<unsigned>(std::max(1, (width - 2 * kPlainMargin) / kPlainFont_STEP));
    int y = kPlainMargin;
    picture.Write(title, kPlainMargin, y, kTitleColour);
    y += 2 * cell;
    for (std::string const& line : BrTextLines::SplitLines(BrTextLines::WrapLines(message, columns)))
    {
        picture.Write(line, kPlainMargin, y, kTextColour);
        y += cell;
    }
    // The hint sits at the bottom margin, or one blank line below a message that runs further
    // down.
    picture.Write(hint, kPlainMargin, std::max(y + cell, height - kPlainMargin - cell), kTitleColour);

    NoxQuitSignal::KeepForFrames();
    // Set a second back so that the first pass draws at once.
    auto lastDraw = std::chrono::steady_clock::now() - std::chrono::seconds(1);
    for (;;)
    {
        SDL_Event event;
        while (SDL_PollEvent(&event))
            if (event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN || event.type == SDL_QUIT)
                return true;
        if (NoxQuitSignal::IsRequested())
            return true;
        // Drawn again now and then: a window uncovered shows the words again.
        if (std::chrono::steady_clock::now() - lastDraw > std::chrono::milliseconds(250))
        {
            picture.Draw();
            lastDraw = std::chrono::steady_clock::now();
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}
} // namespace BrPlainErrorScreen
