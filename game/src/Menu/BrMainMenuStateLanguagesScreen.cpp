/*
 * Offers five languages as a column of buttons and goes on to the disclaimer once one is chosen.
 * The button callbacks each pass their own language to ChooseLanguage, which sets it in the
 * localisation kit and changes the screen. Keyboard focus runs through m_Focus, which starts on
 * the current language.
 */
#include "BrMainMenuStateLanguagesScreen.h"

#include "BrApplication.h"
#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrLocKit.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateDisclaimerScreen.h"
#include "BrNames.h"

namespace
{
// The language is set before the disclaimer screen is built, so that the new screen can fetch its
// texts in it. Without a kit the choice has no effect, but the menu still goes on.
void ChooseLanguage(void* data, BrLanguage language)
{
    auto* screen = static_cast<BrMainMenuStateLanguagesScreen*>(data);
    BrMainMenu* menu = screen != nullptr ? screen->GetMainMenu() : nullptr;
    if (menu == nullptr)
        return;
    if (BrLocKit* kit = menu->GetApplication()->GetLocKit())
        kit->SetCurrentLanguage(language);
    menu->ChangeScreen(new BrMainMenuStateDisclaimerScreen(menu), 1.0f);
}
} // namespace

void EnglishButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    ChooseLanguage(data, LANGUAGE_ENGLISH);
}

void FrenchButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    ChooseLanguage(data, LANGUAGE_FRENCH);
}

void GermanButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    ChooseLanguage(data, LANGUAGE_GERMAN);
}

void ItalianButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    ChooseLanguage(data, LANGUAGE_ITALIAN);
}

void SpanishButtonCallback(NoxWidget*, NoxCursor*, void* data)
{
    ChooseLanguage(data, LANGUAGE_SPANISH);
}

BrMainMenuStateLanguagesScreen::BrMainMenuStateLanguagesScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

void BrMainMenuStateLanguagesScreen::Enter()
{
    BrMainMenuState::Enter();
    ShowPicture(m_pBackground, BrNames::Menu::LANGUAGES_BACKGROUND, BrNames::Menu::ANIM_BACKGROUND_SIMPLE,
                NoxVector3D(0.0f, 0.0f, -0.1f));
    ShowPicture(m_pLogo, BrNames::Menu::LANGUAGES_LOGO, BrNames::Menu::ANIM_GAME_LOGO,
                NoxVector3D(0.0f, 375.0f, -0.1f));
    struct Row
    {
        // A reference to the screen's member, so that DeclareButton fills the member and not a
        // copy in the table.
        BrButton*& button;
        char const* text;
        NoxWidget::CursorCallback callback;
    };
    Row const rows[] = {
        {m_pEnglishButton, "English", EnglishButtonCallback},
        {m_pFrenchButton, "LOC30001", FrenchButtonCallback},
        {m_pGermanButton, "Deutsch", GermanButtonCallback},
        {m_pItalianButton, "Italiano", ItalianButtonCallback},
        {m_pSpanishButton, "LOC30002", SpanishButtonCallback},
    };
    // The rows go down in steps of 122: 174, 52, -70, -192 and -314.
    NoxVector3D position(0.0f, 174.0f, -0.1f);
    for (Row const& row : rows)
    {
        DeclareButton(this, row.button, row.text, BrNames::Menu::ANIM_SMALL_BUTTON, row.callback, position);
        position += NoxVector3D(0.0f, -122.0f, 0.0f);
    }
    m_Focus.SetButtons(
        {m_pEnglishButton, m_pFrenchButton, m_pGermanButton, m_pItalianButton, m_pSpanishButton});
    // The language in use (the command line's, or English) is lit: Return keeps it.
    BrLocKit const* kit = GetApplication() != nullptr ? GetApplication()->GetLocKit() : nullptr;
    // Indexed by BrLanguage, so the order has to follow that enum and not the order on the screen:
    // value 0 lights the French button, though English stands on top. It copies the pointers and
    // so comes after the loop that fills them.
    BrButton* const inUse[BR_LANGUAGE_COUNT] = {m_pFrenchButton, m_pEnglishButton, m_pSpanishButton,
                                                m_pItalianButton, m_pGermanButton};
    BrLanguage const language = kit != nullptr ? kit->GetCurrentLanguage() : LANGUAGE_ENGLISH;
    // A value outside the enum would read past the table; the focus is then left alone.
    if (language >= 0 && language < BR_LANGUAGE_COUNT)
        m_Focus.FocusOn(inUse[language]);
}

void BrMainMenuStateLanguagesScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    // Keys are ignored while the screen changes, so a second choice cannot follow the first.
    if (GetMenu() != nullptr && !GetMenu()->IsChangingScreen())
        m_Focus.ProcessInputEvent(*this, event);
}
