#include "BrMenuScreenParts.h"

#include "BrApplication.h"
#include "BrBindingText.h"
#include "BrButton.h"
#include "BrControlMap.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrMainMenu.h"
#include "BrMainMenuState.h"
#include "BrMainMenuStateCreditsScreen.h"
#include "BrMainMenuStateErrorScreen.h"
#include "BrMainMenuStatePauseScreen.h"
#include "BrMainMenuStateStoryScreen.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "NoxFont.h"
#include "NoxFormatArg.h"
#include "NoxGameAssetManager.h"
#include "NoxInputCodes.h"
#include "NoxInputPress.h"
#include "NoxKeyboardEvent.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"
#include "NoxMesh.h"
#include "NoxVertex.h"

#include <vector>

namespace BrMenuScreenParts
{
void RegisterScreenMakers(BrMainMenu& menu)
{
    menu.SetScreenMaker(BrNames::Menu::SCREEN_PAUSE,
                        [](BrMainMenu* owner) -> BrMainMenuState*
                        { return new BrMainMenuStatePauseScreen(owner); });
    menu.SetScreenMaker(BrNames::Menu::SCREEN_CREDITS,
                        [](BrMainMenu* owner) -> BrMainMenuState*
                        { return new BrMainMenuStateCreditsScreen(owner); });
    menu.SetScreenMaker(BrNames::Menu::SCREEN_STORY,
                        [](BrMainMenu* owner) -> BrMainMenuState*
                        { return new BrMainMenuStateStoryScreen(owner); });
}

BrGameAsset* MakePicture(BrMainMenuState& screen, char const* type, NoxVector3D const& position,
                         char const* startAnimation, NoxVector3D const& scale)
{
    BrApplication* application = screen.GetApplication();
    if (application == nullptr || application->GetGameAssetManager() == nullptr)
        return nullptr;
    BrGameAssetDesc desc;
    desc.m_Type = type;
    desc.m_Position = position;
    desc.m_Scale = scale;
    if (startAnimation != nullptr)
        desc.m_StartAnimation = startAnimation;
    return screen.Own(
        application->GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc, false));
}

NoxLabel* MakeLabel(BrMainMenuState& screen, char const* type, NoxUnicode const& text, NoxFont* font,
                    float sizeCoef, NoxColor const& colour, NoxVector3D const& position, NoxFontAlign align)
{
    BrApplication* application = screen.GetApplication();
    if (application == nullptr || application->GetGameAssetManager() == nullptr)
        return nullptr;
    NoxLabelDesc desc;
    desc.m_Type = type;
    desc.m_Position = position;
    desc.m_Text = text;
    desc.m_Font = font;
    desc.m_BackgroundColor = NoxColor(0.0f, 0.0f, 0.0f, 0.0f);
    desc.m_Align = align;
    desc.m_FontSizeCoef = sizeCoef;
    desc.m_FontColor = colour;
    return screen.Own(
        application->GetGameAssetManager()->CreateGameAsset<NoxLabel, NoxLabelDesc>(&desc, false));
}

NoxLabel* MakeTitle(BrMainMenuState& screen, char const* type, char const* key)
{
    BrApplication* application = screen.GetApplication();
    return MakeLabel(
        screen, type, screen.GetLoc(key), application != nullptr ? application->GetOrangeFont() : nullptr,
        0.5f, NoxColor(1.0f, 1.0f, 1.0f, 1.0f), NoxVector3D(-800.0f, 460.0f, -0.1f), NOX_FONT_ALIGN_LEFT);
}

void Show(BrMainMenuState const& screen, NoxGameAsset* asset)
{
    BrApplication* application = screen.GetApplication();
    if (asset == nullptr || application == nullptr || application->GetHUDRoot() == nullptr)
        return;
    asset->SetEnabled(true, true);
    application->GetHUDRoot()->AddChild(asset);
}

void Hide(BrMainMenuState const& screen, NoxGameAsset* asset)
{
    BrApplication* application = screen.GetApplication();
    if (asset == nullptr)
        return;
    if (application != nullptr && application->GetHUDRoot() != nullptr)
        application->GetHUDRoot()->RemoveChild(asset);
    asset->SetEnabled(false, true);
}

void PutAway(BrButton* button)
{
    if (button == nullptr)
        return;
    button->RemoveFromMenu();
    button->SetEnabled(false);
}

void ShowGameOverTitle(BrMainMenuState& screen, NoxGameAssetHandle& blackScreen, NoxGameAssetHandle& picture)
{
    NoxGameAsset* black = blackScreen.Get();
    screen.CreateBlackScreen(black, 10000.0f, 10000.0f, -0.1f);
    blackScreen = NoxGameAssetHandle(black);
    if (picture.Get() == nullptr)
    {
        BrGameAsset* banner =
            MakePicture(screen, BrNames::MenuScreens::TYPE_GAME_OVER_PICTURE,
                        NoxVector3D(0.0f, 100.0f, -0.1f), BrNames::MenuScreens::ANIM_GAME_OVER);
        picture = NoxGameAssetHandle(banner);
        // The title is written on the banner in the player's language; as the banner's child it is shown,
        // hidden and deleted with it.
        BrApplication* application = screen.GetApplication();
        NoxLabel* title = MakeLabel(screen, BrNames::MenuScreens::TYPE_GAME_OVER_LABEL,
                                    screen.GetLoc(BrNames::MenuScreens::LOC_GAME_OVER),
                                    application != nullptr ? application->GetZedoVavidOvarFont() : nullptr,
                                    GAME_OVER_TITLE_SIZE, NoxColor(1.0f, 0.2f, 0.15f, 1.0f),
                                    NoxVector3D(0.0f, GAME_OVER_TITLE_Y, 0.0f));
        if (banner != nullptr && title != nullptr)
            banner->AddChild(title);
    }
    Show(screen, picture.Get());
}

NoxLabel* GetGameOverTitle(NoxGameAssetHandle const& picture)
{
    NoxGameAsset* banner = picture.Get();
    for (unsigned int i = 0; banner != nullptr && i < banner->GetChildCount(); ++i)
        if (auto* label = dynamic_cast<NoxLabel*>(banner->GetChild(i)))
            return label;
    return nullptr;
}

void Delete(BrMainMenuState const& screen, NoxGameAssetHandle const& asset)
{
    if (screen.GetMenu() != nullptr)
        screen.GetMenu()->DeleteGameAsset(asset.Get());
}

bool IsOnHud(BrMainMenuState const& screen, NoxGameAsset const* asset)
{
    BrApplication* application = screen.GetApplication();
    return asset != nullptr && application != nullptr && asset->GetParent() == application->GetHUDRoot();
}

void SetAlpha(NoxLabel* label, float alpha)
{
    if (label == nullptr)
        return;
    NoxColor colour = label->GetFontColor();
    colour.SetAlpha(alpha);
    label->SetFontColor(colour);
}

NoxUnicode WrapToWidth(NoxUnicode const& text, NoxFont const* font, float sizeCoef, float width)
{
    if (font == nullptr)
        return text;
    // A glyph advances by its cell and the spacing; the last one needs no spacing after it.
    float const step = (font->GetRealSymbolWidth() + font->GetRealSymbolSpacing()) * sizeCoef;
    if (step <= 0.0f)
        return text;
    auto const length = static_cast<unsigned int>((width + font->GetRealSymbolSpacing() * sizeCoef) / step);
    std::string const wrapped = BrMainMenuStateErrorScreen::WrapLines(text.ToUTF8(), length);
    NoxUnicode out;
    if (!out.SetFromUTF8(wrapped.c_str(), static_cast<unsigned int>(wrapped.size())))
        return text;
    return out;
}

void SetClickableText(NoxLabel* label, NoxUnicode const& text)
{
    if (label == nullptr)
        return;
    label->SetText(text);
    NoxFont const* font = label->GetFont();
    NoxMesh* mesh = label->GetMesh();
    unsigned int const n = text.Length();
    if (label->GetAlign() != NOX_FONT_ALIGN_LEFT || font == nullptr || mesh == nullptr ||
        mesh->GetVertexCount() < 4 || n == 0)
        return;
    // The font centres glyph i at i cells from the position, each reaching its half-width either side.
    float const w = font->GetRealSymbolWidth() * label->GetFontSizeCoef();
    float const s = font->GetRealSymbolSpacing() * label->GetFontSizeCoef();
    float const left = -w;
    float const right = static_cast<float>(n - 1) * (w + s) + w;
    for (unsigned int i = 0; i < 4; ++i)
    {
        NoxVertex* vertex = mesh->GetVertex(i);
        NoxVector3D const at = vertex->GetPosition();
        vertex->SetPosition(NoxVector3D(i < 2 ? left : right, at.GetY(), at.GetZ()));
    }
    mesh->BuildBoundingVolumes();
}

NoxLabel* ShowGoOnPrompt(BrMainMenuState& screen, NoxGameAssetHandle& prompt, char const* textKey)
{
    BrApplication* application = screen.GetApplication();
    if (prompt.Get() == nullptr && application != nullptr)
        prompt = NoxGameAssetHandle(MakeLabel(screen, BrNames::MenuScreens::TYPE_STORY_PROMPT, NoxUnicode(),
                                              application->GetZedoVavidOvarFont(), 0.4f,
                                              NoxColor(0.8f, 0.8f, 0.8f, 1.0f),
                                              NoxVector3D(0.0f, GO_ON_PROMPT_Y, -0.1f)));
    auto* label = prompt.GetAs<NoxLabel>();
    if (label != nullptr)
    {
        label->SetText(screen.GetLoc(textKey != nullptr ? textKey : BrNames::MenuScreens::LOC_STORY_PROMPT));
        Show(screen, label);
    }
    return label;
}

NoxUnicode KeysText(BrMainMenuState const& screen, unsigned int player, char const* textKey,
                    std::initializer_list<BrAction> actions)
{
    BrApplication* application = screen.GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    BrControlMap const* map = profile != nullptr ? profile->GetControlMap(player) : nullptr;
    if (map == nullptr)
        return NoxUnicode();
    std::vector<NoxUnicode> names;
    for (BrAction action : actions)
        names.push_back(BrBindingText(screen, action, map->GetControlMapInfo(action)));
    std::vector<NoxFormatArg> args(names.begin(), names.end());
    args.emplace_back();
    NoxUnicode text;
    if (text.WNPrintfArgs(256, screen.GetLoc(textKey), args.data(),
                          static_cast<unsigned int>(names.size())) == nullptr)
        return NoxUnicode();
    return text;
}

NoxUnicode QuestionKeysText(BrMainMenuState const& screen)
{
    return KeysText(screen, 0, "LOC01566", {ACTION_LEFT, ACTION_RIGHT, ACTION_JUMP, ACTION_START});
}

NoxLabel* ShowKeysLine(BrMainMenuState& screen, NoxGameAssetHandle& line, NoxUnicode const& text,
                       NoxVector3D const& position, float width)
{
    BrApplication* application = screen.GetApplication();
    NoxFont const* font = application != nullptr ? application->GetZedoVavidOvarFont() : nullptr;
    NoxUnicode const shown = width > 0.0f ? WrapToWidth(text, font, KEYS_LINE_SIZE, width) : text;
    if (line.Get() == nullptr && application != nullptr)
        line = NoxGameAssetHandle(MakeLabel(screen, BrNames::Menu::POPUP_TITLE, shown,
                                            application->GetZedoVavidOvarFont(), KEYS_LINE_SIZE,
                                            NoxColor(0.8f, 0.8f, 0.8f, 1.0f), position));
    auto* label = line.GetAs<NoxLabel>();
    if (label != nullptr)
    {
        label->SetText(shown);
        label->SetPosition(position);
        Show(screen, label);
    }
    return label;
}

bool IsGoOnPress(BrMainMenuState const& screen, unsigned int player, NoxInputEvent const& event)
{
    return IsEscapeDown(event) || IsActionInEvent(screen, player, ACTION_START, event);
}

bool IsEscapeDown(NoxInputEvent const& event)
{
    if (event.GetType() != NOX_EVENT_KEY_DOWN)
        return false;
    auto const* key = dynamic_cast<NoxKeyboardEvent const*>(&event);
    return key != nullptr && key->GetKey() == NOX_KEY_ESCAPE;
}

bool IsPressOnSettledScreen(BrMainMenuState const& screen, NoxInputEvent const& event)
{
    if (!NoxInputPress::IsPress(event))
        return false;
    BrApplication* application = screen.GetApplication();
    BrMenu* menu = screen.GetMenu();
    return application != nullptr && menu != nullptr && !application->IsFading() && !menu->IsChangingScreen();
}

bool IsActionInEvent(BrMainMenuState const& screen, unsigned int player, int action,
                     NoxInputEvent const& event)
{
    BrApplication* application = screen.GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    BrControlMap* map = profile != nullptr ? profile->GetControlMap(player) : nullptr;
    return map != nullptr && map->TestActionInEventAnalogic(static_cast<BrAction>(action), event) != 0.0f;
}

NoxUnicode RewrapToWidth(NoxUnicode const& text, NoxFont const* font, float sizeCoef, float width)
{
    std::string flowing = text.ToUTF8();
    for (char& c : flowing)
        if (c == '\r' || c == '\n')
            c = ' ';
    NoxUnicode joined;
    if (!joined.SetFromUTF8(flowing.c_str(), static_cast<unsigned int>(flowing.size())))
        joined = text;
    return WrapToWidth(joined, font, sizeCoef, width);
}
} // namespace BrMenuScreenParts
