/*
 * Sends its current colour to the shader whenever its single alpha-blended pass is activated, so a
 * colour change needs no new pass.
 */
#include "NoxColorMaterial.h"

#include "NoxPass.h"
#include "NoxPassDesc.h"

NoxColorMaterial::NoxColorMaterial(NoxRenderer* renderer) : NoxMaterial(renderer), m_Color(DefaultColor())
{
    AddAlphaBlendedPass(renderer, SHADER_FILE);
}

NoxColorMaterial::~NoxColorMaterial() = default;

void NoxColorMaterial::SetPassParameters(unsigned int)
{
    float rgba[4];
    m_Color.GetRGBA(rgba);
    GetPass(0)->SetParameter("in_f4Color", rgba);
}
