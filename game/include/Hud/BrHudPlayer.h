#pragma once

#include "BrGameAsset.h"
#include "BrHudLifePain.h"
#include "BrHudPlayerDesc.h"
#include "NoxGameAssetHandle.h"
#include "NoxTObjectArray.h"

class BrCharacter;
class BrPlayer;
class NoxLabel;

// The HUD panel of one player slot: the hero's frame, life and stamina gauges, score, lives, the sign of
// a score multiplier near the hero, and the life bars of up to ten enemies that the player hit in the
// last 2.5 seconds, stacked below the panel. The player and the enemies are held by handle: one deleted
// elsewhere unbinds the panel or frees its slot.
class BrHudPlayer : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    static constexpr unsigned int ENEMY_SLOT_COUNT = 10;
    static constexpr unsigned int SIGN_COUNT = 3;
    static constexpr float ENEMY_HOLD_TIME = 2.5f; // seconds a hit enemy's bar stays
    static constexpr float SIGN_HOLD_TIME = 2.5f;  // seconds a sign stays after the multiplier drops

    struct EnemyLifeBarSlot
    {
        BrGameAsset* m_pBackground = nullptr; // the enemy's bar frame
        NoxGameAsset* m_pBar = nullptr;       // the enemy's life gauge
        NoxGameAssetHandle m_Enemy;           // empty: the slot is free
        float m_fTime = 0.0f;                 // seconds before the slot is freed
    };

    BrHudPlayer();
    // Takes its pause and resume callbacks back and gives back the users that the gauges took of their
    // sprites.
    ~BrHudPlayer() override;

    virtual void Create(BrHudPlayerDesc* desc);
    void Update(float dt) override;
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;
    // Frees every enemy slot and hides the signs; the player stays bound.
    void Reset() override;

    // Null unbinds: the panel is hidden.
    void SetPlayer(BrPlayer* player);
    BrPlayer* GetPlayer() const;
    // Shows the enemy's life bar for 2.5 seconds; nothing for an enemy without a frame of its own or when
    // ten other enemies are shown.
    void ShowEnemyLife(BrCharacter* enemy);
    // Level 1 to 3 shows x2, x3 or x4 (+2, +5, +10); any other level hides them all.
    void ShowCombo(int level);
    void ShowTimeBonus(int level);
    // Either sign by the game mode of the current profile.
    void ShowComboItem(int level);
    void UpdateComboPosition();
    void UpdateTimeBonusPosition();
    void UpdateEnemyLifeBarsLayout();
    NoxGameAsset* CreateLifeBarGameAsset(NoxUnicode const& spriteName);
    void PlayerPain(int) {}
    // The pause callback takes the panel out of its parent (remembered), the resume callback puts it back
    // as the last child.
    void DetachFromParent();
    void AttachBackToParent();
    void ShowBrHudPlayer(bool show);

    // The frame an enemy type shows on a panel; null for a type without one.
    static char const* EnemyFrameAnimation(NoxUnicode const& type);
    // The frame of a hero type; Zerido's for any other type.
    static char const* HeroFrameAnimation(NoxUnicode const& type);
    // The sign's place: the hero's HUD position minus the panel's, 32 right and 200 up.
    NoxVector3D ComputeSignPosition() const;

    BrGameAsset* GetBackground() const { return m_pBackground; }
    NoxGameAsset* GetLifeBar() const { return m_pLifeBar; }
    NoxGameAsset* GetStaminaBar() const { return m_pStaminaBar; }
    NoxLabel* GetScoreLabel() const { return m_pScoreLabel; }
    NoxLabel* GetLivesLabel() const { return m_pLivesLabel; }
    // The word beside the stamina bar, in the game's language.
    NoxLabel* GetStaminaLabel() const { return m_pStaminaLabel; }
    EnemyLifeBarSlot const& GetEnemySlot(unsigned int i) const { return m_EnemyLifeBars[i]; }
    BrGameAsset* GetComboSign(unsigned int i) const { return m_apComboSigns[i]; }
    BrGameAsset* GetTimeBonusSign(unsigned int i) const { return m_apTimeBonusSigns[i]; }
    BrGameAsset* GetShownCombo() const { return m_pShownCombo; }
    BrGameAsset* GetShownTimeBonus() const { return m_pShownTimeBonus; }
    float GetComboTime() const { return m_fComboTime; }
    // Segments added here are the panel's to remove once they have finished.
    void AddLifePain(BrHudLifePain* pain);
    unsigned int GetLifePainCount() const { return m_LifePains.GetSize(); }
    NoxGameAsset* GetDetachedParent() const { return m_pDetachedParent; }

private:
    static constexpr unsigned int FLAG_LAYOUT = 1u << 0;

    struct SignSet
    {
        BrGameAsset** signs;
        BrGameAsset** shown;
        float* time;
        char const* sound;
    };
    void ShowSign(SignSet const& set, int level);
    void UpdateSignPosition(BrGameAsset* sign);
    void StepSign(float dt, bool timeAttack);
    void ShowMultiplier(int level);
    // The game mode of the current profile; -1 without a profile.
    int CurrentGameMode() const;
    BrGameAsset* CreateSign(char const* type, NoxUnicode const& animation);
    NoxLabel* CreateLabel(NoxUnicode const& text, NoxVector3D const& position, float size = 0.5f);
    // The stamina bar's word follows the language: it may change between two games.
    void ShowStaminaWord();
    void RemoveFinishedLifePains();

    NoxGameAsset* m_pDetachedParent;
    unsigned int m_uFlags;
    NoxGameAssetHandle m_Player;
    BrGameAsset* m_pBackground;
    NoxGameAsset* m_pLifeBar;
    NoxGameAsset* m_pStaminaBar;
    BrGameAsset* m_apComboSigns[SIGN_COUNT];
    BrGameAsset* m_pShownCombo;
    float m_fComboTime; // seconds
    BrGameAsset* m_apTimeBonusSigns[SIGN_COUNT];
    BrGameAsset* m_pShownTimeBonus;
    float m_fTimeBonusTime; // seconds
    NoxTObjectArray<BrHudLifePain*> m_LifePains;
    EnemyLifeBarSlot m_EnemyLifeBars[ENEMY_SLOT_COUNT];
    NoxLabel* m_pScoreLabel;
    NoxLabel* m_pLivesLabel;
    NoxLabel* m_pStaminaLabel = nullptr;
    int m_StaminaLanguage = -1; // the language its word was read in, -1 before
    bool m_bCreated;
};
