#pragma once

#include "NoxRenderer.h"
#include "NoxTexture.h"

#include <map>
#include <vector>

class NoxOpenGLTexture;
class NoxShaderProgram;

// The renderer on OpenGL 2.1 (compatibility): immediate-mode primitives, the GLSL programs of the
// active pass, blending and depth test. Setup must run with the window's context current, at start-up
// and again after every change of video mode.
//
// It keeps the bound programs, blend function and textures, and sets only what a pass changes. Inside a
// batch (see NoxRenderer::BeginBatch) the quads of consecutive passes with the same state are gathered,
// their corners taken through the model-view matrix here, and drawn in their order as one vertex array
// when the state changes or the batch ends. SetBatching(false) draws each primitive at once and sets every
// state for every pass, as a plain renderer does.
class NoxOpenGLRenderer : public NoxRenderer
{
public:
    explicit NoxOpenGLRenderer(NoxApplication* application);
    ~NoxOpenGLRenderer() override;

    // Also fetches the OpenGL entry points of the current context (OpenGL 2.0 shaders are needed: raises
    // NoxRendererException without them) and sets the viewport, blending, depth test and line width.
    bool Setup(unsigned int x, unsigned int y, unsigned int width, unsigned int height) override;
    // Clears colour and depth.
    void PreRender() override;
    // Draws what a batch still holds.
    void PostRender() override;
    void Begin(NoxRenderMode mode) override;
    void End() override;
    void Vertex(NoxVertex* vertex) override;
    // Binds the pass's programs, sets its blend function and binds its two texture units.
    void ActivatePass(NoxPass* pass) override;
    void SetEffectParameter(NoxEffect* effect, char const* name, void* value) override;
    void SetClearColor(NoxColor const& color) override;

    void EndBatch() override;
    void AbandonBatch() override;
    void ForgetState() override;
    // The scissor test; a change draws what is held first.
    void SetDrawArea(int x, int y, int width, int height) override;
    void ClearDrawArea() override;

    // On by default.
    void SetBatching(bool batching);
    bool GetBatching() const { return m_Batching; }
    // Draw calls issued since the last PreRender.
    unsigned int GetDrawCallCount() const { return m_DrawCalls; }

    // Area in pixels of the part of a quad (corners x, y in window pixels, in order) inside 0..width x
    // 0..height.
    static double ClippedQuadArea(float const corners[8], float width, float height);

    using NoxRenderer::SetTextureUnit;
    // Binds the texture (none for null) to the unit and sets its filter and wrap methods.
    virtual void SetTextureUnit(NoxTextureUnit unit, NoxTexture* texture, MIPMAP_METHOD mipMap,
                                WRAP_METHOD wrap);

    // Whether the usual alpha blend can change no pixel: source alpha over one minus source alpha, an
    // opaque texture on unit 0, none on unit 1, and a tint alpha of 1 (tintAlpha null: no tint).
    static bool BlendChangesNothing(unsigned int source, unsigned int destination, bool opaqueTexture0,
                                    bool texture1, float const* tintAlpha);

private:
    struct BatchVertex
    {
        float u, v;
        float x, y, z, w;
    };
    struct UnitState
    {
        NoxTexture* texture = nullptr;
        NoxOpenGLTexture* glTexture = nullptr;
        unsigned int name = 0;
    };

    bool Gathering() const { return m_Batching && GetBatchDepth() > 0; }
    // Draws the gathered quads with the state set now.
    void Flush();
    void DrawHeld();
    // Draws the held quads with the state kept for them, whatever OpenGL holds now.
    void DrawHeldAsKept();
    void Forget();
    void FlushIfHolding()
    {
        if (!m_Held.empty())
            Flush();
    }
    // Trusts the kept state only while nothing else has changed OpenGL's.
    void CheckStateSerial();
    void ActiveUnit(unsigned int unit);
    // Fill measurement, on when NOX_FILL_STATS is set: the area of the held quads on screen, blended or not.
    void CountFill();
    bool HeldNeedBlend() const;
    bool OpaqueTexture(unsigned int name);
    void ReportFill();

    bool m_Batching = true;
    bool m_StateKnown = false;
    unsigned int m_StateSerial = 0;
    unsigned int m_ActiveUnit = 0;
    UnitState m_Units[2];
    unsigned int m_Source = 0;
    unsigned int m_Destination = 0;

    bool m_Immediate = false;   // between Begin and End of a primitive drawn at once
    bool m_Transform = false;   // corners go through m_ModelView here (inside a batch)
    float m_ModelView[16] = {}; // column by column
    NoxMatrix m_Identity;
    std::vector<BatchVertex> m_Held;
    size_t m_HeldAtBegin = 0;
    unsigned int m_DrawCalls = 0;

    struct FillStats
    {
        unsigned int every = 0; // frames per report; 0 when off
        unsigned int frames = 0;
        unsigned long immediateQuads = 0; // drawn outside batches: not measured
        double drawn = 0.0, blended = 0.0, blendedOpaque = 0.0;
        std::map<unsigned int, bool> opaque; // no alpha below 255, by texture name
    };
    FillStats m_Fill;
};
