#pragma once

#include "BrMainMenuState.h"
#include "BrMenuFocus.h"

class BrButton;
class BrGameAsset;
class NoxCursor;
class NoxLabel;
class NoxWidget;

// The help: nine pages of a title and a text, turned by two arrows or the left and right actions (of
// either control map, the arrow keys or a pad), with a page counter "n/9". Back or Escape leads to a new
// options screen, so every visit starts on the first page.
class BrMainMenuStateCommentJouer : public BrMainMenuState
{
public:
    static constexpr unsigned int PAGES = 9;
    static char const m_titles_decl[PAGES][64];
    static char const m_texts_decl[PAGES][512];

    explicit BrMainMenuStateCommentJouer(BrMainMenu* menu);
    BrMainMenuStateCommentJouer(BrMainMenu* menu, int priority);
    ~BrMainMenuStateCommentJouer() override;

    void Enter() override;
    void Exit() override;
    void ProcessInputEvent(NoxInputEvent const& event) override;

    void SetupTxts();
    void ShowText(unsigned int page);
    void ShowNxtText();
    void ShowPrvText();
    void Back();

    unsigned int GetCurrentPage() const { return m_CurrentPage; }
    NoxLabel* GetPageTitle(unsigned int page) const { return page < PAGES ? m_pPageTitles[page] : nullptr; }
    NoxLabel* GetPageText(unsigned int page) const { return page < PAGES ? m_pPageTexts[page] : nullptr; }
    NoxLabel* GetCounter() const { return m_pCounter; }
    BrButton* GetPreviousButton() const { return m_pPrevButton; }
    BrButton* GetNextButton() const { return m_pNextButton; }
    BrButton* GetBackButton() const { return m_pBackButton; }

    static void OnButonPrv(NoxWidget* widget, NoxCursor* cursor, void* data);
    static void OnButonNxt(NoxWidget* widget, NoxCursor* cursor, void* data);
    static void OnButonBack(NoxWidget* widget, NoxCursor* cursor, void* data);

private:
    BrGameAsset* m_pBackground = nullptr;
    NoxLabel* m_pTitle = nullptr;
    BrGameAsset* m_pBox = nullptr;
    NoxLabel* m_pCounter = nullptr;
    NoxLabel* m_pPageTitles[PAGES] = {};
    NoxLabel* m_pPageTexts[PAGES] = {};
    BrButton* m_pPrevButton = nullptr;
    BrButton* m_pNextButton = nullptr;
    BrButton* m_pBackButton = nullptr;
    unsigned int m_CurrentPage = 0;
    BrMenuFocus m_Focus;
};
