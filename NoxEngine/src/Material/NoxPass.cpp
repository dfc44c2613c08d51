/*
 * Bundles what one drawing pass needs: an effect, blend factors, two texture units and the texture
 * methods. Create fetches the effect from the renderer's effect manager, and Activate makes the
 * pass current and sends the matrices. Until Create or an assignment has supplied a renderer,
 * activating or setting a parameter throws. Textures and effect are borrowed, not deleted here.
 */
#include "NoxPass.h"

#include "NoxEffect.h"
#include "NoxEffectManager.h"
#include "NoxMatrix.h"
#include "NoxRendererException.h"

namespace
{
NoxEffect* EffectFor(NoxRenderer* renderer, NoxUnicode const& vsPath, NoxUnicode const& fsPath)
{
    if (!renderer || !renderer->GetEffectManager())
        throw NoxRendererException("A pass needs a set-up renderer to get its effect", __FILE__, __LINE__);
    return renderer->GetEffectManager()->CreateEffect(vsPath, fsPath);
}
} // namespace

// The blend factors match the defaults of NoxPassDesc, so an untouched description changes
// neither.
NoxPass::NoxPass()
    : m_Renderer(nullptr), m_MipMapMethod(MIPMAP_LINEAR), m_WrapMethod(WRAP_REPEAT),
      m_SrcBlendFactor(NOX_BLEND_ZERO), m_DstBlendFactor(NOX_BLEND_DST_COLOR), m_Textures{nullptr, nullptr},
      m_Effect(nullptr)
{
}

// Delegating first gives each member a defined value before the assignment runs.
NoxPass::NoxPass(NoxPass const& other) : NoxPass()
{
    *this = other;
}

NoxPass& NoxPass::operator=(NoxPass const& other)
{
    if (this == &other)
        return *this;
    m_Renderer = other.m_Renderer;
    m_MipMapMethod = other.m_MipMapMethod;
    m_WrapMethod = other.m_WrapMethod;
    m_SrcBlendFactor = other.m_SrcBlendFactor;
    m_DstBlendFactor = other.m_DstBlendFactor;
    m_Textures[0] = other.m_Textures[0];
    m_Textures[1] = other.m_Textures[1];
    // Asks the effect manager again by path instead of copying the pointer. EffectFor uses
    // m_Renderer, so that has to be copied above; a source without an effect needs no renderer.
    m_Effect = other.m_Effect
                   ? EffectFor(m_Renderer, other.m_Effect->GetVSPath(), other.m_Effect->GetFSPath())
                   : nullptr;
    return *this;
}

NoxPass::~NoxPass() = default;

void NoxPass::Create(NoxPassDesc* desc)
{
    if (!desc)
        throw NoxRendererException("A pass needs a description to be created", __FILE__, __LINE__);
    m_Renderer = desc->renderer;
    m_SrcBlendFactor = desc->srcBlendFactor;
    m_DstBlendFactor = desc->dstBlendFactor;
    // Needs a renderer with an effect manager and throws otherwise, which is why
    // AddAlphaBlendedPass guards the call.
    m_Effect = EffectFor(m_Renderer, desc->vertexShaderPath, desc->fragmentShaderPath);
}

void NoxPass::Activate()
{
    if (!m_Renderer)
        throw NoxRendererException("You tried to activate a pass that was never created", __FILE__, __LINE__);
    // The matrices are read at this moment, so transformations have to be in place before the pass
    // is activated.
    m_Renderer->ActivatePass(this);
    // SetEffectParameter takes an address, which this local provides.
    NoxMatrix modelView = m_Renderer->GetModelViewTranslation();
    m_Renderer->SetEffectParameter(m_Effect, "in_m44ModelView", &modelView);
    // The renderer only reads the value: the stack's own matrix serves without a copy.
    m_Renderer->SetEffectParameter(m_Effect, "in_m44Proj", &m_Renderer->PeekMatrix(NOX_PROJECTION_MATRIX));
}

void NoxPass::SetParameter(char const* name, void* value)
{
    if (!m_Renderer)
        throw NoxRendererException("You tried to set a parameter of a pass that was never created", __FILE__,
                                   __LINE__);
    // The pointer carries no type or size: it must point to what the named parameter expects, such
    // as four floats for in_f4Color.
    m_Renderer->SetEffectParameter(m_Effect, name, value);
}

void NoxPass::SetBlendFunction(NoxBlendFactor source, NoxBlendFactor destination)
{
    m_SrcBlendFactor = source;
    m_DstBlendFactor = destination;
}

// A value beyond the last method is refused and the old one stays.
bool NoxPass::SetMipMapMethod(MIPMAP_METHOD method)
{
    if (method > MIPMAP_LINEAR)
        return false;
    m_MipMapMethod = method;
    return true;
}

bool NoxPass::SetWrapMethod(WRAP_METHOD method)
{
    if (method > WRAP_CLAMP)
        return false;
    m_WrapMethod = method;
    return true;
}

void NoxPass::SetTextureUnit(NoxTextureUnit unit, NoxTexture* texture)
{
    if (unit <= NOX_TEXTURE_UNIT_1)
        m_Textures[unit] = texture;
    // The pass has one set of methods for both units, so the texture set last decides them.
    // Clearing a unit with null keeps the present methods.
    if (texture)
    {
        SetMipMapMethod(texture->GetMipMapMethod());
        SetWrapMethod(texture->GetWrapMethod());
    }
}

NoxTexture* NoxPass::GetTextureUnit(NoxTextureUnit unit) const
{
    // Tested before indexing, as there are only two slots.
    return unit <= NOX_TEXTURE_UNIT_1 ? m_Textures[unit] : nullptr;
}
