#pragma once

#include "NoxRenderer.h"
#include "NoxTexture.h"

// The renderer on OpenGL 2.1 (compatibility): immediate-mode primitives, the GLSL programs of the
// active pass, blending and depth test. Setup must run with the window's context current, at start-up
// and again after every change of video mode.
class NoxOpenGLRenderer : public NoxRenderer
{
public:
    explicit NoxOpenGLRenderer(NoxApplication* application);
    ~NoxOpenGLRenderer() override;

    // Also fetches the OpenGL entry points of the current context (OpenGL 2.0 shaders are needed: raises
    // NoxRendererException without them) and sets the viewport, blending, depth test and line width.
    bool Setup(unsigned int x, unsigned int y, unsigned int width, unsigned int height) override;
    // Clears colour and depth.
    void PreRender() override;
    void PostRender() override;
    void Begin(NoxRenderMode mode) override;
    void End() override;
    void Vertex(NoxVertex* vertex) override;
    // Binds the pass's programs, sets its blend function and binds its two texture units.
    void ActivatePass(NoxPass* pass) override;
    void SetClearColor(NoxColor const& color) override;

    using NoxRenderer::SetTextureUnit;
    // Binds the texture (none for null) to the unit and sets its filter and wrap methods.
    virtual void SetTextureUnit(NoxTextureUnit unit, NoxTexture* texture, MIPMAP_METHOD mipMap,
                                WRAP_METHOD wrap);
};
