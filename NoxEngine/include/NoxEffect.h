#pragma once

#include "NoxUnicode.h"

class NoxEffectManager;
class NoxShaderProgram;

// A vertex program (entry point "VSMain") and a fragment program ("FSMain") compiled from shader text
// files read through the file manager. The two paths are the effect's identity in its manager and never
// change; they may name the same file.
class NoxEffect
{
public:
    // Declare() answers.
    static constexpr int DECLARED = 1;
    static constexpr int DEFERRED = 2;

    // With a manager, the renderer declares the effect at once (and its refusals or a compile error leave
    // the constructor).
    NoxEffect(NoxEffectManager* manager, NoxUnicode const& vsPath, NoxUnicode const& fsPath);
    NoxEffect(NoxEffect const&) = delete;
    NoxEffect& operator=(NoxEffect const&) = delete;
    // With a manager, undeclares the effect through the renderer.
    virtual ~NoxEffect();

    // Reads, compiles and loads both programs: DECLARED. When no file manager can be reached (manager,
    // renderer, application), the declaration is left pending: DEFERRED.
    int Declare();
    // Unloads and destroys both programs and clears the pending declaration. Always true.
    bool UnDeclare();
    // true marks a declaration as pending unless the effect is declared; false clears the mark.
    void DeferDeclaration(bool defer);
    // Declares; the pending mark goes when that worked, or when it was not deferred again and keep is
    // false. True when the effect is declared.
    bool ExecuteDefferedDeclaration(bool keep);
    // True at once without a pending declaration, else ExecuteDefferedDeclaration(keep).
    bool MonitorDefferedDeclaration(bool keep);

    bool Declared() const { return (m_Flags & FLAG_DECLARED) != 0; }
    bool DeferredDeclaration() const { return (m_Flags & FLAG_PENDING) != 0; }
    NoxEffectManager* GetEffectManager() const { return m_Manager; }
    NoxUnicode const& GetVSPath() const { return m_VSPath; }
    NoxUnicode const& GetFSPath() const { return m_FSPath; }
    NoxShaderProgram* GetVSProgram() const { return m_VSProgram; }
    NoxShaderProgram* GetFSProgram() const { return m_FSProgram; }
    void SetVSProgram(NoxShaderProgram* const& program) { m_VSProgram = program; }
    void SetFSProgram(NoxShaderProgram* const& program) { m_FSProgram = program; }

private:
    static constexpr unsigned int FLAG_PENDING = 1u << 0;
    static constexpr unsigned int FLAG_DECLARED = 1u << 1;

    NoxEffectManager* m_Manager;
    NoxUnicode m_VSPath;
    NoxUnicode m_FSPath;
    NoxShaderProgram* m_VSProgram;
    NoxShaderProgram* m_FSProgram;
    unsigned int m_Flags;
};
