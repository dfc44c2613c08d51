/*
 * Common ground of the menu's screens: it starts the menu music on entry, looks up localized text,
 * and builds buttons, pictures, labels and black quads on first use. The show methods take a
 * reference to the caller's pointer; while that is null they create the widget, and afterwards
 * they bring the same one back into view. Exit hides the widgets listed in m_Widgets without
 * deleting them, so a screen can be entered again, and the destructor deletes them. The colour
 * materials of the black quads are tracked apart in m_BlackScreens, because they come from the
 * application's material shelf.
 */
#include "BrMainMenuState.h"

#include "BrApplication.h"
#include "BrButton.h"
#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrLocKit.h"
#include "BrMainMenu.h"
#include "BrNames.h"
#include "BrScene.h"
#include "BrSoundPlayer.h"
#include "NoxColor.h"
#include "NoxColorMaterial.h"
#include "NoxGameAssetDesc.h"
#include "NoxGameAssetManager.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"
#include "NoxMaterialShelf.h"
#include "NoxMesh.h"
#include "NoxSoundManager.h"
#include "NoxVertex.h"

#include <string>

// The variable's own address is its value, which gives the class an id that no other variable's
// address can equal; IsA compares against it and then asks the base class.
unsigned long const BrMainMenuState::m_TypeID = reinterpret_cast<unsigned long>(&BrMainMenuState::m_TypeID);

namespace
{
// The text with its first unsigned place-holder filled in; every other character stays as it is.
std::string FillPlaceHolder(std::string const& text, unsigned int value)
{
    // With 7, "Wave %02u" gives "Wave 7": digits between the percent sign and the letter are
    // skipped, and no width or zero padding is applied.
    std::string out;
    bool filled = false;
    for (size_t i = 0; i < text.size(); ++i)
    {
        if (text[i] != '%' || i + 1 >= text.size())
        {
            out += text[i];
            continue;
        }
        // A doubled percent sign stands for one, as in printf, so "50%%" comes out as "50%"; the
        // extra step of i passes over its second half.
        if (text[i + 1] == '%')
        {
            out += '%';
            ++i;
            continue;
        }
        size_t end = i + 1;
        while (end < text.size() && text[end] >= '0' && text[end] <= '9')
            ++end;
        bool const isNumber = end < text.size() && (text[end] == 'u' || text[end] == 'd' || text[end] == 'i');
        // Only the first number is filled: "%u/%u" with 3 gives "3/%u". A later one, or a percent
        // sign before another letter, falls through to the plain copy below.
        if (!filled && isNumber)
        {
            out += std::to_string(value);
            filled = true;
            i = end;
            continue;
        }
        out += text[i];
    }
    return out;
}
} // namespace

BrMainMenuState::BrMainMenuState(BrMainMenu* menu, int priority)
    : BrMenuState(menu, priority), m_MusicName(BrNames::Menu::MUSIC_MENU)
{
}

BrMainMenuState::~BrMainMenuState()
{
    for (NoxGameAssetHandle const& handle : m_Widgets)
    {
        NoxGameAsset* widget = handle.Get();
        if (auto* button = dynamic_cast<BrButton*>(widget))
            BrButton::DeleteGameAssets(button);
        else
            DeleteObject(widget);
    }
    BrApplication* application = GetApplication();
    for (BlackScreen& black : m_BlackScreens)
    {
        // The mesh lets go of its material before the shelf deletes it, or an asset still alive
        // would point at a freed material. An asset whose handle gives null is passed over, but
        // its material is still deleted.
        if (NoxGameAsset* asset = black.m_Asset.Get())
            if (asset->GetMesh() != nullptr)
                asset->GetMesh()->SetMaterial(nullptr);
        if (application != nullptr && application->GetMaterialShelf() != nullptr)
            application->GetMaterialShelf()->DeleteMaterial(black.m_Material);
    }
}

BrMainMenu* BrMainMenuState::GetMainMenu() const
{
    return static_cast<BrMainMenu*>(GetMenu());
}

BrApplication* BrMainMenuState::GetApplication() const
{
    return GetMenu() != nullptr ? GetMenu()->GetApplication() : nullptr;
}

// Screens with m_IsAvailableFromLevels set stop after the base entry, so they leave the players,
// the scene and the music as they find them. The others deactivate the players, close the scene
// and see to the music.
void BrMainMenuState::Enter()
{
    BrMenuState::Enter();
    BrApplication* application = GetApplication();
    if (m_IsAvailableFromLevels || application == nullptr)
        return;
    application->ActivatePlayers(false);
    if (BrScene* scene = application->GetScene())
        scene->Close();
    // A failed start plays nothing: what it would read to play may be the damage it shows.
    if (!application->GetStartFailure().empty())
        return;
    NoxSoundManager* sounds = application->GetSoundManager();
    // When this screen's music is already playing it goes on without a restart, so moving between
    // screens that share a music causes no break; otherwise whatever music plays is stopped before
    // the new one begins.
    if (sounds != nullptr && sounds->IsSoundPlaying(m_MusicName))
        return;
    if (sounds != nullptr)
        sounds->StopAllMusics();
    PlayBrSound(m_MusicName);
}

std::vector<char const*> BrMainMenuState::Musics()
{
    return {BrNames::Menu::MUSIC_MENU, BrNames::MenuScreens::MUSIC_INTRO};
}

bool BrMainMenuState::IsA(unsigned long id) const
{
    return id == m_TypeID || BrMenuState::IsA(id);
}

NoxUnicode BrMainMenuState::GetLoc(char const* id) const
{
    BrApplication* application = GetApplication();
    BrLocKit* kit = application != nullptr ? application->GetLocKit() : nullptr;
    if (kit == nullptr || id == nullptr)
        return NoxUnicode();
    return kit->GetText(NoxUnicode(id));
}

NoxUnicode BrMainMenuState::GetLoc(unsigned int maxLength, char const* id, unsigned int value) const
{
    BrApplication* application = GetApplication();
    if (application == nullptr || application->GetLocKit() == nullptr || maxLength == 0)
        return NoxUnicode();
    // Filling works on UTF-8 bytes: every byte of a multi-byte character is 0x80 or above, so none
    // can pass for a percent sign or a digit.
    std::string const filled = FillPlaceHolder(GetLoc(id).ToUTF8(), value);
    NoxUnicode text;
    text.SetFromUTF8(filled.c_str(), static_cast<unsigned int>(filled.size()));
    if (text.Length() >= maxLength)
        text.Trunk(maxLength);
    return text;
}

void BrMainMenuState::Exit()
{
    HideWidgets();
}

// Each widget is listed once, since the destructor deletes what the list holds and a second entry
// would be handled twice. Null is ignored, so the result of a failed creation can be passed in.
void BrMainMenuState::OwnWidget(NoxGameAsset* widget)
{
    if (widget == nullptr)
        return;
    NoxGameAssetHandle const handle(widget);
    for (NoxGameAssetHandle const& kept : m_Widgets)
        if (kept == handle)
            return;
    m_Widgets.push_back(handle);
}

void BrMainMenuState::KeepButton(BrButton* button)
{
    OwnWidget(button);
}

void BrMainMenuState::HideWidgets()
{
    for (NoxGameAssetHandle const& handle : m_Widgets)
    {
        NoxGameAsset* widget = handle.Get();
        if (auto* button = dynamic_cast<BrButton*>(widget))
        {
            button->RemoveFromMenu();
            button->SetEnabled(false);
        }
        else
            HideAsset(widget);
    }
}

// The text, position and animation count only when the button is spawned. Each later call puts the
// button back in the menu after HideWidgets took it out and sets its callback anew, with screen as
// the callback's data.
void BrMainMenuState::DeclareButton(BrMainMenuState* screen, BrButton*& button, char const* text,
                                    char const* backgroundAnimation, NoxWidget::CursorCallback callback,
                                    NoxVector3D const& position)
{
    BrMenu* menu = GetMenu();
    BrApplication* application = GetApplication();
    if (menu == nullptr)
        return;
    if (button == nullptr)
    {
        BrTextDesc_struct const style = {application != nullptr ? application->GetZedoVavidOvarFont()
                                                                : nullptr,
                                         NOX_FONT_ALIGN_CENTER, 0.5f};
        button = BrButton::Spawn(*menu, text, style, position, backgroundAnimation);
        if (button == nullptr)
            return;
        KeepButton(button);
    }
    button->SetEnabled(true);
    button->AddToMenu(menu);
    button->SetPressedAndReleasedCallback(callback, screen);
}

// False without an application, or when there was no shelf to give the quad its material.
bool BrMainMenuState::CreateBlackScreen(NoxGameAsset*& asset, float width, float height, float depth)
{
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return false;
    if (asset == nullptr)
    {
        NoxGameAssetDesc desc;
        desc.m_Type = BrNames::Menu::BLACK_SCREEN;
        asset = Own(application->GetGameAssetManager()->CreateGameAsset<NoxGameAsset, NoxGameAssetDesc>(
            &desc, false));
    }
    asset->SetPosition(NoxVector3D(0.0f, 0.0f, depth));
    if (asset->GetMesh() == nullptr)
    {
        NoxMesh* mesh = new NoxMesh(application->GetRenderer());
        // Half extents, so the quad is centred on the asset: a width of 1280 puts its edges at x
        // -640 and 640.
        float const h = width * 0.5f;
        float const v = height * 0.5f;
        NoxVector3D const up(0.0f, 1.0f, 0.0f);
        mesh->AddVertex(new NoxVertex(NoxVector3D(-h, -v, 0.0f), NoxVector2D(0.0f, 1.0f), up));
        mesh->AddVertex(new NoxVertex(NoxVector3D(-h, v, 0.0f), NoxVector2D(0.0f, 0.0f), up));
        mesh->AddVertex(new NoxVertex(NoxVector3D(h, v, 0.0f), NoxVector2D(1.0f, 0.0f), up));
        mesh->AddVertex(new NoxVertex(NoxVector3D(h, -v, 0.0f), NoxVector2D(1.0f, 1.0f), up));
        mesh->BuildBoundingVolumes();
        asset->SetMesh(mesh);
        if (NoxMaterialShelf* shelf = application->GetMaterialShelf())
        {
            NoxColorMaterial* material = shelf->CreateColorMaterial();
            material->SetColor(NoxColor(0.0f, 0.0f, 0.0f, 1.0f));
            mesh->SetMaterial(material);
            m_BlackScreens.push_back({NoxGameAssetHandle(asset), material});
        }
    }
    asset->SetEnabled(true, true);
    if (application->GetHUDRoot() != nullptr)
        application->GetHUDRoot()->AddChild(asset);
    return asset != nullptr && asset->GetMesh() != nullptr && asset->GetMesh()->GetMaterial() != nullptr;
}

void BrMainMenuState::ShowPicture(BrGameAsset*& picture, char const* type, char const* animation,
                                  NoxVector3D const& position)
{
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    if (picture == nullptr)
    {
        BrGameAssetDesc desc;
        desc.m_Type = type;
        desc.m_StartAnimation = animation;
        picture = Own(
            application->GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc, false));
    }
    picture->SetPosition(position);
    picture->PlaySpriteAnimation(NoxUnicode(animation), false, false);
    picture->SetEnabled(true, true);
    application->GetHUDRoot()->AddChild(picture);
}

// A later call renews only the position, the enabled state and the place in the HUD: a label that
// exists keeps its first text, font and size, so new text needs SetText.
void BrMainMenuState::ShowLabel(NoxLabel*& label, char const* type, NoxUnicode const& text,
                                NoxFontAlign align, float sizeCoef, NoxVector3D const& position,
                                NoxFont* font)
{
    BrApplication* application = GetApplication();
    if (application == nullptr)
        return;
    if (label == nullptr)
    {
        NoxLabelDesc desc;
        desc.m_Type = type;
        desc.m_Text = text;
        desc.m_Font = font != nullptr ? font : application->GetZedoVavidOvarFont();
        desc.m_BackgroundColor = NoxColor(0.0f, 0.0f, 0.0f, 0.0f);
        desc.m_Align = align;
        desc.m_FontSizeCoef = sizeCoef;
        desc.m_FontColor = NoxColor(1.0f, 1.0f, 1.0f, 1.0f);
        label =
            Own(application->GetGameAssetManager()->CreateGameAsset<NoxLabel, NoxLabelDesc>(&desc, false));
    }
    label->SetPosition(position);
    label->SetEnabled(true, true);
    application->GetHUDRoot()->AddChild(label);
}

void BrMainMenuState::HideAsset(NoxGameAsset* asset)
{
    BrApplication* application = GetApplication();
    if (asset == nullptr)
        return;
    if (application != nullptr && application->GetHUDRoot() != nullptr)
        application->GetHUDRoot()->RemoveChild(asset);
    asset->SetEnabled(false, true);
}

void BrMainMenuState::DeleteObject(NoxGameAsset* asset)
{
    if (GetMenu() != nullptr)
        GetMenu()->DeleteGameAsset(asset);
}
