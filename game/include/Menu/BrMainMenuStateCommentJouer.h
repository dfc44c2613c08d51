#pragma once

#include "BrMenuPagedScreen.h"
#include "NoxUnicode.h"

class BrButton;
class BrGameAsset;
class NoxCursor;
class NoxLabel;
class NoxWidget;

// The help: nine pages of a title and a text, turned by two arrows or the left and right actions (of
// either control map, the arrow keys or a pad), with a page counter "n/9". Each page names the keys of the
// actions it speaks of, for both players as their maps have them, and the specials' page says how they
// are done. Back or Escape leads to a new options screen, so every visit starts on the first page.
class BrMainMenuStateCommentJouer : public BrMenuPagedScreen
{
public:
    static constexpr unsigned int PAGES = 9;
    static char const m_titles_decl[PAGES][64];
    static char const m_texts_decl[PAGES][512];

    explicit BrMainMenuStateCommentJouer(BrMainMenu* menu);
    BrMainMenuStateCommentJouer(BrMainMenu* menu, int priority);
    ~BrMainMenuStateCommentJouer() override;

    void Enter() override;

    void SetupTxts();
    void ShowText(unsigned int page);
    void ShowNxtText() { TurnToNextPage(); }
    void ShowPrvText() { TurnToPreviousPage(); }
    void Back() override;

    NoxLabel* GetPageTitle(unsigned int page) const { return page < PAGES ? m_pPageTitles[page] : nullptr; }
    NoxLabel* GetPageText(unsigned int page) const { return page < PAGES ? m_pPageTexts[page] : nullptr; }
    NoxLabel* GetCounter() const { return m_pCounter; }
    // The page's text with its keys, before it is broken into lines.
    NoxUnicode GetPageWords(unsigned int page) const;

protected:
    void ShowPage(unsigned int page) override { ShowText(page); }

private:
    // The name of the key (button, stick) the player's map binds to the action; empty without a map.
    NoxUnicode GetKeyName(unsigned int player, int action) const;

    BrGameAsset* m_pBackground = nullptr;
    NoxLabel* m_pTitle = nullptr;
    BrGameAsset* m_pBox = nullptr;
    NoxLabel* m_pCounter = nullptr;
    NoxLabel* m_pPageTitles[PAGES] = {};
    NoxLabel* m_pPageTexts[PAGES] = {};
};
