/*
 * Builds a title card from a sprite box with two labels as its children, and holds the three
 * through handles. CreateGameAssets stores the manager first, because CreateLabel and PlayBrSound
 * reach the world through it. The setters and Show look the assets up again on each call and skip
 * the ones that no longer exist.
 */
#include "BrHudLevelTitle.h"

#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrSoundPlayer.h"
#include "BrWorld.h"
#include "NoxColor.h"
#include "NoxGameAssetManager.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"

namespace
{
constexpr float TITLE_SIZE = 0.5f;       // font-size coefficient of the title
constexpr float DESCRIPTION_SIZE = 0.3f; // and of the description
NoxVector3D const BOX_POSITION(0.0f, 0.0f, 1.0f);
// Heights count from the box centre: 70 puts the title 54 units above the rule at 16, and the
// description's -30 lies 46 below it.
NoxVector3D const TITLE_POSITION(0.0f, 70.0f, 2.0f); // relative to the box
// Below the card's rule (16 above its centre), so the rule runs between the title and the description.
NoxVector3D const DESCRIPTION_POSITION(0.0f, -30.0f, 2.0f);
} // namespace

BrHudLevelTitle::BrHudLevelTitle() = default;

BrHudLevelTitle::~BrHudLevelTitle()
{
    // The card owns its three assets, so they go with it.
    DeleteGameAssets();
}

bool BrHudLevelTitle::CreateGameAssets(NoxGameAssetManager* manager, char const* boxAnimation,
                                       NoxUnicode const& title, NoxUnicode const& description,
                                       char const* prompt, NoxGameAsset* parent)
{
    if (m_Manager != nullptr || manager == nullptr)
        return false;
    // From here on a further call returns false, until DeleteGameAssets clears the manager.
    m_Manager = manager;
    BrWorld* world = BrWorld::Of(manager);
    if (world == nullptr)
        return false;
    if (GetBox() == nullptr)
    {
        BrGameAssetDesc desc;
        desc.m_Type = "void";
        desc.m_StartAnimation = boxAnimation;
        desc.m_Position = BOX_POSITION;
        desc.m_Scale = NoxVector3D(0.8f, 1.0f, 1.0f);
        BrGameAsset* box = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
        if (parent != nullptr)
            parent->AddChild(box);
        else
            world->AddObject(box);
        m_Box = NoxGameAssetHandle(box);
    }
    if (NoxGameAsset* box = GetBox())
    {
        if (GetTitleLabel() == nullptr)
            m_Title = NoxGameAssetHandle(CreateLabel(box, TITLE_POSITION, TITLE_SIZE, title));
        if (GetDescLabel() == nullptr)
            m_Desc =
                NoxGameAssetHandle(CreateLabel(box, DESCRIPTION_POSITION, DESCRIPTION_SIZE, description));
    }
    // The prompt's text is not shown; it just decides on the jingle, and null or an empty string
    // keeps the card silent.
    if (prompt != nullptr && prompt[0] != '\0')
        PlayBrSound(NoxUnicode(RECAP_JINGLE));
    // A label that could not be made fails the call, but the parts already built stay until
    // DeleteGameAssets.
    return GetBox() != nullptr && GetTitleLabel() != nullptr && GetDescLabel() != nullptr;
}

NoxLabel* BrHudLevelTitle::CreateLabel(NoxGameAsset* box, NoxVector3D const& position, float sizeCoef,
                                       NoxUnicode const& text)
{
    BrWorld* world = BrWorld::Of(m_Manager);
    NoxLabelDesc desc;
    desc.m_Type = "void";
    desc.m_Position = position;
    desc.m_Font = world != nullptr ? world->ZedoVavidOvarFont() : nullptr;
    desc.m_Align = static_cast<NoxFontAlign>(1);
    desc.m_BackgroundColor = NoxColor(0.0f, 0.0f, 0.0f, 0.0f);
    desc.m_FontColor = NoxColor(1.0f, 1.0f, 1.0f, 1.0f);
    desc.m_FontSizeCoef = sizeCoef;
    NoxLabel* label = m_Manager->CreateGameAsset<NoxLabel, NoxLabelDesc>(&desc);
    if (label == nullptr)
        return nullptr;
    box->AddChild(label);
    label->SetText(text);
    return label;
}

void BrHudLevelTitle::DeleteGameAssets()
{
    // The labels go before the box that parents them. Each handle is emptied, so a second call,
    // such as the destructor's after an explicit one, finds nothing to delete.
    for (NoxGameAssetHandle* handle : {&m_Title, &m_Desc, &m_Box})
    {
        if (NoxGameAsset* asset = handle->Get())
            asset->DeleteThisGameAsset();
        *handle = NoxGameAssetHandle();
    }
    m_Manager = nullptr;
}

void BrHudLevelTitle::SetPosition(NoxVector3D const& position)
{
    if (NoxGameAsset* box = GetBox())
        box->SetPosition(position);
}

void BrHudLevelTitle::SetTitle(NoxUnicode const& title)
{
    if (NoxLabel* label = GetTitleLabel())
        label->SetText(title);
}

void BrHudLevelTitle::SetDesc(NoxUnicode const& description)
{
    if (NoxLabel* label = GetDescLabel())
        label->SetText(description);
}

void BrHudLevelTitle::Show(bool show)
{
    // The label getters return NoxLabel pointers; the casts give the braced list the single
    // element type it needs.
    for (NoxGameAsset* asset :
         {GetBox(), static_cast<NoxGameAsset*>(GetTitleLabel()), static_cast<NoxGameAsset*>(GetDescLabel())})
        if (asset != nullptr)
        {
            asset->SetEnabled(show, true);
            asset->SetRender(show, true);
        }
}

void BrHudLevelTitle::PlayBrSound(NoxUnicode const& name)
{
    BrWorld* world = BrWorld::Of(m_Manager);
    BrSoundPlayer* sounds = world != nullptr ? world->Sounds() : nullptr;
    if (sounds == nullptr)
        return;
    // Stopping comes first: in the other order the new sound would be cut off as well.
    sounds->StopAllBrSounds();
    sounds->PlayBrSound(name);
}

NoxGameAsset* BrHudLevelTitle::GetBox() const
{
    return m_Box.Get();
}

NoxLabel* BrHudLevelTitle::GetTitleLabel() const
{
    return m_Title.GetAs<NoxLabel>();
}

NoxLabel* BrHudLevelTitle::GetDescLabel() const
{
    return m_Desc.GetAs<NoxLabel>();
}
