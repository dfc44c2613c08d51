/*
 * Shows the life bar of one boss at a time. ShowEnemyLife takes hold of a character through a
 * handle, Update copies his hit points into the gauge, and the bar lets go of him when they run
 * out or he is deleted. Changes of visibility are not applied where they arise: they raise
 * FLAG_VISIBILITY, and UpdateLayout then shows or hides the frame and the gauge together.
 */
#include "BrHudBoss.h"

#include "BrCharacter.h"
#include "BrHudGauge.h"
#include "BrNames.h"
#include "NoxGameAssetManager.h"

namespace
{
NoxVector3D const kBossFramePosition(-60.0f, -440.0f, -0.3f);
NoxVector3D const kGaugeOffset(38.0f, -32.0f, 0.0f);
} // namespace

BrHudBoss::BrHudBoss() : m_uFlags(0), m_pBackground(nullptr), m_pLifeBar(nullptr), m_bGaugeMade(false) {}

// Gives back the use of the sprite that BrHudGauge::Create counted. If Create never made the gauge
// there is nothing to give back.
BrHudBoss::~BrHudBoss()
{
    if (m_bGaugeMade)
        BrHudGauge::ReleaseSprite(GetEngine(), BrNames::Hud::SPRITE_BOSS_LIFE);
}

void BrHudBoss::Create(BrHudBossDesc* desc)
{
    BrGameAsset::Create(desc);
    BrGameAssetDesc frame;
    frame.m_Type = BrNames::Hud::TYPE_ENEMY_BACKGROUND;
    frame.m_StartAnimation = BrNames::Hud::ANIM_DEFAULT_ENEMY_FRAME;
    m_pBackground = GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&frame);
    AddChild(m_pBackground);
    m_pLifeBar = CreateLifeBarGameAsset(BrNames::Hud::SPRITE_BOSS_LIFE);
    m_bGaugeMade = true;
    AddChild(m_pLifeBar);
    m_pBackground->SetPosition(kBossFramePosition);
    // The gauge is placed relative to the frame: -60 + 38 and -440 - 32 put it at (-22, -472).
    m_pLifeBar->SetPosition(kBossFramePosition + kGaugeOffset);
    m_uFlags |= FLAG_VISIBILITY;
}

NoxGameAsset* BrHudBoss::CreateLifeBarGameAsset(NoxUnicode const& spriteName)
{
    return BrHudGauge::Create(GetGameAssetManager(), BrNames::Hud::TYPE_BOSS_LIFE, spriteName);
}

// Doubles as the test for a boss: a type outside the table gives null, and ShowEnemyLife then
// ignores the character.
char const* BrHudBoss::BossFrameAnimation(NoxUnicode const& type)
{
    struct Row
    {
        char const* type;
        char const* frame;
    };
    static Row const rows[] = {
        {"Junior", "HUD_BarreVie_Junior"},    {"Schuld", "HUD_BarreVie_Schuld"},
        {"TFox", "HUD_BarreVie_Fox"},         {"Davaze", "HUD_BarreVie_Davaze"},
        {"FRedore", "HUD_BarreVie_Redore"},   {"Sheperd", "HUD_BarreVie_Sheperd"},
        {"Helico", "HUD_BarreVieHelicopter"},
    };
    for (Row const& row : rows)
        if (type == row.type)
            return row.frame;
    return nullptr;
}

BrCharacter* BrHudBoss::GetBoss() const
{
    return m_Boss.GetAs<BrCharacter>();
}

void BrHudBoss::ShowEnemyLife(BrCharacter* enemy)
{
    if (enemy == nullptr)
        return;
    char const* frame = BossFrameAnimation(enemy->GetType());
    // The first boss keeps the bar until he is released; a second one met meanwhile is ignored.
    if (frame == nullptr || GetBoss() != nullptr)
        return;
    m_Boss = NoxGameAssetHandle(enemy);
    m_pBackground->PlaySpriteAnimation(frame, false, false);
    m_uFlags |= FLAG_VISIBILITY;
}

void BrHudBoss::Update(float dt)
{
    BrGameAsset::Update(dt);
    BrCharacter* boss = GetBoss();
    if (boss == nullptr && m_Boss.IsSet())
    {
        // Deleted while shown.
        m_Boss = NoxGameAssetHandle();
        m_uFlags |= FLAG_VISIBILITY;
    }
    if (boss != nullptr)
    {
        // With 30 of 120 hit points the gauge gets 0.25. At 0 it is emptied first and the boss
        // released after, so the bar is hidden below in this same update.
        float const fraction = BrHudGauge::Fraction(boss->GetCurrentHitPoints(), boss->GetInitialHitPoints());
        BrHudGauge::SetFraction(m_pLifeBar, fraction);
        if (fraction <= 0.0f)
        {
            m_uFlags |= FLAG_VISIBILITY;
            m_Boss = NoxGameAssetHandle();
            boss = nullptr;
        }
    }
    // A bar still drawn without a living boss raises the flag again, which the UpdateLayout call
    // below acts on at once.
    if (GetRender() && (boss == nullptr || boss->GetCurrentHitPoints() < 1))
        Reset();
    UpdateLayout();
}

void BrHudBoss::Reset()
{
    // Only marks the bar: it stays drawn until the next UpdateLayout.
    m_uFlags |= FLAG_VISIBILITY;
    m_Boss = NoxGameAssetHandle();
}

void BrHudBoss::UpdateLayout()
{
    if ((m_uFlags & FLAG_VISIBILITY) == 0)
        return;
    m_uFlags &= ~FLAG_VISIBILITY;
    bool const visible = GetBoss() != nullptr;
    SetRender(visible, true);
    m_pBackground->SetRender(visible, true);
    m_pLifeBar->SetRender(visible, true);
}

void BrHudBoss::ShowAgain()
{
    // Hiding the HUD hid the bar without its flag: lay it out again from the boss it holds.
    m_uFlags |= FLAG_VISIBILITY;
    UpdateLayout();
}

void BrHudBoss::Render()
{
    BrGameAsset::Render();
}

void BrHudBoss::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrHudBoss::RenderElements() const
{
    BrGameAsset::RenderElements();
}
