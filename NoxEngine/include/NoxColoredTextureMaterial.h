#pragma once

#include "NoxColor.h"
#include "NoxMaterial.h"

class NoxTexture;

// A texture on unit 0 tinted by a colour (alpha included): one alpha-blended pass of
// "ColoredTextureShader.txt" whose float4 "in_f4Color" is the tint. The texture is not owned and not
// counted as a user.
class NoxColoredTextureMaterial : public NoxMaterial
{
public:
    static constexpr char const* SHADER_FILE = "ColoredTextureShader.txt";

    // A null renderer makes a material without a pass.
    NoxColoredTextureMaterial(NoxRenderer* renderer, NoxTexture* texture, NoxColor const& color);
    // Copying raises NoxException.
    NoxColoredTextureMaterial(NoxColoredTextureMaterial const& other);
    NoxColoredTextureMaterial& operator=(NoxColoredTextureMaterial const& other);
    ~NoxColoredTextureMaterial() override;

    // Makes the pass, once: a second call, or one with a null renderer, changes nothing.
    void Setup(NoxRenderer* renderer, NoxTexture* texture, NoxColor const& color);
    // Gives the texture to the pass's unit 0, which takes its filter and wrap methods. Raises NoxException
    // when there is no pass.
    void SetTexture(NoxTexture* texture);
    NoxTexture* GetTexture() const { return m_Texture; }
    // Whether SetTexture(texture) would change nothing.
    bool Shows(NoxTexture* texture) const;
    void SetColor(NoxColor const& color) { m_Color = color; }
    NoxColor GetColor() const { return m_Color; }

    void SetPassParameters(unsigned int index) override;

private:
    NoxTexture* m_Texture;
    NoxColor m_Color;
};
