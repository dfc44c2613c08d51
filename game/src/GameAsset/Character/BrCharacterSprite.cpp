/*
 * Owns one extra sprite asset and keeps it through a binding rather than a plain pointer.
 * CreateGameAsset makes and binds it, the show, render, enable and attach methods then act on
 * whatever GetSprite returns, and DeleteGameAsset takes it down again. The stored manager pointer
 * marks that a sprite was created and is also what deletes it. Methods that need the sprite return
 * false when none is bound.
 */
#include "BrCharacterSprite.h"

#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "BrNames.h"
#include "NoxApplication.h"
#include "NoxGameAssetManager.h"

namespace
{
// Out of the parent's children when it is there; the others keep their order.
void LeaveParent(NoxGameAsset* sprite)
{
    NoxGameAsset* parent = sprite->GetParent();
    if (parent != nullptr)
        parent->RemoveChild(sprite);
}
} // namespace

BrCharacterSprite::BrCharacterSprite() : m_GameAssetManager(nullptr)
{
    SetObject(this);
}

BrCharacterSprite::~BrCharacterSprite()
{
    // Deletes a sprite that is still bound, so an owner need not call DeleteGameAsset first.
    DeleteGameAsset();
}

NoxGameAsset* BrCharacterSprite::GetSprite() const
{
    return static_cast<NoxGameAsset*>(GetBindedObject());
}

bool BrCharacterSprite::CreateGameAsset(NoxGameAssetManager* manager, NoxGameAsset* parent,
                                        char const* animation)
{
    // The manager pointer blocks a second creation even if GetSprite gives null by now;
    // DeleteGameAsset must clear it first.
    if (m_GameAssetManager != nullptr)
        return false;
    if (manager == nullptr || manager->GetApplication() == nullptr)
        return false;
    if (Binded())
        return false;
    BrGameAssetDesc desc;
    desc.m_ID = 0;
    desc.m_Name = "";
    desc.m_Type = BrNames::CHARACTER_SPRITE_TYPE;
    desc.m_Position = NoxVector3D(0.0f, 0.0f, 0.0f);
    desc.m_Scale = NoxVector3D(1.0f, 1.0f, 1.0f);
    desc.m_StartAnimation = animation != nullptr ? animation : "";
    BrGameAsset* sprite = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc, false);
    if (sprite == nullptr)
        return false;
    Bind(static_cast<CSelfBind<NoxGameAsset>*>(static_cast<NoxGameAsset*>(sprite)));
    // Stored only once a sprite exists and is bound, so a failed attempt leaves the object ready
    // for another try.
    m_GameAssetManager = manager;
    // Without a parent the sprite goes under the world root, which is why the application was
    // checked before anything was created.
    if (parent == nullptr)
        parent = manager->GetApplication()->GetWorldRoot();
    parent->AddChild(sprite);
    sprite->SetEnabled(true, true);
    sprite->SetRender(true, true);
    return true;
}

bool BrCharacterSprite::Show(bool show) const
{
    NoxGameAsset* sprite = GetSprite();
    if (sprite == nullptr)
        return false;
    sprite->SetEnabled(show, true);
    sprite->SetRender(show, true);
    return true;
}

bool BrCharacterSprite::SetRender(bool render) const
{
    NoxGameAsset* sprite = GetSprite();
    if (sprite == nullptr)
        return false;
    sprite->SetRender(render, true);
    return true;
}

bool BrCharacterSprite::SetEnabled(bool enabled) const
{
    NoxGameAsset* sprite = GetSprite();
    if (sprite == nullptr)
        return false;
    sprite->SetEnabled(enabled, true);
    return true;
}

bool BrCharacterSprite::GetRender() const
{
    NoxGameAsset* sprite = GetSprite();
    return sprite != nullptr && sprite->GetRender();
}

bool BrCharacterSprite::GetEnabled() const
{
    NoxGameAsset* sprite = GetSprite();
    return sprite != nullptr && sprite->GetEnabled();
}

bool BrCharacterSprite::Detach() const
{
    NoxGameAsset* sprite = GetSprite();
    if (sprite == nullptr)
        return false;
    // The sprite stays bound and is not deleted, so AttachTo can put it under a parent again.
    LeaveParent(sprite);
    return true;
}

bool BrCharacterSprite::AttachTo(NoxGameAsset* parent) const
{
    NoxGameAsset* sprite = GetSprite();
    if (parent == nullptr || sprite == nullptr)
        return false;
    // Already there: it is not taken out and added again, so its place among the children stays.
    if (sprite->GetParent() == parent)
        return true;
    // Leaves the old parent first, so that two parents do not list the same child.
    LeaveParent(sprite);
    parent->AddChild(sprite);
    return true;
}

bool BrCharacterSprite::DeleteGameAsset()
{
    NoxGameAsset* sprite = GetSprite();
    if (sprite == nullptr)
    {
        // With no sprite left only the manager pointer is cleared, which lets CreateGameAsset run
        // again.
        m_GameAssetManager = nullptr;
        return true;
    }
    if (m_GameAssetManager == nullptr)
        return false;
    // Must come before the deletion, because it asks the sprite for its parent. The manager
    // pointer is cleared last, since the deletion goes through it.
    LeaveParent(sprite);
    m_GameAssetManager->DeleteGameAsset(sprite);
    Unbind();
    m_GameAssetManager = nullptr;
    return true;
}
