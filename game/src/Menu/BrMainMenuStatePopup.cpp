/*
 * Asks a yes or no question over the menu and runs the callback that belongs to the answer. Enter
 * builds the frame, title, buttons and keys line; clicks come in through OnYes and OnNo, while
 * keys go through the focus or, for Escape, straight to the No answer. These paths meet in Answer,
 * which runs the callback and then returns to the previous screen.
 */
#include "BrMainMenuStatePopup.h"

#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "NoxLabel.h"

BrMainMenuStatePopup::BrMainMenuStatePopup(BrMainMenu* menu, NoxUnicode const* title, AnswerCallback yes,
                                           void* yesData, AnswerCallback no, void* noData,
                                           NoxUnicode const& backgroundAnimation)
    : BrMainMenuState(menu), m_BackgroundAnimation(backgroundAnimation), m_Title("Sans titre"),
      m_YesCallback(yes), m_pYesData(yesData), m_NoCallback(no), m_pNoData(noData)
{
    // A null title leaves the default set in the initialiser list.
    if (title != nullptr)
        m_Title = *title;
}

void BrMainMenuStatePopup::Enter()
{
    BrMainMenuState::Enter();
    // An empty animation name means no background picture of its own, just the question box.
    if (m_BackgroundAnimation.Length() != 0)
        ShowPicture(m_pBackground, BrNames::Menu::POPUP_BACKGROUND, m_BackgroundAnimation.ToUTF8().c_str(),
                    NoxVector3D(0.0f, 0.0f, -0.1f));
    ShowPicture(m_pFrame, BrNames::Menu::POPUP_FRAME, BrNames::Menu::ANIM_QUESTION_BOX,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    ShowLabel(m_pTitleLabel, BrNames::Menu::POPUP_TITLE, m_Title, NOX_FONT_ALIGN_CENTER, 0.5f,
              NoxVector3D(0.0f, 50.0f, 0.0f));
    // The label is tested because the calls before it may leave it null.
    if (m_pTitleLabel != nullptr)
        m_pTitleLabel->SetRender(true, true);
    DeclareButton(this, m_pYesButton, "LOC01501", BrNames::Menu::ANIM_SMALL_BUTTON, OnYes,
                  NoxVector3D(-300.0f, -50.0f, -0.1f));
    DeclareButton(this, m_pNoButton, "LOC01502", BrNames::Menu::ANIM_SMALL_BUTTON, OnNo,
                  NoxVector3D(300.0f, -50.0f, -0.1f));
    m_Focus.SetButtons({m_pYesButton, m_pNoButton});
    // Yes on the left, No on the right: each direction lights the answer on its side. No is the safe
    // answer, which up or down first lights and a confirm with nothing lit gives.
    m_Focus.SetRow(true);
    m_Focus.SetDefault(m_pNoButton);
    // Under the answers, within the box's inner width.
    BrMenuScreenParts::ShowKeysLine(*this, m_Keys, BrMenuScreenParts::QuestionKeysText(*this),
                                    NoxVector3D(0.0f, -150.0f, -0.1f), 960.0f);
}

NoxLabel* BrMainMenuStatePopup::GetKeysLabel() const
{
    return m_Keys.GetLabel();
}

void BrMainMenuStatePopup::ProcessInputEvent(NoxInputEvent const& event)
{
    // Keys are dropped once a screen change is under way, so a second press cannot run a callback
    // again.
    if (GetMenu() == nullptr || GetMenu()->IsChangingScreen())
        return;
    // Escape closes the question as its safe answer does.
    if (BrMenuScreenParts::IsEscapeDown(event))
        Answer(m_NoCallback, m_pNoData);
    else
        m_Focus.ProcessInputEvent(*this, event);
}

// The callback runs before the return is asked for. A null callback is allowed: the popup then
// simply closes.
void BrMainMenuStatePopup::Answer(AnswerCallback callback, void* data)
{
    if (callback != nullptr)
        callback(data);
    if (GetMenu() != nullptr)
        GetMenu()->ReturnToLastScreen(1000.0f);
}

// The popup itself travels as the button's data, since a static handler has no object of its own.
void BrMainMenuStatePopup::OnYes(NoxWidget*, NoxCursor*, void* data)
{
    if (auto* popup = static_cast<BrMainMenuStatePopup*>(data))
        popup->Answer(popup->m_YesCallback, popup->m_pYesData);
}

void BrMainMenuStatePopup::OnNo(NoxWidget*, NoxCursor*, void* data)
{
    if (auto* popup = static_cast<BrMainMenuStatePopup*>(data))
        popup->Answer(popup->m_NoCallback, popup->m_pNoData);
}

// Runs the Yes callback alone: unlike Answer, it does not leave the popup.
void BrMainMenuStatePopup::TriggerOnYesCb()
{
    if (m_YesCallback != nullptr)
        m_YesCallback(m_pYesData);
}

// The same for No: the popup stays open, and a null callback does nothing.
void BrMainMenuStatePopup::TriggerOnNoCb()
{
    if (m_NoCallback != nullptr)
        m_NoCallback(m_pNoData);
}
