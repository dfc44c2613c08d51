/*
 * Builds, shows and measures the pieces that menu screens have in common: pictures, labels,
 * titles, the game over banner, prompts and lines of key names, along with tests for the presses
 * those screens answer. MakePicture and MakeLabel return null without an application or asset
 * manager, and hand what they create to the screen's Own. Show and Hide then put an asset on the
 * HUD root or take it off without deleting it; Delete goes through the menu. Text is fitted by
 * ColumnsWithin, which turns a width into a number of characters, and by BrTextLines, which breaks
 * the lines.
 */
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
#include "BrMainMenuStatePauseScreen.h"
#include "BrMainMenuStateStoryScreen.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "BrTextLines.h"
#include "NoxColorMaterial.h"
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

#include <algorithm>
#include <string>
#include <vector>

namespace BrMenuScreenParts
{
// Registers functions rather than screens: a screen is built when its maker is called.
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
    // With no name given, the desc keeps the start animation it was constructed with.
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
    // An alpha of 0 leaves the label without a visible background.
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
    // A missing application gives a null font here, but MakeLabel then returns null before using
    // it.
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

// Disables the asset even when there is no HUD root to take it from. It is not deleted, so a later
// Show can bring it back.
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

// Can be called again: the banner and its title are made while the picture handle is empty, and
// later calls show the same ones.
void ShowGameOverTitle(BrMainMenuState& screen, NoxGameAssetHandle& blackScreen, NoxGameAssetHandle& picture)
{
    // CreateBlackScreen works on a plain pointer and may set it, so the handle is filled again
    // from that pointer afterwards.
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

// The title has no handle of its own, so it is found as the first label among the banner's
// children. No banner or no label gives null.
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
    // The colour is read back first, so that red, green and blue stay as they were.
    NoxColor colour = label->GetFontColor();
    colour.SetAlpha(alpha);
    label->SetFontColor(colour);
}

// Counts how many glyphs fit in the width. The result is 0 when there is no font or not even one
// fits, and WrapToWidth and LayOutKeys then leave the text as it is.
unsigned int ColumnsWithin(NoxFont const* font, float sizeCoef, float width)
{
    if (font == nullptr)
        return 0;
    // A glyph advances by its cell and the spacing; the last one needs no spacing after it.
    float const step = (font->GetRealSymbolWidth() + font->GetRealSymbolSpacing()) * sizeCoef;
    if (step <= 0.0f)
        return 0;
    // A run of n glyphs needs n steps less one spacing, hence the spacing added to the width. With
    // glyphs of 20, a spacing of 5 and a width of 120 this gives 125 / 25 = 5; without it 120 / 25
    // would come out as 4, one too few.
    float const columns = (width + font->GetRealSymbolSpacing() * sizeCoef) / step;
    return columns >= 1.0f ? static_cast<unsigned int>(columns) : 0;
}

// Returns the text as given when it cannot be measured or converted back from UTF-8, so the player
// sees a long line rather than none.
NoxUnicode WrapToWidth(NoxUnicode const& text, NoxFont const* font, float sizeCoef, float width,
                       BrTextLines::Fill fill)
{
    unsigned int const length = ColumnsWithin(font, sizeCoef, width);
    if (length == 0)
        return text;
    std::string const wrapped = BrTextLines::WrapLines(text.ToUTF8(), length, fill);
    NoxUnicode out;
    if (!out.SetFromUTF8(wrapped.c_str(), static_cast<unsigned int>(wrapped.size())))
        return text;
    return out;
}

// Sets the text and then stretches the label's mesh along it, so that the mesh's bounds match the
// written line. A label with another alignment, an empty text or a mesh of fewer than 4 vertices
// gets the text alone.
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
    // With w = 10, s = 2 and 5 characters, the quad runs from -10 to 4 * 12 + 10 = 58. n is the
    // length of the whole text, so it is measured as a single line.
    float const right = static_cast<float>(n - 1) * (w + s) + w;
    for (unsigned int i = 0; i < 4; ++i)
    {
        // Vertices 0 and 1 are set to the left edge, 2 and 3 to the right; height and depth are
        // kept.
        NoxVertex* vertex = mesh->GetVertex(i);
        NoxVector3D const at = vertex->GetPosition();
        vertex->SetPosition(NoxVector3D(i < 2 ? left : right, at.GetY(), at.GetZ()));
    }
    // The corners have moved, so the bounds have to be built anew from them.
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
        // Set on each call, since the label is made with an empty text and the key may differ from
        // the last one. A null key takes the story prompt's text.
        label->SetText(screen.GetLoc(textKey != nullptr ? textKey : BrNames::MenuScreens::LOC_STORY_PROMPT));
        Show(screen, label);
    }
    return label;
}

namespace
{
// Fills the text's places with the names of the keys bound to the actions, in the order given. A
// missing profile or control map gives an empty text instead of a line with gaps.
NoxUnicode KeysTextOf(BrMainMenuState const& screen, char const* textKey,
                      std::vector<PlayerAction> const& actions)
{
    BrApplication* application = screen.GetApplication();
    BrProfile* profile = application != nullptr ? application->GetCurrentProfile() : nullptr;
    std::vector<NoxUnicode> names;
    for (PlayerAction const& one : actions)
    {
        BrControlMap const* map = profile != nullptr ? profile->GetControlMap(one.player) : nullptr;
        if (map == nullptr)
            return NoxUnicode();
        names.push_back(BrBindingText(screen, one.action, map->GetControlMapInfo(one.action)));
    }
    std::vector<NoxFormatArg> args(names.begin(), names.end());
    // This extra argument is not in the count passed below; with it, data() points at an element
    // even when there are no actions.
    args.emplace_back();
    NoxUnicode text;
    if (text.WNPrintfArgs(256, screen.GetLoc(textKey), args.data(),
                          static_cast<unsigned int>(names.size())) == nullptr)
        return NoxUnicode();
    return text;
}
} // namespace

// Takes the keys of one player; the other overload takes a player with each action, for a line
// that mixes them.
NoxUnicode KeysText(BrMainMenuState const& screen, unsigned int player, char const* textKey,
                    std::initializer_list<BrAction> actions)
{
    std::vector<PlayerAction> each;
    for (BrAction action : actions)
        each.push_back({player, action});
    return KeysTextOf(screen, textKey, each);
}

NoxUnicode KeysText(BrMainMenuState const& screen, char const* textKey,
                    std::initializer_list<PlayerAction> actions)
{
    return KeysTextOf(screen, textKey, std::vector<PlayerAction>(actions));
}

NoxUnicode QuestionKeysText(BrMainMenuState const& screen)
{
    // The order of the actions is the order in which their key names fill the text.
    return KeysText(screen, 0, "LOC01566", {ACTION_LEFT, ACTION_RIGHT, ACTION_JUMP, ACTION_START});
}

NoxLabel* KeysLine::GetLabel() const
{
    return label.GetAs<NoxLabel>();
}

NoxGameAsset* KeysLine::GetBacking() const
{
    return backing.Get();
}

namespace
{
// A glyph's advance and its half-width at that size: the font centres glyph i at i advances, each reaching
// its half-width either side.
struct KeysGlyphSteps
{
    float advance;
    float half;
};
// Needs a font: LayOutKeys and MeasureCentredText return before calling this when there is none.
KeysGlyphSteps KeysStepsOf(NoxFont const* font, float sizeCoef)
{
    return {(font->GetRealSymbolWidth() + font->GetRealSymbolSpacing()) * sizeCoef,
            font->GetRealSymbolWidth() * sizeCoef};
}

// Gives back the second text when the first cannot be converted, so a failed layout can fall back
// on the line as it was.
NoxUnicode KeysFromUTF8(std::string const& text, NoxUnicode const& otherwise)
{
    NoxUnicode out;
    if (!out.SetFromUTF8(text.c_str(), static_cast<unsigned int>(text.size())))
        return otherwise;
    return out;
}
} // namespace

// Breaks a line of keys between its entries as long as each entry fits on a line alone. Without a
// font, or with a width that has no room for a glyph, the text comes back unchanged.
NoxUnicode LayOutKeys(NoxUnicode const& text, NoxFont const* font, float width)
{
    if (font == nullptr || width <= 0.0f)
        return text;
    // ColumnsWithin counts from the first glyph's centre: the width less that glyph's left half.
    unsigned int const most =
        ColumnsWithin(font, KEYS_LINE_SIZE, width - KeysStepsOf(font, KEYS_LINE_SIZE).half);
    if (most == 0)
        return text;
    // The entries: a piece between separators that names nothing (no ':') is more keys of the entry before.
    std::string const separator = " / ";
    std::string const all = text.ToUTF8();
    std::vector<std::string> entries;
    for (size_t start = 0;;)
    {
        size_t const end = all.find(separator, start);
        std::string const piece =
            all.substr(start, end == std::string::npos ? std::string::npos : end - start);
        // From "Move: A / D / Jump: Space" come the pieces "Move: A", "D" and "Jump: Space"; "D"
        // has no colon and joins the first, which leaves two entries. The first piece opens an
        // entry either way, so back() has one to work on.
        if (entries.empty() || piece.find(':') != std::string::npos)
            entries.push_back(piece);
        else
            entries.back() += separator + piece;
        if (end == std::string::npos)
            break;
        start = end + separator.size();
    }
    // A single entry over the limit sends the whole text to the other layout below.
    bool const fit =
        std::all_of(entries.begin(), entries.end(),
                    [most](std::string const& entry) { return BrTextLines::CountCharacters(entry) <= most; });
    if (fit)
    {
        std::string laid;
        for (std::string const& line :
             BrTextLines::BreakPieces(entries, separator, most, BrTextLines::Fill::Even))
            laid += (laid.empty() ? "" : "\n") + line;
        return KeysFromUTF8(laid, text);
    }
    // An entry too wide alone: every entry on a line of its own, broken at spaces where it must be.
    std::string laid;
    for (std::string const& entry : entries)
        laid += (laid.empty() ? "" : "\n") +
                WrapToWidth(KeysFromUTF8(entry, NoxUnicode()), font, KEYS_LINE_SIZE, width).ToUTF8();
    return KeysFromUTF8(laid, text);
}

// Gives half the width of the longest line and the height of all lines together, for text centred
// on its position. Without a font both are 0.
void MeasureCentredText(NoxUnicode const& text, NoxFont const* font, float sizeCoef, float& halfWidth,
                        float& height)
{
    halfWidth = 0.0f;
    height = 0.0f;
    if (font == nullptr)
        return;
    KeysGlyphSteps const steps = KeysStepsOf(font, sizeCoef);
    float const h = font->GetRealSymbolHeight() * sizeCoef;
    std::string const all = text.ToUTF8();
    unsigned int lines = 0;
    // The loop still runs when start equals the size, so an empty text counts as one line and a
    // closing line break adds one.
    for (size_t start = 0; start <= all.size(); ++lines)
    {
        size_t end = all.find('\n', start);
        if (end == std::string::npos)
            end = all.size();
        unsigned int const n = BrTextLines::CountCharacters(all.substr(start, end - start));
        // With an advance of 12 and a half-width of 10, a line of 5 characters reaches 4 * 12 *
        // 0.5 + 10 = 34 from the middle.
        if (n > 0)
            halfWidth = std::max(halfWidth, static_cast<float>(n - 1) * steps.advance * 0.5f + steps.half);
        start = end + 1;
    }
    // A line stands h either side of its middle, the next one 2 h lower.
    height = lines > 0 ? 2.0f * h * static_cast<float>(lines) : 0.0f;
}

// Shows a line of key names on a dark strip. The label is made once, while its handle is empty;
// each call fits the label and the strip to the new text and place. A width of 0 or less shows the
// text without breaking it.
NoxLabel* ShowKeysLine(BrMainMenuState& screen, KeysLine& line, NoxUnicode const& text,
                       NoxVector3D const& position, float width)
{
    BrApplication* application = screen.GetApplication();
    NoxFont* font = application != nullptr ? application->GetZedoVavidOvarFont() : nullptr;
    NoxUnicode const shown = width > 0.0f ? LayOutKeys(text, font, width) : text;
    // The strip first, so that the HUD's order by depth keeps it under its line.
    float halfWidth = 0.0f;
    float height = 0.0f;
    MeasureCentredText(shown, font, KEYS_LINE_SIZE, halfWidth, height);
    NoxGameAsset* backing = line.backing.Get();
    // Asked for at 1 by 1, so that the scale set below gives the strip its size.
    if (screen.CreateBlackScreen(backing, 1.0f, 1.0f, position.GetZ() - KEYS_BACKING_DEPTH))
    {
        line.backing = NoxGameAssetHandle(backing);
        if (auto* material = dynamic_cast<NoxColorMaterial*>(backing->GetMesh()->GetMaterial()))
            material->SetColor(NoxColor(0.04f, 0.04f, 0.09f, 0.92f));
        float const lineHalfHeight = font != nullptr ? font->GetRealSymbolHeight() * KEYS_LINE_SIZE : 0.0f;
        bool const empty = shown.Length() == 0 || font == nullptr;
        // With nothing to stand behind, the strip gets no size, where the margins alone would
        // still show a small box.
        backing->SetScale(NoxVector3D(empty ? 0.0f : 2.0f * (halfWidth + KEYS_BACKING_MARGIN),
                                      empty ? 0.0f : height + 2.0f * KEYS_BACKING_MARGIN, 1.0f));
        // The position is the middle of the first line, so the strip is centred on the whole
        // block. With a half-height of 15 and two lines, height is 60 and the strip's middle lies
        // at 15 - 30 = -15 from the position, halfway between the lines; with one line the offset
        // is 0.
        backing->SetPosition(NoxVector3D(position.GetX(), position.GetY() + lineHalfHeight - height * 0.5f,
                                         position.GetZ() - KEYS_BACKING_DEPTH));
        backing->SetRender(true, true);
    }
    if (line.label.Get() == nullptr && application != nullptr)
        line.label =
            NoxGameAssetHandle(MakeLabel(screen, BrNames::Menu::POPUP_TITLE, shown, font, KEYS_LINE_SIZE,
                                         NoxColor(0.85f, 0.85f, 0.85f, 1.0f), position));
    NoxLabel* label = line.GetLabel();
    if (label != nullptr)
    {
        // Set again for a label from an earlier call, which still has the old text and place.
        label->SetText(shown);
        label->SetPosition(position);
        Show(screen, label);
    }
    return label;
}

// Both pieces are kept for the next ShowKeysLine. Hide accepts null, so a line that was not shown
// yet can be hidden too.
void HideKeysLine(BrMainMenuState const& screen, KeysLine const& line)
{
    Hide(screen, line.GetLabel());
    Hide(screen, line.GetBacking());
}

bool IsGoOnPress(BrMainMenuState const& screen, unsigned int player, NoxInputEvent const& event)
{
    // Escape counts whatever the player has bound; the start action depends on that player's
    // control map.
    return IsEscapeDown(event) || IsActionInEvent(screen, player, ACTION_START, event);
}

bool IsEscapeDown(NoxInputEvent const& event)
{
    if (event.GetType() != NOX_EVENT_KEY_DOWN)
        return false;
    auto const* key = dynamic_cast<NoxKeyboardEvent const*>(&event);
    return key != nullptr && key->GetKey() == NOX_KEY_ESCAPE;
}

// Beyond the press itself, this asks that no fade is running and no other screen is on its way, so
// a press during a change of screens is not answered.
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
    // The analogic test returns a number, and anything other than 0 counts as the action. A
    // missing profile or map counts as no action.
    return map != nullptr && map->TestActionInEventAnalogic(static_cast<BrAction>(action), event) != 0.0f;
}

// Wraps a text that already has line breaks: they become spaces first, so that the old breaks do
// not decide the new lines. Replacing single bytes keeps UTF-8 intact, since no byte of a longer
// character equals a carriage return or line feed.
NoxUnicode RewrapToWidth(NoxUnicode const& text, NoxFont const* font, float sizeCoef, float width)
{
    std::string flowing = text.ToUTF8();
    for (char& c : flowing)
        if (c == '\r' || c == '\n')
            c = ' ';
    NoxUnicode joined;
    // If the conversion fails, the text is wrapped with its old breaks still in it.
    if (!joined.SetFromUTF8(flowing.c_str(), static_cast<unsigned int>(flowing.size())))
        joined = text;
    return WrapToWidth(joined, font, sizeCoef, width);
}
} // namespace BrMenuScreenParts
