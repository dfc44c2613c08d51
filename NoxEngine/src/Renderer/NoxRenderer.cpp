/*
 * Provides the renderer's common ground: life cycle, checks on call order, shader parameters,
 * matrix stacks and the draw area. Setup runs Init when needed, which makes the shader context and
 * then the effect manager; after that Begin and End bracket the drawing. Calls that change
 * effects, passes or texture units are refused between Begin and End, while Vertex is refused
 * outside them. Begin, End and Vertex only check and track state here and issue no graphics
 * commands. Matrix calls go through Stack to one of three stacks, whose top is the current matrix.
 */
#include "NoxRenderer.h"

#include "NoxCgException.h"
#include "NoxColor.h"
#include "NoxColorMaterial.h"
#include "NoxEffect.h"
#include "NoxEffectManager.h"
#include "NoxPass.h"
#include "NoxRendererException.h"
#include "NoxShaderContext.h"
#include "NoxTexture.h"
#include "NoxVertex.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

// The application is written apart from the renderer; until its header is there, only a renderer without
// an application (tools, tests) can reach a file manager.
#include "NoxApplication.h"

// Installed on the shader contexts made here, it turns a reported shader error into an exception.
// The file and line given are those of this function, so the context's error text is what
// identifies the cause.
void CgErrorCallback(NoxShaderContext& context)
{
    throw NoxCgException(context.GetLastError(), __FILE__, __LINE__);
}

NoxRenderer::NoxRenderer(NoxApplication* application)
    : m_ContextCreated(false), m_Application(application), m_RendererType(NOX_RENDERER_OPENGL),
      m_Initialised(false), m_Rendering(false), m_ShaderContext(nullptr), m_LineMaterial(nullptr),
      m_EffectManager(nullptr), m_ViewportX(0), m_ViewportY(0), m_ViewportWidth(0), m_ViewportHeight(0)
{
}

NoxRenderer::~NoxRenderer()
{
    // Effects undeclare themselves through the renderer as they go; that must not be refused.
    m_Rendering = false;
    DestroyColorMaterial();
    DestroyEffectManager();
    delete m_ShaderContext;
}

// With an application attached its file manager is the answer, even a null one; the renderer's own
// is used only without an application.
NoxFileManager* NoxRenderer::GetFileManager() const
{
    if (m_Application)
        return m_Application->GetFileManager();
    return m_FileManager;
}

bool NoxRenderer::GetIsLoading() const
{
    if (m_Application)
        return m_Application->GetIsLoading();
    return m_Loading;
}

void NoxRenderer::CheckInitialised(char const* notInitialisedText) const
{
    if (!m_Initialised)
        throw NoxRendererException(notInitialisedText, __FILE__, __LINE__);
}

void NoxRenderer::CheckOutsideRendering(char const* notInitialisedText, char const* renderingText) const
{
    CheckInitialised(notInitialisedText);
    if (m_Rendering)
        throw NoxRendererException(renderingText, __FILE__, __LINE__);
}

// Returns true or throws; the four arguments are unused here, as Setup stores the viewport
// afterwards. The context is made before the effect manager, and m_Initialised is set last, so a
// step that throws leaves the renderer uninitialised.
bool NoxRenderer::Init(unsigned int, unsigned int, unsigned int, unsigned int)
{
    if (m_Initialised)
        throw NoxRendererException("Renderer already initialized", __FILE__, __LINE__);
    if (m_EffectManager)
        throw NoxRendererException("Non NULL effect manager referenced at initialization", __FILE__,
                                   __LINE__);
    if (!m_ContextCreated)
        CreateContext();
    SetClearColor(NoxColor(0, 0, 0, 255));
    CreateEffectManager();
    m_Initialised = true;
    return true;
}

bool NoxRenderer::Setup(unsigned int x, unsigned int y, unsigned int width, unsigned int height)
{
    if (!m_Initialised && !Init(x, y, width, height))
        return false;
    if (!m_EffectManager)
        throw NoxRendererException("NULL effect mgr referenced on setup", __FILE__, __LINE__);
    m_ViewportX = x;
    m_ViewportY = y;
    m_ViewportWidth = width;
    m_ViewportHeight = height;
    return true;
}

void NoxRenderer::CreateContext()
{
    if (m_ContextCreated)
        return;
    m_ContextCreated = true;
    m_ShaderContext = new NoxShaderContext();
    m_ShaderContext->SetErrorHandler(CgErrorCallback);
}

// Replaces an existing context and does nothing if there was none. The error handler is set per
// context object, so it has to be installed again, or errors in the new one would not reach
// CgErrorCallback. Pointers to the old context must not be used after this.
void NoxRenderer::ChangeContext()
{
    if (!m_ContextCreated)
        return;
    delete m_ShaderContext;
    m_ShaderContext = new NoxShaderContext();
    m_ShaderContext->SetErrorHandler(CgErrorCallback);
}

void NoxRenderer::CreateEffectManager()
{
    if (!m_EffectManager)
        m_EffectManager = new NoxEffectManager(this);
}

void NoxRenderer::DestroyEffectManager()
{
    delete m_EffectManager;
    m_EffectManager = nullptr;
}

void NoxRenderer::CreateColorMaterial()
{
    if (!m_LineMaterial)
        m_LineMaterial = new NoxColorMaterial(this);
}

void NoxRenderer::DestroyColorMaterial()
{
    delete m_LineMaterial;
    m_LineMaterial = nullptr;
}

void NoxRenderer::PreRender()
{
    CheckInitialised("You tried to pre render before initialising the renderer");
    LoadIdentityMatrix(NOX_MODEL_MATRIX);
}

void NoxRenderer::PostRender()
{
    CheckInitialised("You tried to post render before initialising the renderer");
}

void NoxRenderer::Begin(NoxRenderMode)
{
    CheckInitialised("You tried to begin rendering before initialising the renderer");
    m_Rendering = true;
}

void NoxRenderer::End()
{
    CheckInitialised("You tried to end rendering before initialising the renderer");
    m_Rendering = false;
}

// Only the preconditions are checked here: initialised, between Begin and End, and not null. The
// vertex is neither stored nor drawn.
void NoxRenderer::Vertex(NoxVertex* vertex)
{
    CheckInitialised("You tried to render a vertex before initialising the renderer");
    if (!m_Rendering)
        throw NoxRendererException("You tried to render a vertex outside of begin and end", __FILE__,
                                   __LINE__);
    if (!vertex)
        throw NoxRendererException("You tried to render a null vertex", __FILE__, __LINE__);
}

void NoxRenderer::ActivatePass(NoxPass* pass)
{
    CheckOutsideRendering("You tried to activate a pass before initialising the renderer",
                          "You tried to activate a pass while rendering");
    if (!pass)
        throw NoxRendererException("You tried to activate a null pass", __FILE__, __LINE__);
    // A texture whose pixels were put off while the application started is filled before it is first drawn.
    for (NoxTextureUnit unit : {NOX_TEXTURE_UNIT_0, NOX_TEXTURE_UNIT_1})
        if (NoxTexture* texture = pass->GetTextureUnit(unit))
            texture->LoadPixels();
}

void NoxRenderer::DeclareEffect(NoxEffect* effect)
{
    CheckOutsideRendering("You tried to declare an effect before initialising the renderer",
                          "You tried to declare an effect while rendering");
    if (effect)
        effect->Declare();
}

void NoxRenderer::UndeclareEffect(NoxEffect* effect)
{
    CheckOutsideRendering("You tried to undeclare an effect before initialising the renderer",
                          "You tried to undeclare an effect while rendering");
    if (effect)
        effect->UnDeclare();
}

// The type behind value is decided by the parameter found, not by the caller: four floats, one
// float, a NoxMatrix or an int32_t. A pointer to anything else is read as the wrong type without
// notice.
void NoxRenderer::SetEffectParameter(NoxEffect* effect, char const* name, void* value)
{
    CheckOutsideRendering("You tried to set an effect parameter before initialising the renderer",
                          "You tried to set an effect parameter while rendering");
    SetParameterValue(FindEffectParameter(effect, name, value), value);
}

// Looks in the vertex program first and asks the fragment program only if that finds nothing, so a
// name present in both is set in the vertex program alone. A missing effect, name or parameter is
// reported before a missing value.
NoxShaderParameter* NoxRenderer::FindEffectParameter(NoxEffect* effect, char const* name, void const* value)
{
    NoxShaderParameter* parameter = nullptr;
    if (effect && name)
    {
        if (effect->GetVSProgram())
            parameter = effect->GetVSProgram()->GetParameter(name);
        if (!parameter && effect->GetFSProgram())
            parameter = effect->GetFSProgram()->GetParameter(name);
    }
    if (!parameter)
        throw NoxRendererException("You tried to set an effect parameter that doesn't exist", __FILE__,
                                   __LINE__);
    if (!value)
        throw NoxRendererException("You tried to set an effect parameter without a value", __FILE__,
                                   __LINE__);
    return parameter;
}

void NoxRenderer::SetParameterValue(NoxShaderParameter* parameter, void const* value)
{
    switch (parameter->GetType())
    {
    case NoxShaderParameterType::Float4:
        parameter->SetFloat4(static_cast<float const*>(value));
        break;
    case NoxShaderParameterType::Float:
        parameter->SetFloat(*static_cast<float const*>(value));
        break;
    case NoxShaderParameterType::Float4x4:
    {
        NoxMatrix const& matrix = *static_cast<NoxMatrix const*>(value);
        // SetFloat4x4 gets a bare pointer, so the size is checked here: 4 x 4 gives 16 floats,
        // while a 3 x 3 matrix would hold only 9.
        if (matrix.GetRowCount() != 4 || matrix.GetColumnCount() != 4)
            throw NoxRendererException("A float4x4 effect parameter takes a 4 x 4 matrix", __FILE__,
                                       __LINE__);
        parameter->SetFloat4x4(matrix.GetValues());
        break;
    }
    case NoxShaderParameterType::Int:
        parameter->SetInt(*static_cast<int32_t const*>(value));
        break;
    default:
        throw NoxRendererException("You tried to set a pass parameter of an unsupported type ! ", __FILE__,
                                   __LINE__);
    }
}

// Tells whether the parameter already has this value, which lets a caller skip setting it. The
// pointer follows the same typing as in SetParameterValue. The answer is false for a parameter
// without a value and for unsupported types.
bool NoxRenderer::HoldsValue(NoxShaderParameter const* parameter, void const* value)
{
    if (!parameter->HasValue())
        return false;
    float const* held = parameter->GetFloats();
    // Bit for bit: the same bits upload the same value (and a zero of the other sign is simply set anew).
    switch (parameter->GetType())
    {
    case NoxShaderParameterType::Float4:
        return std::memcmp(held, value, 4 * sizeof(float)) == 0;
    case NoxShaderParameterType::Float:
        return held[0] == *static_cast<float const*>(value);
    case NoxShaderParameterType::Float4x4:
    {
        NoxMatrix const& matrix = *static_cast<NoxMatrix const*>(value);
        return matrix.GetRowCount() == 4 && matrix.GetColumnCount() == 4 &&
               std::memcmp(held, matrix.GetValues(), 16 * sizeof(float)) == 0;
    }
    case NoxShaderParameterType::Int:
        return parameter->GetInt() == *static_cast<int32_t const*>(value);
    default:
        return false;
    }
}

void NoxRenderer::BeginBatch()
{
    ++m_BatchDepth;
}

// Batches nest: after two BeginBatch calls, one EndBatch leaves a depth of 1 and the second
// reaches 0. An extra EndBatch is ignored, so the depth is not taken below zero.
void NoxRenderer::EndBatch()
{
    if (m_BatchDepth > 0)
        --m_BatchDepth;
}

void NoxRenderer::AbandonBatch()
{
    m_BatchDepth = 0;
}

void NoxRenderer::SetTextureUnit(NoxTextureUnit, NoxTexture*)
{
    CheckOutsideRendering("You tried to set a texture unit before initialising the renderer",
                          "You tried to set a texture unit while rendering");
}

// The material is made on the first line drawn and kept for later ones. Its pass has to be
// activated before Begin, since passes are refused while rendering.
void NoxRenderer::RenderLine(NoxVector3D const& from, NoxVector3D const& to, NoxColor const& color)
{
    CreateColorMaterial();
    m_LineMaterial->SetColor(color);
    m_LineMaterial->ActivatePass(0);
    Begin(NOX_RENDER_LINES);
    NoxVertex start;
    start.SetPosition(from);
    Vertex(&start);
    NoxVertex end;
    end.SetPosition(to);
    Vertex(&end);
    End();
}

// Chooses the stack for the matrix calls. A value outside the three cases ends in the throw after
// the switch, with the text of the calling method.
NoxTStack<NoxMatrix>& NoxRenderer::Stack(NoxTransMatrix which, char const* unhandledText)
{
    switch (which)
    {
    case NOX_MODEL_MATRIX:
        return m_ModelStack;
    case NOX_VIEW_MATRIX:
        return m_ViewStack;
    case NOX_PROJECTION_MATRIX:
        return m_ProjectionStack;
    }
    throw NoxRendererException(unhandledText, __FILE__, __LINE__);
}

// Returns a reference to the top itself, so the load, rotate, scale and translate calls change the
// stack in place.
NoxMatrix& NoxRenderer::PeekMatrix(NoxTransMatrix which)
{
    return Stack(which, "You tried to peek an unhandled matrix").Peek();
}

void NoxRenderer::PushMatrix(NoxTransMatrix which)
{
    // A copy is taken first, so Push does not receive a reference into the stack it is changing.
    NoxMatrix top = PeekMatrix(which);
    Stack(which, "You tried to push an unhandled matrix").Push(top);
}

void NoxRenderer::PushIdentityMatrix(NoxTransMatrix which)
{
    Stack(which, "You tried to push an unhandled matrix").Push(NoxMatrix::CreateIdentity(4));
}

NoxMatrix NoxRenderer::PopMatrix(NoxTransMatrix which)
{
    return Stack(which, "You tried to pop an unhandled matrix").Pop();
}

void NoxRenderer::LoadMatrix(NoxTransMatrix which, NoxMatrix const& matrix)
{
    PeekMatrix(which) = matrix;
}

void NoxRenderer::LoadIdentityMatrix(NoxTransMatrix which)
{
    PeekMatrix(which).LoadIdentity4();
}

void NoxRenderer::RotateMatrix(NoxTransMatrix which, float degrees)
{
    PeekMatrix(which).Rotate(degrees);
}

void NoxRenderer::ScaleMatrix(NoxTransMatrix which, NoxVector3D const& scale)
{
    PeekMatrix(which).Scale(scale);
}

void NoxRenderer::TranslateMatrix(NoxTransMatrix which, NoxVector3D const& offset)
{
    PeekMatrix(which).Translate(offset);
}

NoxMatrix NoxRenderer::GetModelViewTranslation()
{
    // Matrix products depend on order: the view matrix stands on the left, the model matrix on the
    // right.
    return PeekMatrix(NOX_VIEW_MATRIX) * PeekMatrix(NOX_MODEL_MATRIX);
}

void NoxRenderer::SetDrawArea(int x, int y, int width, int height)
{
    m_DrawAreaSet = true;
    m_DrawArea[0] = x;
    m_DrawArea[1] = y;
    m_DrawArea[2] = width;
    m_DrawArea[3] = height;
}

void NoxRenderer::ClearDrawArea() { m_DrawAreaSet = false; }

// Fills area with x, y, width and height only when a draw area is set; on false the caller's array
// is untouched. ClearDrawArea drops just the flag, so the old numbers stay but are not handed out.
bool NoxRenderer::GetDrawArea(int area[4]) const
{
    if (m_DrawAreaSet)
        std::copy(m_DrawArea, m_DrawArea + 4, area);
    return m_DrawAreaSet;
}
