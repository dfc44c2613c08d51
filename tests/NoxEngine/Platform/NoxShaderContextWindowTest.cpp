/*
 * Checks the shader context against a real OpenGL window, from compiling a stage's text to the
 * pixels it draws. A program is created, loaded and bound, its parameters hold the values, and
 * PrepareDraw brings the bound stages and their values into force before the quad is drawn. Errors
 * go to a handler that the test sets: one throws, so that a failure surfaces at the call that
 * caused it, and one only counts. The handlers are plain functions, so they share a global call
 * counter that the fixture resets.
 */
#include "NoxShaderContext.h"

#include "TestGLWindow.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace
{
// A type of its own, so that EXPECT_THROW accepts only what RaisingHandler threw and not some
// other runtime error.
struct ShaderError : std::runtime_error
{
    using std::runtime_error::runtime_error;
};

int g_HandlerCalls = 0;

// Throws out of the context's own call, carrying its last error text; the context must therefore
// be in a consistent state before it calls the handler.
void RaisingHandler(NoxShaderContext& context)
{
    ++g_HandlerCalls;
    throw ShaderError(context.GetLastError());
}

// Returns normally, so the failing call has to go on and give its caller a result.
void CountingHandler(NoxShaderContext&)
{
    ++g_HandlerCalls;
}

// Positions are clip coordinates unless the test says otherwise.
char const* const kFlat = R"(
uniform mat4 in_m44Proj;
uniform vec4 in_f4Color;
uniform float in_fScale;
uniform int in_iUnused;
#ifdef NOX_VERTEX
void VSMain() { gl_Position = in_m44Proj * gl_Vertex; }
#endif
#ifdef NOX_FRAGMENT
void FSMain() { gl_FragColor = in_f4Color * in_fScale; }
#endif
)";

float const kIdentity[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};

// Corners at -1 and 1 cover the whole viewport when the vertex stage leaves positions as they are,
// so any pixel can be sampled afterwards.
void DrawFullQuad()
{
    glBegin(GL_QUADS);
    glVertex3f(-1, -1, 0);
    glVertex3f(1, -1, 0);
    glVertex3f(1, 1, 0);
    glVertex3f(-1, 1, 0);
    glEnd();
}

// Gives each test a fresh window and context, with errors raised as exceptions.
class NoxShaderContextTest : public ::testing::Test
{
protected:
    // The background is opaque black, so a draw that did not happen reads as (0, 0, 0, 255), which
    // none of the expected colours equals.
    void SetUp() override
    {
        g_HandlerCalls = 0;
        m_Context.SetErrorHandler(RaisingHandler);
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }

    // Compiles and loads in one step and leaves binding to the test. The entry point must be named
    // VSMain or FSMain; a failure throws through RaisingHandler. The context keeps the program, so
    // tests do not delete it.
    NoxShaderProgram* Make(NoxShaderStage stage, char const* source)
    {
        NoxShaderProgram* program =
            m_Context.CreateProgram(stage, source, stage == NoxShaderStage::Vertex ? "VSMain" : "FSMain");
        m_Context.LoadProgram(program);
        return program;
    }

    // The window comes before the context: members are built in this order and destroyed in
    // reverse, so OpenGL is there for the whole life of the shader context.
    TestGLWindow m_Window;
    NoxShaderContext m_Context;
};
} // namespace

TEST_F(NoxShaderContextTest, EveryDeclaredUniformIsAParameterOfTheStage)
{
    char const* source = R"(
uniform mat4 in_m44Proj;
uniform float in_fScale; // read by the vertex stage only through a varying
varying float v_Scale;
#ifdef NOX_VERTEX
void VSMain() { gl_Position = in_m44Proj * gl_Vertex; v_Scale = in_fScale; }
#endif
#ifdef NOX_FRAGMENT
uniform vec4 in_f4Color, in_f4Other;
/* uniform vec4 in_f4Commented; */
uniform int in_iUnused;
void FSMain() { gl_FragColor = in_f4Color * v_Scale; }
#endif
)";
    // One text serves both stages: each is compiled with its own NOX_VERTEX or NOX_FRAGMENT
    // section, so uniforms declared in a section belong to that stage alone.
    NoxShaderProgram* vertex = Make(NoxShaderStage::Vertex, source);
    NoxShaderProgram* fragment = Make(NoxShaderStage::Fragment, source);

    struct Case
    {
        NoxShaderProgram* program;
        char const* name;
        NoxShaderParameterType type;
    } const cases[] = {
        {vertex, "in_m44Proj", NoxShaderParameterType::Float4x4},
        {vertex, "in_fScale", NoxShaderParameterType::Float},
        {fragment, "in_f4Color", NoxShaderParameterType::Float4},
        {fragment, "in_f4Other", NoxShaderParameterType::Float4},
        // Nothing reads it, yet it may be set.
        {fragment, "in_iUnused", NoxShaderParameterType::Int},
    };
    for (Case const& c : cases)
    {
        // OpenGL may leave a uniform that nothing reads out of its active ones, so in_iUnused
        // shows that the declaration alone makes a parameter.
        NoxShaderParameter* parameter = c.program->GetParameter(c.name);
        ASSERT_NE(parameter, nullptr) << c.name;
        EXPECT_EQ(parameter->GetType(), c.type) << c.name;
    }
    // A declaration inside a comment does not count, and an unknown or null name gives null
    // without calling the handler, which would throw here.
    EXPECT_EQ(fragment->GetParameter("in_f4Commented"), nullptr);
    EXPECT_EQ(vertex->GetParameter("in_f4Missing"), nullptr);
    EXPECT_EQ(vertex->GetParameter(nullptr), nullptr);
}

TEST_F(NoxShaderContextTest, UniformTypesMapToParameterKinds)
{
    // Types without a setter kind of their own are still found, as Other. The array g is one of
    // them although its elements are vec4, and its name carries no brackets.
    char const* source = R"(
uniform float a; uniform vec4 b; uniform mat4 c; uniform int d; uniform vec3 e; uniform sampler2D f;
uniform vec4 g[2];
void FSMain() { gl_FragColor = vec4(a) + b + c[0] + vec4(float(d)) + vec4(e, 0) + texture2D(f, vec2(0)) + g[1]; }
)";
    NoxShaderProgram* program = Make(NoxShaderStage::Fragment, source);
    struct Case
    {
        char const* name;
        NoxShaderParameterType type;
    } const cases[] = {{"a", NoxShaderParameterType::Float},    {"b", NoxShaderParameterType::Float4},
                       {"c", NoxShaderParameterType::Float4x4}, {"d", NoxShaderParameterType::Int},
                       {"e", NoxShaderParameterType::Other},    {"f", NoxShaderParameterType::Other},
                       {"g", NoxShaderParameterType::Other}};
    for (Case const& c : cases)
    {
        NoxShaderParameter* parameter = program->GetParameter(c.name);
        ASSERT_NE(parameter, nullptr) << c.name;
        EXPECT_EQ(parameter->GetType(), c.type) << c.name;
    }
}

TEST_F(NoxShaderContextTest, CompileErrorReachesTheHandlerInsideTheCall)
{
    EXPECT_THROW(
        try {
            m_Context.CreateProgram(NoxShaderStage::Fragment,
                                    "void FSMain() {\n  gl_FragColor = nonsense;\n}", "FSMain");
        } catch (ShaderError const& error) {
            std::string text = error.what();
            EXPECT_NE(text.find("FSMain"), std::string::npos) << text;
            // Line numbers are those of the text itself.
            EXPECT_NE(text.find("2("), std::string::npos) << text;
            // Thrown again so that the surrounding EXPECT_THROW sees it, after the text has been
            // checked.
            throw;
        },
        ShaderError);
    // The error is reported once, and the failed program is not left in the context's count.
    EXPECT_EQ(g_HandlerCalls, 1);
    EXPECT_EQ(m_Context.GetProgramCount(), 0u);
}

TEST_F(NoxShaderContextTest, HandlerThatReturnsLeavesANullProgram)
{
    m_Context.SetErrorHandler(CountingHandler);
    EXPECT_EQ(m_Context.CreateProgram(NoxShaderStage::Vertex, "void VSMain() { oops }", "VSMain"), nullptr);
    // The text itself is valid here; the entry point name is what makes creation fail.
    EXPECT_EQ(m_Context.CreateProgram(NoxShaderStage::Vertex, kFlat, "not an identifier"), nullptr);
    EXPECT_EQ(g_HandlerCalls, 2);
    EXPECT_FALSE(m_Context.GetLastError().empty());
}

TEST_F(NoxShaderContextTest, ValuesSetBeforeBindingReachTheDraw)
{
    NoxShaderProgram* vertex = Make(NoxShaderStage::Vertex, kFlat);
    NoxShaderProgram* fragment = Make(NoxShaderStage::Fragment, kFlat);
    // Values are set while neither program is bound: the parameters must hold them until
    // PrepareDraw.
    float const green[4] = {0, 1, 0, 1};
    vertex->GetParameter("in_m44Proj")->SetFloat4x4(kIdentity);
    fragment->GetParameter("in_f4Color")->SetFloat4(green);
    fragment->GetParameter("in_fScale")->SetFloat(1.0f);

    m_Context.BindProgram(vertex);
    m_Context.BindProgram(fragment);
    m_Context.PrepareDraw();
    DrawFullQuad();
    EXPECT_EQ(TestGLWindow::Pixel(10, 10), (TestGLWindow::Rgba{0, 255, 0, 255}));

    // A value changed while the pair is in use reaches the next draw.
    fragment->GetParameter("in_fScale")->SetFloat(0.5f);
    m_Context.PrepareDraw();
    DrawFullQuad();
    TestGLWindow::Rgba half = TestGLWindow::Pixel(10, 10);
    // Half of 255 is 127.5, which may be stored as 127 or 128, hence the tolerance of 1.
    EXPECT_NEAR(half[1], 128, 1);

    // Unchanged values are not sent again; a value set back to an earlier one is.
    float const red[4] = {1, 0, 0, 1};
    // The second green repeats the value in force and must still draw green. The last red differs
    // from it but equals an earlier value, so a check against anything but the latest value sent
    // would lose it.
    for (float const* color : {red, green, green, red})
    {
        fragment->GetParameter("in_f4Color")->SetFloat4(color);
        fragment->GetParameter("in_fScale")->SetFloat(1.0f);
        m_Context.PrepareDraw();
        DrawFullQuad();
        EXPECT_EQ(TestGLWindow::Pixel(10, 10),
                  (TestGLWindow::Rgba{color == red ? 255 : 0, color == green ? 255 : 0, 0, 255}));
    }
}

TEST_F(NoxShaderContextTest, ANameInBothStagesTakesTheVertexValue)
{
    char const* source = R"(
uniform vec4 in_f4Shared;
varying vec4 v_Color;
#ifdef NOX_VERTEX
void VSMain() { gl_Position = gl_Vertex; v_Color = in_f4Shared; }
#endif
#ifdef NOX_FRAGMENT
void FSMain() { gl_FragColor = 0.5 * v_Color + 0.5 * in_f4Shared; }
#endif
)";
    NoxShaderProgram* vertex = Make(NoxShaderStage::Vertex, source);
    NoxShaderProgram* fragment = Make(NoxShaderStage::Fragment, source);
    // Both stages read one uniform once they are linked, so the result is 0.5 red + 0.5 red = full
    // red. Separate values would give a mix of red and blue, and the fragment value winning would
    // give blue.
    float const red[4] = {1, 0, 0, 1};
    float const blue[4] = {0, 0, 1, 1};
    vertex->GetParameter("in_f4Shared")->SetFloat4(red);
    fragment->GetParameter("in_f4Shared")->SetFloat4(blue);
    m_Context.BindProgram(vertex);
    m_Context.BindProgram(fragment);
    m_Context.PrepareDraw();
    DrawFullQuad();
    EXPECT_EQ(TestGLWindow::Pixel(5, 5), (TestGLWindow::Rgba{255, 0, 0, 255}));

    // A later change of the fragment program's value alone does not take the uniform over.
    float const green[4] = {0, 1, 0, 1};
    // Only the fragment parameter changes here, so sending changed values without regard to the
    // vertex stage would turn the pixel green.
    fragment->GetParameter("in_f4Shared")->SetFloat4(green);
    m_Context.PrepareDraw();
    DrawFullQuad();
    EXPECT_EQ(TestGLWindow::Pixel(5, 5), (TestGLWindow::Rgba{255, 0, 0, 255}));
}

TEST_F(NoxShaderContextTest, SamplersReadTheUnitTheirNameEndsWith)
{
    char const* source = R"(
uniform sampler2D in_Texture1;
void FSMain() { gl_FragColor = texture2D(in_Texture1, vec2(0.5)); }
)";
    GLuint textures[2];
    glGenTextures(2, textures);
    // Unit 0 holds red and unit 1 blue. A sampler left at its default reads unit 0, so only blue
    // shows that the 1 ending in_Texture1 was used.
    unsigned char const colors[2][4] = {{255, 0, 0, 255}, {0, 0, 255, 255}};
    for (int unit = 0; unit < 2; ++unit)
    {
        NoxGLContext::Get().ActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, textures[unit]);
        // The default minifying filter needs mipmaps; with only level 0 given, the texture would
        // be incomplete and not sample its colour.
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, colors[unit]);
    }
    NoxShaderProgram* fragment = Make(NoxShaderStage::Fragment, source);
    m_Context.BindProgram(fragment);
    m_Context.PrepareDraw();
    DrawFullQuad();
    EXPECT_EQ(TestGLWindow::Pixel(20, 20), (TestGLWindow::Rgba{0, 0, 255, 255}));
    glDeleteTextures(2, textures);
}

TEST_F(NoxShaderContextTest, BindingRulesAndMisuseAreReported)
{
    NoxShaderProgram* fragment = m_Context.CreateProgram(NoxShaderStage::Fragment, kFlat, "FSMain");
    // Creating is not enough: a program must be loaded before it can be bound.
    EXPECT_THROW(m_Context.BindProgram(fragment), ShaderError); // not loaded yet
    m_Context.LoadProgram(fragment);
    m_Context.BindProgram(fragment);
    EXPECT_EQ(m_Context.GetBoundProgram(NoxShaderStage::Fragment), fragment);
    // Unloading a bound program also unbinds it, so the stage does not keep a program that is no
    // longer loaded.
    m_Context.UnloadProgram(fragment);
    EXPECT_EQ(m_Context.GetBoundProgram(NoxShaderStage::Fragment), nullptr);

    EXPECT_THROW(m_Context.BindProgram(nullptr), ShaderError);
    // The setter must match the declared type: in_fScale is a float, so a matrix is refused.
    EXPECT_THROW(fragment->GetParameter("in_fScale")->SetFloat4x4(kIdentity), ShaderError);

    // A program belongs to the context that made it; another one may neither bind nor destroy it.
    // The refused destroy leaves it whole, and its owner destroys it below.
    NoxShaderContext other;
    other.SetErrorHandler(RaisingHandler);
    EXPECT_THROW(other.BindProgram(fragment), ShaderError);
    EXPECT_THROW(other.DestroyProgram(fragment), ShaderError);

    m_Context.DestroyProgram(fragment);
    EXPECT_EQ(m_Context.GetProgramCount(), 0u);
}
