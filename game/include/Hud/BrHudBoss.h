#pragma once

#include "BrGameAsset.h"
#include "BrGameAssetDesc.h"
#include "NoxGameAssetHandle.h"

class BrCharacter;

// Creation parameters of a BrHudBoss: a game object's only.
using BrHudBossDesc = BrGameAssetDesc;

// The boss's life bar at the bottom of the screen: a frame chosen per boss and a gauge of the boss's hit
// points. One boss at a time, from its first hit until it has no hit points left or is deleted.
class BrHudBoss : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    BrHudBoss();
    // Gives back the user that the gauge took of its sprite.
    ~BrHudBoss() override;

    void Create(BrHudBossDesc* desc) override;
    void Update(float dt) override;
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;
    // Forgets the boss; the bar hides at the next update.
    void Reset() override;

    // Shows the bar for the enemy when it is a boss and no boss is shown yet.
    void ShowEnemyLife(BrCharacter* enemy);
    // Applies a pending change of visibility at once.
    void UpdateLayout();
    // The HUD is shown again after being hidden: the bar shows at once when it follows a boss.
    void ShowAgain();
    NoxGameAsset* CreateLifeBarGameAsset(NoxUnicode const& spriteName);

    // The frame of a boss type; null for a type that is no boss.
    static char const* BossFrameAnimation(NoxUnicode const& type);

    BrCharacter* GetBoss() const;
    BrGameAsset* GetBackground() const { return m_pBackground; }
    NoxGameAsset* GetLifeBar() const { return m_pLifeBar; }

private:
    static constexpr unsigned int FLAG_VISIBILITY = 1u << 0;

    unsigned int m_uFlags;
    BrGameAsset* m_pBackground;
    NoxGameAsset* m_pLifeBar;
    NoxGameAssetHandle m_Boss; // empty: no boss shown
    bool m_bGaugeMade;
};
