/*
 * Checks the renderer's rules without a window or an OpenGL context. Most of it drives
 * NoxNullRenderer and looks at its state and counters: what is refused before Setup or between
 * Begin and End, when the effect manager and shader context exist, and how the matrix stacks
 * behave. The last three tests call static helpers of the OpenGL renderer and texture on plain
 * arrays, which needs no context either. Refusals are mostly compared by message text, because
 * many different steps raise the same exception type.
 */
#include "NoxNullRenderer.h"
#include "NoxOpenGLRenderer.h"

#include "NoxCgException.h"
#include "NoxColorMaterial.h"
#include "NoxEffectManager.h"
#include "NoxOpenGLTexture.h"
#include "NoxPass.h"
#include "NoxRendererException.h"
#include "NoxShaderContext.h"
#include "NoxStackException.h"
#include "NoxVertex.h"
#include "TestFiles.h"

#include <GL/gl.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testfiles::MessageOf;

namespace
{
// Indices count from 1, and cells off the diagonal keep what the default constructor gave them.
// Four different values make the result easy to tell from the zero and identity matrices.
NoxMatrix Diagonal(float a, float b, float c, float d)
{
    NoxMatrix m;
    m.Set(1, 1, a);
    m.Set(2, 2, b);
    m.Set(3, 3, c);
    m.Set(4, 4, d);
    return m;
}

// One row of the guard table: the call and the text it must raise in each of the two forbidden
// states. The renderer is a parameter so that the same row can run against an uninitialised
// renderer and a rendering one.
struct Call
{
    char const* operation;
    std::function<void(NoxRenderer&)> call;
    char const* beforeInit;
    char const* whileRendering; // null: allowed between Begin and End
};
} // namespace

// Runs the table twice, first on a renderer that never had Setup, then inside an open Begin and
// End pair for the rows that are forbidden there.
TEST(NoxRendererTest, EveryOperationIsRefusedBeforeTheFirstSetupAndGuardedWhileRendering)
{
    NoxVertex vertex;
    NoxPass pass;
    // Null effects and an empty pass are enough as arguments, because the state guard has to fire
    // before they are looked at. The expected texts confirm that: each one names the renderer's
    // state, not a bad argument.
    Call const calls[] = {
        {"PreRender", [](NoxRenderer& r) { r.PreRender(); },
         "You tried to pre render before initialising the renderer", nullptr},
        {"PostRender", [](NoxRenderer& r) { r.PostRender(); },
         "You tried to post render before initialising the renderer", nullptr},
        {"Begin", [](NoxRenderer& r) { r.Begin(NOX_RENDER_QUADS); },
         "You tried to begin rendering before initialising the renderer", nullptr},
        {"End", [](NoxRenderer& r) { r.End(); },
         "You tried to end rendering before initialising the renderer", nullptr},
        {"Vertex", [&](NoxRenderer& r) { r.Vertex(&vertex); },
         "You tried to render a vertex before initialising the renderer", nullptr},
        {"ActivatePass", [&](NoxRenderer& r) { r.ActivatePass(&pass); },
         "You tried to activate a pass before initialising the renderer",
         "You tried to activate a pass while rendering"},
        {"DeclareEffect", [](NoxRenderer& r) { r.DeclareEffect(nullptr); },
         "You tried to declare an effect before initialising the renderer",
         "You tried to declare an effect while rendering"},
        {"UndeclareEffect", [](NoxRenderer& r) { r.UndeclareEffect(nullptr); },
         "You tried to undeclare an effect before initialising the renderer",
         "You tried to undeclare an effect while rendering"},
        {"SetEffectParameter",
         [](NoxRenderer& r)
         {
             float value = 1.0f;
             r.SetEffectParameter(nullptr, "in_fValue", &value);
         },
         "You tried to set an effect parameter before initialising the renderer",
         "You tried to set an effect parameter while rendering"},
        {"SetTextureUnit", [](NoxRenderer& r) { r.SetTextureUnit(NOX_TEXTURE_UNIT_0, nullptr); },
         "You tried to set a texture unit before initialising the renderer",
         "You tried to set a texture unit while rendering"},
    };

    // One renderer serves all rows, since a refused call leaves it uninitialised and the next row
    // meets the same state.
    NoxNullRenderer fresh;
    for (Call const& c : calls)
        EXPECT_EQ(MessageOf<NoxRendererException>([&] { c.call(fresh); }), c.beforeInit) << c.operation;

    NoxNullRenderer renderer;
    renderer.Setup(0, 0, 64, 48);
    for (Call const& c : calls)
    {
        if (!c.whileRendering)
            continue;
        // Each row opens and closes its own pair, so a call that wrongly ended rendering would
        // fail its own row and not disturb the next.
        renderer.Begin(NOX_RENDER_QUADS);
        EXPECT_EQ(MessageOf<NoxRendererException>([&] { c.call(renderer); }), c.whileRendering)
            << c.operation;
        // The refusal leaves the pair open.
        EXPECT_TRUE(renderer.IsRendering()) << c.operation;
        renderer.End();
    }
}

TEST(NoxRendererTest, VerticesOnlyBetweenBeginAndEnd)
{
    NoxNullRenderer renderer;
    renderer.Setup(0, 0, 64, 48);
    NoxVertex vertex;
    EXPECT_EQ(MessageOf<NoxRendererException>([&] { renderer.Vertex(&vertex); }),
              "You tried to render a vertex outside of begin and end");
    renderer.Begin(NOX_RENDER_LINES);
    renderer.Vertex(&vertex);
    // A second Begin is not refused, nor an End without Begin.
    renderer.Begin(NOX_RENDER_LINES);
    renderer.End();
    renderer.End();
    EXPECT_FALSE(renderer.IsRendering());
    // Just one of the two Vertex calls was accepted, so the count is 1. The refused one is not
    // counted, and neither the repeated Begin nor the extra End changes the number.
    EXPECT_EQ(renderer.GetVertexCount(), 1u);
}

// The renderer counts as rendering even though Begin raised, so a vertex goes through and End is
// still required. The OpenGL renderer is held to the same behaviour in the window tests.
TEST(NoxRendererTest, UnsupportedRenderModeRaisesWithThePairOpen)
{
    NoxNullRenderer renderer;
    renderer.Setup(0, 0, 64, 48);
    EXPECT_EQ(MessageOf<NoxRendererException>([&] { renderer.Begin(static_cast<NoxRenderMode>(4)); }),
              "You tried to use an unsupported render mode");
    NoxVertex vertex;
    EXPECT_NO_THROW(renderer.Vertex(&vertex));
    renderer.End();
    EXPECT_FALSE(renderer.IsRendering());
}

TEST(NoxRendererTest, FirstSetupInitialisesAndLaterOnesOnlyMoveTheViewport)
{
    NoxNullRenderer renderer;
    EXPECT_FALSE(renderer.IsInitialised());
    EXPECT_EQ(renderer.GetEffectManager(), nullptr);
    EXPECT_TRUE(renderer.Setup(1, 2, 640, 480));
    EXPECT_TRUE(renderer.IsInitialised());
    // The pointers are kept to compare them after the second Setup. It must reuse both objects,
    // because replacing them would lose the effects and programs already held there.
    NoxEffectManager* manager = renderer.GetEffectManager();
    NoxShaderContext* context = renderer.GetCGContext();
    ASSERT_NE(manager, nullptr);
    ASSERT_NE(context, nullptr);
    EXPECT_EQ(renderer.GetClearColor().GetAlpha(), 1.0f);
    EXPECT_EQ(renderer.GetClearColor().GetRed(), 0.0f);

    EXPECT_TRUE(renderer.Setup(0, 0, 1920, 1080));
    EXPECT_EQ(renderer.GetEffectManager(), manager);
    EXPECT_EQ(renderer.GetCGContext(), context);
    EXPECT_EQ(renderer.GetViewportOriginX(), 0u);
    EXPECT_EQ(renderer.GetViewportWidth(), 1920u);
    EXPECT_EQ(renderer.GetViewportHeight(), 1080u);

    // Setup may be repeated but Init may not: once the renderer is initialised, a direct call to
    // Init raises.
    EXPECT_EQ(MessageOf<NoxRendererException>([&] { renderer.Init(0, 0, 1, 1); }),
              "Renderer already initialized");
}

// The first Setup makes the effect manager itself and insists that none exists yet, while later
// ones insist that one does. The first renderer breaks the rule by creating a manager too early,
// the second by destroying it between two Setups.
TEST(NoxRendererTest, SetupOrInitWithTheWrongEffectManagerStateRaises)
{
    NoxNullRenderer withManager;
    withManager.CreateEffectManager();
    EXPECT_EQ(MessageOf<NoxRendererException>([&] { withManager.Setup(0, 0, 1, 1); }),
              "Non NULL effect manager referenced at initialization");

    NoxNullRenderer withoutManager;
    withoutManager.Setup(0, 0, 1, 1);
    withoutManager.DestroyEffectManager();
    EXPECT_EQ(MessageOf<NoxRendererException>([&] { withoutManager.Setup(0, 0, 1, 1); }),
              "NULL effect mgr referenced on setup");
}

TEST(NoxRendererTest, ChangeContextGivesAFreshContextThatStillRaises)
{
    NoxNullRenderer renderer;
    renderer.ChangeContext(); // no context yet: nothing happens
    EXPECT_EQ(renderer.GetCGContext(), nullptr);
    renderer.Setup(0, 0, 1, 1);
    // Binding a null program is a simple way to make the context fail. It leaves an error text
    // behind, and that text serves as the mark of the old context.
    EXPECT_THROW(renderer.GetCGContext()->BindProgram(nullptr), NoxCgException);
    EXPECT_FALSE(renderer.GetCGContext()->GetLastError().empty());

    // The error text is gone after the change, which shows that the context is a fresh one, and
    // the last call shows that it still reports failures by raising.
    renderer.ChangeContext();
    ASSERT_NE(renderer.GetCGContext(), nullptr);
    EXPECT_TRUE(renderer.GetCGContext()->GetLastError().empty());
    EXPECT_THROW(renderer.GetCGContext()->BindProgram(nullptr), NoxCgException);
}

TEST(NoxRendererTest, ShaderErrorsSurfaceAsCgExceptionsFromInsideTheFailingCall)
{
    NoxNullRenderer renderer;
    renderer.Setup(0, 0, 1, 1);
    // No OpenGL context here: making a program fails inside the call.
    NoxCgException error;
    // The exception is copied out of the handler so that the checks can follow the block.
    try
    {
        renderer.GetCGContext()->CreateProgram(NoxShaderStage::Vertex, "void VSMain() {}", "VSMain");
    }
    catch (NoxCgException const& raised)
    {
        error = raised;
    }
    EXPECT_STREQ(error.GetType(), "Nox Cg Exception");
    // The message must be the text the context recorded. The check for a text that is not empty is
    // needed as well, since two empty strings would also compare equal.
    EXPECT_EQ(std::string(error.GetMessage()), renderer.GetCGContext()->GetLastError());
    EXPECT_FALSE(std::string(error.GetMessage()).empty());
}

// PreRender touches the model matrix but leaves the view matrix at zero. A caller must therefore
// load the view itself before drawing, as the window fixture does.
TEST(NoxRendererTest, NewStacksHoldOneZeroMatrixAndPreRenderLoadsTheIdentity)
{
    NoxNullRenderer renderer;
    renderer.Setup(0, 0, 1, 1);
    for (NoxTransMatrix which : {NOX_MODEL_MATRIX, NOX_VIEW_MATRIX, NOX_PROJECTION_MATRIX})
        EXPECT_EQ(renderer.PeekMatrix(which), NoxMatrix()) << which;
    renderer.PreRender();
    EXPECT_EQ(renderer.PeekMatrix(NOX_MODEL_MATRIX), NoxMatrix::CreateIdentity(4));
    EXPECT_EQ(renderer.PeekMatrix(NOX_VIEW_MATRIX), NoxMatrix());
}

// Setup is not called, as the matrix operations work without it. A stack starts with one matrix,
// so 14 pushes fill it to 15 and the next push raises, whether it copies the top or adds an
// identity.
TEST(NoxRendererTest, StacksHoldFifteenMatrices)
{
    NoxNullRenderer renderer;
    for (int i = 0; i < 14; ++i)
        renderer.PushMatrix(NOX_VIEW_MATRIX);
    EXPECT_EQ(MessageOf<NoxStackException>([&] { renderer.PushMatrix(NOX_VIEW_MATRIX); }),
              "You tried to push a full stack");
    EXPECT_EQ(MessageOf<NoxStackException>([&] { renderer.PushIdentityMatrix(NOX_VIEW_MATRIX); }),
              "You tried to push a full stack");

    // LoadMatrix replaces the top instead of adding to it, so a single pop empties the stack.
    // TranslateMatrix then raises the text for peeking, because it reads the top before changing
    // it. PushIdentityMatrix needs no top to copy and can therefore fill an empty stack again.
    renderer.LoadMatrix(NOX_MODEL_MATRIX, Diagonal(1, 2, 3, 4));
    EXPECT_EQ(renderer.PopMatrix(NOX_MODEL_MATRIX), Diagonal(1, 2, 3, 4));
    EXPECT_EQ(MessageOf<NoxStackException>([&] { renderer.PopMatrix(NOX_MODEL_MATRIX); }),
              "You tried to pop an empty stack");
    EXPECT_EQ(MessageOf<NoxStackException>([&] { renderer.PeekMatrix(NOX_MODEL_MATRIX); }),
              "You tried to peek a empty stack");
    EXPECT_EQ(
        MessageOf<NoxStackException>([&] { renderer.TranslateMatrix(NOX_MODEL_MATRIX, NoxVector3D()); }),
        "You tried to peek a empty stack");
    renderer.PushIdentityMatrix(NOX_MODEL_MATRIX);
    EXPECT_EQ(renderer.PeekMatrix(NOX_MODEL_MATRIX), NoxMatrix::CreateIdentity(4));
}

// 7 is none of the three matrices. PushMatrix, LoadIdentityMatrix and RotateMatrix look at the top
// first and so fail with the text for peeking, while PushIdentityMatrix and PopMatrix reach their
// own check directly. Reordering the steps inside those methods would change the texts.
TEST(NoxRendererTest, BadSelectorsRaiseTheTextOfTheFirstStepTheyFail)
{
    NoxNullRenderer renderer;
    auto bad = static_cast<NoxTransMatrix>(7);
    struct
    {
        std::function<void()> call;
        char const* text;
    } const cases[] = {
        {[&] { renderer.PeekMatrix(bad); }, "You tried to peek an unhandled matrix"},
        {[&] { renderer.PushMatrix(bad); }, "You tried to peek an unhandled matrix"},
        {[&] { renderer.LoadIdentityMatrix(bad); }, "You tried to peek an unhandled matrix"},
        {[&] { renderer.RotateMatrix(bad, 90.0f); }, "You tried to peek an unhandled matrix"},
        {[&] { renderer.PushIdentityMatrix(bad); }, "You tried to push an unhandled matrix"},
        {[&] { renderer.PopMatrix(bad); }, "You tried to pop an unhandled matrix"},
    };
    for (auto const& c : cases)
        EXPECT_EQ(MessageOf<NoxRendererException>(c.call), c.text);
}

// Cell (1, 4) holds the x translation, 1 after TranslateMatrix. Scaling by 2 makes it 2 in the
// pushed copy, so a later transform also acts on the earlier translation. The matrix below the
// copy keeps its 1.
TEST(NoxRendererTest, PushCopiesTheTopAndTransformsActOnTheTop)
{
    NoxNullRenderer renderer;
    renderer.LoadIdentityMatrix(NOX_MODEL_MATRIX);
    renderer.TranslateMatrix(NOX_MODEL_MATRIX, NoxVector3D(1, 2, 3));
    renderer.PushMatrix(NOX_MODEL_MATRIX);
    renderer.ScaleMatrix(NOX_MODEL_MATRIX, NoxVector3D(2, 2, 2));
    NoxMatrix scaled = renderer.PopMatrix(NOX_MODEL_MATRIX);
    EXPECT_FLOAT_EQ(scaled.Get(1, 4), 2.0f);
    EXPECT_FLOAT_EQ(renderer.PeekMatrix(NOX_MODEL_MATRIX).Get(1, 4), 1.0f);

    renderer.LoadIdentityMatrix(NOX_PROJECTION_MATRIX);
    renderer.RotateMatrix(NOX_PROJECTION_MATRIX, 90.0f);
    // The angle is in degrees: the sine of 90 degrees, 1, stands in row 2, column 1, which turns
    // the x axis towards the y axis.
    EXPECT_FLOAT_EQ(renderer.PeekMatrix(NOX_PROJECTION_MATRIX).Get(2, 1), 1.0f);
}

// Scaling and translation give different results in the two orders, so this pair can tell them
// apart. With view * model the x offset stays 5, while model * view would scale it to 10.
TEST(NoxRendererTest, ModelViewIsViewTimesModel)
{
    NoxNullRenderer renderer;
    NoxMatrix view = NoxMatrix::CreateIdentity(4);
    view.Translate(NoxVector3D(5, 0, 0));
    NoxMatrix model = NoxMatrix::CreateIdentity(4);
    model.Scale(NoxVector3D(2, 2, 2));
    renderer.LoadMatrix(NOX_VIEW_MATRIX, view);
    renderer.LoadMatrix(NOX_MODEL_MATRIX, model);
    NoxMatrix result = renderer.GetModelViewTranslation();
    EXPECT_EQ(result, view * model);
    EXPECT_NE(result, model * view);
}

// The second line uses another colour but must go through the same pass and the single effect made
// for the first. Two calls give two Begins, two activated passes and 2 * 2 = 4 vertices.
TEST(NoxRendererTest, RenderLineMakesItsMaterialOnceAndDrawsTwoVerticesEachTime)
{
    NoxNullRenderer renderer;
    renderer.Setup(0, 0, 64, 48);
    renderer.PreRender();
    renderer.RenderLine(NoxVector3D(0, 0, 0), NoxVector3D(1, 1, 0), NoxColor(1.0f, 0.0f, 0.0f, 1.0f));
    NoxPass* first = renderer.GetLastPass();
    renderer.RenderLine(NoxVector3D(0, 0, 0), NoxVector3D(2, 2, 0), NoxColor(0.0f, 1.0f, 0.0f, 1.0f));
    EXPECT_EQ(renderer.GetLastPass(), first);
    EXPECT_EQ(renderer.GetEffectManager()->GetEffectCount(), 1u);
    EXPECT_EQ(renderer.GetBeginCount(), 2u);
    EXPECT_EQ(renderer.GetVertexCount(), 4u);
    EXPECT_EQ(renderer.GetActivatedPassCount(), 2u);
}

// The fill measurement (NOX_FILL_STATS) counts the part of each quad inside the window.
TEST(NoxRendererTest, FillCountsTheAreaOfAQuadInsideTheWindow)
{
    // The corners are four x, y pairs in order round the quad. The area comes out positive
    // whichever way round they run.
    struct Case
    {
        char const* what;
        float corners[8];
        double area;
    };
    // The window is 200 by 100. The quad at the top corner spans 190 to 210 and 90 to 110, of
    // which 10 * 10 = 100 lies inside. The diamond has two diagonals of 20 and so an area of 200;
    // the bottom edge cuts it through the middle and leaves a triangle of 100, which shows that
    // slanted edges are clipped and not just bounding boxes.
    Case const cases[] = {
        {"whole window", {0, 0, 0, 100, 200, 100, 200, 0}, 20000.0},
        {"inside, turned the other way", {10, 10, 30, 10, 30, 20, 10, 20}, 200.0},
        {"twice the window", {-100, -50, -100, 150, 300, 150, 300, -50}, 20000.0},
        {"half off the left", {-10, 0, -10, 10, 10, 10, 10, 0}, 100.0},
        {"off the top corner", {190, 90, 190, 110, 210, 110, 210, 90}, 100.0},
        {"wholly outside", {300, 0, 300, 10, 310, 10, 310, 0}, 0.0},
        {"diamond cut by the bottom", {50, -10, 60, 0, 50, 10, 40, 0}, 100.0},
    };
    for (Case const& c : cases)
        EXPECT_NEAR(NoxOpenGLRenderer::ClippedQuadArea(c.corners, 200.0f, 100.0f), c.area, 1e-3) << c.what;
}

// A batch is drawn without blending only where the usual alpha blend could not change a pixel.
TEST(NoxRendererTest, BlendingIsSkippedOnlyForOpaqueTexturesUnderAnOpaqueTint)
{
    // One draw state together with whether it must be blended. The fields cover what the decision
    // depends on: texture alpha, both blend factors, use of the second texture unit, and the tint.
    struct Case
    {
        char const* what;
        unsigned char alpha[3]; // of the three texels of an RGBA texture
        unsigned int source, destination;
        bool texture1;
        float tintAlpha; // below 0: the program has no tint
        bool blend;
    };
    // With alpha 1 the usual blend takes the whole source and none of the destination, so skipping
    // it changes nothing. Additive blending adds the destination even under an opaque source, so
    // it must stay on. A single texel at 254 is enough to need blending.
    Case const cases[] = {
        {"opaque texture, tint alpha 1", {255, 255, 255}, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, 1.0f, false},
        {"opaque texture, no tint", {255, 255, 255}, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, -1.0f, false},
        {"one texel below 255", {255, 254, 255}, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, 1.0f, true},
        {"tint alpha 0.5 (a fading layer)", {255, 255, 255}, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, false, 0.5f, true},
        {"additive blend", {255, 255, 255}, GL_SRC_ALPHA, GL_ONE, false, 1.0f, true},
        {"second unit in use", {255, 255, 255}, GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, true, 1.0f, true},
    };
    for (Case const& c : cases)
    {
        // Only bytes 3, 7 and 11 are set, the alphas of the three texels. The colours stay 0, so a
        // check that looked at them would wrongly find the texture not opaque.
        unsigned char pixels[12] = {};
        for (int i = 0; i < 3; ++i)
            pixels[4 * i + 3] = c.alpha[i];
        bool const opaque = NoxOpenGLTexture::OpaquePixels(pixels, 3, 4);
        // A null tint stands for a program without one, which counts as opaque and is not the same
        // as a tint of alpha 0.
        float const* tint = c.tintAlpha < 0.0f ? nullptr : &c.tintAlpha;
        EXPECT_EQ(!NoxOpenGLRenderer::BlendChangesNothing(c.source, c.destination, opaque, c.texture1, tint),
                  c.blend)
            << c.what;
    }
    // With three channels there is no alpha to read, so even bytes that are all 0 count as opaque.
    unsigned char const rgb[6] = {};
    EXPECT_TRUE(NoxOpenGLTexture::OpaquePixels(rgb, 2, 3)) << "a texture without alpha";
}

// The rows a layer surely paints opaque: the longest run of rows without alpha below 255 (the lower part of
// a row of buildings under its roofs), the first run among equals.
TEST(NoxRendererTest, OpaqueRowsAreTheLongestRunOfRowsWithoutAlphaBelow255)
{
    // In the case of the longer run, row 1 is opaque on its own and rows 3 to 5 form a run of
    // three, so the result is first 3, count 3. Row 2 has one opaque pixel, but both are needed
    // for the row to count.
    struct Case
    {
        char const* what;
        std::vector<unsigned char> rowAlphas; // two pixels a row: both alphas, row by row
        unsigned int first;
        unsigned int count;
    } const cases[] = {
        {"all opaque", {255, 255, 255, 255, 255, 255}, 0, 3},
        {"one pixel below 255 breaks its row", {255, 255, 255, 254, 255, 255}, 0, 1},
        {"the longer run wins", {0, 0, 255, 255, 0, 255, 255, 255, 255, 255, 255, 255}, 3, 3},
        {"the first of equal runs", {255, 255, 0, 0, 255, 255}, 0, 1},
        {"none", {0, 255, 255, 0}, 0, 0},
    };
    for (Case const& c : cases)
    {
        // Two alphas make a row, so a list of 12 values describes an image 6 rows high.
        unsigned int const height = static_cast<unsigned int>(c.rowAlphas.size() / 2);
        // The colour bytes are 128, below 255, so reading a wrong byte as alpha would find no
        // opaque row at all.
        std::vector<unsigned char> pixels(c.rowAlphas.size() * 4, 128);
        for (size_t i = 0; i < c.rowAlphas.size(); ++i)
            pixels[4 * i + 3] = c.rowAlphas[i];
        // 99 is not the answer to any case, so a result that was never written is noticed.
        unsigned int first = 99;
        unsigned int count = 99;
        NoxOpenGLTexture::OpaqueRows(pixels.data(), 2, height, 4, first, count);
        EXPECT_EQ(count, c.count) << c.what;
        // Without an opaque row there is no first one, so its value is left unchecked; callers
        // should look at the count before using it.
        if (c.count > 0)
        {
            EXPECT_EQ(first, c.first) << c.what;
        }
    }
    // Two rows of two pixels with three channels take 12 bytes. Both rows count as opaque although
    // the bytes are 0, and the starting values 99 and 0 differ from the expected 0 and 2.
    unsigned char const rgb[12] = {};
    unsigned int first = 99;
    unsigned int count = 0;
    NoxOpenGLTexture::OpaqueRows(rgb, 2, 2, 3, first, count);
    EXPECT_EQ(count, 2u) << "a texture without alpha";
    EXPECT_EQ(first, 0u);
}
