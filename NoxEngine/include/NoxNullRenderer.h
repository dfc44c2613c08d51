#pragma once

#include "NoxColor.h"
#include "NoxRenderer.h"

// A renderer that needs no window and makes no OpenGL call, for headless runs and tests. It keeps the
// whole protocol (flags, checks, matrix stacks, effect manager) but compiles no shader, so its effects
// stay undeclared and any effect parameter is accepted; its textures are plain NoxTexture objects that
// are never uploaded. It counts what would have been drawn.
class NoxNullRenderer : public NoxRenderer
{
public:
    explicit NoxNullRenderer(NoxApplication* application = nullptr);
    ~NoxNullRenderer() override;

    void Begin(NoxRenderMode mode) override;
    void Vertex(NoxVertex* vertex) override;
    void ActivatePass(NoxPass* pass) override;
    void DeclareEffect(NoxEffect* effect) override;
    void SetEffectParameter(NoxEffect* effect, char const* name, void* value) override;
    void SetClearColor(NoxColor const& color) override { m_ClearColor = color; }

    NoxColor GetClearColor() const { return m_ClearColor; }
    unsigned int GetBeginCount() const { return m_BeginCount; }
    unsigned int GetVertexCount() const { return m_VertexCount; }
    unsigned int GetActivatedPassCount() const { return m_ActivatedPassCount; }
    unsigned int GetEffectParameterCount() const { return m_EffectParameterCount; }
    NoxPass* GetLastPass() const { return m_LastPass; }
    void ResetCounts();

private:
    NoxColor m_ClearColor;
    unsigned int m_BeginCount = 0;
    unsigned int m_VertexCount = 0;
    unsigned int m_ActivatedPassCount = 0;
    unsigned int m_EffectParameterCount = 0;
    NoxPass* m_LastPass = nullptr;
};
