#pragma once

#include "BrMainMenuState.h"
#include "BrMenuFocus.h"

class BrButton;

// What the screens that show a box of pages share (achievements, how to play): a left and a right arrow
// either side of the box that turn the pages without wrapping, each hidden where it has nowhere to go, and
// a back button. The left and right keys (or either player's actions, a pad) turn the pages too, confirm
// presses the back button and Escape goes back.
class BrMenuPagedScreen : public BrMainMenuState
{
public:
    BrMenuPagedScreen(BrMainMenu* menu, int priority, unsigned int pages);

    void Exit() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    // False at the last (first) page.
    bool TurnToNextPage();
    bool TurnToPreviousPage();
    virtual void Back() = 0;

    unsigned int GetCurrentPage() const { return m_CurrentPage; }
    unsigned int GetPageCount() const { return m_PageCount; }
    BrButton* GetPreviousButton() const { return m_pPrevButton; }
    BrButton* GetNextButton() const { return m_pNextButton; }
    BrButton* GetBackButton() const { return m_pBackButton; }

protected:
    // The arrows and the back button; called from the screen's Enter.
    void DeclarePageButtons();
    // Shows the current page and the arrows that lead somewhere.
    void RefreshPage();
    virtual void ShowPage(unsigned int page) = 0;

private:
    static BrMenuPagedScreen* ScreenOf(void* data);
    static void OnPrevious(NoxWidget* widget, NoxCursor* cursor, void* data);
    static void OnNext(NoxWidget* widget, NoxCursor* cursor, void* data);
    static void OnBack(NoxWidget* widget, NoxCursor* cursor, void* data);

    unsigned int m_PageCount;
    unsigned int m_CurrentPage = 0;
    BrButton* m_pPrevButton = nullptr;
    BrButton* m_pNextButton = nullptr;
    BrButton* m_pBackButton = nullptr;
    BrMenuFocus m_Focus;
};
