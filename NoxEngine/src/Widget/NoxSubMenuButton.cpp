#include "NoxSubMenuButton.h"

#include "NoxCursor.h"
#include "NoxMenu.h"
#include "NoxSubMenuButtonDesc.h"
#include "NoxTimer.h"
#include "NoxTimerManager.h"
#include "NoxTreeNodeException.h"
#include "NoxWidgetParts.h"

namespace
{
bool AnyCursorTouches(NoxGameAsset* asset)
{
    NoxApplication* application = widgetparts::ApplicationOf(asset);
    if (application == nullptr)
        return false;
    for (unsigned int i = 0; i < application->GetCursorCount(); ++i)
        if (asset->IsColliding(application->GetCursor(i), false))
            return true;
    return false;
}

// The enter delay has run out: the sub-menu opens while a cursor still touches the button.
void SubMenuEnteredTimerEnd(NoxTimer*, void* data)
{
    auto* button = static_cast<NoxSubMenuButton*>(data);
    if (AnyCursorTouches(button))
        button->OpenSubMenu();
}

// The exit delay has run out: the sub-menu closes unless a cursor touches its quad.
void SubMenuExitedTimerEnd(NoxTimer*, void* data)
{
    auto* button = static_cast<NoxSubMenuButton*>(data);
    NoxGameAsset* subMenu = button->GetChild(1);
    if (AnyCursorTouches(subMenu))
        return;
    subMenu->SetRender(false, true);
    subMenu->SetEnabled(false, true);
}

NoxTimer* NewTimer(NoxGameAsset* owner, NoxTimerCallBack callBack)
{
    NoxTimerManager* timers = widgetparts::TimerManagerOf(owner);
    NoxTimer* timer = timers != nullptr ? timers->AddTimer() : nullptr;
    if (timer != nullptr)
    {
        timer->SetEndCallBack(callBack, owner);
        timer->SetTimeLimit(NoxSubMenuButton::DELAY);
    }
    return timer;
}

// Against the button's right side, its centre level with the button's, just behind it.
void PlaceSubMenu(NoxGameAsset* button, NoxGameAsset* subMenu)
{
    subMenu->SetPosition(NoxVector3D(
        0.5f * widgetparts::WidthOf(button) + 0.5f * widgetparts::WidthOf(subMenu), 0.0f, -0.01f));
}
} // namespace

NoxSubMenuButton::NoxSubMenuButton() : m_EnteredTimer(nullptr), m_ExitedTimer(nullptr) {}

NoxSubMenuButton::~NoxSubMenuButton()
{
    // Once shutdown has deleted the timer manager, the timers went with it.
    if (NoxTimerManager* timers = widgetparts::TimerManagerOf(this))
    {
        timers->DeleteTimer(m_EnteredTimer);
        timers->DeleteTimer(m_ExitedTimer);
    }
}

void NoxSubMenuButton::Create(NoxSubMenuButtonDesc* desc)
{
    // Tested first, so that a refused sub-menu leaves no label behind.
    NoxMenu* subMenu = desc->m_SubMenu;
    if (subMenu == nullptr)
        throw NoxTreeNodeException("You tried to add a Null pointer as a child", __FILE__, __LINE__);
    if (subMenu->GetParent() != nullptr)
        throw NoxTreeNodeException("You tried to add a child that already has a parent", __FILE__, __LINE__);
    NoxButton::Create(desc);
    PlaceSubMenu(this, subMenu);
    subMenu->SetRender(false, true);
    subMenu->SetEnabled(false, true);
    AddChild(subMenu);
    m_EnteredTimer = NewTimer(this, SubMenuEnteredTimerEnd);
    m_ExitedTimer = NewTimer(this, SubMenuExitedTimerEnd);
}

NoxMenu* NoxSubMenuButton::GetSubMenu() const
{
    return dynamic_cast<NoxMenu*>(GetChild(1));
}

void NoxSubMenuButton::OpenSubMenu()
{
    NoxGameAsset* subMenu = GetChild(1);
    PlaceSubMenu(this, subMenu);
    subMenu->SetRender(true, true);
    subMenu->SetEnabled(true, true);
}

void NoxSubMenuButton::CursorEntered(NoxCursor* cursor)
{
    NoxButton::CursorEntered(cursor);
    if (m_EnteredTimer != nullptr)
        m_EnteredTimer->Restart();
}

void NoxSubMenuButton::CursorExit(NoxCursor* cursor)
{
    NoxButton::CursorExit(cursor);
    if (m_ExitedTimer != nullptr)
        m_ExitedTimer->Restart();
}

void NoxSubMenuButton::CursorPressedAndReleased(NoxCursor* cursor)
{
    NoxButton::CursorPressedAndReleased(cursor);
    OpenSubMenu();
}
