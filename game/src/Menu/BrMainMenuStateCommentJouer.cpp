#include "BrMainMenuStateCommentJouer.h"

#include "BrAction.h"
#include "BrApplication.h"
#include "BrBindingText.h"
#include "BrButton.h"
#include "BrControlMap.h"
#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateOptionsScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "BrTextLines.h"
#include "NoxLabel.h"

#include <string>
#include <vector>

namespace OptionNames = BrNames::OptionsScreens;
using Help = BrMainMenuStateCommentJouer;

char const Help::m_titles_decl[PAGES][64] = {"LOC01273", "LOC01275", "LOC01277", "LOC01279", "LOC01281",
                                             "LOC01283", "LOC01285", "LOC01287", "LOC01289"};
char const Help::m_texts_decl[PAGES][512] = {"LOC01274", "LOC01276", "LOC01278", "LOC01280", "LOC01282",
                                             "LOC01284", "LOC01286", "LOC01288", "LOC01290"};

namespace
{
NoxVector3D const kCommentJouerPageTitle(0.0f, 285.0f, -0.1f);
// The page's text is broken into lines that keep inside the 1120-unit box, with a margin on each side.
constexpr float kHelpTextSize = 0.5f;
constexpr float kTextWidth = 1000.0f;

// The actions each page speaks of, whose keys it names; -1 ends a page's list.
constexpr int kNoAction = -1;
int const kPageActions[Help::PAGES][4] = {{ACTION_UP, ACTION_DOWN, ACTION_LEFT, ACTION_RIGHT},
                                          {ACTION_HIT, kNoAction},
                                          {ACTION_JUMP, ACTION_HIT, kNoAction},
                                          {ACTION_HIT, ACTION_JUMP, kNoAction},
                                          {ACTION_LEFT, ACTION_RIGHT, ACTION_HIT, kNoAction},
                                          {ACTION_USE, ACTION_HIT, kNoAction},
                                          {ACTION_USE, kNoAction},
                                          {kNoAction},
                                          {kNoAction}};
constexpr unsigned int kSpecialPage = 4;
// How the two specials are done, with the first player's left, right, hit and hit keys: the light one on
// hit within the run window that a double tap opens, the heavy one on hit held while standing.
char const* const kSpecialHowKey = "LOC01291";
char const* const kHelpPlayerKeys[2] = {"LOC01232", "LOC01233"};
char const* const kHelpActionKeys[BR_ACTION_COUNT] = {"LOC01248", "LOC01249", "LOC01250", "LOC01251",
                                                      "LOC01252", "LOC01253", "LOC01254", "LOC01255"};
constexpr unsigned int kSpecialHowMaximum = 512; // units
} // namespace

Help::BrMainMenuStateCommentJouer(BrMainMenu* menu) : BrMenuPagedScreen(menu, 0, PAGES)
{
    SetIsAvailableFromLevels(true);
}

Help::BrMainMenuStateCommentJouer(BrMainMenu* menu, int priority) : BrMenuPagedScreen(menu, priority, PAGES)
{
}

Help::~BrMainMenuStateCommentJouer() = default;

void Help::Enter()
{
    BrMenuPagedScreen::Enter();
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    ShowPicture(m_pBackground, OptionNames::TYPE_HELP_BACKGROUND, BrNames::Menu::ANIM_BACKGROUND_SIMPLE,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    if (m_pTitle == nullptr)
        m_pTitle = BrMenuScreenParts::MakeLabel(
            *this, OptionNames::TYPE_TITLE, GetLoc("LOC01272"), application->GetOrangeFont(), 0.5f,
            NoxColor(1.0f, 1.0f, 1.0f, 1.0f), NoxVector3D(-800.0f, 460.0f, -0.1f), NOX_FONT_ALIGN_LEFT);
    BrMenuScreenParts::Show(*this, m_pTitle);
    ShowPicture(m_pBox, OptionNames::TYPE_HELP_BACKGROUND, BrNames::MenuScreens::ANIM_BOX_PROFILE,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    DeclarePageButtons();
    NoxColor const black(0.0f, 0.0f, 0.0f, 1.0f);
    NoxColor const white(1.0f, 1.0f, 1.0f, 1.0f);
    for (unsigned int k = 0; k < PAGES; ++k)
    {
        if (m_pPageTitles[k] == nullptr)
            m_pPageTitles[k] = BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_HELP_TITLE,
                                                            NoxUnicode("Title"), application->GetBubbleFont(),
                                                            1.2f, black, kCommentJouerPageTitle);
        if (m_pPageTexts[k] == nullptr)
            m_pPageTexts[k] = BrMenuScreenParts::MakeLabel(
                *this, OptionNames::TYPE_HELP_TEXT, NoxUnicode("Line"), application->GetZedoVavidOvarFont(),
                kHelpTextSize, white, NoxVector3D(0.0f, 100.0f, -0.1f));
        BrMenuScreenParts::Show(*this, m_pPageTitles[k]);
        BrMenuScreenParts::Show(*this, m_pPageTexts[k]);
    }
    if (m_pCounter == nullptr)
        m_pCounter = BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_HELP_TITLE, NoxUnicode("?/?"),
                                                  application->GetBubbleFont(), 1.2f, black,
                                                  kCommentJouerPageTitle + NoxVector3D(490.0f, 0.0f, 0.0f));
    BrMenuScreenParts::Show(*this, m_pCounter);
    SetupTxts();
    RefreshPage();
}

void Help::SetupTxts()
{
    for (unsigned int k = 0; k < PAGES; ++k)
    {
        if (m_pPageTitles[k] != nullptr)
            m_pPageTitles[k]->SetText(GetLoc(m_titles_decl[k]));
        if (m_pPageTexts[k] != nullptr)
            m_pPageTexts[k]->SetText(BrMenuScreenParts::WrapToWidth(GetPageWords(k),
                                                                    m_pPageTexts[k]->GetFont(), kHelpTextSize,
                                                                    kTextWidth, BrTextLines::Fill::Even));
    }
}

NoxUnicode Help::GetKeyName(unsigned int player, int action) const
{
    BrApplication* application = GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    BrControlMap* map = profile != nullptr ? profile->GetControlMap(player) : nullptr;
    if (map == nullptr || action < 0 || action >= BR_ACTION_COUNT)
        return NoxUnicode();
    auto const which = static_cast<BrAction>(action);
    return BrBindingText(*this, which, map->GetControlMapInfo(which));
}

NoxUnicode Help::GetPageWords(unsigned int page) const
{
    if (page >= PAGES)
        return NoxUnicode();
    NoxUnicode words = GetLoc(m_texts_decl[page]);
    if (page == kSpecialPage)
    {
        NoxUnicode how;
        NoxUnicode const left = GetKeyName(0, ACTION_LEFT);
        NoxUnicode const right = GetKeyName(0, ACTION_RIGHT);
        NoxUnicode const hit = GetKeyName(0, ACTION_HIT);
        if (how.WNPrintf(kSpecialHowMaximum, GetLoc(kSpecialHowKey), left, right, hit, hit) != nullptr &&
            how.Length() > 0)
            words += NoxUnicode("\n") + how;
    }
    if (kPageActions[page][0] == kNoAction)
        return words;
    // Each player's keys for the page's actions, as his map has them now; a line too long for the box
    // breaks between two keys, never inside one, the lines as even as the page's own.
    NoxLabel const* label = m_pPageTexts[page];
    unsigned int const columns =
        label != nullptr ? BrMenuScreenParts::ColumnsWithin(label->GetFont(), kHelpTextSize, kTextWidth)
                         : ~0u;
    std::string keys;
    for (unsigned int player = 0; player < 2; ++player)
    {
        std::vector<std::string> pieces;
        for (int action : kPageActions[page])
        {
            if (action == kNoAction)
                break;
            std::string const key =
                (GetLoc(kHelpActionKeys[action]) + NoxUnicode(" = ") + GetKeyName(player, action)).ToUTF8();
            if (!pieces.empty())
                pieces.back() += ",";
            pieces.push_back(pieces.empty() ? GetLoc(kHelpPlayerKeys[player]).ToUTF8() + ": " + key : key);
        }
        for (std::string const& line :
             BrTextLines::BreakPieces(pieces, " ", columns, BrTextLines::Fill::Even))
            keys += "\n" + line;
    }
    NoxUnicode laid;
    if (laid.SetFromUTF8(keys.c_str(), static_cast<unsigned int>(keys.size())))
        words += NoxUnicode("\n") + laid;
    return words;
}

void Help::ShowText(unsigned int page)
{
    for (unsigned int k = 0; k < PAGES; ++k)
    {
        if (m_pPageTitles[k] != nullptr)
            m_pPageTitles[k]->SetRender(k == page, true);
        if (m_pPageTexts[k] != nullptr)
            m_pPageTexts[k]->SetRender(k == page, true);
    }
    if (m_pCounter != nullptr)
        m_pCounter->SetText(NoxUnicode((std::to_string(page + 1) + "/" + std::to_string(PAGES)).c_str()));
}

void Help::Back()
{
    if (GetMenu() != nullptr)
        GetMenu()->ChangeScreen(new BrMainMenuStateOptionsScreen(GetMainMenu()), 10000.0f);
}
