/*
 * Draws a line of text and three sprite figures into a real OpenGL window and judges the result by
 * the pixels read back. The fixture builds window, renderer, texture manager and sprite manager in
 * that order, each needing the one before. A test begins a frame, draws, reads regions from the
 * back buffer, and swaps only at the end. Comparisons allow a tolerance per colour channel, and
 * the larger checks count pixels instead of asking for an exact image.
 */
#include "NoxColor.h"
#include "NoxFileManager.h"
#include "NoxFont.h"
#include "NoxMatrix.h"
#include "NoxOpenGLRenderer.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationMesh.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSpriteManager.h"
#include "NoxTextureManager.h"
#include "TestGLWindow.h"
#include "TestPaths.h"
#include "TestPixelProjection.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <thread>
#include <vector>

namespace
{
constexpr unsigned int kSpriteWindowWidth = 640;
constexpr unsigned int kSpriteWindowHeight = 360;

// A region of the drawn frame, rows from the bottom edge up.
struct Region
{
    // Pixels are stored row by row, so (px, py) is at py * width + px, counted from the region's
    // own lower left corner and not the window's.
    int x, y, width, height;
    std::vector<TestGLWindow::Rgba> pixels;

    static Region Read(int x, int y, int width, int height)
    {
        Region r{x, y, width, height, std::vector<TestGLWindow::Rgba>(size_t(width) * height)};
        std::vector<unsigned char> bytes(size_t(width) * height * 4);
        // The frame is read before it is shown: after a swap the contents of the back buffer are
        // no longer defined.
        glReadBuffer(GL_BACK);
        // Rows are packed without padding, so pixel i starts at byte i * 4; pixel 2, for example,
        // takes bytes 8 to 11.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glReadPixels(x, y, width, height, GL_RGBA, GL_UNSIGNED_BYTE, bytes.data());
        for (size_t i = 0; i < r.pixels.size(); ++i)
            r.pixels[i] = {bytes[i * 4], bytes[i * 4 + 1], bytes[i * 4 + 2], bytes[i * 4 + 3]};
        return r;
    }
    TestGLWindow::Rgba At(int px, int py) const { return pixels[size_t(py) * width + px]; }
    // Takes a plain function pointer, so a lambda passed here can't capture anything.
    int Count(bool (*test)(TestGLWindow::Rgba const&)) const
    {
        int n = 0;
        for (auto const& p : pixels)
            n += test(p) ? 1 : 0;
        return n;
    }
};

// Compares red, green and blue and leaves alpha out. The limit is inclusive: with a tolerance of
// 2, a red of 79 still matches 77.
bool Near(TestGLWindow::Rgba const& a, TestGLWindow::Rgba const& b, int tolerance)
{
    return std::abs(a[0] - b[0]) <= tolerance && std::abs(a[1] - b[1]) <= tolerance &&
           std::abs(a[2] - b[2]) <= tolerance;
}

// Grey-blue clear colour: neither the text's white and black nor the figure's colours.
const TestGLWindow::Rgba kBackground = {77, 102, 128, 255};

class NoxSpriteWindow : public testing::Test
{
protected:
    NoxSpriteWindow() : m_Window(kSpriteWindowWidth, kSpriteWindowHeight), m_Renderer(nullptr)
    {
        m_Files.AddMediaPath(NoxUnicode((testpaths::DataDir() + "/").c_str()));
        m_Renderer.SetFileManager(&m_Files);
        m_Renderer.Setup(0, 0, kSpriteWindowWidth, kSpriteWindowHeight);
        // The same colour as kBackground, which the pixel checks compare against; change both
        // together.
        m_Renderer.SetClearColor(NoxColor(77, 102, 128, 255));
        m_Textures = std::make_unique<NoxTextureManager>(&m_Renderer);
        m_Sprites = std::make_unique<NoxSpriteManager>(m_Textures.get());
    }
    // The sprite manager goes first because it works on the texture manager. Both go before the
    // renderer and the window, which are destroyed after this body.
    ~NoxSpriteWindow() override
    {
        m_Sprites.reset();
        m_Textures.reset();
    }

    // Window pixels as drawing units: x from 0 to the width, y from 0 to the height, as on the HUD.
    void BeginFrame()
    {
        m_Renderer.PreRender();
        m_Renderer.LoadMatrix(NOX_PROJECTION_MATRIX,
                              PixelProjection(kSpriteWindowWidth, kSpriteWindowHeight));
        m_Renderer.LoadIdentityMatrix(NOX_VIEW_MATRIX);
    }

    void DrawMeshAt(NoxSpriteAnimationMesh& mesh, float x, float y)
    {
        // Starting from identity makes each position absolute. Without it the second figure would
        // be moved on from the first, to x = 160 + 320.
        m_Renderer.LoadIdentityMatrix(NOX_MODEL_MATRIX);
        m_Renderer.TranslateMatrix(NOX_MODEL_MATRIX, NoxVector3D(x, y, 0));
        mesh.Render();
    }

    // Set NOX_TEST_PAUSE_SECONDS to look at the window (import -window root) before it closes.
    void ShowAndMaybePause()
    {
        m_Window.Window().SwapBuffers();
        // A value that isn't a number becomes 0 in atoi, which means no pause.
        if (char const* pause = std::getenv("NOX_TEST_PAUSE_SECONDS"))
            std::this_thread::sleep_for(std::chrono::seconds(std::atoi(pause)));
    }

    // Declared first, so the window exists before the renderer is built and outlives it.
    TestGLWindow m_Window;
    NoxFileManager m_Files;
    NoxOpenGLRenderer m_Renderer;
    std::unique_ptr<NoxTextureManager> m_Textures;
    std::unique_ptr<NoxSpriteManager> m_Sprites;
};

TEST_F(NoxSpriteWindow, TextAndAMirroredAnimatedFigureAppearInTheWindow)
{
    NoxFont font;
    NoxFontDesc desc;
    desc.ImageName = NoxUnicode("Typo_BrawlersNewBlancContourNoir.tga");
    desc.ImageWidth = desc.ImageHeight = 512;
    desc.SymbolWidth = desc.SymbolHeight = 32;
    desc.SymbolSpacing = 16;
    desc.SizeCoef = 0.5f;
    font.Create(m_Textures.get(), desc);
    NoxUnicode text;
    const char utf8[] = "BRAWL \xC3\xA9t\xC3\xA9 \xC2\xA1S\xC3\xAD!";
    // The length leaves out the terminating zero. Four of the 14 characters take two bytes each,
    // so 18 bytes are passed.
    text.SetFromUTF8(utf8, sizeof utf8 - 1);

    NoxSpriteAnimation* walk = m_Sprites->ImportSpriteAnimation(NoxUnicode("TestHero_Walk"));
    NoxSpriteAnimationPlayer player;
    player.SetSpriteAnimation(walk, false, false);
    // At 0.1 seconds a frame, 0.25 is two and a half frames, which lands on frame 2, counted from
    // 0.
    player.AddTime(0.25f); // frame 2
    NoxSpriteAnimationMesh facingRight(&m_Renderer);
    NoxSpriteAnimationMesh facingLeft(&m_Renderer);
    facingRight.SetSpriteAnimationFrame(player.GetCurrentFrame(), false, false);
    facingLeft.SetSpriteAnimationFrame(player.GetCurrentFrame(), true, false);
    NoxSpriteAnimationMesh firstFrame(&m_Renderer);
    firstFrame.SetSpriteAnimationFrame(walk->GetFrame(0), false, false);

    BeginFrame();
    m_Renderer.LoadIdentityMatrix(NOX_MODEL_MATRIX);
    m_Renderer.TranslateMatrix(NOX_MODEL_MATRIX, NoxVector3D(60, 320, 0));
    font.RenderUnicode(text, NOX_FONT_ALIGN_LEFT);
    DrawMeshAt(facingRight, 160, 140);
    DrawMeshAt(facingLeft, 320, 140);
    DrawMeshAt(firstFrame, 480, 140);

    // The line of text: white glyphs with black outlines, 16 x 32 pixels a glyph every 24 pixels.
    const Region line = Region::Read(40, 300, 400, 40);
    const int white = line.Count([](TestGLWindow::Rgba const& p) { return p[0] > 230 && p[1] > 230 && p[2] > 230; });
    const int black = line.Count([](TestGLWindow::Rgba const& p) { return p[0] < 40 && p[1] < 40 && p[2] < 40; });
    EXPECT_GT(white, 300);
    EXPECT_GT(black, 300);
    EXPECT_TRUE(Near(TestGLWindow::Pixel(600, 330), kBackground, 2)) << "nothing drawn right of the text";

    // The figures: a 128 x 192 quad centred on each position.
    const Region right = Region::Read(160 - 64, 140 - 96, 128, 192);
    const Region left = Region::Read(320 - 64, 140 - 96, 128, 192);
    const Region first = Region::Read(480 - 64, 140 - 96, 128, 192);
    const int body = right.Count([](TestGLWindow::Rgba const& p) { return Near(p, {0x2E, 0x6F, 0xD8, 255}, 12); });
    EXPECT_GT(body, 500) << "the figure's body colour";
    // Mirrored counts background pixels as well, since the whole quads must match when flipped:
    // column 0 against column 127. Same counts figure pixels alone, because matching background
    // would otherwise make an unflipped figure look symmetrical.
    int mirrored = 0, same = 0, changed = 0, figure = 0;
    for (int y = 0; y < 192; ++y)
        for (int x = 0; x < 128; ++x)
        {
            const bool isFigure = !Near(right.At(x, y), kBackground, 8);
            figure += isFigure ? 1 : 0;
            mirrored += Near(right.At(x, y), left.At(127 - x, y), 24) ? 1 : 0;
            same += isFigure && Near(right.At(x, y), left.At(x, y), 24) ? 1 : 0;
            changed += Near(right.At(x, y), first.At(x, y), 24) ? 0 : 1;
        }
    // The limit is 97 percent of 24576 pixels, 23838 in whole numbers, which leaves room for
    // differences along the edges.
    EXPECT_GT(mirrored, 128 * 192 * 97 / 100) << "the left figure is the right one flipped";
    // This also fails when no figure was drawn, since 0 is not less than 0.
    EXPECT_LT(same, figure * 3 / 4) << "the figure is not its own mirror image";
    EXPECT_GT(changed, 400) << "frame 2 differs from frame 0";
    EXPECT_TRUE(Near(TestGLWindow::Pixel(5, 5), kBackground, 2));

    ShowAndMaybePause();
}
} // namespace
