/*
 * Builds a word effect from two child assets, a translucent bubble and an animated text. When the
 * text's animation ends, a callback hides the whole effect. Nothing is deleted here:
 * BrOnomatopoeiaManager later collects the words that no longer render.
 */
#include "BrOnomatopoeia.h"

#include "BrNames.h"
#include "NoxColor.h"
#include "NoxColoredTextureMaterial.h"
#include "NoxGameAssetManager.h"
#include "NoxMesh.h"
#include "NoxSpriteAnimationPlayer.h"

namespace
{
constexpr float kBubbleOpacity = 0.7f;

BrGameAsset* MakePart(NoxGameAssetManager* manager, char const* type, NoxUnicode const& animation)
{
    BrGameAssetDesc desc;
    desc.m_Mouse = false;
    desc.m_Type = type;
    desc.m_StartAnimation = animation;
    return manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
}
} // namespace

BrOnomatopoeia::BrOnomatopoeia() : m_pBubble(nullptr), m_pText(nullptr) {}

BrOnomatopoeia::~BrOnomatopoeia() = default;

void BrOnomatopoeia::Create(BrOnomatopoeiaDesc* desc)
{
    BrGameAsset::Create(desc);
    NoxGameAssetManager* manager = GetGameAssetManager();
    if (manager == nullptr)
        return;
    m_pBubble = MakePart(manager, BrNames::Items::TYPE_WORD_BUBBLE, NoxUnicode(BrNames::Items::ANIM_WORD_BUBBLE));
    NoxMesh* mesh = m_pBubble->GetMesh();
    if (auto* material = mesh != nullptr ? dynamic_cast<NoxColoredTextureMaterial*>(mesh->GetMaterial()) : nullptr)
        material->SetColor(NoxColor(1.0f, 1.0f, 1.0f, kBubbleOpacity));
    AddChild(m_pBubble);
    // The word given as the asset's type selects the animation. The same name starts the text and
    // registers the callback below, so the two must stay equal for the end to be noticed.
    NoxUnicode const textAnimation = NoxUnicode(BrNames::Items::ANIM_WORD_PREFIX) + GetType();
    m_pText = MakePart(manager, BrNames::Items::TYPE_WORD_TEXT, textAnimation);
    AddChild(m_pText);
    // The callback is static, so the object travels as its data pointer and is cast back there.
    if (NoxSpriteAnimationPlayer* player = m_pText->GetSpriteAnimationPlayer())
        player->AddAnimationEndedCallback(textAnimation, &BrOnomatopoeia::EndAnimCallback, this);
}

void BrOnomatopoeia::Update(float dt)
{
    BrGameAsset::Update(dt);
}

void BrOnomatopoeia::Render()
{
    BrGameAsset::Render();
}

void BrOnomatopoeia::EndAnimCallback(NoxSpriteAnimationPlayer*, void* data)
{
    // Being hidden is the mark of a finished word: ClearUsedOnomatopoeias tests GetRender().
    static_cast<BrOnomatopoeia*>(data)->SetRender(false, true);
}
