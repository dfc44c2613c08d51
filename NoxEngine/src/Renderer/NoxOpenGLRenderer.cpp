#include "NoxOpenGLRenderer.h"

#include "NoxColor.h"
#include "NoxEffect.h"
#include "NoxGLContext.h"
#include "NoxOpenGLTexture.h"
#include "NoxPass.h"
#include "NoxRendererException.h"
#include "NoxShaderContext.h"
#include "NoxVertex.h"

#include <GL/gl.h>

namespace
{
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

NoxOpenGLRenderer::NoxOpenGLRenderer(NoxApplication* application) : NoxRenderer(application)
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
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
}

void NoxOpenGLRenderer::PostRender()
{
    NoxRenderer::PostRender();
}

void NoxOpenGLRenderer::Begin(NoxRenderMode mode)
{
    NoxRenderer::Begin(mode);
    static GLenum const primitives[] = {GL_LINES, GL_LINE_STRIP, GL_LINE_LOOP, GL_QUADS};
    if (mode > NOX_RENDER_QUADS)
        throw NoxRendererException("You tried to use an unsupported render mode", __FILE__, __LINE__);
    // Programs may only change outside glBegin/glEnd.
    GetCGContext()->PrepareDraw();
    glBegin(primitives[mode]);
}

void NoxOpenGLRenderer::End()
{
    NoxRenderer::End();
    glEnd();
}

void NoxOpenGLRenderer::Vertex(NoxVertex* vertex)
{
    NoxRenderer::Vertex(vertex);
    NoxVector2D uv = vertex->GetUV();
    NoxVector3D position = vertex->GetPosition();
    glTexCoord2f(uv.GetX(), uv.GetY());
    glVertex3f(position.GetX(), position.GetY(), position.GetZ());
}

void NoxOpenGLRenderer::ActivatePass(NoxPass* pass)
{
    NoxRenderer::ActivatePass(pass);
    NoxEffect* effect = pass->GetEffect();
    if (!effect || !effect->Declared())
        throw NoxRendererException("You tried to activate a pass whose effect is not declared", __FILE__,
                                   __LINE__);
    NoxShaderContext* context = GetCGContext();
    context->BindProgram(effect->GetVSProgram());
    context->BindProgram(effect->GetFSProgram());

    GLenum source;
    GLenum destination;
    if (!MapBlendFactor(pass->GetSrcBlendFactor(), source))
        throw NoxRendererException("You tried to set an invalid source blend factor", __FILE__, __LINE__);
    if (!MapBlendFactor(pass->GetDstBlendFactor(), destination))
        throw NoxRendererException("You tried to set an invalid destination blend factor", __FILE__,
                                   __LINE__);
    glBlendFunc(source, destination);

    for (NoxTextureUnit unit : {NOX_TEXTURE_UNIT_0, NOX_TEXTURE_UNIT_1})
        SetTextureUnit(unit, pass->GetTextureUnit(unit), pass->GetMipMapMethod(), pass->GetWrapMethod());
}

void NoxOpenGLRenderer::SetTextureUnit(NoxTextureUnit unit, NoxTexture* texture, MIPMAP_METHOD mipMap,
                                       WRAP_METHOD wrap)
{
    if (unit > NOX_TEXTURE_UNIT_1)
        throw NoxRendererException("You tried to set an invalid texture unit", __FILE__, __LINE__);
    NoxRenderer::SetTextureUnit(unit, texture);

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
}

void NoxOpenGLRenderer::SetClearColor(NoxColor const& color)
{
    glClearColor(color.GetRed(), color.GetGreen(), color.GetBlue(), color.GetAlpha());
}
