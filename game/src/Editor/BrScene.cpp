/*
 * Raises the application's loading flag while a scene's name and load count are updated, then
 * calls the OnLoaded hook once the flag is down.
 */
#include "BrScene.h"

#include "BrApplication.h"

BrScene::BrScene(BrApplication* application) : m_Application(application), m_LoadCount(0) {}

BrScene::~BrScene() = default;

void BrScene::Load(NoxUnicode const& name, bool)
{
    if (m_Application != nullptr)
        m_Application->SetIsLoading(true);
    m_Name = name;
    ++m_LoadCount;
    if (m_Application != nullptr)
        m_Application->SetIsLoading(false);
    OnLoaded();
}

void BrScene::OnLoaded() {}
