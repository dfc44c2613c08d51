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
#include <cstring>

namespace
{
constexpr char kModelView[] = "in_m44ModelView";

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
    m_Held.clear();
    ForgetState();
    glViewport(static_cast<GLint>(x), static_cast<GLint>(y), static_cast<GLsizei>(width),
               static_cast<GLsizei>(height));
    glEnable(GL_BLEND);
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
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void NoxOpenGLRenderer::PostRender()
{
    NoxRenderer::PostRender();
    FlushIfHolding();
}

void NoxOpenGLRenderer::Begin(NoxRenderMode mode)
{
    NoxRenderer::Begin(mode);
    static GLenum const primitives[] = {GL_LINES, GL_LINE_STRIP, GL_LINE_LOOP, GL_QUADS};
    if (mode > NOX_RENDER_QUADS)
        throw NoxRendererException("You tried to use an unsupported render mode", __FILE__, __LINE__);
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
    if (!MapBlendFactor(pass->GetSrcBlendFactor(), source))
        throw NoxRendererException("You tried to set an invalid source blend factor", __FILE__, __LINE__);
    if (!MapBlendFactor(pass->GetDstBlendFactor(), destination))
        throw NoxRendererException("You tried to set an invalid destination blend factor", __FILE__,
                                   __LINE__);
    NoxShaderContext* context = GetCGContext();
    NoxShaderProgram* vertexProgram = effect->GetVSProgram();
    NoxShaderProgram* fragmentProgram = effect->GetFSProgram();
    if (!m_Batching)
    {
        context->BindProgram(vertexProgram);
        context->BindProgram(fragmentProgram);
        glBlendFunc(source, destination);
        for (NoxTextureUnit unit : {NOX_TEXTURE_UNIT_0, NOX_TEXTURE_UNIT_1})
            SetTextureUnit(unit, pass->GetTextureUnit(unit), pass->GetMipMapMethod(), pass->GetWrapMethod());
        return;
    }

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
    if (!m_StateKnown || texture != state.texture)
    {
        state.texture = texture;
        state.glTexture = dynamic_cast<NoxOpenGLTexture*>(texture);
    }
    GLuint name = 0;
    if (state.glTexture && state.glTexture->GetOpenGLName() != NoxOpenGLTexture::NO_NAME)
        name = state.glTexture->GetOpenGLName();
    if (!m_StateKnown || name != state.name)
    {
        FlushIfHolding();
        ActiveUnit(unit);
        glBindTexture(GL_TEXTURE_2D, name);
        state.name = name;
    }
    // The upload set the texture's own methods; a pass asks for others only rarely.
    if (name != 0 && !state.glTexture->HasParameters(mipMap, wrap))
    {
        FlushIfHolding();
        ActiveUnit(unit);
        state.glTexture->SetParameters(mipMap, wrap);
    }
}

void NoxOpenGLRenderer::SetEffectParameter(NoxEffect* effect, char const* name, void* value)
{
    CheckOutsideRendering("You tried to set an effect parameter before initialising the renderer",
                          "You tried to set an effect parameter while rendering");
    NoxShaderParameter* parameter = FindEffectParameter(effect, name, value);
    void const* given = value;
    if (m_Batching && std::strcmp(name, kModelView) == 0 &&
        parameter->GetType() == NoxShaderParameterType::Float4x4)
    {
        // Inside a batch the corners are moved here, and the program's own matrix stays the identity.
        m_Transform = Gathering();
        if (m_Transform)
        {
            NoxMatrix const& matrix = *static_cast<NoxMatrix const*>(value);
            if (matrix.GetRowCount() != 4 || matrix.GetColumnCount() != 4)
                throw NoxRendererException("A float4x4 effect parameter takes a 4 x 4 matrix", __FILE__,
                                           __LINE__);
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
    if (GetBatchDepth() == 0)
        FlushIfHolding();
}

void NoxOpenGLRenderer::AbandonBatch()
{
    NoxRenderer::AbandonBatch();
    m_Held.clear();
}

void NoxOpenGLRenderer::ForgetState()
{
    DrawHeldAsKept();
    Forget();
}

void NoxOpenGLRenderer::Forget()
{
    m_StateKnown = false;
    m_StateSerial = NoxGLContext::GetStateSerial();
    if (GetCGContext())
        GetCGContext()->MarkDirty();
}

void NoxOpenGLRenderer::SetBatching(bool batching)
{
    FlushIfHolding();
    m_Batching = batching;
    m_Transform = false;
    ForgetState();
}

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
        m_ActiveUnit = 1;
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
    CheckStateSerial();
    DrawHeld();
}

void NoxOpenGLRenderer::DrawHeld()
{
    if (m_Held.empty())
        return;
    GetCGContext()->PrepareDraw();
    glEnableClientState(GL_VERTEX_ARRAY);
    glEnableClientState(GL_TEXTURE_COORD_ARRAY);
    glTexCoordPointer(2, GL_FLOAT, sizeof(BatchVertex), &m_Held[0].u);
    glVertexPointer(4, GL_FLOAT, sizeof(BatchVertex), &m_Held[0].x);
    glDrawArrays(GL_QUADS, 0, static_cast<GLsizei>(m_Held.size()));
    glDisableClientState(GL_TEXTURE_COORD_ARRAY);
    glDisableClientState(GL_VERTEX_ARRAY);
    m_Held.clear();
    ++m_DrawCalls;
}
