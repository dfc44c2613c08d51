/*
 * Joins a clickable label to a separate background picture and keeps the two in step. Spawn
 * creates both, centres the button on the picture and widens the button's quad to cover it. The
 * picture is not a child of the button, so enabling, rendering, scaling, menu membership and
 * deletion are each passed on to it by hand. AddToMenu and RemoveFromMenu attach and detach the
 * pair, and Retire cuts every callback before DeleteGameAssets asks for deletion. Cursor events
 * change the picture's frame, play sounds and inform the menu focus.
 */
#include "BrButton.h"

#include "BrApplication.h"
#include "BrButtonDesc.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrLocKit.h"
#include "BrMenu.h"
#include "BrMenuFocus.h"
#include "BrNames.h"
#include "BrSoundPlayer.h"
#include "NoxGameAssetManager.h"
#include "NoxLabel.h"
#include "NoxMesh.h"
#include "NoxSprite.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationFrame.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxVector2D.h"
#include "NoxVertex.h"

#include <algorithm>
#include <cmath>

namespace
{
BrApplication* GameOf(NoxGameAssetManager const* manager)
{
    // Null both without a manager and when the application is not a BrApplication, so callers test
    // one result for both cases.
    return manager != nullptr ? dynamic_cast<BrApplication*>(manager->GetApplication()) : nullptr;
}

// The text a button shows: a localisation key's text in the current language, else the text itself.
NoxUnicode ButtonText(NoxGameAssetManager const& manager, char const* text)
{
    BrApplication* application = GameOf(&manager);
    BrLocKit* kit = application != nullptr ? application->GetLocKit() : nullptr;
    if (kit != nullptr && BrLocKit::IsLocRef(text))
        return kit->GetText(NoxUnicode(text));
    // Reached also for a null text, which is no key and becomes an empty label.
    return NoxUnicode(text != nullptr ? text : "");
}
} // namespace

BrButton::BrButton() = default;

BrButton::~BrButton() = default;

void BrButton::Create(BrButtonDesc* desc)
{
    NoxButton::Create(desc);
}

BrButton* BrButton::Spawn(BrMenu& menu, char const* text, BrTextDesc_struct const& style,
                          NoxVector3D const& position, char const* backgroundAnimation)
{
    BrApplication* application = menu.GetApplication();
    NoxGameAssetManager* manager = application != nullptr ? application->GetGameAssetManager() : nullptr;
    if (manager == nullptr)
        return nullptr;
    return Spawn(*manager, text, style, position, backgroundAnimation);
}

BrButton* BrButton::Spawn(NoxGameAssetManager& manager, char const* text, BrTextDesc_struct const& style,
                          NoxVector3D const& position, char const* backgroundAnimation)
{
    BrGameAssetDesc backgroundDesc;
    backgroundDesc.m_Type = BrNames::Menu::BUTTON_BACKGROUND;
    BrButtonDesc desc;
    desc.m_Type = BrNames::Menu::BUTTON;
    desc.m_Position = position;
    desc.m_LabelDesc.m_Font = style.m_Font;
    desc.m_LabelDesc.m_Align = style.m_Align;
    desc.m_LabelDesc.m_FontSizeCoef = style.m_FontSizeCoef;
    desc.m_LabelDesc.m_Text = ButtonText(manager, text);
    BrButton* button = manager.CreateGameAsset<BrButton, BrButtonDesc>(&desc, false);
    if (button == nullptr)
        return nullptr;
    BrGameAsset* background = manager.CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&backgroundDesc, false);
    // Without a picture the button is still returned. The methods that use the background
    // therefore test it for null.
    if (background == nullptr)
        return button;
    // Stored before the calls below, since centring and covering reach the picture through this
    // handle.
    button->m_Background = NoxGameAssetHandle(background);
    background->SetPosition(position);
    // Has to come before centring and covering: both take the sprite from the player's current
    // animation and do nothing when there is none.
    background->PlaySpriteAnimation(NoxUnicode(backgroundAnimation != nullptr ? backgroundAnimation : ""), false,
                                    false);
    background->SetMaterialMipMapAndWrapParameters(MIPMAP_LINEAR, WRAP_CLAMP, 0);
    // Centring comes before covering, because CoverBackground measures the distance between the
    // two positions. Moving the button afterwards would carry its quad off the picture.
    button->CenterTextOnButtonBackground();
    button->CoverBackground();
    background->FreezeAnimOnFrame(0);
    return button;
}

void BrButton::Declare(BrGameAsset& owner, BrButton*& button, char const* text, char const* backgroundAnimation,
                       CursorCallback callback, NoxVector3D const& position)
{
    NoxGameAssetManager* manager = owner.GetGameAssetManager();
    // Creates the button only while the caller's pointer is null. A later call with the same
    // pointer enables it and sets the callback again, but ignores the text, animation and position
    // passed in.
    if (button == nullptr && manager != nullptr)
    {
        BrApplication* application = GameOf(manager);
        BrTextDesc_struct const style = {application != nullptr ? application->GetZedoVavidOvarFont() : nullptr,
                                         NOX_FONT_ALIGN_CENTER, 0.5f};
        button = Spawn(*manager, text, style, position, backgroundAnimation);
    }
    if (button == nullptr)
        return;
    button->SetEnabled(true);
    // The owner is the callback's data, so it must live until the button is retired or given
    // another callback.
    button->SetPressedAndReleasedCallback(callback, &owner);
}

BrGameAsset* BrButton::GetBackground() const
{
    return m_Background.GetAs<BrGameAsset>();
}

// Detaches the button without deleting it. The enter, exit and press callbacks and the focus are
// all dropped, so later cursor events no longer reach the screen that set them.
void BrButton::Retire()
{
    RemoveFromMenu();
    SetEnabled(false);
    SetEnterCallback(nullptr, nullptr);
    SetExitCallback(nullptr, nullptr);
    SetPressedAndReleasedCallback(nullptr, nullptr);
    m_pFocus = nullptr;
}

void BrButton::DeleteGameAssets(BrButton* button)
{
    if (button == nullptr)
        return;
    // Read before Retire(), which clears m_pMenu through RemoveFromMenu. Read later, it would be
    // null and the deletion would bypass the menu.
    BrMenu* menu = button->m_pMenu;
    BrGameAsset* background = button->GetBackground();
    // Until the end of the frame the button still hears the mouse: nothing may call back into a screen
    // that is going away.
    button->Retire();
    if (menu != nullptr)
    {
        menu->DeleteGameAsset(button);
        menu->DeleteGameAsset(background);
        return;
    }
    if (NoxGameAssetManager* manager = button->GetGameAssetManager())
    {
        manager->DeleteGameAsset(button);
        manager->DeleteGameAsset(background);
    }
}

bool BrButton::DeleteThisGameAsset()
{
    // Each part is tried even if an earlier one could not be deleted. A handle is cleared only on
    // success, so another call skips what is gone and tries the rest again; true means that
    // nothing refused.
    bool deleted = true;
    if (NoxLabel* label = GetLabel())
    {
        if (label->DeleteThisGameAsset())
            m_Label = NoxGameAssetHandle();
        else
            deleted = false;
    }
    if (BrGameAsset* background = GetBackground())
    {
        if (background->DeleteThisGameAsset())
            m_Background = NoxGameAssetHandle();
        else
            deleted = false;
    }
    if (!NoxGameAsset::DeleteThisGameAsset())
        deleted = false;
    return deleted;
}

void BrButton::SetEnabled(bool enabled)
{
    NoxWidget::SetEnabled(enabled, true);
    if (BrGameAsset* background = GetBackground())
        background->SetEnabled(enabled, true);
    // The widget forgot the cursors over it: no hover or press look may outlive them, or a screen that
    // comes back shows the text of its last clicked button grey.
    ShowColors(m_BackgroundColor, m_FontColor);
    SetBackgroundFrame(0);
}

void BrButton::SetRender(bool render, bool children)
{
    // The children flag does not reach the background, which is attached beside the button and not
    // under it.
    NoxGameAsset::SetRender(render, children);
    if (BrGameAsset* background = GetBackground())
        background->SetRender(render, children);
}

void BrButton::SetButtonScale(NoxVector3D const& scale)
{
    // Both take the same scale, or the picture would no longer match the quad that covers it.
    SetScale(scale);
    if (BrGameAsset* background = GetBackground())
        background->SetScale(scale);
}

void BrButton::SetBackgroundFrame(unsigned int frame)
{
    if (BrGameAsset* background = GetBackground())
        background->FreezeAnimOnFrame(frame);
}

NoxSpriteAnimationFrame* BrButton::GetBackgroundFrame() const
{
    BrGameAsset* background = GetBackground();
    NoxSpriteAnimationPlayer* player = background != nullptr ? background->GetSpriteAnimationPlayer() : nullptr;
    NoxSpriteAnimation* animation = player != nullptr ? player->GetSpriteAnimation() : nullptr;
    // An empty animation has no frame 0 to return. Frame 0 is used even while another one is
    // shown, so the measured size does not depend on hovering.
    if (animation == nullptr || animation->GetFrameCount() == 0)
        return nullptr;
    return animation->GetFrame(0);
}

NoxSprite* BrButton::GetBackgroundSprite() const
{
    NoxSpriteAnimationFrame* frame = GetBackgroundFrame();
    return frame != nullptr ? frame->GetSprite() : nullptr;
}

void BrButton::CoverBackground()
{
    NoxSpriteAnimationFrame* frame = GetBackgroundFrame();
    NoxMesh* mesh = GetMesh();
    // The loop below moves vertices 0 to 3, so the mesh must have at least four.
    if (frame == nullptr || frame->GetSprite() == nullptr || mesh == nullptr || mesh->GetVertexCount() < 4)
        return;
    // The background's quad, as the sprite mesh lays it around the background, seen from the button.
    NoxVector3D const shift = GetBackground()->GetPosition() - GetPosition();
    NoxVector2D const size = frame->GetSprite()->GetDimension();
    NoxVector2D const offset = frame->GetSpriteOffset();
    // Half the size on each side of the shifted centre: a width of 200 with offset 10 and no shift
    // gives -90 and 110. The absolute value keeps left below right for a negative dimension.
    float const left = shift.GetX() + offset.GetX() - 0.5f * std::fabs(size.GetX());
    float const right = shift.GetX() + offset.GetX() + 0.5f * std::fabs(size.GetX());
    float const bottom = shift.GetY() + offset.GetY() - 0.5f * std::fabs(size.GetY());
    float const top = shift.GetY() + offset.GetY() + 0.5f * std::fabs(size.GetY());
    // Corners bottom-left, top-left, top-right, bottom-right; the quad only grows, so a text wider than
    // its picture still answers where it is drawn.
    for (unsigned int i = 0; i < 4; ++i)
    {
        NoxVertex* vertex = mesh->GetVertex(i);
        NoxVector3D const at = vertex->GetPosition();
        // With picture edges at -90 and 110, a text quad from -50 to 50 grows to them, while one
        // from -120 to 120 keeps its own.
        float const x = i < 2 ? std::min(at.GetX(), left) : std::max(at.GetX(), right);
        float const y = i == 0 || i == 3 ? std::min(at.GetY(), bottom) : std::max(at.GetY(), top);
        vertex->SetPosition(NoxVector3D(x, y, at.GetZ()));
    }
    // The volumes derive from the vertices, so without this they would still describe the quad
    // before it grew.
    mesh->BuildBoundingVolumes();
}

void BrButton::CenterTextOnButtonBackground()
{
    if (GetBackgroundSprite() == nullptr)
        return;
    NoxVector3D const at = GetBackground()->GetPosition();
    // Only x and y are taken from the picture; the button keeps its own z, so their relative depth
    // is unchanged.
    SetPosition(NoxVector3D(at.GetX(), at.GetY(), GetPosition().GetZ()));
}

void BrButton::AddToMenu(BrMenu* menu)
{
    // Adding to the current menu again does nothing, so the pair is not attached twice.
    if (menu == nullptr || menu == m_pMenu)
        return;
    if (m_pMenu != nullptr)
        RemoveFromMenu();
    BrApplication* application = menu->GetApplication();
    NoxGameAsset* hud = application != nullptr ? application->GetHUDRoot() : nullptr;
    if (hud != nullptr)
    {
        if (BrGameAsset* background = GetBackground())
            hud->AddChild(background);
        hud->AddChild(this);
    }
    // Set even when there is no HUD root to attach to, so DeleteGameAssets still goes through the
    // menu.
    m_pMenu = menu;
}

void BrButton::RemoveFromMenu()
{
    if (m_pMenu == nullptr)
        return;
    BrGameAsset* background = GetBackground();
    // Asks each asset for its own parent, so this also works when AddToMenu found no HUD root and
    // attached nothing.
    if (background != nullptr && background->GetParent() != nullptr)
        background->GetParent()->RemoveChild(background);
    if (GetParent() != nullptr)
        GetParent()->RemoveChild(this);
    m_pMenu = nullptr;
}

void BrButton::PlayBrSound(NoxUnicode const& sound)
{
    // A missing manager, application or player means silence, not an error.
    BrApplication* application = GameOf(GetGameAssetManager());
    if (BrSoundPlayer* player = application != nullptr ? application->GetSoundPlayer() : nullptr)
        player->PlayBrSound(sound);
}

void BrButton::CursorEntered(NoxCursor* cursor)
{
    NoxButton::CursorEntered(cursor);
    // Frame 1 is the hovered look and frame 0 the one at rest. Frame and sound change for focus
    // and pointer alike.
    SetBackgroundFrame(1);
    PlayBrSound(NoxUnicode(BrNames::Menu::SOUND_SELECT));
    // A focus lights its buttons without a cursor; a cursor is the pointer.
    if (cursor != nullptr && m_pFocus != nullptr)
        m_pFocus->PointerEntered(this);
}

void BrButton::CursorExit(NoxCursor* cursor)
{
    NoxButton::CursorExit(cursor);
    SetBackgroundFrame(0);
    // Only a real cursor is reported, as on entry, so a focus that unlights the button with a null
    // cursor gets no call back.
    if (cursor != nullptr && m_pFocus != nullptr)
        m_pFocus->PointerLeft(this);
}

void BrButton::CursorPressed(NoxCursor* cursor)
{
    NoxButton::CursorPressed(cursor);
    PlayBrSound(NoxUnicode(BrNames::Menu::SOUND_NAVIGATE));
}
