#pragma once

#include "NoxMaterial.h"

class NoxRenderer;
class NoxTexture;

// The material of the HUD's gauges: one alpha-blended pass of "LifeBarTextureShader.txt" drawing the
// texture of unit 0 cut at the fraction "in_fShowPercentage" (1 a full gauge, 0 an empty one). The cut
// runs from left to right across the sprite's own part of its texture, "in_f4UVRect" (u0, v0, u1, v1).
class BrLifeBarMaterial : public NoxMaterial
{
public:
    // A null renderer makes a material without a pass, which draws nothing.
    BrLifeBarMaterial(NoxRenderer* renderer, NoxTexture* texture);
    ~BrLifeBarMaterial() override;

    // Not clamped: owners pass current / initial values.
    void SetShowPercentage(float fraction) { m_fShowPercentage = fraction; }
    float GetShowPercentage() const { return m_fShowPercentage; }
    // The sprite's rectangle in texture coordinates; the whole texture by default.
    void SetUVRect(float u0, float v0, float u1, float v1);
    // Puts the texture into unit 0 of pass 0 as well.
    void SetTexture(NoxTexture* texture);
    NoxTexture* GetTexture() const { return m_pTexture; }

    // Whatever the index, sets the parameters of pass 0.
    void SetPassParameters(unsigned int pass) override;

private:
    NoxTexture* m_pTexture;   // not owned: the texture manager's
    float m_fShowPercentage;  // fraction of the gauge drawn
    float m_afUVRect[4];      // u0, v0, u1, v1
};
