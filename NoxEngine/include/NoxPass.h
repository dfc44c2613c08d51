#pragma once

#include "NoxBlendFactor.h"
#include "NoxPassDesc.h"
#include "NoxRenderer.h"
#include "NoxTexture.h"

class NoxEffect;

// One way of drawing: an effect, a blend function and up to two textures sharing one filter and one wrap
// method. Activate hands it to the renderer and sends the current model-view and projection matrices
// ("in_m44ModelView", "in_m44Proj") to its programs.
class NoxPass
{
public:
    NoxPass();
    // Every field; the effect comes from the renderer's effect manager by the same two paths, so it is
    // the same effect.
    NoxPass(NoxPass const& other);
    NoxPass& operator=(NoxPass const& other);
    virtual ~NoxPass();

    // Takes the renderer and blend factors, and the effect for the two paths from the renderer's effect
    // manager (compiled the first time the pair is asked for).
    void Create(NoxPassDesc* desc);
    void Activate();
    void SetParameter(char const* name, void* value);

    // Not tested here: the renderer refuses factors above 9 when the pass is activated.
    void SetBlendFunction(NoxBlendFactor source, NoxBlendFactor destination);
    NoxBlendFactor GetSrcBlendFactor() const { return m_SrcBlendFactor; }
    NoxBlendFactor GetDstBlendFactor() const { return m_DstBlendFactor; }

    // A value above 1 is refused (false) and nothing changes.
    bool SetMipMapMethod(MIPMAP_METHOD method);
    bool SetWrapMethod(WRAP_METHOD method);
    MIPMAP_METHOD GetMipMapMethod() const { return m_MipMapMethod; }
    WRAP_METHOD GetWrapMethod() const { return m_WrapMethod; }
    NoxEffect* GetEffect() const { return m_Effect; }
    NoxRenderer* GetRenderer() const { return m_Renderer; }

    // Stores the texture for unit 0 or 1 (any other unit stores nothing); a texture given here, whatever
    // the unit, makes the pass take its filter and wrap methods for both units.
    void SetTextureUnit(NoxTextureUnit unit, NoxTexture* texture);
    NoxTexture* GetTextureUnit(NoxTextureUnit unit) const;

private:
    NoxRenderer* m_Renderer;
    MIPMAP_METHOD m_MipMapMethod;
    WRAP_METHOD m_WrapMethod;
    NoxBlendFactor m_SrcBlendFactor;
    NoxBlendFactor m_DstBlendFactor;
    NoxTexture* m_Textures[2];
    NoxEffect* m_Effect;
};
