#pragma once

#include "NoxTArray.h"

class NoxPass;
class NoxRenderer;

// An ordered list of passes, owned by the material. A drawer calls ActivatePass(i) for each i below
// GetPassCount() and draws the same geometry after each. Derived materials set their effect parameters in
// SetPassParameters, which runs just before the pass is activated.
class NoxMaterial
{
public:
    explicit NoxMaterial(NoxRenderer* renderer);
    // Two materials would own the same passes.
    NoxMaterial(NoxMaterial const&) = delete;
    NoxMaterial& operator=(NoxMaterial const&) = delete;
    // Deletes every pass.
    virtual ~NoxMaterial();

    // The material owns the pass from now on.
    void AddPass(NoxPass* pass);
    // Adds a pass drawing with one shader text for both stages, blended by source alpha.
    void AddAlphaBlendedPass(NoxRenderer* renderer, char const* shaderPath);
    // Null when there is no pass at that index.
    NoxPass* GetPass(unsigned int index) const;
    unsigned int GetPassCount() const;
    void DeleteAllPasses();
    // SetPassParameters(index), then the pass's Activate. An index without a pass raises
    // NoxRendererException.
    void ActivatePass(unsigned int index);
    virtual void SetPassParameters(unsigned int index);

    NoxRenderer* GetRenderer() const { return m_Renderer; }

private:
    NoxTArray<NoxPass> m_Passes;
    NoxRenderer* m_Renderer;
};
