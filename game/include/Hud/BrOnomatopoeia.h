#pragma once

#include "BrGameAsset.h"
#include "BrOnomatopoeiaDesc.h"

class NoxSpriteAnimationPlayer;

// A comic hit word in the level: a bubble ("Onomatopee_Bulle_01", drawn at 70 % opacity) with the word
// ("Onomatopee_<word>") over it. The word hides itself, with its children, when its text animation first
// reaches its end; the manager then takes it away.
class BrOnomatopoeia : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    BrOnomatopoeia();
    ~BrOnomatopoeia() override;

    void Update(float dt) override;
    void Render() override;

    // The word with its bubble and text as children.
    virtual void Create(BrOnomatopoeiaDesc* desc);

    // Children of the word; null before Create.
    BrGameAsset* GetBubble() const { return m_pBubble; }
    BrGameAsset* GetText() const { return m_pText; }

    // Hides the word given as data.
    static void EndAnimCallback(NoxSpriteAnimationPlayer* player, void* data);

private:
    BrGameAsset* m_pBubble; // child, deleted with the word
    BrGameAsset* m_pText;   // child, deleted with the word
};
