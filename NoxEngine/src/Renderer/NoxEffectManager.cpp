/*
 * Keeps one effect per pair of shader paths, creating it on first request and deleting them all at
 * the end.
 */
#include "NoxEffectManager.h"

#include "NoxEffect.h"
#include "NoxRenderer.h"

NoxEffectManager::NoxEffectManager(NoxRenderer* renderer) : m_Renderer(renderer) {}

NoxEffectManager::~NoxEffectManager()
{
    // Each effect's destructor asks this manager for the renderer, so the renderer must not be
    // destroyed before the manager.
    m_Effects.DeleteAll();
}

NoxEffect* NoxEffectManager::GetEffect(NoxUnicode const& vsPath, NoxUnicode const& fsPath) const
{
    for (unsigned long i = 0; i < m_Effects.GetSize(); ++i)
    {
        NoxEffect* effect = m_Effects[i];
        if (effect->GetVSPath() == vsPath && effect->GetFSPath() == fsPath)
            return effect;
    }
    return nullptr;
}

NoxEffect* NoxEffectManager::CreateEffect(NoxUnicode const& vsPath, NoxUnicode const& fsPath)
{
    NoxEffect* effect = GetEffect(vsPath, fsPath);
    if (!effect)
    {
        effect = new NoxEffect(this, vsPath, fsPath);
        m_Effects.Add(effect);
    }
    return effect;
}

void NoxEffectManager::RedeclareEffects()
{
    unsigned long count = m_Effects.GetSize();
    // All effects let go of their programs before the context changes, and are declared again only
    // after it.
    for (unsigned long i = 0; i < count; ++i)
        m_Renderer->UndeclareEffect(m_Effects[i]);
    m_Renderer->ChangeContext();
    for (unsigned long i = 0; i < count; ++i)
        m_Renderer->DeclareEffect(m_Effects[i]);
}
