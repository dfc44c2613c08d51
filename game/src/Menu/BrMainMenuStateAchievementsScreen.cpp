/*
 * Lists the achievements page by page, each row with an icon, a title, a description and, while it
 * is not accomplished, a lock. The name tables and the widget arrays share one index, which is
 * also cast to BrAchievementType to find the state in the current profile. Enter builds the rows
 * of all pages at once, stacked in the same places; ShowPage then enables those of one page and
 * fills in their texts. Without a profile every row counts as locked.
 */
#include "BrMainMenuStateAchievementsScreen.h"

#include "BrAchievement.h"
#include "BrApplication.h"
#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxLabel.h"
#include "NoxMesh.h"

namespace OptionNames = BrNames::OptionsScreens;

// The names follow the order of BrAchievementType, as a row's index is cast to that type to look
// up its state. kTitles and kTexts keep the same order, so an entry added to one table needs its
// partner at the same place in the others.
char const* const g_achv_icons_names[ACHIEVEMENT_COUNT] = {"Achievement_Brawlers",
                                                           "Achievement_BrawlersEnChef",
                                                           "Achievement_BrawlersSupreme",
                                                           "Achievement_DurACuire",
                                                           "Achievement_EffortGroupe",
                                                           "Achievement_SainteTrinite",
                                                           "Achievement_ToBe",
                                                           "Achievement_NotToBe",
                                                           "Achievement_ChampionHighScore",
                                                           "Achievement_Challenger",
                                                           "Achievement_Survivant",
                                                           "Achievement_HommePresse",
                                                           "Achievement_Rocketman",
                                                           "Achievement_Sprinter",
                                                           "Achievement_CopainsDabord",
                                                           "Achievement_CeintureNoire",
                                                           "Achievement_Archeologue",
                                                           "Achievement_ArmeFatale",
                                                           "Achievement_FratBoy",
                                                           "Achievement_Pouffe",
                                                           "Achievement_Agent",
                                                           "Achievement_FatCat",
                                                           "Achievement_Yuppie",
                                                           "Achievement_RiotCop",
                                                           "Achievement_ZEV",
                                                           "Achievement_L1",
                                                           "Achievement_L2",
                                                           "Achievement_L3",
                                                           "Achievement_L4",
                                                           "Achievement_L5",
                                                           "Achievement_L6"};

namespace
{
// Titles LOC11140-LOC11150 and LOC11153-LOC11172, the keys of the language files and of the achievements.
char const* const kTitles[ACHIEVEMENT_COUNT] = {
    "LOC11140", "LOC11141", "LOC11142", "LOC11143", "LOC11144", "LOC11145", "LOC11146", "LOC11147",
    "LOC11148", "LOC11149", "LOC11150", "LOC11153", "LOC11154", "LOC11155", "LOC11156", "LOC11157",
    "LOC11158", "LOC11159", "LOC11160", "LOC11161", "LOC11162", "LOC11163", "LOC11164", "LOC11165",
    "LOC11166", "LOC11167", "LOC11168", "LOC11169", "LOC11170", "LOC11171", "LOC11172"};
// The numbers jump from LOC01183 at index 10 to LOC01186 at index 11, just where the titles jump
// from LOC11150 to LOC11153, so a key has to be read from the table: counting up from LOC01173
// would give LOC01184 for index 11.
char const* const kTexts[ACHIEVEMENT_COUNT] = {
    "LOC01173", "LOC01174", "LOC01175", "LOC01176", "LOC01177", "LOC01178", "LOC01179", "LOC01180",
    "LOC01181", "LOC01182", "LOC01183", "LOC01186", "LOC01187", "LOC01188", "LOC01189", "LOC01190",
    "LOC01191", "LOC01192", "LOC01193", "LOC01194", "LOC01195", "LOC01196", "LOC01197", "LOC01198",
    "LOC01199", "LOC01200", "LOC01201", "LOC01202", "LOC01203", "LOC01204", "LOC01205"};

// The texts start right of the icons and end inside the box's right border (HUD units).
float const kTextLeft = -300.0f;
// The width between the two edges, 520 - (-300) = 820 units, is what ShowPage wraps the texts to.
float const kTextRight = 520.0f;
// Used both to create the text labels and to measure their text for wrapping; the two must agree,
// or lines would break at the wrong width.
float const kTextSize = 0.4f;
// The rows start under the box's orange header strip (its lower edge at y 242) and end inside its bottom.
float const kFirstRowY = 185.0f; // the first icon's centre
float const kRowStep = 108.0f;

NoxColor const kAchievementsWhite(1.0f, 1.0f, 1.0f, 1.0f);
NoxColor const kAchievementsDark(0.1f, 0.1f, 0.1f, 1.0f);

// Does nothing when the icon, its mesh or a material of the coloured texture kind is absent.
void SetTint(BrGameAsset* icon, NoxColor const& colour)
{
    NoxMesh* mesh = icon != nullptr ? icon->GetMesh() : nullptr;
    if (auto* material =
            mesh != nullptr ? dynamic_cast<NoxColoredTextureMaterial*>(mesh->GetMaterial()) : nullptr)
        material->SetColor(colour);
}

// Sets the enabled and the render flag together, so that a row off the page is neither active nor
// drawn. Null is ignored.
void ShowOnPage(NoxGameAsset* asset, bool show)
{
    if (asset == nullptr)
        return;
    asset->SetEnabled(show, true);
    asset->SetRender(show, true);
}
} // namespace

BrMainMenuStateAchievementsScreen::BrMainMenuStateAchievementsScreen(BrMainMenu* menu, int priority)
    : BrMenuPagedScreen(menu, priority, PAGES)
{
}

BrMainMenuStateAchievementsScreen::~BrMainMenuStateAchievementsScreen() = default;

// An index past the table gives null here, while GetAchTitle gives an empty text.
char const* BrMainMenuStateAchievementsScreen::GetTitleKey(unsigned int index)
{
    return index < ACHIEVEMENT_COUNT ? kTitles[index] : nullptr;
}

char const* BrMainMenuStateAchievementsScreen::GetTextKey(unsigned int index)
{
    return index < ACHIEVEMENT_COUNT ? kTexts[index] : nullptr;
}

void BrMainMenuStateAchievementsScreen::GetAchTitle(unsigned int index, NoxUnicode& out) const
{
    out = index < ACHIEVEMENT_COUNT ? GetLoc(kTitles[index]) : NoxUnicode();
}

void BrMainMenuStateAchievementsScreen::GetAchText(unsigned int index, NoxUnicode& out) const
{
    out = index < ACHIEVEMENT_COUNT ? GetLoc(kTexts[index]) : NoxUnicode();
}

// Widgets are made only while their pointers are null; the tint, the scale and the visible state
// are set on each entry, so an achievement gained in between shows when the screen is opened
// again.
void BrMainMenuStateAchievementsScreen::Enter()
{
    BrMenuPagedScreen::Enter();
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    NoxFont* font = application->GetZedoVavidOvarFont();
    ShowPicture(m_pBackground, OptionNames::TYPE_ACHIEVEMENTS_BACKGROUND,
                BrNames::Menu::ANIM_BACKGROUND_SIMPLE, NoxVector3D(0.0f, 0.0f, -0.1f));
    ShowPicture(m_pFrame, OptionNames::TYPE_FRAME, BrNames::MenuScreens::ANIM_BOX_PROFILE,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    if (m_pTitleLabel == nullptr)
        m_pTitleLabel = BrMenuScreenParts::MakeTitle(*this, OptionNames::TYPE_ACHIEVEMENTS_TITLE, "LOC01269");
    BrMenuScreenParts::Show(*this, m_pTitleLabel);
    if (m_pBoxTitle == nullptr)
        m_pBoxTitle = BrMenuScreenParts::MakeLabel(
            *this, OptionNames::TYPE_ACHIEVEMENTS_TITLE, GetLoc("LOC01604"), application->GetBubbleFont(),
            1.2f, NoxColor(0.0f, 0.0f, 0.0f, 1.0f), NoxVector3D(0.0f, 274.0f, -0.05f));
    BrMenuScreenParts::Show(*this, m_pBoxTitle);
    BrProfile* profile = application->GetCurrentProfile();
    for (unsigned int i = 0; i < ACHIEVEMENT_COUNT; ++i)
    {
        // The remainder gives the row within a page, so the first row of each page sits at 185 and
        // the next at 185 - 108 = 77.
        float const y = kFirstRowY - kRowStep * static_cast<float>(i % PER_PAGE);
        NoxVector3D const icon(-400.0f, y, -0.1f);
        if (m_pIcons[i] == nullptr)
            m_pIcons[i] = BrMenuScreenParts::MakePicture(*this, OptionNames::TYPE_ACHIEVEMENT_ICON, icon,
                                                         g_achv_icons_names[i]);
        // The lock takes the icon's place but lies 0.1 apart in depth, at 0 against the icon's
        // -0.1.
        if (m_pLocks[i] == nullptr)
            m_pLocks[i] =
                BrMenuScreenParts::MakePicture(*this, OptionNames::TYPE_ACHIEVEMENT_ICON,
                                               icon + NoxVector3D(0.0f, 0.0f, 0.1f), OptionNames::ANIM_LOCK);
        // The question mark only fills the label until ShowPage sets the real title.
        if (m_pTitles[i] == nullptr)
            m_pTitles[i] = BrMenuScreenParts::MakeLabel(
                *this, OptionNames::TYPE_ACHIEVEMENT_TITLE, NoxUnicode("?"), font, 0.5f, kAchievementsWhite,
                NoxVector3D(kTextLeft, y + 25.0f, -0.1f), NOX_FONT_ALIGN_LEFT);
        if (m_pTexts[i] == nullptr)
            m_pTexts[i] = BrMenuScreenParts::MakeLabel(
                *this, OptionNames::TYPE_ACHIEVEMENT_TEXT, NoxUnicode("?"), font, kTextSize,
                kAchievementsWhite, NoxVector3D(kTextLeft, y - 8.0f, -0.1f), NOX_FONT_ALIGN_LEFT);
        BrAchievement const* achievement =
            profile != nullptr ? profile->GetAchievement(static_cast<BrAchievementType>(i)) : nullptr;
        // With no profile, or no entry for this achievement, it counts as not accomplished and the
        // icon gets the dark tint.
        bool const done = achievement != nullptr && achievement->IsAccomplished();
        BrMenuScreenParts::Show(*this, m_pIcons[i]);
        if (m_pIcons[i] != nullptr)
            m_pIcons[i]->SetScale(NoxVector3D(1.0f, 1.0f, 1.0f));
        SetTint(m_pIcons[i], done ? kAchievementsWhite : kAchievementsDark);
        // Each lock is shown here whatever the state; ShowPage decides which ones stay.
        BrMenuScreenParts::Show(*this, m_pLocks[i]);
        BrMenuScreenParts::Show(*this, m_pTitles[i]);
        BrMenuScreenParts::Show(*this, m_pTexts[i]);
    }
    DeclarePageButtons();
    // Comes last because the loop has just shown the rows of every page in the same places, and
    // only one page's rows may remain.
    RefreshPage();
}

// Goes through all rows and not just those of the page, since the ones of the page shown before
// have to be switched off.
void BrMainMenuStateAchievementsScreen::ShowPage(unsigned int page)
{
    BrApplication* application = GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    unsigned int const first = PER_PAGE * page;
    for (unsigned int i = 0; i < ACHIEVEMENT_COUNT; ++i)
    {
        // If PER_PAGE were 4, page 2 would take the indexes 8 to 11. The last page may have fewer
        // rows, as the loop ends at ACHIEVEMENT_COUNT.
        bool const onPage = i >= first && i < first + PER_PAGE;
        BrAchievement const* achievement =
            profile != nullptr ? profile->GetAchievement(static_cast<BrAchievementType>(i)) : nullptr;
        // False for each row off the page, so its lock is hidden along with the rest of it.
        bool const locked = onPage && (achievement == nullptr || !achievement->IsAccomplished());
        ShowOnPage(m_pIcons[i], onPage);
        ShowOnPage(m_pTitles[i], onPage);
        ShowOnPage(m_pTexts[i], onPage);
        ShowOnPage(m_pLocks[i], locked);
        if (!onPage)
            continue;
        NoxUnicode text;
        GetAchTitle(i, text);
        if (m_pTitles[i] != nullptr)
            m_pTitles[i]->SetText(text);
        GetAchText(i, text);
        if (m_pTexts[i] != nullptr)
            m_pTexts[i]->SetText(BrMenuScreenParts::WrapToWidth(text, m_pTexts[i]->GetFont(), kTextSize,
                                                                kTextRight - kTextLeft));
    }
}

void BrMainMenuStateAchievementsScreen::Back()
{
    if (GetMenu() != nullptr)
        GetMenu()->ChangeScreen(new BrMainMenuStateStartScreen(GetMainMenu()), 10000.0f);
}
