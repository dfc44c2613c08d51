/*
 * Puts up a score table with a row per profile slot and a column per kind of score, along with a
 * scene selector and a back button. Enter makes the labels and buttons the first time and shows
 * the same ones again later, taking the table's texts from GetColTitle and GetColText. The arrow
 * buttons reach SelectPrvScene and SelectNxtScene through free callbacks; both move m_SceneIndex
 * within its limits and have UpdateSceneName rewrite the selector's label. Back leaves for a new
 * start screen.
 */
#include "BrMainMenuStateScores.h"

#include "BrApplication.h"
#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateStartScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "NoxLabel.h"

#include <string>

namespace OptionNames = BrNames::OptionsScreens;
using ScoresScreen = BrMainMenuStateScores;

namespace
{
NoxColor const kScoresWhite(1.0f, 1.0f, 1.0f, 1.0f);
NoxVector3D const kBase(-750.0f, 290.0f, 0.0f);
NoxVector3D const kColumnStep(400.0f, 0.0f, 0.0f);
NoxVector3D const kScoresRowStep(0.0f, -65.0f, 0.0f);
NoxVector3D const kSelector(590.0f, 360.0f, -0.1f); // the fourth column title before its raise

// The cast from void* is unchecked, so the pointer registered with the buttons has to be a
// ScoresScreen. Null passes through, and the callbacks test for it.
ScoresScreen* ScoresOf(void* data)
{
    return static_cast<ScoresScreen*>(data);
}

void OnScenePrvCallback(NoxWidget*, NoxCursor*, void* data)
{
    if (ScoresScreen* screen = ScoresOf(data))
        screen->SelectPrvScene();
}

void OnSceneNxtCallback(NoxWidget*, NoxCursor*, void* data)
{
    if (ScoresScreen* screen = ScoresOf(data))
        screen->SelectNxtScene();
}

void OnScoresBackCallback(NoxWidget*, NoxCursor*, void* data)
{
    if (ScoresScreen* screen = ScoresOf(data))
        screen->Back();
}
} // namespace

ScoresScreen::BrMainMenuStateScores(BrMainMenu* menu, int priority) : BrMainMenuState(menu, priority) {}

ScoresScreen::~BrMainMenuStateScores() = default;


// A column at or past COLUMNS gets a message text instead of a read beyond the table.
void ScoresScreen::GetColTitle(unsigned int column, NoxUnicode& out) const
{
    static char const* const titles[COLUMNS] = {"JOUEUR", "HISTOIRE", "SURVIE", "CONTRE\nLA MONTRE"};
    out = NoxUnicode(column < COLUMNS ? titles[column] : "INVALID COL INDEX");
}

// The column is tested before the profile, so a bad index gives the message even for a row without
// a profile. A null profile gives an empty text, which leaves its row blank.
void ScoresScreen::GetColText(unsigned int column, NoxUnicode& out, BrProfile const* profile) const
{
    if (column >= COLUMNS)
        out = NoxUnicode("INVALID COL INDEX");
    else if (profile == nullptr)
        out = NoxUnicode();
    else if (column == 0)
        out = profile->GetName();
    else
        out = NoxUnicode(column == 1 ? "2 000 000" : "25 min");
}

void ScoresScreen::Enter()
{
    BrMainMenuState::Enter();
    BrApplication* application = GetApplication();
    // The fonts below come from the application, so nothing is built without one.
    if (application == nullptr)
        return;
    ShowPicture(m_pBackground, OptionNames::TYPE_ACHIEVEMENTS_BACKGROUND,
                BrNames::Menu::ANIM_BACKGROUND_SIMPLE, NoxVector3D(0.0f, 0.0f, -0.3f));
    ShowPicture(m_pFrame, OptionNames::TYPE_FRAME, OptionNames::ANIM_BOX_SCORE,
                NoxVector3D(0.0f, 0.0f, -0.2f));
    if (m_pTitle == nullptr)
        m_pTitle = BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_ACHIEVEMENTS_TITLE,
                                                NoxUnicode("SCORES"), application->GetZedoVavidOvarFont(),
                                                0.5f, kScoresWhite, NoxVector3D(-800.0f, 460.0f, -0.1f));
    BrMenuScreenParts::Show(*this, m_pTitle);
    for (unsigned int c = 0; c < COLUMNS; ++c)
    {
        // Titles and cells share this x: -610 for column 0, then 400 further right per column, so
        // column 3 stands at 590, the x of kSelector.
        NoxVector3D const column =
            kBase + NoxVector3D(140.0f, 0.0f, -0.1f) + kColumnStep * static_cast<float>(c);
        if (m_pColumnTitles[c] == nullptr)
        {
            NoxUnicode title;
            GetColTitle(c, title);
            // The fourth title has two lines and sits 16 units higher: y 290 + 86 = 376, against
            // 360 for the others.
            m_pColumnTitles[c] = BrMenuScreenParts::MakeLabel(
                *this, OptionNames::TYPE_ACHIEVEMENT_TITLE, title, application->GetBubbleFont(), 1.0f,
                kScoresWhite, column + NoxVector3D(0.0f, c == 3 ? 86.0f : 70.0f, 0.0f));
        }
        BrMenuScreenParts::Show(*this, m_pColumnTitles[c]);
    }
    for (unsigned int r = 0; r < ROWS; ++r)
    {
        // Rows past the last profile get null, so GetProfile is not asked for an index out of
        // range.
        BrProfile const* profile = r < application->GetProfileCount() ? application->GetProfile(r) : nullptr;
        for (unsigned int c = 0; c < COLUMNS; ++c)
        {
            // Cells are stored column by column: column 2, row 1 is at 2 * ROWS + 1. The reference
            // makes the assignment below write the new label into the array.
            NoxLabel*& cell = m_pCells[c * ROWS + r];
            if (cell == nullptr)
            {
                NoxUnicode text;
                GetColText(c, text, profile);
                // Rows start one step below the base: column 2, row 1 lands at x -610 + 800 = 190
                // and y 290 - 130 = 160.
                cell = BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_SCORE_CELL, text,
                                                    application->GetZedoVavidOvarFont(), 0.4f, kScoresWhite,
                                                    kBase + NoxVector3D(140.0f, 0.0f, -0.1f) +
                                                        kColumnStep * static_cast<float>(c) +
                                                        kScoresRowStep * static_cast<float>(r + 1));
            }
            BrMenuScreenParts::Show(*this, cell);
        }
    }
    // The arrows stand 132 units to either side of the selector's centre, at x 458 and 722, both
    // at y 300.
    DeclareButton(this, m_pPrevButton, OptionNames::BACK_TEXT, OptionNames::ANIM_ARROW_LEFT,
                  OnScenePrvCallback, kSelector + NoxVector3D(-132.0f, -60.0f, 0.0f));
    DeclareButton(this, m_pNextButton, OptionNames::BACK_TEXT, OptionNames::ANIM_ARROW_RIGHT,
                  OnSceneNxtCallback, kSelector + NoxVector3D(132.0f, -60.0f, 0.0f));
    DeclareButton(this, m_pBackButton, OptionNames::BACK_TEXT, BrNames::MenuScreens::ANIM_BACK_BUTTON,
                  OnScoresBackCallback, NoxVector3D(-832.0f, -430.0f, -0.1f));
    for (BrButton* arrow : {m_pPrevButton, m_pNextButton})
        if (arrow != nullptr)
            arrow->SetButtonScale(NoxVector3D(0.5f, 0.5f, 1.0f));
    if (m_pSceneLabel == nullptr)
        m_pSceneLabel = BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_ACHIEVEMENT_TITLE, NoxUnicode(),
                                                     application->GetZedoVavidOvarFont(), 0.45f, kScoresWhite,
                                                     kSelector + NoxVector3D(0.0f, -55.0f, 0.0f));
    BrMenuScreenParts::Show(*this, m_pSceneLabel);
    // Enter does not reset m_SceneIndex, so the label, which is made empty, gets the scene chosen
    // last.
    UpdateSceneName();
}

void ScoresScreen::UpdateSceneName()
{
    if (m_pSceneLabel != nullptr)
        m_pSceneLabel->SetText(NoxUnicode(("Scene " + std::to_string(m_SceneIndex)).c_str()));
}

// Stops at LAST_SCENE instead of going round to 0; a press there leaves both index and label
// alone.
void ScoresScreen::SelectNxtScene()
{
    if (m_SceneIndex >= LAST_SCENE)
        return;
    ++m_SceneIndex;
    UpdateSceneName();
}

void ScoresScreen::SelectPrvScene()
{
    // Tested before the decrement, so the index cannot go below 0.
    if (m_SceneIndex == 0)
        return;
    --m_SceneIndex;
    UpdateSceneName();
}

void ScoresScreen::Back()
{
    if (GetMenu() != nullptr)
        GetMenu()->ChangeScreen(new BrMainMenuStateStartScreen(GetMainMenu()), 10000.0f);
}

void ScoresScreen::Exit()
{
    BrMainMenuState::Exit();
}
