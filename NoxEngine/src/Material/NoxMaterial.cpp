/*
 * Owns a list of passes and makes them ready for drawing. Derived materials add their passes,
 * often through AddAlphaBlendedPass, and override SetPassParameters to send their own values,
 * which ActivatePass calls just before it activates the pass.
 */
#include "NoxMaterial.h"

#include "NoxPass.h"
#include "NoxPassDesc.h"
#include "NoxRendererException.h"

// Nearly every material has a single pass.
NoxMaterial::NoxMaterial(NoxRenderer* renderer) : m_Passes(2), m_Renderer(renderer) {}

NoxMaterial::~NoxMaterial()
{
    m_Passes.DeleteAll();
}

// The material takes over the pass: callers must not delete it or add it to a second material.
void NoxMaterial::AddPass(NoxPass* pass)
{
    m_Passes.Add(pass);
}

void NoxMaterial::AddAlphaBlendedPass(NoxRenderer* renderer, char const* shaderPath)
{
    NoxPassDesc desc;
    desc.renderer = renderer;
    desc.vertexShaderPath = shaderPath;
    desc.fragmentShaderPath = shaderPath;
    desc.srcBlendFactor = NOX_BLEND_SRC_ALPHA;
    desc.dstBlendFactor = NOX_BLEND_ONE_MINUS_SRC_ALPHA;
    NoxPass* pass = new NoxPass();
    try
    {
        pass->Create(&desc);
    }
    catch (...)
    {
        // The list doesn't hold the pass yet, so a failed Create would leak it without this.
        delete pass;
        throw;
    }
    AddPass(pass);
}

NoxPass* NoxMaterial::GetPass(unsigned int index) const
{
    return m_Passes[index];
}

unsigned int NoxMaterial::GetPassCount() const
{
    return static_cast<unsigned int>(m_Passes.GetSize());
}

void NoxMaterial::DeleteAllPasses()
{
    m_Passes.DeleteAll();
}

void NoxMaterial::ActivatePass(unsigned int index)
{
    NoxPass* pass = m_Passes[index];
    if (!pass)
        throw NoxRendererException("You tried to activate a pass the material does not have", __FILE__,
                                   __LINE__);
    // The values go out on each activation, so changes to the material since the last one take
    // effect here.
    SetPassParameters(index);
    pass->Activate();
}

void NoxMaterial::SetPassParameters(unsigned int) {}
