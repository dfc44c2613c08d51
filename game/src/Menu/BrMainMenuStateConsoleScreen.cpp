#include "BrMainMenuStateConsoleScreen.h"

#include "BrApplication.h"
#include "BrGameAsset.h"
#include "BrLevel.h"
#include "BrMainMenu.h"
#include "BrMainMenuStateIdle.h"
#include "BrMainMenuStateLoadingScreen.h"
#include "BrMenuScreenParts.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "NoxAutoTextField.h"
#include "NoxAutoTextFieldDesc.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxException.h"
#include "NoxGameAssetManager.h"
#include "NoxInputCodes.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"
#include "NoxMesh.h"
#include "NoxTimer.h"

namespace OptionNames = BrNames::OptionsScreens;

namespace
{
NoxColor const kConsoleWhite(1.0f, 1.0f, 1.0f, 1.0f);
NoxVector3D const kConsolePrompt(-600.0f, 300.0f, 0.0f);
} // namespace

BrMainMenuStateConsoleScreen::BrMainMenuStateConsoleScreen(BrMainMenu* menu, int priority)
    : BrMainMenuState(menu, priority)
{
}

BrMainMenuStateConsoleScreen::~BrMainMenuStateConsoleScreen() = default;

bool BrMainMenuStateConsoleScreen::IsTimedPlay() const
{
    BrApplication* application = GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    return profile != nullptr && (profile->GetGameMode() == GAME_MODE_TIME_ATTACK ||
                                  profile->GetLevel() == 6 || profile->IsBrawling());
}

void BrMainMenuStateConsoleScreen::Enter()
{
    BrMainMenuState::Enter();
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    if (m_pVeil == nullptr)
        m_pVeil = BrMenuScreenParts::MakePicture(*this, OptionNames::TYPE_CONSOLE_BACKGROUND, NoxVector3D(),
                                                 BrNames::Menu::ANIM_BLACK_SQUARE,
                                                 NoxVector3D(10000.0f, 10000.0f, 1.0f));
    NoxMesh* mesh = m_pVeil != nullptr ? m_pVeil->GetMesh() : nullptr;
    if (auto* material =
            mesh != nullptr ? dynamic_cast<NoxColoredTextureMaterial*>(mesh->GetMaterial()) : nullptr)
        material->SetColor(NoxColor(1.0f, 1.0f, 1.0f, 0.5f));
    BrMenuScreenParts::Show(*this, m_pVeil);
    if (m_pPrompt == nullptr)
        m_pPrompt = BrMenuScreenParts::MakeLabel(*this, OptionNames::TYPE_CONSOLE_PROMPT, NoxUnicode(">"),
                                                 application->GetBubbleFont(), 1.0f, kConsoleWhite,
                                                 kConsolePrompt, NOX_FONT_ALIGN_LEFT);
    BrMenuScreenParts::Show(*this, m_pPrompt);
    if (m_pInput == nullptr)
    {
        NoxAutoTextFieldDesc desc;
        desc.m_Type = OptionNames::TYPE_CONSOLE_INPUT;
        desc.m_Font = application->GetBubbleFont();
        desc.m_IsEditing = true;
        desc.m_Align = NOX_FONT_ALIGN_LEFT;
        desc.m_FontColor = kConsoleWhite;
        desc.m_FontSizeCoef = 1.0f;
        float const promptWidth = m_pPrompt != nullptr ? m_pPrompt->GetWidth() : 0.0f;
        desc.m_Position = kConsolePrompt + NoxVector3D(promptWidth + 25.0f, 0.0f, 0.0f);
        m_pInput =
            Own(application->GetGameAssetManager()->CreateGameAsset<NoxAutoTextField, NoxAutoTextFieldDesc>(
                &desc, false));
    }
    BrMenuScreenParts::Show(*this, m_pInput);
    if (m_pMessage == nullptr)
        m_pMessage = BrMenuScreenParts::MakeLabel(
            *this, OptionNames::TYPE_MESSAGE, NoxUnicode(), application->GetZedoVavidOvarFont(), 0.5f,
            NoxColor(1.0f, 0.5f, 0.4f, 1.0f), kConsolePrompt + NoxVector3D(0.0f, -100.0f, 0.0f),
            NOX_FONT_ALIGN_LEFT);
    BrMenuScreenParts::Show(*this, m_pMessage);
    BrProfile* profile = application->GetCurrentProfile();
    if (IsTimedPlay() && profile->GetTimer() != nullptr)
        profile->GetTimer()->Stop();
    LoadPossibleValues();
    application->SetPaused(true);
}

void BrMainMenuStateConsoleScreen::Exit()
{
    BrMainMenuState::Exit();
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    BrProfile* profile = application->GetCurrentProfile();
    if (IsTimedPlay() && profile->GetTimer() != nullptr)
        profile->GetTimer()->Start();
    application->SetPaused(false);
}

void BrMainMenuStateConsoleScreen::ProcessInputEvent(NoxInputEvent const& event)
{
    auto const* key = dynamic_cast<NoxKeyboardEvent const*>(&event);
    if (event.GetType() != NOX_EVENT_KEY_DOWN || key == nullptr || GetMenu() == nullptr)
        return;
    if (key->GetKey() == NOX_KEY_BACKQUOTE)
        GetMenu()->ChangeScreen(new BrMainMenuStateIdle(GetMainMenu()), 10000.0f);
    else if (key->IsEnter())
        HandleInput();
}

void BrMainMenuStateConsoleScreen::LoadPossibleValues()
{
    if (m_pInput != nullptr)
        m_pInput->AddPossibleValue(NoxUnicode("load"));
}

bool BrMainMenuStateConsoleScreen::ParseLoad(std::u16string const& text, unsigned int& level,
                                             unsigned int& scene, std::string& reason)
{
    if (text.size() < 8 || text.compare(0, 4, u"load") != 0)
    {
        reason = "Unknown command: type load LEVEL SCENE";
        return false;
    }
    char16_t const l = text[5];
    char16_t const s = text[7];
    // Levels and scenes are counted from 1: a 0 would name the index before the first.
    if (l < u'1' || l > u'9' || s < u'1' || s > u'9')
    {
        reason = "load needs a level and a scene from 1 to 9";
        return false;
    }
    level = static_cast<unsigned int>(l - u'1');
    scene = static_cast<unsigned int>(s - u'1');
    return true;
}

bool BrMainMenuStateConsoleScreen::HandleInput()
{
    BrApplication* application = GetApplication();
    if (m_pInput == nullptr || application == nullptr || GetMenu() == nullptr)
        return false;
    NoxUnicode const typed = m_pInput->GetText();
    std::u16string text;
    for (unsigned int i = 0; i < typed.Length(); ++i)
        text += *typed[i];
    unsigned int level = 0;
    unsigned int scene = 0;
    std::string reason;
    if (!ParseLoad(text, level, scene, reason))
    {
        ShowMessage(reason);
        return false;
    }
    try
    {
        if (application->GetLevel() == nullptr)
            throw NoxException("There is no level list", __FILE__, __LINE__);
        application->GetLevel()->CheckScene(level, scene);
    }
    catch (NoxException const& error)
    {
        ShowMessage(error.GetMessage());
        return false;
    }
    ShowMessage(std::string());
    GetMenu()->ChangeScreen(new BrMainMenuStateLoadingScreen(GetMainMenu(), level, scene, true, false), 1.0f);
    return true;
}

void BrMainMenuStateConsoleScreen::ShowMessage(std::string const& text)
{
    if (m_pMessage != nullptr)
        m_pMessage->SetText(NoxUnicode(text.c_str()));
}
