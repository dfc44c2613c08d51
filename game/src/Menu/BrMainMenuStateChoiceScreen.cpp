#include "BrMainMenuStateChoiceScreen.h"

#include "BrApplication.h"
#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrMainMenu.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "NoxFont.h"
#include "NoxLabel.h"

#include <string>

namespace
{
NoxVector3D const kChoiceStep(50.0f, -122.0f, 0.0f);
NoxVector3D const kBackPosition(-832.0f, -430.0f, -0.1f);
NoxVector3D const kTitlePosition(-800.0f, 460.0f, -0.1f);
NoxVector3D const kChoiceFramePosition(470.0f, -30.0f, -0.1f);
float const kCursorX = 500.0f;          // HUD units
float const kFrameHalfWidth = 450.0f;   // HUD units: the description frame's picture is 900 wide
float const kDescriptionMargin = 40.0f; // HUD units between the frame's borders and the text
float const kDescriptionRight = kChoiceFramePosition.GetX() + kFrameHalfWidth - kDescriptionMargin;
} // namespace

NoxVector3D BrMainMenuStateChoiceScreen::DescriptionPosition(NoxFont const* font, float sizeCoef)
{
    // A left-aligned glyph reaches its half cell left of the pen.
    float const halfGlyph = font != nullptr ? font->GetRealSymbolWidth() * sizeCoef : 0.0f;
    return NoxVector3D(kChoiceFramePosition.GetX() - kFrameHalfWidth + kDescriptionMargin + halfGlyph, 160.0f,
                       -0.1f);
}

BrMainMenuStateChoiceScreen::BrMainMenuStateChoiceScreen(BrMainMenu* menu, int priority, Layout const& layout,
                                                         std::vector<char const*> const& choiceTexts)
    : BrMainMenuState(menu, priority), m_Layout(layout), m_ChoiceTexts(choiceTexts),
      m_ChoiceButtons(choiceTexts.size(), nullptr)
{
}

void BrMainMenuStateChoiceScreen::Enter()
{
    BrMainMenuState::Enter();
    PrepareEntry();
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    NoxVector3D const back(0.0f, 0.0f, -0.1f);
    ShowPicture(m_pBackground, m_Layout.m_BackgroundType, m_Layout.m_BackgroundAnimation, back);
    ShowLabel(m_pTitleLabel, BrNames::SetupScreens::TYPE_TITLE, GetLoc(m_Layout.m_TitleKey),
              m_Layout.m_TitleAlign, 0.5f, kTitlePosition, application->GetOrangeFont());
    if (m_Layout.m_FrameType != nullptr)
        ShowPicture(m_pFrame, m_Layout.m_FrameType, BrNames::SetupScreens::ANIM_DESCRIPTION_BOX,
                    kChoiceFramePosition);
    ShowDescriptionWidgets();

    NoxVector3D position = m_Layout.m_FirstButton;
    std::vector<BrButton*> order;
    for (unsigned int i = 0; i < m_ChoiceButtons.size(); ++i, position += kChoiceStep)
    {
        BrButton*& button = m_ChoiceButtons[i];
        DeclareButton(this, button, m_ChoiceTexts[i], BrNames::Menu::ANIM_LARGE_BUTTON, ChoiceCallback,
                      position);
        if (button == nullptr)
            continue;
        button->SetEnterCallback(ChoiceEnterCallback, this);
        button->SetExitCallback(ButtonExitCallback, this);
        order.push_back(button);
    }
    DeclareButton(this, m_pBackButton, "    ", BrNames::MenuScreens::ANIM_BACK_BUTTON, BackButtonCallback,
                  kBackPosition);
    if (m_pBackButton != nullptr)
    {
        m_pBackButton->SetEnterCallback(ButtonEnterCallback, this);
        m_pBackButton->SetExitCallback(ButtonExitCallback, this);
        order.push_back(m_pBackButton);
    }
    bool const cursorIsNew = m_pButtonCursor == nullptr;
    ShowPicture(m_pButtonCursor, m_Layout.m_CursorType, BrNames::Menu::ANIM_BUTTON_CURSOR, NoxVector3D());
    if (cursorIsNew && m_pButtonCursor != nullptr)
        m_pButtonCursor->SetRender(false, true);
    m_Focus.SetButtons(order);
    ShowDescription(0);
}

void BrMainMenuStateChoiceScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    if (BrMenuScreenParts::IsEscapeDown(event))
    {
        OnBack();
        return;
    }
    if (!IsChangePending())
        m_Focus.ProcessInputEvent(*this, event);
}

bool BrMainMenuStateChoiceScreen::IsChangePending() const
{
    return GetMenu() == nullptr || GetMenu()->IsChangingScreen();
}

void BrMainMenuStateChoiceScreen::OnChoice(unsigned int choice)
{
    if (!IsChangePending() && choice < GetChoiceCount())
        Choose(choice);
}

void BrMainMenuStateChoiceScreen::OnBack()
{
    if (!IsChangePending())
        GoBack();
}

void BrMainMenuStateChoiceScreen::ChangeTo(BrMainMenuState* next)
{
    GetMenu()->ChangeScreen(next, FADE_SPEED);
}

void BrMainMenuStateChoiceScreen::SetDescription(NoxLabel* label, NoxUnicode const& text)
{
    if (label == nullptr)
        return;
    // The texts' own line breaks were made for a narrower box: the lines fill the frame's width instead.
    label->SetText(BrMenuScreenParts::RewrapToWidth(text, label->GetFont(), label->GetFontSizeCoef(),
                                                    kDescriptionRight - label->GetPosition().GetX()));
}

BrButton* BrMainMenuStateChoiceScreen::GetChoiceButton(unsigned int choice) const
{
    return choice < m_ChoiceButtons.size() ? m_ChoiceButtons[choice] : nullptr;
}

void BrMainMenuStateChoiceScreen::ChoiceCallback(NoxWidget* widget, NoxCursor*, void* data)
{
    auto* screen = static_cast<BrMainMenuStateChoiceScreen*>(data);
    for (unsigned int i = 0; screen != nullptr && i < screen->GetChoiceCount(); ++i)
        if (widget != nullptr && static_cast<NoxWidget*>(screen->GetChoiceButton(i)) == widget)
            screen->OnChoice(i);
}

void BrMainMenuStateChoiceScreen::ChoiceEnterCallback(NoxWidget* widget, NoxCursor*, void* data)
{
    auto* screen = static_cast<BrMainMenuStateChoiceScreen*>(data);
    for (unsigned int i = 0; screen != nullptr && i < screen->GetChoiceCount(); ++i)
        if (widget != nullptr && static_cast<NoxWidget*>(screen->GetChoiceButton(i)) == widget)
            screen->OnChoiceHovered(i);
}

void BrMainMenuStateChoiceScreen::BackButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    if (auto* screen = static_cast<BrMainMenuStateChoiceScreen*>(data))
        screen->OnBack();
}

void BrMainMenuStateChoiceScreen::ButtonEnterCallback(NoxWidget* widget, NoxCursor*, void* data)
{
    auto* screen = static_cast<BrMainMenuStateChoiceScreen*>(data);
    if (screen == nullptr || widget == nullptr || screen->m_pButtonCursor == nullptr)
        return;
    NoxVector3D const at = widget->GetPosition();
    screen->m_pButtonCursor->SetPosition(NoxVector3D(kCursorX, at.GetY(), at.GetZ()));
}

void BrMainMenuStateChoiceScreen::ButtonExitCallback(NoxWidget*, NoxCursor*, void* data)
{
    auto* screen = static_cast<BrMainMenuStateChoiceScreen*>(data);
    if (screen != nullptr && screen->m_pButtonCursor != nullptr)
        screen->m_pButtonCursor->SetRender(false, true);
}
