/*
 * Compiles a vertex and a fragment shader from two files and holds the resulting programs until
 * they are undeclared. Declare does the work, or marks the effect pending when the renderer or its
 * file manager cannot be reached yet; the deferred methods retry it later. The renderer and its
 * shader context are looked up through the manager at each step, so the manager must outlive the
 * effect.
 */
#include "NoxEffect.h"

#include "NoxCgException.h"
#include "NoxEffectManager.h"
#include "NoxFileManager.h"
#include "NoxRenderer.h"
#include "NoxRendererException.h"
#include "NoxShaderContext.h"
#include "NoxTextFile.h"

namespace
{
NoxRenderer* RendererOf(NoxEffectManager* manager)
{
    return manager ? manager->GetRenderer() : nullptr;
}

NoxFileManager* FileManagerOf(NoxEffectManager* manager)
{
    NoxRenderer* renderer = RendererOf(manager);
    return renderer ? renderer->GetFileManager() : nullptr;
}

char const* TextOf(NoxTextFile const& file)
{
    // Gives the compiler an empty string instead of a null pointer when the file holds no data.
    return file.GetData() ? file.GetData() : "";
}

NoxShaderProgram* Compile(NoxShaderContext& context, NoxShaderStage stage, char const* text,
                          char const* entry, NoxUnicode const& path)
{
    // The temporary path string lives only until this statement ends.
    NoxShaderProgram* program = context.CreateProgram(stage, text, entry, path.ToStdString().c_str());
    // The renderer's handler raises; another handler may let the call return empty-handed.
    if (!program)
        throw NoxCgException(context.GetLastError(), __FILE__, __LINE__);
    return program;
}
} // namespace

NoxEffect::NoxEffect(NoxEffectManager* manager, NoxUnicode const& vsPath, NoxUnicode const& fsPath)
    : m_Manager(manager), m_VSPath(vsPath), m_FSPath(fsPath), m_VSProgram(nullptr), m_FSProgram(nullptr),
      m_Flags(0)
{
    // Done in the body, once all members are set, because the renderer is handed this object.
    if (NoxRenderer* renderer = RendererOf(m_Manager))
        renderer->DeclareEffect(this);
}

NoxEffect::~NoxEffect()
{
    NoxRenderer* renderer = RendererOf(m_Manager);
    if (!renderer)
        return;
    // Going through the renderer keeps its protocol; one that would refuse (mid-frame) must not leave the
    // programs behind.
    if (renderer->IsInitialised() && !renderer->IsRendering())
        renderer->UndeclareEffect(this);
    else
        UnDeclare();
}

// Returns DECLARED at once when there is nothing to do, DEFERRED when it must wait, and throws
// when there is no context or a step fails.
int NoxEffect::Declare()
{
    if (Declared())
        return DECLARED;
    NoxFileManager* files = FileManagerOf(m_Manager);
    if (!files)
    {
        m_Flags |= FLAG_PENDING;
        return DEFERRED;
    }
    // RendererOf cannot be null here: the file manager just found came from that renderer.
    NoxShaderContext* context = RendererOf(m_Manager)->GetCGContext();
    if (!context)
        throw NoxRendererException("You tried to declare an effect before initialising the renderer",
                                   __FILE__, __LINE__);

    NoxTextFile* file = nullptr;
    NoxShaderProgram* vertex = nullptr;
    NoxShaderProgram* fragment = nullptr;
    try
    {
        file = files->GetOrLoadFile<NoxTextFile>(m_VSPath);
        vertex = Compile(*context, NoxShaderStage::Vertex, TextOf(*file), "VSMain", m_VSPath);
        // The same file object is loaded again with the fragment source, so the vertex program has
        // to be compiled before this.
        file->Load(m_FSPath, NoxUnicode(""));
        fragment = Compile(*context, NoxShaderStage::Fragment, TextOf(*file), "FSMain", m_FSPath);
        NoxTextFile* done = file;
        // Cleared before the delete, so that a throw from DeleteNoxFile does not make the handler
        // delete the file a second time.
        file = nullptr;
        files->DeleteNoxFile(done);
        context->LoadProgram(vertex);
        context->LoadProgram(fragment);
    }
    catch (...)
    {
        // Nothing of a failed declaration stays behind: no half-made program, no registered file.
        if (vertex)
            context->DestroyProgram(vertex);
        if (fragment)
            context->DestroyProgram(fragment);
        if (file)
            files->DeleteNoxFile(file);
        throw;
    }
    // Members change only after every step has succeeded; a throw leaves the effect undeclared and
    // its program pointers untouched.
    m_VSProgram = vertex;
    m_FSProgram = fragment;
    m_Flags |= FLAG_DECLARED;
    return DECLARED;
}

bool NoxEffect::UnDeclare()
{
    // A pending declaration is called off even when the effect was not declared.
    m_Flags &= ~FLAG_PENDING;
    if (!Declared())
        return true;
    NoxRenderer* renderer = RendererOf(m_Manager);
    if (NoxShaderContext* context = renderer ? renderer->GetCGContext() : nullptr)
    {
        // Both programs are unloaded before either is destroyed.
        context->UnloadProgram(m_VSProgram);
        context->UnloadProgram(m_FSProgram);
        context->DestroyProgram(m_VSProgram);
        context->DestroyProgram(m_FSProgram);
    }
    m_VSProgram = nullptr;
    m_FSProgram = nullptr;
    m_Flags &= ~FLAG_DECLARED;
    return true;
}

void NoxEffect::DeferDeclaration(bool defer)
{
    // An effect already declared is not marked pending, since it has nothing left to wait for.
    if (!defer)
        m_Flags &= ~FLAG_PENDING;
    else if (!Declared())
        m_Flags |= FLAG_PENDING;
}

bool NoxEffect::ExecuteDefferedDeclaration(bool keep)
{
    int result = Declare();
    // DEFERRED keeps the flag whatever keep says, so a later call tries again. An exception from
    // Declare skips this line and leaves the flag as it was.
    if (result == DECLARED || (result != DEFERRED && !keep))
        m_Flags &= ~FLAG_PENDING;
    return result == DECLARED;
}

bool NoxEffect::MonitorDefferedDeclaration(bool keep)
{
    // True here means nothing is waiting, not that the effect is declared.
    if (!DeferredDeclaration())
        return true;
    return ExecuteDefferedDeclaration(keep);
}
