/*
 * Draws through OpenGL, either at once between glBegin and glEnd or, while a batch gathers, by
 * collecting quads in m_Held and drawing them with one glDrawArrays. Held quads carry no state of
 * their own, so whatever changes blending, textures, programs, parameters or the scissor must
 * flush them first. To flush rarely, the renderer remembers the state it set and skips calls that
 * would change nothing. A state serial from NoxGLContext tells it when that memory is out of date.
 * If NOX_FILL_STATS is set, it also measures how much of the screen the held quads cover.
 */
#include "NoxOpenGLRenderer.h"

#include "NoxColor.h"
#include "NoxEffect.h"
#include "NoxGLContext.h"
#include "NoxOpenGLTexture.h"
#include "NoxPass.h"
#include "NoxRendererException.h"
#include "NoxShaderContext.h"
#include "NoxVertex.h"

#include "NoxShaderParameter.h"

#include <GL/gl.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace
{
// SetEffectParameter treats the parameter of this name apart from the others, because its matrix
// can be applied to the corners before they are held.
constexpr char kModelView[] = "in_m44ModelView";

// Turns a blend factor into its OpenGL constant by using it as an index, so the table must keep
// the order of the NoxBlendFactor values. For a factor past the last entry it returns false and
// leaves result unset.
bool MapBlendFactor(NoxBlendFactor factor, GLenum& result)
{
    static GLenum const factors[] = {GL_ZERO,      GL_ONE,
                                     GL_SRC_COLOR, GL_ONE_MINUS_SRC_COLOR,
                                     GL_DST_COLOR, GL_ONE_MINUS_DST_COLOR,
                                     GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA,
                                     GL_DST_ALPHA, GL_ONE_MINUS_DST_ALPHA};
    if (factor > NOX_BLEND_ONE_MINUS_DST_ALPHA)
        return false;
    result = factors[factor];
    return true;
}
} // namespace

NoxOpenGLRenderer::NoxOpenGLRenderer(NoxApplication* application)
    : NoxRenderer(application), m_Identity(NoxMatrix::CreateIdentity(4))
{
    SetRendererType(NOX_RENDERER_OPENGL);
    // The value is the number of frames per report: "10" gives 10, while "0", a negative number or
    // plain text falls back to 60.
    if (char const* every = std::getenv("NOX_FILL_STATS"))
        m_Fill.every = std::max(1, std::atoi(every) > 0 ? std::atoi(every) : 60);
}

NoxOpenGLRenderer::~NoxOpenGLRenderer() = default;

bool NoxOpenGLRenderer::Setup(unsigned int x, unsigned int y, unsigned int width, unsigned int height)
{
    if (!NoxRenderer::Setup(x, y, width, height))
        return false;
    // A new context may give new addresses.
    if (!NoxGLContext::LoadEntryPoints())
        throw NoxRendererException("The renderer needs OpenGL 2.0 shaders, which this display does not offer",
                                   __FILE__, __LINE__);
    // Quads left from before belong to the old context. They must go before ForgetState, which
    // would otherwise draw them into the new one.
    m_Held.clear();
    ForgetState();
    // Calls the base version because the override returns early when no area is known, and would
    // then leave the scissor test as it is. The next line turns the test off in either case.
    NoxRenderer::ClearDrawArea();
    glDisable(GL_SCISSOR_TEST);
    glViewport(static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(width),
               static_cast<GLsizei>(height));
    glEnable(GL_BLEND);
    // With GL_LEQUAL a fragment at the same depth as the one before it still passes, so of two
    // quads at equal depth the later one is drawn on top.
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_DEPTH_TEST);
    glClearDepth(1.0);
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
    glOrtho(0.0, width, 0.0, height, -1.0, 1.0);
    glLineWidth(4.0f);
    return true;
}

void NoxOpenGLRenderer::PreRender()
{
    NoxRenderer::PreRender();
    m_DrawCalls = 0;
    // glClear respects the scissor test, so a draw area left from the last frame would limit the
    // clearing to its own rectangle.
    ClearDrawArea();
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void NoxOpenGLRenderer::PostRender()
{
    NoxRenderer::PostRender();
    // Must come before ReportFill, since the last quads of the frame are only added to the fill
    // figures when they are drawn.
    FlushIfHolding();
    if (m_Fill.every)
        ReportFill();
}

// Chooses between gathering and drawing at once. Only quads are gathered, because DrawHeld draws
// all it holds as GL_QUADS; lines inside a batch are drawn at once, after the held quads, to keep
// the drawing order.
void NoxOpenGLRenderer::Begin(NoxRenderMode mode)
{
    NoxRenderer::Begin(mode);
    // Indexed by mode, so the order must match NoxRenderMode; the check below keeps the index
    // inside the table.
    static GLenum const primitives[] = {GL_LINES, GL_LINE_STRIP, GL_LINE_LOOP, GL_QUADS};
    if (mode > NOX_RENDER_QUADS)
        throw NoxRendererException("You tried to use an unsupported render mode", __FILE__, __LINE__);
    // End needs this to tell the corners of this primitive from those gathered earlier.
    m_HeldAtBegin = m_Held.size();
    if (Gathering() && mode == NOX_RENDER_QUADS)
    {
        m_Immediate = false;
        return;
    }
    // What is held was drawn before this primitive.
    FlushIfHolding();
    m_Immediate = true;
    // Programs may only change outside glBegin/glEnd.
    GetCGContext()->PrepareDraw();
    glBegin(primitives[mode]);
    ++m_DrawCalls;
    // Counts Begin calls, not single quads: one Begin with eight corners adds 1.
    if (m_Fill.every && mode == NOX_RENDER_QUADS)
        ++m_Fill.immediateQuads;
}

void NoxOpenGLRenderer::End()
{
    NoxRenderer::End();
    if (m_Immediate)
    {
        glEnd();
        m_Immediate = false;
        return;
    }
    // As between glBegin and glEnd, the corners of an unfinished quad are not drawn.
    m_Held.resize(m_Held.size() - (m_Held.size() - m_HeldAtBegin) % 4);
}

// Sends a corner to OpenGL or holds it. While m_Transform is set, the program's model-view matrix
// is the identity, so the corner must be multiplied here, even for lines drawn at once inside a
// batch. Otherwise the corner goes on unchanged and the program applies its own matrix.
void NoxOpenGLRenderer::Vertex(NoxVertex* vertex)
{
    NoxRenderer::Vertex(vertex);
    NoxVector2D const uv = vertex->GetUV();
    NoxVector3D const position = vertex->GetPosition();
    if (m_Immediate && !m_Transform)
    {
        glTexCoord2f(uv.GetX(), uv.GetY());
        glVertex3f(position.GetX(), position.GetY(), position.GetZ());
        return;
    }
    const float x = position.GetX();
    const float y = position.GetY();
    const float z = position.GetZ();
    BatchVertex corner{uv.GetX(), uv.GetY(), x, y, z, 1.0f};
    if (m_Transform)
    {
        // The vertex program would give the same corners but for the last bit of rounding.
        float const* m = m_ModelView;
        // The matrix is stored by columns, so the translation lies in elements 12 to 14. With an
        // identity matrix whose m[12] is 10, a corner at x = 3 moves to 13.
        corner.x = m[0] * x + m[4] * y + m[8] * z + m[12];
        corner.y = m[1] * x + m[5] * y + m[9] * z + m[13];
        corner.z = m[2] * x + m[6] * y + m[10] * z + m[14];
        corner.w = m[3] * x + m[7] * y + m[11] * z + m[15];
    }
    if (m_Immediate)
    {
        glTexCoord2f(corner.u, corner.v);
        glVertex4f(corner.x, corner.y, corner.z, corner.w);
        return;
    }
    m_Held.push_back(corner);
}

void NoxOpenGLRenderer::ActivatePass(NoxPass* pass)
{
    NoxRenderer::ActivatePass(pass);
    NoxEffect* effect = pass->GetEffect();
    if (!effect || !effect->Declared())
        throw NoxRendererException("You tried to activate a pass whose effect is not declared", __FILE__,
                                   __LINE__);
    GLenum source;
    GLenum destination;
    // Both factors are checked before the first OpenGL call of this method, so an invalid one
    // leaves programs, blending and textures as they were.
    if (!MapBlendFactor(pass->GetSrcBlendFactor(), source))
        throw NoxRendererException("You tried to set an invalid source blend factor", __FILE__, __LINE__);
    if (!MapBlendFactor(pass->GetDstBlendFactor(), destination))
        throw NoxRendererException("You tried to set an invalid destination blend factor", __FILE__,
                                   __LINE__);
    NoxShaderContext* context = GetCGContext();
    NoxShaderProgram* vertexProgram = effect->GetVSProgram();
    NoxShaderProgram* fragmentProgram = effect->GetFSProgram();
    // Without batching nothing is compared or remembered: programs, blending and both units are
    // set on every call.
    if (!m_Batching)
    {
        context->BindProgram(vertexProgram);
        context->BindProgram(fragmentProgram);
        glBlendFunc(source, destination);
        for (NoxTextureUnit unit : {NOX_TEXTURE_UNIT_0, NOX_TEXTURE_UNIT_1})
            SetTextureUnit(unit, pass->GetTextureUnit(unit), pass->GetMipMapMethod(), pass->GetWrapMethod());
        return;
    }

    // Has to run before the comparisons below, since it may clear m_StateKnown and so make each of
    // them set its state again.
    CheckStateSerial();
    if (!m_StateKnown || context->GetBoundProgram(NoxShaderStage::Vertex) != vertexProgram ||
        context->GetBoundProgram(NoxShaderStage::Fragment) != fragmentProgram)
    {
        FlushIfHolding();
        context->BindProgram(vertexProgram);
        context->BindProgram(fragmentProgram);
    }
    if (!m_StateKnown || source != m_Source || destination != m_Destination)
    {
        FlushIfHolding();
        glBlendFunc(source, destination);
        m_Source = source;
        m_Destination = destination;
    }
    for (NoxTextureUnit unit : {NOX_TEXTURE_UNIT_0, NOX_TEXTURE_UNIT_1})
        SetTextureUnit(unit, pass->GetTextureUnit(unit), pass->GetMipMapMethod(), pass->GetWrapMethod());
    // Set last on purpose. While it is still false, SetTextureUnit binds both units whatever
    // m_Units says; set any earlier, a name remembered from before the state was forgotten could
    // pass for the one bound now.
    m_StateKnown = true;
}

void NoxOpenGLRenderer::SetTextureUnit(NoxTextureUnit unit, NoxTexture* texture, MIPMAP_METHOD mipMap,
                                       WRAP_METHOD wrap)
{
    if (unit > NOX_TEXTURE_UNIT_1)
        throw NoxRendererException("You tried to set an invalid texture unit", __FILE__, __LINE__);
    NoxRenderer::SetTextureUnit(unit, texture);

    if (!m_Batching)
    {
        // Name 0 is kept for a null texture, one of another class, or one without a name in the
        // current context. Binding 0 takes the previous texture off the unit.
        GLuint name = 0;
        if (auto* glTexture = dynamic_cast<NoxOpenGLTexture*>(texture))
            if (glTexture->GetOpenGLName() != NoxOpenGLTexture::NO_NAME)
                name = glTexture->GetOpenGLName();
        NoxGLContext::Get().ActiveTexture(GL_TEXTURE0 + unit);
        glBindTexture(GL_TEXTURE_2D, name);
        GLint filter = mipMap == MIPMAP_NEAREST ? GL_NEAREST : GL_LINEAR;
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, filter);
        glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, filter);
        GLfloat wrapping = wrap == WRAP_REPEAT ? static_cast<GLfloat>(GL_REPEAT) : static_cast<GLfloat>(GL_CLAMP);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrapping);
        glTexParameterf(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrapping);
        return;
    }

    CheckStateSerial();
    UnitState& state = m_Units[unit];
    NoxOpenGLTexture* glTexture = state.glTexture;
    // The cast is repeated only when the pointer differs from the remembered one. A new texture
    // could reuse the address of a deleted one, which is why deleting a name reports a state
    // change and CheckStateSerial runs first.
    if (!m_StateKnown || texture != state.texture)
        glTexture = dynamic_cast<NoxOpenGLTexture*>(texture);
    GLuint name = 0;
    if (glTexture && glTexture->GetOpenGLName() != NoxOpenGLTexture::NO_NAME)
        name = glTexture->GetOpenGLName();
    // Compares names and not pointers, because the same texture object can receive a new name
    // after its old one was deleted.
    if (!m_StateKnown || name != state.name)
    {
        FlushIfHolding();
        ActiveUnit(unit);
        glBindTexture(GL_TEXTURE_2D, name);
        state.name = name;
    }
    // Set after the flush: the held quads are drawn with the texture they were gathered with.
    state.texture = texture;
    state.glTexture = glTexture;
    // The upload set the texture's own methods; a pass asks for others only rarely.
    if (name != 0 && !state.glTexture->HasParameters(mipMap, wrap))
    {
        FlushIfHolding();
        ActiveUnit(unit);
        state.glTexture->SetParameters(mipMap, wrap);
    }
}

// Sets a parameter, flushing only if its value really changes. In a batch the model-view matrix is
// kept in m_ModelView for Vertex to apply, and the program is given the identity instead. Of 100
// sprites with a matrix each, only the first may need an upload; the other 99 find the identity
// already held and return, so their quads stay in one draw.
void NoxOpenGLRenderer::SetEffectParameter(NoxEffect* effect, char const* name, void* value)
{
    CheckOutsideRendering("You tried to set an effect parameter before initialising the renderer",
                          "You tried to set an effect parameter while rendering");
    NoxShaderParameter* parameter = FindEffectParameter(effect, name, value);
    void const* given = value;
    if (m_Batching && parameter->GetType() == NoxShaderParameterType::Float4x4 &&
        std::strcmp(name, kModelView) == 0)
    {
        // Inside a batch the corners are moved here, and the program's own matrix stays the identity.
        m_Transform = Gathering();
        if (m_Transform)
        {
            NoxMatrix const& matrix = *static_cast<NoxMatrix const*>(value);
            if (matrix.GetRowCount() != 4 || matrix.GetColumnCount() != 4)
                throw NoxRendererException("A float4x4 effect parameter takes a 4 x 4 matrix", __FILE__,
                                           __LINE__);
            // Held quads are not touched by this copy, since Vertex has already moved their
            // corners with the matrix valid at that time.
            std::copy(matrix.GetValues(), matrix.GetValues() + 16, m_ModelView);
            given = &m_Identity;
        }
    }
    if (m_Batching)
    {
        if (HoldsValue(parameter, given))
            return;
        // The held quads were drawn with the value it has now.
        FlushIfHolding();
    }
    SetParameterValue(parameter, given);
}

void NoxOpenGLRenderer::SetClearColor(NoxColor const& color)
{
    glClearColor(color.GetRed(), color.GetGreen(), color.GetBlue(), color.GetAlpha());
}

void NoxOpenGLRenderer::EndBatch()
{
    NoxRenderer::EndBatch();
    // Batches can be nested; the held quads are drawn only when the outermost one ends.
    if (GetBatchDepth() == 0)
        FlushIfHolding();
}

// Throws the held quads away undrawn, unlike EndBatch.
void NoxOpenGLRenderer::AbandonBatch()
{
    NoxRenderer::AbandonBatch();
    m_Held.clear();
}

void NoxOpenGLRenderer::SetDrawArea(int x, int y, int width, int height)
{
    int area[4];
    // Setting the same area again returns early, so it does not split a batch.
    if (GetDrawArea(area) && area[0] == x && area[1] == y && area[2] == width && area[3] == height)
        return;
    // The scissor applies when quads are drawn, not when they are gathered, so those held must go
    // out under the old area.
    FlushIfHolding();
    NoxRenderer::SetDrawArea(x, y, width, height);
    // glScissor rejects negative sizes with an error and would keep the old rectangle; 0 makes an
    // empty area instead.
    glScissor(x, y, std::max(width, 0), std::max(height, 0));
    glEnable(GL_SCISSOR_TEST);
}

void NoxOpenGLRenderer::ClearDrawArea()
{
    int area[4];
    if (!GetDrawArea(area))
        return;
    FlushIfHolding();
    NoxRenderer::ClearDrawArea();
    glDisable(GL_SCISSOR_TEST);
}

// For use when OpenGL state may have been changed elsewhere: draws what is held under the
// remembered state, then stops relying on that state.
void NoxOpenGLRenderer::ForgetState()
{
    DrawHeldAsKept();
    Forget();
}

// Makes the next batched ActivatePass set everything again and takes over the current serial. It
// does not draw, so held quads must be drawn before it is called, while the state they need is
// still remembered.
void NoxOpenGLRenderer::Forget()
{
    m_StateKnown = false;
    m_StateSerial = NoxGLContext::GetStateSerial();
    // The context is tested because this can run when there is none.
    if (GetCGContext())
        GetCGContext()->MarkDirty();
}

void NoxOpenGLRenderer::SetBatching(bool batching)
{
    // The flush comes before the switch because the two modes treat state differently: without
    // batching, m_Units and the blend factors are not kept up to date. For that reason the state
    // is forgotten as well.
    FlushIfHolding();
    m_Batching = batching;
    // A matrix left from the last batch must not move corners drawn in the new mode.
    m_Transform = false;
    ForgetState();
}

// Compares the serial with the one last seen. A difference means that OpenGL state was changed
// outside this renderer, so the held quads are drawn with their own state restored and the rest is
// forgotten.
void NoxOpenGLRenderer::CheckStateSerial()
{
    if (NoxGLContext::GetStateSerial() == m_StateSerial)
        return;
    DrawHeldAsKept();
    Forget();
}

void NoxOpenGLRenderer::DrawHeldAsKept()
{
    if (m_Held.empty())
        return;
    if (m_StateKnown)
    {
        // Puts back the state the held quads were gathered under.
        glBlendFunc(m_Source, m_Destination);
        for (unsigned int unit = 0; unit < 2; ++unit)
        {
            NoxGLContext::Get().ActiveTexture(GL_TEXTURE0 + unit);
            glBindTexture(GL_TEXTURE_2D, m_Units[unit].name);
        }
        // The loop ended with unit 1 active; ActiveUnit relies on this value being right.
        m_ActiveUnit = 1;
        // The programs may have been changed as well, so PrepareDraw must not trust what the
        // context remembers.
        GetCGContext()->MarkDirty();
    }
    DrawHeld();
}

void NoxOpenGLRenderer::ActiveUnit(unsigned int unit)
{
    if (m_StateKnown && unit == m_ActiveUnit)
        return;
    NoxGLContext::Get().ActiveTexture(GL_TEXTURE0 + unit);
    m_ActiveUnit = unit;
}

void NoxOpenGLRenderer::Flush()
{
    // May already have drawn the held quads, in which case DrawHeld finds none and returns.
    CheckStateSerial();
    DrawHeld();
}

// Draws all held quads in one call with the state set at that moment. It does not check the serial
// itself, so callers go through Flush or DrawHeldAsKept.
void NoxOpenGLRenderer::DrawHeld()
{
    if (m_Held.empty())
        return;
    if (m_Fill.every)
        CountFill();
    GetCGContext()->PrepareDraw();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    // Both pointers lead into the same array, with the size of a BatchVertex as the step. This
    // needs u, v and then x, y, z, w to lie next to each other in that order.
    glTexCoordPointer(2, GL_FLOAT, sizeof(BatchVertex), &m_Held[0].u);
    glVertexPointer(4, GL_FLOAT, sizeof(BatchVertex), &m_Held[0].x);
    // Blending reads the destination per pixel; it is off only for this draw, so the rest of the
    // renderer always finds it on.
    bool const blend = HeldNeedBlend();
    if (!blend)
        glDisable(GL_BLEND);
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(m_Held.size()));
    if (!blend)
        glEnable(GL_BLEND);
    // The arrays point into m_Held, whose memory may move as it grows, so they must not stay
    // enabled after the draw.
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    m_Held.clear();
    ++m_DrawCalls;
}

// With these factors the result is source * alpha + destination * (1 - alpha). At alpha 1 that is
// the source alone, so blending can be skipped; a tint alpha of 0.5 would let half of the
// destination through. A second texture rules this out, as does any other pair of factors. A null
// tintAlpha means there is no tint.
bool NoxOpenGLRenderer::BlendChangesNothing(unsigned int source, unsigned int destination, bool opaqueTexture0,
                                             bool texture1, float const* tintAlpha)
{
    return source == GL_SRC_ALPHA && destination == GL_ONE_MINUS_SRC_ALPHA && opaqueTexture0 && !texture1 &&
           (!tintAlpha || *tintAlpha == 1.0f);
}

// Answers true whenever something is unknown, since blending without need only costs time, while
// leaving it out wrongly changes the picture.
bool NoxOpenGLRenderer::HeldNeedBlend() const
{
    if (!m_StateKnown || !m_Units[0].glTexture || m_Units[0].name == 0)
        return true;
    // The tint is uploaded from whichever stage holds a value, the vertex one first, as the context does.
    NoxShaderContext* context = GetCGContext();
    float const* tintAlpha = nullptr;
    bool tinted = false;
    for (NoxShaderStage stage : {NoxShaderStage::Vertex, NoxShaderStage::Fragment})
    {
        NoxShaderProgram* program = context->GetBoundProgram(stage);
        NoxShaderParameter const* tint = program ? program->GetParameter("in_f4Color") : nullptr;
        tinted = tinted || tint;
        if (!tint || !tint->HasValue())
            continue;
        if (tint->GetType() != NoxShaderParameterType::Float4)
            return true;
        // The fourth of the four floats is the alpha.
        tintAlpha = tint->GetFloats() + 3;
        break;
    }
    // A tint never given is zero.
    if ((tinted && !tintAlpha) || !context->GetBoundProgram(NoxShaderStage::Fragment))
        return true;
    // Linear filtering with clamping mixes the transparent border into the edge texels.
    NoxOpenGLTexture const* texture = m_Units[0].glTexture;
    bool const opaque = texture->IsOpaque() && !texture->HasParameters(MIPMAP_LINEAR, WRAP_CLAMP);
    return !BlendChangesNothing(m_Source, m_Destination, opaque, m_Units[1].name != 0, tintAlpha);
}

double NoxOpenGLRenderer::ClippedQuadArea(float const corners[8], float width, float height)
{
    // The quad clipped by each side of the screen in turn, then the shoelace formula.
    float points[2][16];
    std::copy(corners, corners + 8, points[0]);
    int count = 4;
    int from = 0;
    for (int side = 0; side < 4; ++side)
    {
        // Sides 0 and 1 keep x >= 0 and y >= 0; sides 2 and 3 keep x <= width and y <= height. The
        // sign turns each test into "distance not negative".
        int const axis = side % 2;
        float const limit = side < 2 ? 0.0f : (axis == 0 ? width : height);
        float const sign = side < 2 ? 1.0f : -1.0f;
        float const* in = points[from];
        float* out = points[1 - from];
        int kept = 0;
        for (int i = 0; i < count; ++i)
        {
            float const* a = in + 2 * i;
            float const* b = in + 2 * ((i + 1) % count);
            float const da = sign * (a[axis] - limit);
            float const db = sign * (b[axis] - limit);
            if (da >= 0.0f)
            {
                out[2 * kept] = a[0];
                out[2 * kept + 1] = a[1];
                ++kept;
            }
            if ((da >= 0.0f) != (db >= 0.0f))
            {
                // One distance is negative and the other is not, so the divisor is never 0. For an
                // edge from x = -10 to x = 10 cut at 0, da is -10, db is 10 and t is 0.5, which
                // puts the new point at x = 0.
                float const t = da / (da - db);
                out[2 * kept] = a[0] + t * (b[0] - a[0]);
                out[2 * kept + 1] = a[1] + t * (b[1] - a[1]);
                ++kept;
            }
        }
        count = kept;
        from = 1 - from;
    }
    double area = 0.0;
    float const* p = points[from];
    for (int i = 0; i < count; ++i)
    {
        int const j = (i + 1) % count;
        area += static_cast<double>(p[2 * i]) * p[2 * j + 1] - static_cast<double>(p[2 * j]) * p[2 * i + 1];
    }
    // The sum is negative for one winding direction, hence the absolute value. A quad wholly
    // outside has no points left and gives 0.
    return std::fabs(area) / 2.0;
}

// Adds the on-screen area of the held quads to the totals, in pixels. It works from the corners
// alone, so pixels that the depth test rejects are counted too.
void NoxOpenGLRenderer::CountFill()
{
    float width = static_cast<float>(GetViewportWidth());
    float height = static_cast<float>(GetViewportHeight());
    // Under a draw area only its part of the window is filled.
    int drawArea[4] = {0, 0, 0, 0};
    if (GetDrawArea(drawArea))
    {
        // Only the part of the area inside the window counts: at x = 700 and 200 wide in a window
        // of 800, min(900, 800) - 700 leaves 100.
        width = static_cast<float>(
            std::max(0, std::min(drawArea[0] + drawArea[2], static_cast<int>(width)) - drawArea[0]));
        height = static_cast<float>(
            std::max(0, std::min(drawArea[1] + drawArea[3], static_cast<int>(height)) - drawArea[1]));
    }
    float const viewportWidth = static_cast<float>(GetViewportWidth());
    float const viewportHeight = static_cast<float>(GetViewportHeight());
    float const* proj = PeekMatrix(NOX_PROJECTION_MATRIX).GetValues();
    // The held corners are in view space; the vertex program multiplies them by the projection.
    double area = 0.0;
    for (size_t q = 0; q + 4 <= m_Held.size(); q += 4)
    {
        float corners[8];
        for (int i = 0; i < 4; ++i)
        {
            BatchVertex const& c = m_Held[q + i];
            float const x = proj[0] * c.x + proj[4] * c.y + proj[8] * c.z + proj[12] * c.w;
            float const y = proj[1] * c.x + proj[5] * c.y + proj[9] * c.z + proj[13] * c.w;
            float const w = proj[3] * c.x + proj[7] * c.y + proj[11] * c.z + proj[15] * c.w;
            // Maps -1..1 to the window, so 0 becomes 400 at a width of 800, then moves the origin
            // to the corner of the draw area, as ClippedQuadArea clips from 0.
            corners[2 * i] = (x / w + 1.0f) * 0.5f * viewportWidth - static_cast<float>(drawArea[0]);
            corners[2 * i + 1] = (y / w + 1.0f) * 0.5f * viewportHeight - static_cast<float>(drawArea[1]);
        }
        area += ClippedQuadArea(corners, width, height);
    }
    m_Fill.drawn += area;
    if (!m_StateKnown || (m_Source == GL_ONE && m_Destination == GL_ZERO) || !HeldNeedBlend())
        return;
    m_Fill.blended += area;
    // Here the texture is opaque but blending stayed on for another reason, such as the tint, the
    // factors or the filter.
    if (OpaqueTexture(m_Units[0].name))
        m_Fill.blendedOpaque += area;
}

// Tells whether every alpha value of the texture is 255, and keeps the answer because reading
// pixels back is slow.
bool NoxOpenGLRenderer::OpaqueTexture(unsigned int name)
{
    // Untextured quads (a colour only) count as not opaque.
    if (name == 0)
        return false;
    auto known = m_Fill.opaque.find(name);
    if (known != m_Fill.opaque.end())
        return known->second;
    // Read once per texture name from unit 0, where it is bound for the held quads.
    NoxGLContext::Get().ActiveTexture(GL_TEXTURE0);
    GLint width = 0, height = 0;
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_WIDTH, &width);
    glGetTexLevelParameteriv(GL_TEXTURE_2D, 0, GL_TEXTURE_HEIGHT, &height);
    std::vector<unsigned char> alpha(static_cast<size_t>(width) * static_cast<size_t>(height));
    bool opaque = !alpha.empty();
    if (opaque)
    {
        GLint packing = 4;
        glGetIntegerv(GL_PACK_ALIGNMENT, &packing);
        // Rows must be packed tightly to fit the buffer: with an alignment of 4, a row of 5 bytes
        // would take 8 and the read would run past its end.
        glPixelStorei(GL_PACK_ALIGNMENT, 1);
        glGetTexImage(GL_TEXTURE_2D, 0, GL_ALPHA, GL_UNSIGNED_BYTE, alpha.data());
        glPixelStorei(GL_PACK_ALIGNMENT, packing);
        opaque = std::all_of(alpha.begin(), alpha.end(), [](unsigned char a) { return a == 255; });
    }
    // Goes back to the unit ActiveUnit believes to be active.
    NoxGLContext::Get().ActiveTexture(GL_TEXTURE0 + m_ActiveUnit);
    m_Fill.opaque[name] = opaque;
    return opaque;
}

void NoxOpenGLRenderer::ReportFill()
{
    if (++m_Fill.frames < m_Fill.every)
        return;
    // All pixels shown over the frames of the report. At 800 x 600 and 60 frames that is
    // 28,800,000, so a drawn area of 57,600,000 prints as 2.00, each pixel covered twice on
    // average.
    double const screen = static_cast<double>(GetViewportWidth()) * GetViewportHeight() * m_Fill.frames;
    if (screen > 0.0)
        std::fprintf(stderr, "fill: drawn/screen %.2f, blended %.2f, blended but opaque %.2f "
                     "(quads drawn outside batches, not counted: %.1f a frame)\n",
                     m_Fill.drawn / screen, m_Fill.blended / screen, m_Fill.blendedOpaque / screen,
                     static_cast<double>(m_Fill.immediateQuads) / m_Fill.frames);
    // Names are used again after a scene change: read them afresh for each report.
    m_Fill.opaque.clear();
    m_Fill.frames = 0;
    m_Fill.immediateQuads = 0;
    m_Fill.drawn = m_Fill.blended = m_Fill.blendedOpaque = 0.0;
}
