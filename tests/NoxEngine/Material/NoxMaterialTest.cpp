/*
 * Checks colours, passes, materials and the material shelf against a null renderer, whose counters
 * and last activated pass stand in for a picture. Materials build passes, passes take an effect
 * from the renderer's effect manager and filter settings from their textures, and activating a
 * pass sends its parameters to the renderer. Refused calls are recognised by the exact text of the
 * exception. Each fixture test gets its own renderer, so the counts it reads are its own.
 */
#include "NoxMaterial.h"
#include "NoxColorMaterial.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxMaterialShelf.h"

#include "NoxEffect.h"
#include "NoxEffectManager.h"
#include "NoxException.h"
#include "NoxNullRenderer.h"
#include "NoxPass.h"
#include "NoxRendererException.h"
#include "NoxTexture.h"
#include "TestFiles.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using testfiles::MessageOf;

namespace
{
// A material whose hook records the pass indices it was asked about.
class RecordingMaterial : public NoxMaterial
{
public:
    using NoxMaterial::NoxMaterial;
    // ActivatePass calls this before it activates the pass, so each entry stands for one call that
    // got past the index check.
    void SetPassParameters(unsigned int index) override { indices.push_back(index); }
    std::vector<unsigned int> indices;
};

// One path serves as both vertex and fragment shader. The caller receives a heap-allocated pass
// and hands it to a material with AddPass.
NoxPass* MakePass(NoxRenderer* renderer, char const* shader)
{
    NoxPassDesc desc;
    desc.renderer = renderer;
    desc.vertexShaderPath = shader;
    desc.fragmentShaderPath = shader;
    auto* pass = new NoxPass();
    pass->Create(&desc);
    return pass;
}

class NoxMaterialTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Renderer.Setup(0, 0, 64, 48);
        m_Renderer.PreRender();
    }

    // A member of the fixture, so it outlives the materials and passes that are local to a test
    // body.
    NoxNullRenderer m_Renderer;
};
} // namespace

TEST(NoxColorTest, ComponentsGoInAndOutAsRedGreenBlueAlpha)
{
    // Integer arguments are taken as bytes and divided by 255: 128 / 255 is about 0.50196.
    NoxColor bytes(255, 128, 0, 255);
    EXPECT_FLOAT_EQ(bytes.GetRed(), 1.0f);
    EXPECT_NEAR(bytes.GetGreen(), 0.50196f, 1e-5f);
    EXPECT_FLOAT_EQ(bytes.GetBlue(), 0.0f);
    EXPECT_FLOAT_EQ(bytes.GetAlpha(), 1.0f);

    // The argument types pick the constructor. Floats are stored unchanged, which is why the
    // checks below can be exact.
    NoxColor floats(0.1f, 0.2f, 0.3f, 0.4f);
    float rgba[4];
    floats.GetRGBA(rgba);
    EXPECT_EQ(rgba[0], 0.1f);
    EXPECT_EQ(rgba[1], 0.2f);
    EXPECT_EQ(rgba[2], 0.3f);
    EXPECT_EQ(rgba[3], 0.4f);
    floats.SetGreen(0.9f);
    EXPECT_EQ(floats.GetGreen(), 0.9f);
    EXPECT_EQ(floats.GetBlue(), 0.3f);

    // A default colour is opaque black, unlike the transparent white a colour material starts
    // with.
    NoxColor black;
    EXPECT_EQ(black.GetRed(), 0.0f);
    EXPECT_EQ(black.GetAlpha(), 1.0f);
    // Not clamped.
    NoxColor bright(2.0f, -1.0f, 0.0f, 1.0f);
    EXPECT_EQ(bright.GetRed(), 2.0f);
    EXPECT_EQ(bright.GetGreen(), -1.0f);
}

TEST_F(NoxMaterialTest, ABarePassBlendsZeroAndDestinationColourAndFiltersLinearly)
{
    NoxPass pass;
    EXPECT_EQ(pass.GetSrcBlendFactor(), NOX_BLEND_ZERO);
    EXPECT_EQ(pass.GetDstBlendFactor(), NOX_BLEND_DST_COLOR);
    EXPECT_EQ(pass.GetMipMapMethod(), MIPMAP_LINEAR);
    EXPECT_EQ(pass.GetWrapMethod(), WRAP_REPEAT);
    EXPECT_EQ(pass.GetEffect(), nullptr);
    // A value outside the enum is refused with false, and the earlier setting stays.
    EXPECT_FALSE(pass.SetMipMapMethod(static_cast<MIPMAP_METHOD>(2)));
    EXPECT_FALSE(pass.SetWrapMethod(static_cast<WRAP_METHOD>(5)));
    EXPECT_EQ(pass.GetMipMapMethod(), MIPMAP_LINEAR);
}

TEST_F(NoxMaterialTest, APassTakesTheMethodsOfEveryTextureGivenToIt)
{
    NoxTexture nearest;
    nearest.SetMipMapMethod(MIPMAP_NEAREST);
    nearest.SetWrapMethod(WRAP_CLAMP);
    NoxPass pass;
    // Unit 5 stores nothing but the methods are still taken.
    pass.SetTextureUnit(static_cast<NoxTextureUnit>(5), &nearest);
    EXPECT_EQ(pass.GetTextureUnit(NOX_TEXTURE_UNIT_0), nullptr);
    EXPECT_EQ(pass.GetTextureUnit(NOX_TEXTURE_UNIT_1), nullptr);
    EXPECT_EQ(pass.GetMipMapMethod(), MIPMAP_NEAREST);
    EXPECT_EQ(pass.GetWrapMethod(), WRAP_CLAMP);

    NoxTexture linear;
    // A pass has one filter and one wrap method for all its units, so the texture given last
    // decides, whichever unit it goes to.
    pass.SetTextureUnit(NOX_TEXTURE_UNIT_1, &linear);
    EXPECT_EQ(pass.GetTextureUnit(NOX_TEXTURE_UNIT_1), &linear);
    EXPECT_EQ(pass.GetMipMapMethod(), MIPMAP_LINEAR);
    EXPECT_EQ(pass.GetTextureUnit(static_cast<NoxTextureUnit>(2)), nullptr);
    // Passing null empties the unit.
    pass.SetTextureUnit(NOX_TEXTURE_UNIT_1, nullptr);
    EXPECT_EQ(pass.GetTextureUnit(NOX_TEXTURE_UNIT_1), nullptr);
}

TEST_F(NoxMaterialTest, PassesShareOneEffectPerShaderPairAndCopiesKeepIt)
{
    // Both materials name the same shader files, so the second finds the effect made for the first
    // and the manager's count stays at 1.
    NoxColorMaterial first(&m_Renderer);
    NoxColorMaterial second(&m_Renderer);
    NoxEffect* effect = first.GetPass(0)->GetEffect();
    ASSERT_NE(effect, nullptr);
    EXPECT_EQ(second.GetPass(0)->GetEffect(), effect);
    EXPECT_TRUE(effect->GetVSPath() == "ColorShader.txt");
    EXPECT_TRUE(effect->GetFSPath() == "ColorShader.txt");
    EXPECT_EQ(m_Renderer.GetEffectManager()->GetEffectCount(), 1u);

    // The copy points to the same effect and keeps the source blend factor instead of falling back
    // to the ZERO of a bare pass.
    NoxPass copy(*first.GetPass(0));
    EXPECT_EQ(copy.GetEffect(), effect);
    EXPECT_EQ(copy.GetSrcBlendFactor(), NOX_BLEND_SRC_ALPHA);
    EXPECT_EQ(m_Renderer.GetEffectManager()->GetEffectCount(), 1u);
}

TEST_F(NoxMaterialTest, AColourMaterialStartsTransparentWhiteWithOneAlphaBlendedPass)
{
    NoxColorMaterial material(&m_Renderer);
    NoxColor color = material.GetColor();
    EXPECT_EQ(color.GetRed(), 1.0f);
    EXPECT_EQ(color.GetGreen(), 1.0f);
    EXPECT_EQ(color.GetBlue(), 1.0f);
    EXPECT_EQ(color.GetAlpha(), 0.0f);
    ASSERT_EQ(material.GetPassCount(), 1u);
    EXPECT_EQ(material.GetPass(0)->GetSrcBlendFactor(), NOX_BLEND_SRC_ALPHA);
    EXPECT_EQ(material.GetPass(0)->GetDstBlendFactor(), NOX_BLEND_ONE_MINUS_SRC_ALPHA);
    // Asking for a pass past the end gives null, whereas activating one throws.
    EXPECT_EQ(material.GetPass(1), nullptr);

    // The colour, then the two matrices.
    material.ActivatePass(0);
    EXPECT_EQ(m_Renderer.GetActivatedPassCount(), 1u);
    EXPECT_EQ(m_Renderer.GetEffectParameterCount(), 3u);
}

TEST_F(NoxMaterialTest, ActivatePassAsksTheHookForThatIndexThenActivatesThatPass)
{
    RecordingMaterial material(&m_Renderer);
    NoxPass* first = MakePass(&m_Renderer, "ColorShader.txt");
    NoxPass* second = MakePass(&m_Renderer, "ColoredTextureShader.txt");
    // A third pass goes past the list's first block.
    NoxPass* third = MakePass(&m_Renderer, "ColorShader.txt");
    material.AddPass(first);
    material.AddPass(second);
    material.AddPass(third);
    ASSERT_EQ(material.GetPassCount(), 3u);

    // Starts at 1, not 0, so that a wrong index would show in both the hook's record and the
    // activated pass.
    material.ActivatePass(1);
    EXPECT_EQ(material.indices, std::vector<unsigned int>{1});
    EXPECT_EQ(m_Renderer.GetLastPass(), second);
    material.ActivatePass(2);
    EXPECT_EQ(m_Renderer.GetLastPass(), third);
    EXPECT_EQ(material.GetPass(0), first);

    // With three passes, 3 is the first index that does not exist.
    EXPECT_EQ(MessageOf<NoxRendererException>([&] { material.ActivatePass(3); }),
              "You tried to activate a pass the material does not have");
    // Still just the entries 1 and 2: the index is checked before the hook is called.
    EXPECT_EQ(material.indices.size(), 2u);

    material.DeleteAllPasses();
    EXPECT_EQ(material.GetPassCount(), 0u);
}

TEST_F(NoxMaterialTest, AColouredTextureMaterialGivesItsTextureToUnitZero)
{
    NoxTexture texture;
    // Differs from the linear default of a pass, so the check below proves that the method came
    // from the texture.
    texture.SetMipMapMethod(MIPMAP_NEAREST);
    NoxColor tint(0.5f, 0.25f, 1.0f, 0.75f);
    NoxColoredTextureMaterial material(&m_Renderer, &texture, tint);
    ASSERT_EQ(material.GetPassCount(), 1u);
    NoxPass* pass = material.GetPass(0);
    EXPECT_TRUE(pass->GetEffect()->GetVSPath() == "ColoredTextureShader.txt");
    EXPECT_EQ(pass->GetTextureUnit(NOX_TEXTURE_UNIT_0), &texture);
    EXPECT_EQ(pass->GetMipMapMethod(), MIPMAP_NEAREST);
    EXPECT_EQ(material.GetTexture(), &texture);
    EXPECT_EQ(material.GetColor().GetBlue(), 1.0f);
    EXPECT_EQ(pass->GetSrcBlendFactor(), NOX_BLEND_SRC_ALPHA);
    EXPECT_EQ(pass->GetDstBlendFactor(), NOX_BLEND_ONE_MINUS_SRC_ALPHA);

    // A second Setup changes nothing.
    NoxTexture other;
    // The material already has its pass, so the new texture and colour are ignored; alpha stays
    // 0.75 rather than the 1 of a default colour.
    material.Setup(&m_Renderer, &other, NoxColor());
    EXPECT_EQ(material.GetPassCount(), 1u);
    EXPECT_EQ(material.GetTexture(), &texture);
    EXPECT_EQ(material.GetColor().GetAlpha(), 0.75f);

    // Goes on to the existing pass, so the pointer taken earlier sees the new texture and its
    // linear filter.
    material.SetTexture(&other);
    EXPECT_EQ(pass->GetTextureUnit(NOX_TEXTURE_UNIT_0), &other);
    EXPECT_EQ(pass->GetMipMapMethod(), MIPMAP_LINEAR);
}

TEST_F(NoxMaterialTest, AColouredTextureMaterialWithoutRendererHasNoPassAndRefuses)
{
    NoxTexture texture;
    // A null renderer does not make the constructor throw. It leaves the material without a pass
    // and without the texture, and the calls that need a pass throw later.
    NoxColoredTextureMaterial material(nullptr, &texture, NoxColor());
    EXPECT_EQ(material.GetPassCount(), 0u);
    EXPECT_EQ(material.GetTexture(), nullptr);
    EXPECT_EQ(MessageOf<NoxException>([&] { material.SetTexture(&texture); }),
              "SetTexture() - no passes created yet");
    EXPECT_EQ(MessageOf<NoxException>([&] { material.SetPassParameters(0); }),
              "SetPassParameters() - no passes created yet");
    // Copying is refused at run time, by constructor and by assignment alike.
    EXPECT_EQ(MessageOf<NoxException>([&] { NoxColoredTextureMaterial copy(material); }),
              "NoxColoredTextureMaterial copy constructor not supported");
    NoxColoredTextureMaterial target(nullptr, nullptr, NoxColor());
    EXPECT_EQ(MessageOf<NoxException>([&] { target = material; }), "operator= not supported");
}

TEST_F(NoxMaterialTest, TheShelfHandsOutColourMaterialsOnlyOnceInitialised)
{
    NoxMaterialShelf shelf;
    // Without a renderer the shelf throws instead of returning null, so Init has to come first.
    EXPECT_EQ(MessageOf<NoxRendererException>([&] { shelf.CreateColorMaterial(); }),
              "Renderer is null, can't use material shelf (try calling Init method)");
    shelf.Init(&m_Renderer);
    NoxColorMaterial* material = shelf.CreateColorMaterial();
    ASSERT_NE(material, nullptr);
    EXPECT_EQ(material->GetRenderer(), &m_Renderer);
    EXPECT_EQ(shelf.GetMaterialCount(), 1u);

    // A copied shelf starts empty and without a renderer, so no material is listed in two shelves.
    // It needs an Init of its own.
    NoxMaterialShelf copy(shelf);
    EXPECT_EQ(copy.GetRenderer(), nullptr);
    EXPECT_EQ(copy.GetMaterialCount(), 0u);

    // The pointer is taken by reference and set to null once the material is deleted.
    shelf.DeleteMaterial(material);
    EXPECT_EQ(material, nullptr);
    EXPECT_EQ(shelf.GetMaterialCount(), 0u);
}

TEST_F(NoxMaterialTest, TheShelfLeavesMaterialsItDidNotHandOutAlone)
{
    NoxMaterialShelf shelf;
    shelf.Init(&m_Renderer);
    // Lives on the stack, so deleting it through the shelf would be an error. The unchanged
    // pointer below shows that the shelf refused.
    NoxColorMaterial foreign(&m_Renderer);
    NoxMaterial* pointer = &foreign;
    shelf.DeleteMaterial(pointer);
    EXPECT_EQ(pointer, &foreign);
    NoxMaterial* none = nullptr;
    // A null pointer is accepted without an exception.
    shelf.DeleteMaterial(none);

    // Held through the base class, a material of the shelf is still found, deleted and its pointer
    // cleared.
    NoxMaterial* held = shelf.CreateColorMaterial();
    shelf.DeleteMaterial(held);
    EXPECT_EQ(held, nullptr);
}
