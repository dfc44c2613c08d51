#pragma once

#include "NoxTArray.h"
#include "NoxUnicode.h"

class NoxEffect;
class NoxRenderer;

// Makes effects on demand, one per pair of shader files, so every pass that names a pair shares one pair
// of compiled programs. The renderer owns the manager; the effects live as long as it does.
class NoxEffectManager
{
public:
    explicit NoxEffectManager(NoxRenderer* renderer);
    NoxEffectManager(NoxEffectManager const&) = delete;
    NoxEffectManager& operator=(NoxEffectManager const&) = delete;
    // Deletes the effects, which undeclare themselves.
    virtual ~NoxEffectManager();

    // The first effect with exactly these two paths, or null.
    NoxEffect* GetEffect(NoxUnicode const& vsPath, NoxUnicode const& fsPath) const;
    // The existing effect for the pair, else a new one, declared at once.
    NoxEffect* CreateEffect(NoxUnicode const& vsPath, NoxUnicode const& fsPath);
    // Undeclares every effect, replaces the renderer's shader context, then declares them again in the
    // same order. Called after a change of video mode.
    void RedeclareEffects();

    NoxRenderer* GetRenderer() const { return m_Renderer; }
    unsigned int GetEffectCount() const { return static_cast<unsigned int>(m_Effects.GetSize()); }

private:
    NoxRenderer* m_Renderer;
    NoxTArray<NoxEffect> m_Effects;
};
