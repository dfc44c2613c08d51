/*
 * Draws through the OpenGL renderer into a real window and reads pixels and OpenGL state back, to
 * check placement, blending, texture upload and binding, clipping, and recovery after a changed or
 * destroyed context. The fixture opens the window first, then registers two media folders, sets
 * the renderer up, loads a projection in window pixels and clears the frame, so a test body can
 * draw at once. Texel is the one formula behind both the image written to disk and the colours
 * expected on screen. A texture travels from a TGA file in a temporary folder through an image
 * object into a texture made by the manager.
 */
#include "NoxOpenGLRenderer.h"

#include "NoxCgException.h"
#include "NoxColorMaterial.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxEffectManager.h"
#include "NoxFileException.h"
#include "NoxFileManager.h"
#include "NoxGLContext.h"
#include "NoxOpenGLTexture.h"
#include "NoxPass.h"
#include "NoxRendererException.h"
#include "NoxShaderContext.h"
#include "NoxTGAImageFile.h"
#include "NoxTextureManager.h"
#include "NoxVertex.h"

#include "TestFiles.h"
#include "TestGLWindow.h"
#include "TestPaths.h"
#include "TestPixelProjection.h"
#include "TestTGA.h"
#include "TestTempDir.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testfiles::MessageOf;

namespace
{
using Rgba = TestGLWindow::Rgba;

// Window, viewport and projection share this size, which is what lets the tests give vertex
// positions directly in pixels.
constexpr unsigned int kRendererWindowWidth = 64;
constexpr unsigned int kRendererWindowHeight = 48;

// A texel colour that differs with its column and its row.
Rgba Texel(unsigned int x, unsigned int y, bool alpha)
{
    // The values must fit a byte because Pixels casts them. Columns up to 6 (30 + 33 * 6 = 228)
    // and rows up to 3 (40 + 70 * 3 = 250) fit; a larger image would wrap round and no longer
    // match what ExpectTexels computes.
    return {static_cast<int>(30 + 33 * x), static_cast<int>(40 + 70 * y), 200, alpha ? 160 : 255};
}

// Lays the texels out row by row from y = 0, without padding between rows, so a 3 x 2 image
// without alpha gives 3 * 2 * 3 = 18 bytes.
std::vector<unsigned char> Pixels(unsigned int width, unsigned int height, bool alpha)
{
    std::vector<unsigned char> pixels;
    for (unsigned int y = 0; y < height; ++y)
        for (unsigned int x = 0; x < width; ++x)
        {
            Rgba texel = Texel(x, y, alpha);
            for (int c = 0; c < (alpha ? 4 : 3); ++c)
                pixels.push_back(static_cast<unsigned char>(texel[c]));
        }
    return pixels;
}

// googletest builds a new fixture object for each test, so a render state, texture or file left by
// one test cannot reach the next through these members.
class NoxOpenGLRendererTest : public ::testing::Test
{
protected:
    // The model matrix is missing from LoadMatrices because PreRender loads its identity, so
    // drawing before PreRender would use whatever the stack started with. A failed ASSERT here
    // keeps the test body from running.
    void SetUp() override
    {
        m_Files.AddMediaPath(NoxUnicode(testpaths::DataDir().c_str()));
        m_Files.AddMediaPath(NoxUnicode(m_Folder.Path().string().c_str()));
        m_Renderer.SetFileManager(&m_Files);
        ASSERT_TRUE(m_Renderer.Setup(0, 0, kRendererWindowWidth, kRendererWindowHeight));
        LoadMatrices();
        m_Renderer.PreRender();
    }

    // A new matrix stack starts with a zero matrix, not the identity, so projection and view must
    // both be loaded before a vertex can land anywhere useful. PreRender does not replace them.
    void LoadMatrices()
    {
        m_Renderer.LoadMatrix(NOX_PROJECTION_MATRIX,
                              PixelProjection(kRendererWindowWidth, kRendererWindowHeight));
        m_Renderer.LoadIdentityMatrix(NOX_VIEW_MATRIX);
    }

    // A rectangle in window pixels, drawn once per pass of the material.
    void DrawRect(NoxMaterial& material, float x0, float y0, float x1, float y1)
    {
        // The texture coordinates grow with the positions, so v = 0 lies on the edge y0. As window
        // rows count upwards, the first image row ends up at the bottom, which ExpectTexels relies
        // on.
        NoxVertex corners[4] = {
            NoxVertex(NoxVector3D(x0, y0, 0), NoxVector2D(0, 0), NoxVector3D()),
            NoxVertex(NoxVector3D(x1, y0, 0), NoxVector2D(1, 0), NoxVector3D()),
            NoxVertex(NoxVector3D(x1, y1, 0), NoxVector2D(1, 1), NoxVector3D()),
            NoxVertex(NoxVector3D(x0, y1, 0), NoxVector2D(0, 1), NoxVector3D()),
        };
        for (unsigned int i = 0; i < material.GetPassCount(); ++i)
        {
            // The pass has to be activated before Begin, since the renderer refuses ActivatePass
            // while a Begin and End pair is open. For the same reason each pass gets a pair of its
            // own.
            material.ActivatePass(i);
            m_Renderer.Begin(NOX_RENDER_QUADS);
            for (NoxVertex& corner : corners)
                m_Renderer.Vertex(&corner);
            m_Renderer.End();
        }
    }

    // Runs the full way from file to OpenGL texture, so a fault in writing, loading or uploading
    // shows up in the pixel checks. The name is both the file name in the temporary folder and the
    // name looked up through the media paths, so textures of one test need different names.
    NoxOpenGLTexture* MakeTexture(char const* name, unsigned int width, unsigned int height, bool alpha)
    {
        testfiles::WriteTGA(m_Folder.File(name), width, height, alpha ? 32 : 24,
                            Pixels(width, height, alpha));
        auto* image = new NoxTGAImageFile();
        image->Create(&m_Files, m_Files.NewFileID());
        m_Files.AddNoxFile(image);
        image->Load(NoxUnicode(name), NoxUnicode(""));
        auto* texture = dynamic_cast<NoxOpenGLTexture*>(m_Textures.CreateTexture());
        texture->AddUser();
        // Set before the data arrives, because the filter is applied at upload; the filter and
        // wrap test reads GL_NEAREST back directly after this method returns.
        texture->SetMipMapMethod(MIPMAP_NEAREST);
        texture->SetDataFromImage(image);
        // The image is only needed for the upload. A test that reloads textures later does so
        // without this image object.
        m_Files.DeleteNoxFile(image);
        return texture;
    }

    // Each texel drawn as a square of `scale` pixels from (left, bottom); the first image row at the bottom.
    void ExpectTexels(unsigned int width, unsigned int height, bool alpha, int left, int bottom, int scale)
    {
        // Reads one pixel near the middle of each square, away from the edges where neighbouring
        // texels meet. With left 4 and scale 6, column 2 covers pixels 16 to 21 and is read at 4 +
        // 12 + 3 = 19.
        for (unsigned int y = 0; y < height; ++y)
            for (unsigned int x = 0; x < width; ++x)
            {
                Rgba expected = Texel(x, y, alpha);
                Rgba actual = TestGLWindow::Pixel(left + scale * static_cast<int>(x) + scale / 2,
                                                  bottom + scale * static_cast<int>(y) + scale / 2);
                // The integer division cuts off where the blend may round: red 30 at alpha 160
                // gives 4800 / 255 = 18, while the exact value is 18.8. The tolerance of 2 absorbs
                // that. Without alpha nothing is computed, so the colour has to match exactly.
                if (alpha)
                {
                    // Blended over black by its own alpha.
                    for (int c = 0; c < 3; ++c)
                        expected[c] = expected[c] * expected[3] / 255;
                    for (int c = 0; c < 3; ++c)
                        EXPECT_NEAR(actual[c], expected[c], 2)
                            << "texel " << x << "," << y << " channel " << c;
                }
                else
                {
                    for (int c = 0; c < 3; ++c)
                        EXPECT_EQ(actual[c], expected[c]) << "texel " << x << "," << y << " channel " << c;
                }
            }
    }

    // Members are built in this order and destroyed in reverse. The window comes first so that its
    // OpenGL context exists before the renderer and outlives it and the textures. The file manager
    // outlives the renderer that holds its address, and the texture manager, which refers to the
    // renderer, goes first. Keep this order when adding members.
    TestGLWindow m_Window{kRendererWindowWidth, kRendererWindowHeight};
    TestTempDir m_Folder;
    NoxFileManager m_Files;
    NoxOpenGLRenderer m_Renderer{nullptr};
    NoxTextureManager m_Textures{&m_Renderer};
};
} // namespace

// The quad covers columns 10 to 29 and rows 5 to 19. The first two pixels lie inside opposite
// corners, and the four in the loop lie one pixel outside the left, right, bottom and top edges,
// so a shift by a single pixel is noticed.
TEST_F(NoxOpenGLRendererTest, AColouredQuadLandsWhereItWasDrawnInItsColour)
{
    NoxColorMaterial material(&m_Renderer);
    material.SetColor(NoxColor(0.0f, 1.0f, 0.0f, 1.0f));
    DrawRect(material, 10, 5, 30, 20);

    EXPECT_EQ(TestGLWindow::Pixel(11, 6), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(TestGLWindow::Pixel(29, 19), (Rgba{0, 255, 0, 255}));
    for (auto [x, y] : {std::pair{9, 10}, {30, 10}, {20, 4}, {20, 20}})
        EXPECT_EQ(TestGLWindow::Pixel(x, y), (Rgba{0, 0, 0, 255})) << x << "," << y;

    // Half-transparent red blends over the green by its alpha.
    material.SetColor(NoxColor(1.0f, 0.0f, 0.0f, 0.5f));
    // This quad overlaps the first one in columns 20 to 29, so x = 25 shows red over green and x =
    // 35 red over black. Half of 255 is 127.5, which may round either way, hence the tolerance of
    // 1.
    DrawRect(material, 20, 5, 40, 20);
    Rgba blended = TestGLWindow::Pixel(25, 10);
    EXPECT_NEAR(blended[0], 128, 1);
    EXPECT_NEAR(blended[1], 127, 1);
    EXPECT_EQ(blended[2], 0);
    Rgba overBlack = TestGLWindow::Pixel(35, 10);
    EXPECT_NEAR(overBlack[0], 128, 1);
    EXPECT_EQ(overBlack[1], 0);
}

// The model matrix moves the quad 20 pixels right and the view matrix 10 up, so its inner point
// (2, 2) appears at (22, 12). Pixel (2, 2) itself must stay black; it would be blue if both
// matrices were ignored.
TEST_F(NoxOpenGLRendererTest, ModelAndViewMatricesPlaceTheQuad)
{
    NoxColorMaterial material(&m_Renderer);
    material.SetColor(NoxColor(0, 0, 255, 255));
    m_Renderer.TranslateMatrix(NOX_MODEL_MATRIX, NoxVector3D(20, 0, 0));
    NoxMatrix view = NoxMatrix::CreateIdentity(4);
    view.Translate(NoxVector3D(0, 10, 0));
    m_Renderer.LoadMatrix(NOX_VIEW_MATRIX, view);
    DrawRect(material, 0, 0, 4, 4);
    EXPECT_EQ(TestGLWindow::Pixel(22, 12), (Rgba{0, 0, 255, 255}));
    EXPECT_EQ(TestGLWindow::Pixel(2, 2), (Rgba{0, 0, 0, 255}));
}

TEST_F(NoxOpenGLRendererTest, TexturesOfOddWidthShowEveryTexelInPlace)
{
    // The two images without alpha have rows of 9 and 21 bytes, which are not multiples of four.
    // OpenGL's default unpack alignment is 4, so an upload that kept the default would skew the
    // rows after the first. The RGBA case has rows of 20 bytes and covers the alpha path instead.
    struct Case
    {
        char const* name;
        unsigned int width;
        unsigned int height;
        bool alpha;
    } const cases[] = {{"Odd24.tga", 3, 2, false}, {"Odd32.tga", 5, 3, true}, {"Wide24.tga", 7, 3, false}};
    for (Case const& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Clears what the previous case drew. The case with alpha expects to blend over black, and
        // would otherwise mix with the colours of the texture before it.
        m_Renderer.PreRender();
        NoxOpenGLTexture* texture = MakeTexture(c.name, c.width, c.height, c.alpha);
        ASSERT_NE(texture->GetOpenGLName(), NoxOpenGLTexture::NO_NAME);
        NoxColoredTextureMaterial material(&m_Renderer, texture, NoxColor(1.0f, 1.0f, 1.0f, 1.0f));
        // At six pixels per texel the widest case ends at 4 + 6 * 7 = 46 and the tallest at 4 + 6
        // * 3 = 22, both within the window.
        int const scale = 6;
        DrawRect(material, 4, 4, 4 + scale * c.width, 4 + scale * c.height);
        ExpectTexels(c.width, c.height, c.alpha, 4, 4, scale);
    }
}

// The single texel is (30, 40, 200). Multiplied by the tint (1, 0.5, 0) it becomes (30, 20, 0), so
// the three channels show a kept, a halved and an erased value.
TEST_F(NoxOpenGLRendererTest, TheTintMultipliesTheTexture)
{
    NoxOpenGLTexture* texture = MakeTexture("Tinted.tga", 1, 1, false);
    NoxColoredTextureMaterial material(&m_Renderer, texture, NoxColor(1.0f, 0.5f, 0.0f, 1.0f));
    DrawRect(material, 0, 0, 10, 10);
    Rgba pixel = TestGLWindow::Pixel(5, 5);
    EXPECT_EQ(pixel[0], 30);
    EXPECT_NEAR(pixel[1], 20, 1);
    EXPECT_EQ(pixel[2], 0);
}

TEST_F(NoxOpenGLRendererTest, EffectParametersAreFoundInEitherProgramAndSetByTheirType)
{
    // One file holds both stages, and the defines choose which entry point is compiled. in_f3Odd
    // is multiplied by zero so that the program mentions it without changing the colour: a uniform
    // nobody uses may be dropped by the linker, and setting it would then report a missing
    // parameter instead of an unsupported type.
    testfiles::WriteText(m_Folder.File("ParameterShader.txt"), R"(
uniform mat4 in_m44ModelView;
uniform mat4 in_m44Proj;
#ifdef NOX_VERTEX
void VSMain() { gl_Position = in_m44Proj * (in_m44ModelView * gl_Vertex); }
#endif
#ifdef NOX_FRAGMENT
uniform float in_fRed;
uniform int in_iGreen;
uniform vec4 in_f4Blue;
uniform vec3 in_f3Odd;
void FSMain() { gl_FragColor = vec4(in_fRed, float(in_iGreen) / 255.0, in_f4Blue.b, 1.0) + vec4(in_f3Odd * 0.0, 0.0); }
#endif
)");
    // With the factors one and zero the shader output replaces the pixel, so the colour read back
    // is the shader's own result, free of blending.
    NoxPassDesc desc;
    desc.renderer = &m_Renderer;
    desc.vertexShaderPath = "ParameterShader.txt";
    desc.fragmentShaderPath = "ParameterShader.txt";
    desc.srcBlendFactor = NOX_BLEND_ONE;
    desc.dstBlendFactor = NOX_BLEND_ZERO;
    NoxMaterial material(&m_Renderer);
    auto* pass = new NoxPass();
    pass->Create(&desc);
    material.AddPass(pass);

    float red = 1.0f;
    int green = 128;
    float blue[4] = {0.0f, 0.0f, 1.0f, 0.0f};
    // Each value needs the layout of its uniform: one float, one int, four floats. Green 128 is
    // divided by 255 in the shader and so comes back as 128 in the pixel.
    pass->SetParameter("in_fRed", &red);
    pass->SetParameter("in_iGreen", &green);
    pass->SetParameter("in_f4Blue", blue);
    DrawRect(material, 0, 0, 10, 10);
    EXPECT_EQ(TestGLWindow::Pixel(5, 5), (Rgba{255, 128, 255, 255}));

    float odd[3] = {1, 2, 3};
    EXPECT_EQ(MessageOf<NoxRendererException>([&] { pass->SetParameter("in_f3Odd", odd); }),
              "You tried to set a pass parameter of an unsupported type ! ");
    EXPECT_EQ(MessageOf<NoxRendererException>([&] { pass->SetParameter("in_fMissing", &red); }),
              "You tried to set an effect parameter that doesn't exist");
    // A 4 x 1 matrix does not have the shape of the mat4 uniform, so it has to be refused rather
    // than read as sixteen values.
    NoxMatrix column(4, 1);
    EXPECT_THROW(pass->SetParameter("in_m44Proj", &column), NoxRendererException);
}

TEST_F(NoxOpenGLRendererTest, ActivatingAPassSetsItsBlendFunctionAndBothTextureUnits)
{
    // Asks OpenGL itself for the factors, so the check holds for the state really in force and not
    // for what the pass has stored.
    auto blendFunction = []
    {
        GLint source = 0;
        GLint destination = 0;
        glGetIntegerv(GL_BLEND_SRC, &source);
        glGetIntegerv(GL_BLEND_DST, &destination);
        return std::pair<GLint, GLint>{source, destination};
    };
    NoxColorMaterial material(&m_Renderer);
    material.ActivatePass(0);
    EXPECT_EQ(blendFunction(), (std::pair<GLint, GLint>{GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA}));

    NoxPass* pass = material.GetPass(0);
    pass->SetBlendFunction(NOX_BLEND_ZERO, NOX_BLEND_DST_COLOR);
    pass->SetMipMapMethod(MIPMAP_NEAREST);
    pass->SetWrapMethod(WRAP_CLAMP);
    // The plain renderer sets filter and wrap on whatever it binds, the empty texture too; the batching one
    // only on a texture with an image (next test).
    m_Renderer.SetBatching(false);
    // The new settings reach OpenGL on activation, so the pass is activated again after its
    // setters. Batching is switched back on before the checks, for the activations that follow.
    material.ActivatePass(0);
    m_Renderer.SetBatching(true);
    EXPECT_EQ(blendFunction(), (std::pair<GLint, GLint>{GL_ZERO, GL_DST_COLOR}));
    for (GLenum unit : {GL_TEXTURE0, GL_TEXTURE1})
    {
        NoxGLContext::Get().ActiveTexture(unit);
        // Zero is the expected binding, so the variable starts at -1: a query that wrote nothing
        // would otherwise pass. The queries act on the active unit, which is why each unit is
        // selected first.
        GLint bound = -1;
        GLint filter = 0;
        GLint wrap = 0;
        glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, &filter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, &wrap);
        EXPECT_EQ(bound, 0);
        EXPECT_EQ(filter, GL_NEAREST);
        EXPECT_EQ(wrap, GL_CLAMP);
    }

    // SetBlendFunction accepts a bad factor silently, and the error comes only from ActivatePass.
    // Just one of the two factors is bad each time, so the message shows which one was rejected.
    pass->SetBlendFunction(static_cast<NoxBlendFactor>(10), NOX_BLEND_ONE);
    EXPECT_EQ(MessageOf<NoxRendererException>([&] { material.ActivatePass(0); }),
              "You tried to set an invalid source blend factor");
    pass->SetBlendFunction(NOX_BLEND_ONE, static_cast<NoxBlendFactor>(10));
    EXPECT_EQ(MessageOf<NoxRendererException>([&] { material.ActivatePass(0); }),
              "You tried to set an invalid destination blend factor");
    EXPECT_EQ(MessageOf<NoxRendererException>(
                  [&] {
                      m_Renderer.SetTextureUnit(static_cast<NoxTextureUnit>(2), nullptr, MIPMAP_LINEAR,
                                                WRAP_REPEAT);
                  }),
              "You tried to set an invalid texture unit");
}

// A texture gets its own filter and wrap when uploaded; the batching renderer binds each texture of a pass
// and gives it the pass's methods, also when they differ from the texture's own or another pass re-binds it.
TEST_F(NoxOpenGLRendererTest, EachTextureGetsThePassesFilterAndWrapWhenBound)
{
    // Binds the texture to read its parameters, since OpenGL answers for the bound texture.
    // StateChanged must follow, or a renderer that remembers its last binding could skip a bind it
    // still needs.
    auto parameters = [](NoxOpenGLTexture* texture)
    {
        glBindTexture(GL_TEXTURE_2D, texture->GetOpenGLName());
        NoxGLContext::StateChanged(); // bound behind the renderer's back
        GLint filter = 0;
        GLint wrap = 0;
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, &filter);
        glGetTexParameteriv(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, &wrap);
        return std::pair<GLint, GLint>{filter, wrap};
    };
    NoxOpenGLTexture* nearest = MakeTexture("Nearest.tga", 2, 2, false);
    NoxOpenGLTexture* other = MakeTexture("Other.tga", 2, 2, true);
    // OpenGL gives new textures a mipmapped minifying filter, so GL_NEAREST can only come from the
    // upload. GL_REPEAT is also OpenGL's default and proves less.
    EXPECT_EQ(parameters(nearest), (std::pair<GLint, GLint>{GL_NEAREST, GL_REPEAT})) << "set at upload";

    NoxColoredTextureMaterial material(&m_Renderer, nearest, NoxColor(1.0f, 1.0f, 1.0f, 1.0f));
    NoxPass* pass = material.GetPass(0);
    pass->SetMipMapMethod(MIPMAP_LINEAR);
    pass->SetWrapMethod(WRAP_CLAMP);
    material.ActivatePass(0);
    EXPECT_EQ(parameters(nearest), (std::pair<GLint, GLint>{GL_LINEAR, GL_CLAMP}));
    // The same pass now binds the other texture with the opposite methods. Filter and wrap belong
    // to the texture object, so the first texture must keep the linear and clamp values from its
    // last binding, which the final check confirms.
    material.SetTexture(other);
    pass->SetMipMapMethod(MIPMAP_NEAREST);
    pass->SetWrapMethod(WRAP_REPEAT);
    material.ActivatePass(0);
    // Activating the pass may leave another unit active, and the binding query answers for the
    // active one only.
    NoxGLContext::Get().ActiveTexture(GL_TEXTURE0);
    GLint bound = 0;
    glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
    EXPECT_EQ(static_cast<unsigned int>(bound), other->GetOpenGLName());
    EXPECT_EQ(parameters(other), (std::pair<GLint, GLint>{GL_NEAREST, GL_REPEAT}));
    EXPECT_EQ(parameters(nearest), (std::pair<GLint, GLint>{GL_LINEAR, GL_CLAMP}));
}

TEST_F(NoxOpenGLRendererTest, UnsupportedRenderModeRaisesBeforeAnythingIsDrawn)
{
    EXPECT_EQ(MessageOf<NoxRendererException>([&] { m_Renderer.Begin(static_cast<NoxRenderMode>(4)); }),
              "You tried to use an unsupported render mode");
    // Begin raised its exception but left the pair open: a vertex is still accepted, and End is
    // needed to close it. Code that catches this error has to call End as well.
    NoxVertex vertex;
    EXPECT_NO_THROW(m_Renderer.Vertex(&vertex));
    m_Renderer.End();
    EXPECT_FALSE(m_Renderer.IsRendering());
}

TEST_F(NoxOpenGLRendererTest, PreRenderClearsToTheClearColour)
{
    NoxColorMaterial material(&m_Renderer);
    material.SetColor(NoxColor(255, 255, 255, 255));
    // Fills the window with white first, so that the blue pixel can come only from the clear in
    // PreRender.
    DrawRect(material, 0, 0, kRendererWindowWidth, kRendererWindowHeight);
    m_Renderer.SetClearColor(NoxColor(0, 0, 255, 255));
    m_Renderer.PreRender();
    EXPECT_EQ(TestGLWindow::Pixel(10, 10), (Rgba{0, 0, 255, 255}));
}

TEST_F(NoxOpenGLRendererTest, LinesAreDrawnInTheirColour)
{
    m_Renderer.RenderLine(NoxVector3D(0, 24, 0), NoxVector3D(64, 24, 0), NoxColor(255, 255, 0, 255));
    EXPECT_EQ(TestGLWindow::Pixel(32, 24), (Rgba{255, 255, 0, 255}));
    EXPECT_EQ(TestGLWindow::Pixel(32, 40), (Rgba{0, 0, 0, 255}));
}

// Uses a texture and material made before the change, and draws with them after the window is
// resized, Setup has run again, the effects are redeclared and the textures reloaded.
TEST_F(NoxOpenGLRendererTest, AModeChangeKeepsDrawingAfterSetupRedeclareAndReload)
{
    NoxOpenGLTexture* texture = MakeTexture("Kept.tga", 3, 2, false);
    NoxColoredTextureMaterial material(&m_Renderer, texture, NoxColor(1.0f, 1.0f, 1.0f, 1.0f));

    m_Window.Window().SetWindowSize(kRendererWindowWidth, kRendererWindowHeight);
    m_Renderer.Setup(0, 0, kRendererWindowWidth, kRendererWindowHeight);
    m_Renderer.GetEffectManager()->RedeclareEffects();
    m_Textures.ReloadTextures();

    // Line width, blending and depth test live in the context, and a new one would start with
    // width 1 and both switches off. Setup therefore has to set them each time it runs, not only
    // the first time.
    GLfloat lineWidth = 0;
    glGetFloatv(GL_LINE_WIDTH, &lineWidth);
    EXPECT_EQ(lineWidth, 4.0f);
    EXPECT_TRUE(glIsEnabled(GL_BLEND));
    EXPECT_TRUE(glIsEnabled(GL_DEPTH_TEST));

    // Projection and view are not loaded again: they sit on the renderer's own stacks, which the
    // second Setup leaves alone.
    m_Renderer.PreRender();
    DrawRect(material, 4, 4, 4 + 6 * 3, 4 + 6 * 2);
    ExpectTexels(3, 2, false, 4, 4, 6);
}

TEST_F(NoxOpenGLRendererTest, TexturesAreUploadedAgainIntoANewContext)
{
    NoxOpenGLTexture* texture = MakeTexture("Reloaded.tga", 5, 3, false);
    NoxColoredTextureMaterial material(&m_Renderer, texture, NoxColor(1.0f, 1.0f, 1.0f, 1.0f));
    unsigned int generation = NoxGLContext::GetGeneration();

    // Shutting the video subsystem down destroys the context for good.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    m_Window.Window().Create("The Brawlers", kRendererWindowWidth, kRendererWindowHeight, false);
    // A texture name means something only in the context that made it. Once the generation has
    // moved on, the texture reports NO_NAME without having been told of the loss, so a stale name
    // cannot be mistaken for a live one.
    EXPECT_GT(NoxGLContext::GetGeneration(), generation);
    EXPECT_EQ(texture->GetOpenGLName(), NoxOpenGLTexture::NO_NAME);

    // Everything held by the old context has to be made again before the next frame: render state
    // by Setup, shader programs by RedeclareEffects, and texture data by ReloadTextures.
    m_Renderer.Setup(0, 0, kRendererWindowWidth, kRendererWindowHeight);
    m_Renderer.GetEffectManager()->RedeclareEffects();
    m_Textures.ReloadTextures();
    EXPECT_NE(texture->GetOpenGLName(), NoxOpenGLTexture::NO_NAME);
    // A nonzero number alone could be left over from the old context; glIsTexture confirms that
    // the current one knows it.
    EXPECT_EQ(glIsTexture(texture->GetOpenGLName()), GL_TRUE);

    m_Renderer.PreRender();
    DrawRect(material, 4, 4, 4 + 6 * 5, 4 + 6 * 3);
    ExpectTexels(5, 3, false, 4, 4, 6);
}

// The first file exists but uses an undeclared name and fails to compile, the second cannot be
// found, and the two raise different exception types. No material is built here, so the effect,
// file and program counts must all be exactly zero afterwards; anything else is a leftover of a
// failed attempt.
TEST_F(NoxOpenGLRendererTest, ABrokenOrMissingShaderFileLeavesNothingBehind)
{
    testfiles::WriteText(m_Folder.File("Broken.txt"), "void VSMain() { gl_Position = nonsense; }\n");
    NoxEffectManager* effects = m_Renderer.GetEffectManager();
    // Caught by hand because the message is examined too: it has to name the file that failed.
    try
    {
        effects->CreateEffect(NoxUnicode("Broken.txt"), NoxUnicode("Broken.txt"));
        FAIL() << "no exception";
    }
    catch (NoxCgException const& error)
    {
        EXPECT_NE(std::string(error.GetMessage()).find("Broken.txt"), std::string::npos)
            << error.GetMessage();
    }
    EXPECT_THROW(effects->CreateEffect(NoxUnicode("Missing.txt"), NoxUnicode("Missing.txt")),
                 NoxFileException);
    EXPECT_EQ(effects->GetEffectCount(), 0u);
    EXPECT_EQ(m_Files.GetFileCount(), 0u);
    EXPECT_EQ(m_Renderer.GetCGContext()->GetProgramCount(), 0u);
}

// A draw area keeps what is drawn under it inside it, also quads held back in a batch with quads of the
// same state drawn before it was set, and the whole window is drawn again once it is cleared.
TEST_F(NoxOpenGLRendererTest, ADrawAreaClipsOnlyTheQuadsDrawnUnderIt)
{
    NoxColorMaterial material(&m_Renderer);
    material.SetColor(NoxColor(0.0f, 1.0f, 0.0f, 1.0f));
    // The quads share one material, so nothing but the draw area keeps them apart in the batch.
    // Changing the area must not clip the quad already held back, nor the one added after
    // clearing. The pixels are read only after EndBatch, when all held quads have been drawn.
    m_Renderer.BeginBatch();
    DrawRect(material, 0, 0, 10, 48);
    m_Renderer.SetDrawArea(20, 10, 10, 20);
    DrawRect(material, 10, 0, 40, 48);
    m_Renderer.ClearDrawArea();
    DrawRect(material, 50, 0, 60, 48);
    m_Renderer.EndBatch();

    Rgba const green{0, 255, 0, 255};
    Rgba const black{0, 0, 0, 255};
    EXPECT_EQ(TestGLWindow::Pixel(5, 40), green) << "drawn before the area";
    EXPECT_EQ(TestGLWindow::Pixel(55, 40), green) << "drawn after it was cleared";
    // The area covers columns 20 to 29 and rows 10 to 29, so these two pixels are its opposite
    // corners. The four black ones below lie outside its left, right, bottom and top edges but
    // within the second quad, so only the clipping can keep them black.
    EXPECT_EQ(TestGLWindow::Pixel(20, 10), green) << "inside the area";
    EXPECT_EQ(TestGLWindow::Pixel(29, 29), green) << "inside the area";
    for (auto [x, y] : {std::pair{15, 20}, {30, 20}, {25, 9}, {25, 30}})
        EXPECT_EQ(TestGLWindow::Pixel(x, y), black) << x << "," << y << " outside the area";
}
