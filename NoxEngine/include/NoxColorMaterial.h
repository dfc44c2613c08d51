#pragma once

#include "NoxColor.h"
#include "NoxMaterial.h"

// Flat colour: one alpha-blended pass of "ColorShader.txt" whose float4 "in_f4Color" is the colour.
// A new material is transparent white (1, 1, 1, 0) until SetColor.
class NoxColorMaterial : public NoxMaterial
{
public:
    static constexpr char const* SHADER_FILE = "ColorShader.txt";

    explicit NoxColorMaterial(NoxRenderer* renderer);
    // The colour of a new material.
    static NoxColor DefaultColor() { return NoxColor(1.0f, 1.0f, 1.0f, 0.0f); }
    ~NoxColorMaterial() override;

    void SetColor(NoxColor const& color) { m_Color = color; }
    NoxColor GetColor() const { return m_Color; }

    void SetPassParameters(unsigned int index) override;

private:
    NoxColor m_Color;
};
