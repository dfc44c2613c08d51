#include "NoxColorMaterial.h"

#include "NoxPass.h"
#include "NoxPassDesc.h"

NoxColorMaterial::NoxColorMaterial(NoxRenderer* renderer)
    : NoxMaterial(renderer), m_Color(1.0f, 1.0f, 1.0f, 0.0f)
{
    NoxPassDesc desc;
    desc.renderer = renderer;
    desc.vertexShaderPath = "ColorShader.txt";
    desc.fragmentShaderPath = "ColorShader.txt";
    desc.srcBlendFactor = NOX_BLEND_SRC_ALPHA;
    desc.dstBlendFactor = NOX_BLEND_ONE_MINUS_SRC_ALPHA;
    NoxPass* pass = new NoxPass();
    try
    {
        pass->Create(&desc);
    }
    catch (...)
    {
        delete pass;
        throw;
    }
    AddPass(pass);
}

NoxColorMaterial::~NoxColorMaterial() = default;

void NoxColorMaterial::SetPassParameters(unsigned int)
{
    float rgba[4];
    m_Color.GetRGBA(rgba);
    GetPass(0)->SetParameter("in_f4Color", rgba);
}
