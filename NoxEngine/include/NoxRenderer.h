#pragma once

#include "NoxMatrix.h"
#include "NoxTStack.h"
#include "NoxVector3D.h"

#include <exception>

class NoxApplication;
class NoxColor;
class NoxColorMaterial;
class NoxEffect;
class NoxEffectManager;
class NoxFileManager;
class NoxPass;
class NoxShaderParameter;
class NoxShaderContext;
class NoxTexture;
class NoxVertex;

// Primitive drawn between Begin and End.
enum NoxRenderMode : unsigned int
{
    NOX_RENDER_LINES = 0, // two vertices per line
    NOX_RENDER_LINE_STRIP = 1,
    NOX_RENDER_LINE_LOOP = 2, // closed
    NOX_RENDER_QUADS = 3      // four vertices per quad
};

// Selects one of the renderer's three matrix stacks.
enum NoxTransMatrix : unsigned int
{
    NOX_MODEL_MATRIX = 0,
    NOX_VIEW_MATRIX = 1,
    NOX_PROJECTION_MATRIX = 2
};

// The two texture units of a pass.
enum NoxTextureUnit : unsigned int
{
    NOX_TEXTURE_UNIT_0 = 0,
    NOX_TEXTURE_UNIT_1 = 1
};

// What GetRendererType answers. The texture manager makes the textures that fit it.
enum NoxRendererType : unsigned int
{
    NOX_RENDERER_OPENGL = 0,
    NOX_RENDERER_NULL = 1 // draws nothing; its textures are never uploaded
};

// Installed as the shader context's error handler: raises NoxCgException with the context's error text,
// from inside the shader call that failed.
void CgErrorCallback(NoxShaderContext& context);

// The abstract renderer. It owns the shader context, the effect manager and three matrix stacks (model,
// view, projection, 15 deep each, holding one all-zero matrix when new), and guards the drawing protocol:
// vertices only between Begin and End; passes, effects, effect parameters and texture units only outside.
// Every breach, and every call before the first Setup, raises NoxRendererException. Implementations run
// the base operation first, then do their own work.
class NoxRenderer
{
public:
    static constexpr unsigned int MATRIX_STACK_DEPTH = 15;

    explicit NoxRenderer(NoxApplication* application);
    NoxRenderer(NoxRenderer const&) = delete;
    NoxRenderer& operator=(NoxRenderer const&) = delete;
    // Releases the line material, the effect manager (and its effects) and the shader context.
    virtual ~NoxRenderer();

    // The first call initialises the renderer (Init); every call stores the viewport.
    virtual bool Setup(unsigned int x, unsigned int y, unsigned int width, unsigned int height);
    // Loads the identity into the model matrix.
    virtual void PreRender();
    virtual void PostRender();
    // A second Begin is not refused, nor an End without Begin.
    virtual void Begin(NoxRenderMode mode);
    virtual void End();
    virtual void Vertex(NoxVertex* vertex);
    virtual void ActivatePass(NoxPass* pass);
    virtual void DeclareEffect(NoxEffect* effect);
    virtual void UndeclareEffect(NoxEffect* effect);
    // Looks the name up in the effect's vertex program, then in its fragment program, and sets it by its
    // type: float4 takes four floats, float one float, float4x4 a 4 x 4 NoxMatrix, int a 32-bit int.
    virtual void SetEffectParameter(NoxEffect* effect, char const* name, void* value);
    virtual void SetTextureUnit(NoxTextureUnit unit, NoxTexture* texture);
    virtual void SetClearColor(NoxColor const& color) = 0;

    // Between BeginBatch and the matching EndBatch (they nest) a renderer may hold back quads to draw
    // consecutive ones of the same state at once; the outermost EndBatch draws what is held, so the
    // picture is complete once it returns. AbandonBatch, after an exception, drops the nesting.
    virtual void BeginBatch();
    virtual void EndBatch();
    virtual void AbandonBatch();
    // Called after OpenGL state was changed behind the renderer's back: it sets everything anew.
    virtual void ForgetState() {}

    // Draws only the pixels of the window rectangle (pixels, from the bottom left) until the area is set
    // again or cleared; quads held back are drawn under the area they were given with.
    virtual void SetDrawArea(int x, int y, int width, int height);
    virtual void ClearDrawArea();
    // False when the whole window is drawn; else the area.
    bool GetDrawArea(int area[4]) const;

    // Creates the shader context when there is none, sets the clear colour to opaque black and creates
    // the effect manager.
    bool Init(unsigned int x, unsigned int y, unsigned int width, unsigned int height);
    void CreateContext();
    // Replaces the shader context by a new one. The effect manager calls it between undeclaring and
    // redeclaring every effect.
    void ChangeContext();
    void CreateEffectManager();
    void DestroyEffectManager();
    void CreateColorMaterial();
    void DestroyColorMaterial();

    // A line in the given colour, through a colour material made on first use.
    void RenderLine(NoxVector3D const& from, NoxVector3D const& to, NoxColor const& color);

    // The top of the stack itself.
    NoxMatrix& PeekMatrix(NoxTransMatrix which);
    // Pushes a copy of the top.
    void PushMatrix(NoxTransMatrix which);
    void PushIdentityMatrix(NoxTransMatrix which);
    NoxMatrix PopMatrix(NoxTransMatrix which);
    void LoadMatrix(NoxTransMatrix which, NoxMatrix const& matrix);
    void LoadIdentityMatrix(NoxTransMatrix which);
    void RotateMatrix(NoxTransMatrix which, float degrees);
    void ScaleMatrix(NoxTransMatrix which, NoxVector3D const& scale);
    void TranslateMatrix(NoxTransMatrix which, NoxVector3D const& offset);
    // View top x model top.
    NoxMatrix GetModelViewTranslation();

    unsigned int GetRendererType() const { return m_RendererType; }
    NoxApplication* GetApplication() const { return m_Application; }

    // Effects read their shader texts and textures their images through this file manager, and textures
    // skip the upload while loading: the application's, or for a renderer without an application (tools,
    // tests) the ones set here.
    NoxFileManager* GetFileManager() const;
    bool GetIsLoading() const;
    void SetFileManager(NoxFileManager* fileManager) { m_FileManager = fileManager; }
    void SetIsLoading(bool loading) { m_Loading = loading; }

    NoxEffectManager* GetEffectManager() const { return m_EffectManager; }
    unsigned int GetViewportOriginX() const { return m_ViewportX; }
    unsigned int GetViewportOriginY() const { return m_ViewportY; }
    unsigned int GetViewportWidth() const { return m_ViewportWidth; }
    unsigned int GetViewportHeight() const { return m_ViewportHeight; }
    NoxShaderContext* GetCGContext() const { return m_ShaderContext; }
    bool IsInitialised() const { return m_Initialised; }
    bool IsRendering() const { return m_Rendering; }

protected:
    void SetRendererType(unsigned int type) { m_RendererType = type; }
    // The protocol test of an operation that needs the renderer initialised and outside Begin/End.
    void CheckOutsideRendering(char const* notInitialisedText, char const* renderingText) const;
    void CheckInitialised(char const* notInitialisedText) const;
    // The parameter of that name in the effect's programs; raises NoxRendererException without one, or
    // without a value.
    static NoxShaderParameter* FindEffectParameter(NoxEffect* effect, char const* name, void const* value);
    static void SetParameterValue(NoxShaderParameter* parameter, void const* value);
    // True when the parameter holds this value already.
    static bool HoldsValue(NoxShaderParameter const* parameter, void const* value);
    unsigned int GetBatchDepth() const { return m_BatchDepth; }

private:
    NoxTStack<NoxMatrix>& Stack(NoxTransMatrix which, char const* unhandledText);

    bool m_ContextCreated;
    NoxApplication* m_Application;
    unsigned int m_RendererType;
    bool m_Initialised;
    bool m_Rendering;
    NoxShaderContext* m_ShaderContext;
    bool m_DrawAreaSet = false;
    int m_DrawArea[4] = {0, 0, 0, 0};
    NoxTStack<NoxMatrix> m_ModelStack{MATRIX_STACK_DEPTH};
    NoxTStack<NoxMatrix> m_ViewStack{MATRIX_STACK_DEPTH};
    NoxTStack<NoxMatrix> m_ProjectionStack{MATRIX_STACK_DEPTH};
    NoxColorMaterial* m_LineMaterial;
    NoxEffectManager* m_EffectManager;
    unsigned int m_ViewportX;
    unsigned int m_ViewportY;
    unsigned int m_ViewportWidth;
    unsigned int m_ViewportHeight;
    NoxFileManager* m_FileManager = nullptr;
    bool m_Loading = false;
    unsigned int m_BatchDepth = 0;
};

// Opens a batch on the renderer (which may be null) for its lifetime.
class NoxRenderBatch
{
public:
    explicit NoxRenderBatch(NoxRenderer* renderer) : m_Renderer(renderer)
    {
        if (m_Renderer)
            m_Renderer->BeginBatch();
    }
    NoxRenderBatch(NoxRenderBatch const&) = delete;
    NoxRenderBatch& operator=(NoxRenderBatch const&) = delete;
    // Drawing what is held may raise; while an exception is on its way the batch is dropped instead.
    ~NoxRenderBatch() noexcept(false)
    {
        if (!m_Renderer)
            return;
        if (std::uncaught_exceptions() > m_Exceptions)
            m_Renderer->AbandonBatch();
        else
            m_Renderer->EndBatch();
    }

private:
    NoxRenderer* m_Renderer;
    int m_Exceptions = std::uncaught_exceptions();
};
