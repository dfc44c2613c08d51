#pragma once

#include "BrMenuState.h"
#include "NoxFontAlign.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"
#include "NoxWidget.h"

#include <vector>

class BrApplication;
class BrButton;
class BrGameAsset;
class BrMainMenu;
class NoxColorMaterial;
class NoxFont;
class NoxGameAsset;
class NoxLabel;

// The base of every screen of the game. Entering an ordinary screen turns the players off, closes the
// scene and starts the screen's music unless it already plays; a screen available from levels leaves the
// running game alone, so it can show during play.
// The screen's widgets follow one pattern, kept here so that no screen writes it out: each is made on the
// first Enter that finds it missing and owned by the screen from then on (OwnWidget; the Show, Declare and
// Make helpers own what they make); Exit takes every owned widget off the HUD (buttons out of the menu) and
// disables it without deleting it, so a screen entered again re-uses them; the screen's deletion hands
// them to the object manager, buttons taken out of service first so that no click reaches a deleted screen.
class BrMainMenuState : public BrMenuState
{
public:
    static unsigned long const m_TypeID;

    // A screen the play itself asks for (the next scene, the continue, the level's end) beats a pause or a
    // drop-in that a player asked for in the same frame: lost, the play would never go on.
    static constexpr int PLAY_FLOW_PRIORITY = 1;

    explicit BrMainMenuState(BrMainMenu* menu, int priority = 0);
    // Deletes the owned widgets and gives back the black screens' materials.
    ~BrMainMenuState() override;

    void Enter() override;
    // Hides the owned widgets; a screen with more to undo calls it from its own Exit.
    void Exit() override;
    bool IsA(unsigned long id) const override;

    // Every music a menu screen plays (Sounds.xml must list each, which the start-up check sees to).
    static std::vector<char const*> Musics();

    void SetMusicName(char const* name) { m_MusicName = name; }
    NoxUnicode const& GetMusicName() const { return m_MusicName; }
    void SetIsAvailableFromLevels(bool available) { m_IsAvailableFromLevels = available; }
    bool GetIsAvailableFromLevels() const { return m_IsAvailableFromLevels; }

    BrMainMenu* GetMainMenu() const;
    BrApplication* GetApplication() const;

    // The key's text in the current language, copied: a later look-up or a change of language does not
    // change it. Empty without a localisation kit.
    NoxUnicode GetLoc(char const* id) const;
    // The key's text with its first "%u" (or "%d", "%i") replaced by the value and "%%" by "%"; the text
    // itself is never read as a format. At most maxLength - 1 characters; empty without a kit.
    NoxUnicode GetLoc(unsigned int maxLength, char const* id, unsigned int value) const;

    // Spawns the button when missing (menu font, centred, 0.5), enables it, puts it in the menu and sets
    // its click to call back with `screen`.
    void DeclareButton(BrMainMenuState* screen, BrButton*& button, char const* text,
                       char const* backgroundAnimation, NoxWidget::CursorCallback callback,
                       NoxVector3D const& position);
    // An opaque black quad of that size (HUD units) centred on the HUD at that depth, made when missing
    // and attached to the HUD root; false when it is not complete.
    bool CreateBlackScreen(NoxGameAsset*& asset, float width, float height, float depth);

    // The screen owns the widget from now on (once, however often it is handed over); null is ignored.
    void OwnWidget(NoxGameAsset* widget);
    template <class T> T* Own(T* widget)
    {
        OwnWidget(widget);
        return widget;
    }
    // Every owned widget off the HUD root and disabled with its children; buttons out of the menu.
    void HideWidgets();
    unsigned int GetOwnedWidgetCount() const { return static_cast<unsigned int>(m_Widgets.size()); }

protected:
    // A button the screen made itself: owned like any widget.
    void KeepButton(BrButton* button);

    // The shared steps of the screens' objects. A picture is made when missing (playing the animation
    // from its creation); then, on every call, placed, playing the animation, enabled and on the HUD once.
    void ShowPicture(BrGameAsset*& picture, char const* type, char const* animation,
                     NoxVector3D const& position);
    // A label white on nothing, made when missing with that text and font (null: the menu font); then
    // placed, enabled and on the HUD once.
    void ShowLabel(NoxLabel*& label, char const* type, NoxUnicode const& text, NoxFontAlign align,
                   float sizeCoef, NoxVector3D const& position, NoxFont* font = nullptr);
    // Off the HUD and disabled with its children; nothing for a null object.
    void HideAsset(NoxGameAsset* asset);
    // To the object manager for deletion at the end of the frame; the pointer is cleared.
    template <class T> void DeleteAsset(T*& asset)
    {
        DeleteObject(asset);
        asset = nullptr;
    }
    void DeleteObject(NoxGameAsset* asset);

private:
    struct BlackScreen
    {
        NoxGameAssetHandle m_Asset;
        NoxColorMaterial* m_Material; // from the material shelf
    };

    NoxUnicode m_MusicName;
    bool m_IsAvailableFromLevels = false;
    std::vector<NoxGameAssetHandle> m_Widgets; // owned, in the order they were made
    std::vector<BlackScreen> m_BlackScreens;
};
