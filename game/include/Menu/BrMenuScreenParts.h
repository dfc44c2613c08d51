#pragma once

#include "BrAction.h"
#include "BrTextLines.h"
#include "NoxColor.h"
#include "NoxFontAlign.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"

#include <initializer_list>

class BrGameAsset;
class BrButton;
class BrMainMenu;
class BrMainMenuState;
class NoxFont;
class NoxGameAsset;
class NoxInputEvent;
class NoxLabel;

// The pictures and labels the menu screens put on the HUD. Screens hold them by handle: an object the
// object manager has already freed reads as null and is skipped.
namespace BrMenuScreenParts
{
// Lets the menu make the pause, credits and story screens that the other screens ask for by name.
void RegisterScreenMakers(BrMainMenu& menu);

// A picture made through the application's object manager and owned by the screen; null without an
// application.
BrGameAsset* MakePicture(BrMainMenuState& screen, char const* type, NoxVector3D const& position,
                         char const* startAnimation,
                         NoxVector3D const& scale = NoxVector3D(1.0f, 1.0f, 1.0f));
// A label with a transparent background, owned by the screen; null without an application.
NoxLabel* MakeLabel(BrMainMenuState& screen, char const* type, NoxUnicode const& text, NoxFont* font,
                    float sizeCoef, NoxColor const& colour, NoxVector3D const& position,
                    NoxFontAlign align = NOX_FONT_ALIGN_CENTER);
// The screen title: the key's text in the orange font, starting at the top left so that a long one runs
// to the right and never off the screen.
NoxLabel* MakeTitle(BrMainMenuState& screen, char const* type, char const* key);
// Enabled with its children and attached to the HUD root (once).
void Show(BrMainMenuState const& screen, NoxGameAsset* asset);
// Detached from the HUD root and disabled with its children.
void Hide(BrMainMenuState const& screen, NoxGameAsset* asset);
// Out of its menu and disabled, ready for the screen's next entry.
void PutAway(BrButton* button);
// The full-screen black square and, above it, the game-over banner with its localised title: made at the
// first call, shown at each.
void ShowGameOverTitle(BrMainMenuState& screen, NoxGameAssetHandle& blackScreen, NoxGameAssetHandle& picture);
// The title label on the banner; null before the banner is made.
NoxLabel* GetGameOverTitle(NoxGameAssetHandle const& picture);
constexpr float GAME_OVER_TITLE_SIZE = 1.2f; // font size coefficient
constexpr float GAME_OVER_TITLE_Y = 110.0f;  // HUD units above the banner's position: its picture's centre
// Handed to the object manager for deletion at the end of the frame.
void Delete(BrMainMenuState const& screen, NoxGameAssetHandle const& asset);
bool IsOnHud(BrMainMenuState const& screen, NoxGameAsset const* asset);
// The label's font colour with another alpha.
void SetAlpha(NoxLabel* label, float alpha);
// The characters a line of the font at that size holds within `width` HUD units, counted from the first
// glyph's centre (a left-aligned label's position) to the last glyph's right edge; 0 without a font.
unsigned int ColumnsWithin(NoxFont const* font, float sizeCoef, float width);
// The text broken at spaces into lines that the font, at that size, draws within `width` HUD units, each of
// its own lines filled as `fill` says (BrTextLines::WrapLines); the text as it is without a font.
NoxUnicode WrapToWidth(NoxUnicode const& text, NoxFont const* font, float sizeCoef, float width,
                       BrTextLines::Fill fill = BrTextLines::Fill::Full);
// The text's own line breaks, made for another box, joined, and its lines filling this width instead.
NoxUnicode RewrapToWidth(NoxUnicode const& text, NoxFont const* font, float sizeCoef, float width);
// Sets a clickable label's text. A label's box is centred on its position whatever its alignment, so a
// left-aligned one would answer on the empty left and not on the end of its text: its box is put over the
// glyphs the font draws.
void SetClickableText(NoxLabel* label, NoxUnicode const& text);

// The line at the foot of a text over black that says which keys go on (Return or Escape, or the text of
// that key): made at the first call, given the current language's words and shown at each.
NoxLabel* ShowGoOnPrompt(BrMainMenuState& screen, NoxGameAssetHandle& prompt, char const* textKey = nullptr);
constexpr float GO_ON_PROMPT_Y = -440.0f; // HUD units: below a full screen of text
// The text of a line naming a player's keys: the language's text of that key, its %s filled in order with
// the names of the player's bindings of the actions (BrBindingText); empty without a profile or when the text
// does not take them.
NoxUnicode KeysText(BrMainMenuState const& screen, unsigned int player, char const* textKey,
                    std::initializer_list<BrAction> actions);
// The same with each action of its own player's map.
struct PlayerAction
{
    unsigned int player;
    BrAction action;
};
NoxUnicode KeysText(BrMainMenuState const& screen, char const* textKey,
                    std::initializer_list<PlayerAction> actions);
// A line naming a screen's keys and the dark strip it is written on, which keeps it readable over any
// picture.
struct KeysLine
{
    NoxGameAssetHandle label;
    NoxGameAssetHandle backing;

    NoxLabel* GetLabel() const;
    NoxGameAsset* GetBacking() const;
};
// The line under a screen's choices that names its keys, grey and smaller than they, on its strip: made at
// the first call, given the text and the place (its first line's middle), and shown at each. A width above 0
// lays the text out within it (LayOutKeys).
NoxLabel* ShowKeysLine(BrMainMenuState& screen, KeysLine& line, NoxUnicode const& text,
                       NoxVector3D const& position, float width = 0.0f);
// The line and its strip off the HUD.
void HideKeysLine(BrMainMenuState const& screen, KeysLine const& line);
constexpr float KEYS_LINE_SIZE = 0.4f;       // font size coefficient
constexpr float KEYS_BACKING_MARGIN = 12.0f; // HUD units of strip around the glyphs
constexpr float KEYS_BACKING_DEPTH = 0.005f; // how far the strip lies behind its line
// A keys text in as few lines as fit the width at the keys lines' size, broken only between its entries
// (an entry is "name: keys", the keys themselves perhaps "A / D"), the entries shared out so that the longest
// line is as short as can be; an entry wider than the width alone is broken at spaces. The text as it is
// without a font.
NoxUnicode LayOutKeys(NoxUnicode const& text, NoxFont const* font, float width);
// Where the font draws a text of centred lines at that size around a position: half its widest line's width,
// and the height from its first line's top down to its last line's foot (HUD units).
void MeasureCentredText(NoxUnicode const& text, NoxFont const* font, float sizeCoef, float& halfWidth,
                        float& height);
// The text of the line under a yes/no question's answers: player 1's keys for Yes, No and answering, and Escape.
NoxUnicode QuestionKeysText(BrMainMenuState const& screen);
// A press of the keys that line names: Escape, or the player's pause action (Return on the keyboard's map).
bool IsGoOnPress(BrMainMenuState const& screen, unsigned int player, NoxInputEvent const& event);
// A press of the Escape key.
bool IsEscapeDown(NoxInputEvent const& event);
// A press (NoxInputPress::IsPress) while the screen stands: a press made while it still fades in, or once the
// next screen is asked for, does not count.
bool IsPressOnSettledScreen(BrMainMenuState const& screen, NoxInputEvent const& event);
// Whether the current profile's control map of that player gives the action a strength in the event;
// false without a profile or map.
bool IsActionInEvent(BrMainMenuState const& screen, unsigned int player, int action,
                     NoxInputEvent const& event);
} // namespace BrMenuScreenParts
