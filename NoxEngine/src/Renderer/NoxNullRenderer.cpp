/*
 * Counts calls instead of drawing: no graphics call is made here. Begin, Vertex and ActivatePass
 * run the NoxRenderer version first and then raise a counter, while the effect methods only check
 * that they are called outside rendering. ResetCounts sets the counters and the remembered pass
 * back to their empty state.
 */
#include "NoxNullRenderer.h"

#include "NoxRendererException.h"

NoxNullRenderer::NoxNullRenderer(NoxApplication* application) : NoxRenderer(application)
{
    SetRendererType(NOX_RENDERER_NULL);
}

NoxNullRenderer::~NoxNullRenderer() = default;

void NoxNullRenderer::Begin(NoxRenderMode mode)
{
    NoxRenderer::Begin(mode);
    if (mode > NOX_RENDER_QUADS)
        throw NoxRendererException("You tried to use an unsupported render mode", __FILE__, __LINE__);
    // Reached only when the mode passed the check above, so a rejected Begin is not counted.
    ++m_BeginCount;
}

void NoxNullRenderer::Vertex(NoxVertex* vertex)
{
    NoxRenderer::Vertex(vertex);
    ++m_VertexCount;
}

void NoxNullRenderer::ActivatePass(NoxPass* pass)
{
    NoxRenderer::ActivatePass(pass);
    ++m_ActivatedPassCount;
    m_LastPass = pass;
}

void NoxNullRenderer::DeclareEffect(NoxEffect*)
{
    CheckOutsideRendering("You tried to declare an effect before initialising the renderer",
                          "You tried to declare an effect while rendering");
}

void NoxNullRenderer::SetEffectParameter(NoxEffect*, char const* name, void* value)
{
    CheckOutsideRendering("You tried to set an effect parameter before initialising the renderer",
                          "You tried to set an effect parameter while rendering");
    // Both pointers are only tested for null; the value is not read or stored.
    if (!name || !value)
        throw NoxRendererException("You tried to set an effect parameter without a name or a value", __FILE__,
                                   __LINE__);
    ++m_EffectParameterCount;
}

void NoxNullRenderer::ResetCounts()
{
    m_BeginCount = 0;
    m_VertexCount = 0;
    m_ActivatedPassCount = 0;
    m_EffectParameterCount = 0;
    m_LastPass = nullptr;
}
