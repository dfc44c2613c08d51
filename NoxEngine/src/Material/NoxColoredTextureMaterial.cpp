/*
 * Draws a texture tinted by a colour through one alpha-blended pass. Setup creates the pass and
 * must succeed before a texture can be set or the material activated; both throw until then.
 */
#include "NoxColoredTextureMaterial.h"

#include "NoxException.h"
#include "NoxPass.h"
#include "NoxPassDesc.h"

NoxColoredTextureMaterial::NoxColoredTextureMaterial(NoxRenderer* renderer, NoxTexture* texture,
                                                     NoxColor const& color)
    : NoxMaterial(renderer), m_Texture(nullptr), m_Color(0.0f, 0.0f, 0.0f, 1.0f)
{
    Setup(renderer, texture, color);
}

NoxColoredTextureMaterial::NoxColoredTextureMaterial(NoxColoredTextureMaterial const& other)
    : NoxMaterial(other.GetRenderer()), m_Texture(nullptr)
{
    // Copying compiles but throws at run time, as does assignment, so hand this material around by
    // pointer or reference.
    throw NoxException("NoxColoredTextureMaterial copy constructor not supported", __FILE__, __LINE__);
}

NoxColoredTextureMaterial& NoxColoredTextureMaterial::operator=(NoxColoredTextureMaterial const&)
{
    throw NoxException("operator= not supported", __FILE__, __LINE__);
}

NoxColoredTextureMaterial::~NoxColoredTextureMaterial() = default;

void NoxColoredTextureMaterial::Setup(NoxRenderer* renderer, NoxTexture* texture, NoxColor const& color)
{
    // Only the first successful call counts: later ones change neither texture nor colour. With a
    // null renderer nothing is made, and Setup can be called again.
    if (GetPassCount() != 0 || !renderer)
        return;
    // Has to come before SetTexture, which throws while there is no pass.
    AddAlphaBlendedPass(renderer, SHADER_FILE);
    SetTexture(texture);
    m_Color = color;
}

void NoxColoredTextureMaterial::SetTexture(NoxTexture* texture)
{
    if (GetPassCount() == 0)
        throw NoxException("SetTexture() - no passes created yet", __FILE__, __LINE__);
    m_Texture = texture;
    GetPass(0)->SetTextureUnit(NOX_TEXTURE_UNIT_0, texture);
}

bool NoxColoredTextureMaterial::Shows(NoxTexture* texture) const
{
    NoxPass const* pass = GetPassCount() > 0 ? GetPass(0) : nullptr;
    // The pass is asked too, since its texture unit can be changed without going through
    // SetTexture.
    if (!pass || texture != m_Texture || pass->GetTextureUnit(NOX_TEXTURE_UNIT_0) != texture)
        return false;
    // The pass copied these methods when the texture was set, so a texture whose methods changed
    // since then no longer counts as shown.
    return !texture || (pass->GetMipMapMethod() == texture->GetMipMapMethod() &&
                        pass->GetWrapMethod() == texture->GetWrapMethod());
}

void NoxColoredTextureMaterial::SetPassParameters(unsigned int)
{
    if (GetPassCount() == 0)
        throw NoxException("SetPassParameters() - no passes created yet", __FILE__, __LINE__);
    float rgba[4];
    m_Color.GetRGBA(rgba);
    GetPass(0)->SetParameter("in_f4Color", rgba);
}
