/*
 * Runs a menu screen whose content is split into pages, with two arrow buttons and a back button.
 * Clicks and input events meet in TurnToPreviousPage, TurnToNextPage and Back; a turn changes
 * m_CurrentPage and calls RefreshPage, which sets the arrows and calls ShowPage for the content.
 * Pages count from 0 and do not wrap.
 */
#include "BrMenuPagedScreen.h"

#include "BrButton.h"
#include "BrMenu.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"

namespace OptionNames = BrNames::OptionsScreens;

BrMenuPagedScreen::BrMenuPagedScreen(BrMainMenu* menu, int priority, unsigned int pages)
    : BrMainMenuState(menu, priority), m_PageCount(pages)
{
}

// Null data gives a null screen, which the click handlers test for.
BrMenuPagedScreen* BrMenuPagedScreen::ScreenOf(void* data)
{
    // The click's data is the screen as DeclareButton hands it on.
    return static_cast<BrMenuPagedScreen*>(static_cast<BrMainMenuState*>(data));
}

void BrMenuPagedScreen::OnPrevious(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMenuPagedScreen* screen = ScreenOf(data))
        screen->TurnToPreviousPage();
}

void BrMenuPagedScreen::OnNext(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMenuPagedScreen* screen = ScreenOf(data))
        screen->TurnToNextPage();
}

void BrMenuPagedScreen::OnBack(NoxWidget*, NoxCursor*, void* data)
{
    if (BrMenuPagedScreen* screen = ScreenOf(data))
        screen->Back();
}

void BrMenuPagedScreen::DeclarePageButtons()
{
    DeclareButton(this, m_pPrevButton, OptionNames::BACK_TEXT, OptionNames::ANIM_ARROW_LEFT, OnPrevious,
                  NoxVector3D(-700.0f, 0.0f, -0.1f));
    DeclareButton(this, m_pNextButton, OptionNames::BACK_TEXT, OptionNames::ANIM_ARROW_RIGHT, OnNext,
                  NoxVector3D(700.0f, 0.0f, -0.1f));
    DeclareButton(this, m_pBackButton, OptionNames::BACK_TEXT, BrNames::MenuScreens::ANIM_BACK_BUTTON, OnBack,
                  NoxVector3D(-832.0f, -430.0f, -0.1f));
    // The arrows stay out of the focus, since previous and next turn the page directly; a confirm
    // therefore presses the back button.
    m_Focus.SetWidgets({m_pBackButton});
}

void BrMenuPagedScreen::RefreshPage()
{
    if (m_pPrevButton != nullptr)
        m_pPrevButton->SetRender(m_CurrentPage != 0, true);
    // Adding to the page avoids an unsigned m_PageCount - 1, which would wrap at 0. With 3 pages
    // the arrow shows on 0 and 1 and goes on 2, where 3 < 3 fails.
    if (m_pNextButton != nullptr)
        m_pNextButton->SetRender(m_CurrentPage + 1 < m_PageCount, true);
    ShowPage(m_CurrentPage);
}

bool BrMenuPagedScreen::TurnToNextPage()
{
    if (m_CurrentPage + 1 >= m_PageCount)
        return false;
    ++m_CurrentPage;
    RefreshPage();
    return true;
}

bool BrMenuPagedScreen::TurnToPreviousPage()
{
    if (m_CurrentPage == 0)
        return false;
    --m_CurrentPage;
    RefreshPage();
    return true;
}

void BrMenuPagedScreen::Exit()
{
    // Puts the light out before the base class leaves the screen.
    m_Focus.Leave();
    BrMainMenuState::Exit();
}

void BrMenuPagedScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    // Once the next screen is asked for, a second key would ask again.
    if (GetMenu() == nullptr || GetMenu()->IsChangingScreen())
        return;
    // Escape is taken before the commands, so a binding on that key cannot turn a page instead.
    if (BrMenuScreenParts::IsEscapeDown(event))
    {
        Back();
        return;
    }
    switch (BrMenuFocus::ReadCommand(*this, event))
    {
    case BrMenuFocus::Command::PREVIOUS:
        TurnToPreviousPage();
        break;
    case BrMenuFocus::Command::NEXT:
        TurnToNextPage();
        break;
    case BrMenuFocus::Command::CONFIRM:
        m_Focus.Press();
        break;
    default:
        break;
    }
}
