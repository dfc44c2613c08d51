/*
 * Holds a texture, a UV rectangle and a percentage for the alpha-blended pass at index 0. The
 * texture is bound to the pass as soon as it is set, while the rectangle and the percentage are
 * only stored here and reach the shader when SetPassParameters runs.
 */
#include "BrLifeBarMaterial.h"

#include "BrNames.h"
#include "NoxPass.h"
#include "NoxPassDesc.h"

BrLifeBarMaterial::BrLifeBarMaterial(NoxRenderer* renderer, NoxTexture* texture)
    : NoxMaterial(renderer), m_pTexture(nullptr), m_fShowPercentage(1.0f), m_afUVRect{0.0f, 0.0f, 1.0f, 1.0f}
{
    // The pass has to exist before SetTexture below, which binds the texture to pass 0 and skips
    // the binding when there is none.
    if (renderer != nullptr)
        AddAlphaBlendedPass(renderer, BrNames::Hud::LIFE_BAR_SHADER);
    SetTexture(texture);
}

BrLifeBarMaterial::~BrLifeBarMaterial() = default;

void BrLifeBarMaterial::SetUVRect(float u0, float v0, float u1, float v1)
{
    m_afUVRect[0] = u0;
    m_afUVRect[1] = v0;
    m_afUVRect[2] = u1;
    m_afUVRect[3] = v1;
}

void BrLifeBarMaterial::SetTexture(NoxTexture* texture)
{
    m_pTexture = texture;
    if (NoxPass* pass = GetPass(0))
        pass->SetTextureUnit(NOX_TEXTURE_UNIT_0, texture);
}

void BrLifeBarMaterial::SetPassParameters(unsigned int)
{
    NoxPass* pass = GetPass(0);
    if (pass == nullptr)
        return;
    pass->SetParameter("in_fShowPercentage", &m_fShowPercentage);
    pass->SetParameter("in_f4UVRect", m_afUVRect);
}
