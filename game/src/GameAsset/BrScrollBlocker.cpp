#include "BrScrollBlocker.h"

#include "BrApplication.h"
#include "BrEditor.h"
#include "NoxGameAssetManager.h"

BrScrollBlocker::BrScrollBlocker() : m_BlockedDirection(-1.0f, 0.0f, 0.0f) {}

BrScrollBlocker::~BrScrollBlocker() = default;

void BrScrollBlocker::CheckBlock()
{
    NoxGameAssetManager* manager = GetGameAssetManager();
    BrApplication* application =
        manager != nullptr ? dynamic_cast<BrApplication*>(manager->GetApplication()) : nullptr;
    if (application == nullptr || !IsOnScreen())
        return;
    if (application->GetEditor() != nullptr && application->GetEditor()->GetActivated())
        return;
    if (m_BlockedDirection == application->GetScrollingDirection() ||
        m_BlockedDirection == application->GetNextScrollingDirection())
        application->AddScrollBlocker(this);
}
