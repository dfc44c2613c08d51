#pragma once

#include "BrTextDesc_struct.h"
#include "NoxButton.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

class BrGameAsset;
class BrMenu;
class BrMenuFocus;
class NoxGameAssetManager;
class NoxSprite;
class NoxSpriteAnimationFrame;
struct BrButtonDesc;

// The button of the menu screens: an engine button (its clear quad catches the cursor, its label draws the
// text) paired with a background picture held on frame 0, or frame 1 while the cursor is over it. Its text
// is looked up when it is a localisation key. Added to a menu, it and its background join the HUD.
class BrButton : public NoxButton
{
public:
    using NoxButton::Create;
    using NoxButton::SetEnabled;

    BrButton();
    // Frees nothing of its own: the background goes through the deletion operations.
    ~BrButton() override;

    // Button and background through the manager, in no tree and no menu, background frozen on frame 0;
    // null when the manager makes no button. A text that is a localisation key ("LOC" and five digits)
    // shows the current language's text, any other text shows as it is.
    static BrButton* Spawn(BrMenu& menu, char const* text, BrTextDesc_struct const& style,
                           NoxVector3D const& position, char const* backgroundAnimation);
    static BrButton* Spawn(NoxGameAssetManager& manager, char const* text, BrTextDesc_struct const& style,
                           NoxVector3D const& position, char const* backgroundAnimation);
    // For a button that belongs to a game object: spawned when missing (menu font, centred, 0.5), enabled,
    // its click calling back with the owner. It joins no menu.
    static void Declare(BrGameAsset& owner, BrButton*& button, char const* text, char const* backgroundAnimation,
                        CursorCallback callback, NoxVector3D const& position);
    // Takes a button out of service (see Retire) and hands it and its background to the object manager.
    static void DeleteGameAssets(BrButton* button);

    // Label and background too; false when any of the three had no manager.
    bool DeleteThisGameAsset() override;
    void SetRender(bool render, bool children) override;
    void CursorEntered(NoxCursor* cursor) override;
    void CursorExit(NoxCursor* cursor) override;
    void CursorPressed(NoxCursor* cursor) override;

    virtual void Create(BrButtonDesc* desc);
    // Button, label and background; the button shows its normal colours and the background frame 0. A
    // disabled button is still drawn.
    virtual void SetEnabled(bool enabled);
    // The background, then the button, join the HUD root of the menu's application; a button in another
    // menu leaves that one first. Null or the same menu changes nothing.
    virtual void AddToMenu(BrMenu* menu);
    virtual void RemoveFromMenu();
    virtual void PlayBrSound(NoxUnicode const& sound);
    virtual void SetButtonScale(NoxVector3D const& scale);

    // Out of its menu, disabled and without callbacks: nothing it does reaches its screen any more.
    void Retire();
    void SetBackgroundFrame(unsigned int frame);
    // The button moves onto the background's x and y, keeping its own depth.
    void CenterTextOnButtonBackground();
    // The button's quad, which the cursor is tested against, grows to cover the background's frame 0:
    // the whole drawn button answers, not only its text.
    void CoverBackground();
    // Frame 0's sprite of the background's animation; null when any link is missing.
    NoxSprite* GetBackgroundSprite() const;
    BrGameAsset* GetBackground() const;
    BrMenu* GetMenu() const { return m_pMenu; }
    // The key focus whose widgets the button is among, told when a pointer enters or leaves the button:
    // the pointer and the keys light one button at a time. Null: none.
    void SetMenuFocus(BrMenuFocus* focus) { m_pFocus = focus; }
    BrMenuFocus* GetMenuFocus() const { return m_pFocus; }

private:
    // Frame 0 of the background's animation; null when any link is missing.
    NoxSpriteAnimationFrame* GetBackgroundFrame() const;

    NoxGameAssetHandle m_Background; // owned through the object manager
    BrMenu* m_pMenu = nullptr;       // not owned
    BrMenuFocus* m_pFocus = nullptr; // not owned; it lets go of the button before it goes
};
