/*
 * Drives one player's panel: gauges, score, lives, a stack of timed enemy bars and a multiplier
 * sign that follows the hero. Create builds the fixed children, SetPlayer binds or unbinds the
 * hero, and Update pulls the values from the player each frame. Enemy slots and signs live on
 * countdowns that ShowEnemyLife and ShowMultiplier refill and Update runs down. Slot changes just
 * raise FLAG_LAYOUT, and the placing is done at the end of Update. Pausing takes the panel out of
 * its parent and resuming puts it back.
 */
#include "BrHudPlayer.h"

#include "BrGameConstants.h"
#include "BrGameTexts.h"
#include "BrHudGauge.h"
#include "BrLocKit.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrWorld.h"
#include "NoxApplication.h"
#include "NoxCamera.h"
#include "NoxGameAssetManager.h"
#include "NoxLabel.h"
#include "NoxLabelDesc.h"

#include <algorithm>

namespace
{
constexpr float kLifeBarX = 53.0f, kLifeBarY = 6.0f;
constexpr float kStaminaBarX = -138.0f, kStaminaBarY = -36.0f;
constexpr float kEnemyFrameX = -170.0f, kEnemyFrameY = -130.0f;
constexpr float kEnemyStep = 105.0f;               // HUD units between stacked enemy bars
constexpr float kEnemyBarDX = 30.0f, kEnemyBarDY = -20.0f; // gauge from its frame
constexpr float kSignDX = 32.0f, kSignDY = 200.0f;
constexpr float kLabelSize = 0.5f;
// The word beside the stamina bar: right of its end, on its line, a little smaller than the score.
constexpr float kStaminaWordX = 8.0f, kStaminaWordY = -37.0f;
constexpr float kStaminaWordSize = 0.4f;
constexpr char const* kStaminaWord = "LOC01561";
// The numbers end the animation names built in Create, and index i belongs to level i + 1. A score
// multiplier of 3 becomes level 2 in Update, which picks combo sign 3 or time bonus sign 5.
int const kComboLevels[BrHudPlayer::SIGN_COUNT] = {2, 3, 4};
int const kTimeBonusLevels[BrHudPlayer::SIGN_COUNT] = {2, 5, 10};

// While play is paused the panel is out of the HUD tree: neither updated nor drawn under the pause box.
void OnPauseCallback(void* application, void* panel)
{
    // The void pointer is the BrHudPlayer pointer given at registration, so the cast must name
    // exactly that type.
    if (application != nullptr && panel != nullptr)
        static_cast<BrHudPlayer*>(panel)->DetachFromParent();
}

void OnResumeCallback(void* application, void* panel)
{
    if (application != nullptr && panel != nullptr)
        static_cast<BrHudPlayer*>(panel)->AttachBackToParent();
}

// Searches direct children only; a deeper descendant counts as not found.
bool IsChildOf(NoxGameAsset* parent, NoxGameAsset* child)
{
    for (unsigned int i = 0; i < parent->GetChildCount(); ++i)
        if (parent->GetChild(i) == child)
            return true;
    return false;
}
} // namespace

BrHudPlayer::BrHudPlayer()
    : m_pDetachedParent(nullptr), m_uFlags(0), m_pBackground(nullptr), m_pLifeBar(nullptr),
      m_pStaminaBar(nullptr), m_apComboSigns{}, m_pShownCombo(nullptr),
      m_fComboTime(0.0f), m_apTimeBonusSigns{}, m_pShownTimeBonus(nullptr), m_fTimeBonusTime(0.0f),
      m_pScoreLabel(nullptr), m_pLivesLabel(nullptr), m_bCreated(false)
{
}

BrHudPlayer::~BrHudPlayer()
{
    // A panel that never went through Create has registered no callbacks and made no gauges, so
    // there is nothing to undo.
    if (!m_bCreated)
        return;
    // Without the removal the world would keep calling back with a pointer to a destroyed panel.
    // The function and panel must be the same pair as in Create.
    GetWorld().RemovePauseCallback(OnPauseCallback, this);
    GetWorld().RemoveResumeCallback(OnResumeCallback, this);
    NoxApplication* engine = GetEngine();
    if (engine == nullptr)
        return;
    BrHudGauge::ReleaseSprite(engine, BrNames::Hud::SPRITE_PLAYER_LIFE);
    BrHudGauge::ReleaseSprite(engine, BrNames::Hud::SPRITE_PLAYER_STAMINA);
    // One release for each gauge made in Create: the slots share a sprite name, but each slot has
    // a gauge of its own.
    for (unsigned int i = 0; i < ENEMY_SLOT_COUNT; ++i)
        BrHudGauge::ReleaseSprite(engine, BrNames::Hud::SPRITE_ENEMY_LIFE);
}

void BrHudPlayer::Create(BrHudPlayerDesc* desc)
{
    BrGameAsset::Create(desc);
    NoxGameAssetManager* manager = GetGameAssetManager();
    // From here on the destructor has callbacks and sprites to give back.
    m_bCreated = true;
    // With a full list the panel stays in the HUD tree during a pause.
    GetWorld().AddPauseCallback(OnPauseCallback, this);
    GetWorld().AddResumeCallback(OnResumeCallback, this);

    BrGameAssetDesc frame;
    frame.m_Type = BrNames::Hud::TYPE_PLAYER_BACKGROUND;
    frame.m_StartAnimation = BrNames::Hud::ANIM_DEFAULT_FRAME;
    m_pBackground = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&frame);
    AddChild(m_pBackground);

    m_pLifeBar = CreateLifeBarGameAsset(BrNames::Hud::SPRITE_PLAYER_LIFE);
    m_pLifeBar->SetPosition(NoxVector3D(kLifeBarX, kLifeBarY, 0.0f));
    AddChild(m_pLifeBar);
    m_pStaminaBar = CreateLifeBarGameAsset(BrNames::Hud::SPRITE_PLAYER_STAMINA);
    m_pStaminaBar->SetPosition(NoxVector3D(kStaminaBarX, kStaminaBarY, 0.0f));
    AddChild(m_pStaminaBar);

    for (EnemyLifeBarSlot& slot : m_EnemyLifeBars)
    {
        BrGameAssetDesc enemyFrame;
        enemyFrame.m_Type = BrNames::Hud::TYPE_ENEMY_BACKGROUND;
        enemyFrame.m_StartAnimation = BrNames::Hud::ANIM_DEFAULT_ENEMY_FRAME;
        slot.m_pBackground = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&enemyFrame);
        AddChild(slot.m_pBackground);
        slot.m_pBar = CreateLifeBarGameAsset(BrNames::Hud::SPRITE_ENEMY_LIFE);
        AddChild(slot.m_pBar);
        // An unset handle is what marks a slot as free.
        slot.m_Enemy = NoxGameAssetHandle();
        slot.m_fTime = 0.0f;
    }

    for (unsigned int i = 0; i < SIGN_COUNT; ++i)
        m_apComboSigns[i] = CreateSign(BrNames::Hud::TYPE_COMBO_SIGN,
                                       NoxUnicode(BrNames::Hud::ANIM_COMBO_PREFIX) + NoxUnicode(kComboLevels[i]));
    // CreateSign has just added the signs as children. Level 0 matches none of them, so this call
    // takes them out of the tree and hides them.
    ShowCombo(0);
    for (unsigned int i = 0; i < SIGN_COUNT; ++i)
        m_apTimeBonusSigns[i] =
            CreateSign(BrNames::Hud::TYPE_TIME_BONUS_SIGN,
                       NoxUnicode(BrNames::Hud::ANIM_TIME_BONUS_PREFIX) + NoxUnicode(kTimeBonusLevels[i]));
    ShowTimeBonus(0);

    // Inside the panel, under its top border.
    m_pScoreLabel = CreateLabel("00000", NoxVector3D(-35.0f, 45.0f, 0.0f));
    // The starting texts of both labels are placeholders that Update overwrites once a player is
    // bound.
    m_pLivesLabel = CreateLabel("x0", NoxVector3D(366.0f, 10.0f, 0.0f));
    m_pStaminaLabel = CreateLabel(NoxUnicode(), NoxVector3D(kStaminaWordX, kStaminaWordY, 0.0f), kStaminaWordSize);
    m_pStaminaLabel->SetFontColor(NoxColor(0.8f, 0.8f, 0.8f, 1.0f));
    ShowStaminaWord();

    // Must come after the frame is made, because binding a player plays an animation on
    // m_pBackground.
    SetPlayer(desc->m_pPlayer);
    // Makes the first layout hide the frames and gauges of the slots, which are still empty.
    m_uFlags |= FLAG_LAYOUT;
}

BrGameAsset* BrHudPlayer::CreateSign(char const* type, NoxUnicode const& animation)
{
    BrGameAssetDesc desc;
    desc.m_Type = type;
    desc.m_StartAnimation = animation;
    BrGameAsset* sign = GetGameAssetManager()->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc);
    AddChild(sign);
    return sign;
}

void BrHudPlayer::ShowStaminaWord()
{
    BrLocKit const* kit = GetWorld().LocKit();
    // Looked up again only when the language changes: a text lookup walks the whole language file.
    if (m_pStaminaLabel == nullptr || kit == nullptr || static_cast<int>(kit->GetCurrentLanguage()) == m_StaminaLanguage)
        return;
    m_StaminaLanguage = static_cast<int>(kit->GetCurrentLanguage());
    NoxUnicode word = kit->GetText(NoxUnicode(kStaminaWord));
    // The panel holds one short line: a longer word (the data check refuses it) is cut to it.
    if (word.Length() > BrGameTexts::MAX_HUD_LINE)
        word.SubUnicode(word, 0, BrGameTexts::MAX_HUD_LINE);
    if (m_pStaminaLabel->GetText() != word)
        m_pStaminaLabel->SetText(word);
}

NoxLabel* BrHudPlayer::CreateLabel(NoxUnicode const& text, NoxVector3D const& position, float size)
{
    NoxLabelDesc desc;
    desc.m_Type = BrNames::Hud::TYPE_SCORE_LABEL;
    desc.m_Text = text;
    desc.m_Font = GetWorld().ZedoVavidOvarFont();
    desc.m_FontSizeCoef = size;
    desc.m_FontColor = NoxColor(1.0f, 1.0f, 1.0f, 1.0f);
    desc.m_BackgroundColor = NoxColor(0.0f, 0.0f, 0.0f, 0.0f);
    desc.m_Align = static_cast<NoxFontAlign>(0);
    desc.m_Position = position;
    NoxLabel* label = GetGameAssetManager()->CreateGameAsset<NoxLabel, NoxLabelDesc>(&desc);
    AddChild(label);
    return label;
}

// The stamina and enemy gauges use the player life type too; just the sprite differs. Each gauge
// made here needs a matching ReleaseSprite in the destructor.
NoxGameAsset* BrHudPlayer::CreateLifeBarGameAsset(NoxUnicode const& spriteName)
{
    return BrHudGauge::Create(GetGameAssetManager(), BrNames::Hud::TYPE_PLAYER_LIFE, spriteName);
}

// Null is a valid argument: it unbinds the hero and hides the panel, and Update then does no more
// than its base step until a player is bound again.
void BrHudPlayer::SetPlayer(BrPlayer* player)
{
    m_Player = NoxGameAssetHandle(player);
    SetRender(player != nullptr, true);
    if (player == nullptr)
        return;
    m_pBackground->PlaySpriteAnimation(HeroFrameAnimation(player->GetType()), false, false);
}

BrPlayer* BrHudPlayer::GetPlayer() const
{
    return m_Player.GetAs<BrPlayer>();
}

// An unlisted hero type still gets a frame, the default one, unlike an unlisted enemy type.
char const* BrHudPlayer::HeroFrameAnimation(NoxUnicode const& type)
{
    if (type == "Razad")
        return "HUD_BarreVie_Razad";
    if (type == "Dozi")
        return "HUD_BarreVie_Dozi";
    return BrNames::Hud::ANIM_DEFAULT_FRAME;
}

// Null means the type has no frame, and ShowEnemyLife then shows no bar for that enemy. A new
// enemy type needs a row here to get one.
char const* BrHudPlayer::EnemyFrameAnimation(NoxUnicode const& type)
{
    struct Row
    {
        char const* type;
        char const* frame;
    };
    static Row const rows[] = {
        {"AgentSecu", "HUD_BarreVie_Agent"}, {"FratBoy", "HUD_BarreVie_Fratboy"},
        {"FratBoy2", "HUD_BarreVie_Fratboy"}, {"FratBoy3", "HUD_BarreVie_Fratboy"},
        {"Ivy", "HUD_BarreVie_Ivy"},          {"RiotCop", "HUD_BarreVie_RiotCop"},
        {"FatCat", "HUD_BarreVie_FatCat"},    {"Yuppie", "HUD_BarreVie_Yuppie"},
        {"ZEV", "HUD_BarreVie_ZEV"},
    };
    for (Row const& row : rows)
        if (type == row.type)
            return row.frame;
    return nullptr;
}

// Gives the enemy a slot, or refills the time of the one it already holds. When other enemies hold
// all the slots the call does nothing: a running bar is not pushed out.
void BrHudPlayer::ShowEnemyLife(BrCharacter* enemy)
{
    if (enemy == nullptr)
        return;
    char const* frame = EnemyFrameAnimation(enemy->GetType());
    if (frame == nullptr)
        return;
    NoxGameAssetHandle const handle(enemy);
    EnemyLifeBarSlot* taken = nullptr;
    bool same = false;
    // The walk goes on past a free slot, since the enemy may sit in a later one. With slot 0 free
    // and slot 1 holding this enemy, taken is first slot 0 and then slot 1; stopping early would
    // give the enemy two bars.
    for (EnemyLifeBarSlot& slot : m_EnemyLifeBars)
    {
        if (slot.m_Enemy.IsSet() && slot.m_Enemy == handle)
        {
            taken = &slot;
            same = true;
            break;
        }
        if (!slot.m_Enemy.IsSet())
            taken = &slot; // the last free slot met
    }
    if (taken == nullptr)
        return;
    // A repeated hit on the same enemy keeps its frame animation running instead of restarting it.
    if (!same)
        taken->m_pBackground->PlaySpriteAnimation(frame, false, false);
    m_uFlags |= FLAG_LAYOUT;
    taken->m_Enemy = handle;
    taken->m_fTime = ENEMY_HOLD_TIME;
}

// Shows the sign for a level from 1 to SIGN_COUNT and hides the others; level 2 picks index 1.
// Level 0, or one out of range, matches no index, so the set ends with no shown sign and no time
// left.
void BrHudPlayer::ShowSign(SignSet const& set, int level)
{
    *set.shown = nullptr;
    *set.time = 0.0f;
    for (int i = 0; i < static_cast<int>(SIGN_COUNT); ++i)
    {
        BrGameAsset* sign = set.signs[i];
        bool const shown = i == level - 1;
        // Tree membership is checked first, so a sign is neither added twice nor removed when it
        // is already out.
        bool const child = IsChildOf(this, sign);
        if (shown)
        {
            *set.shown = sign;
            *set.time = SIGN_HOLD_TIME;
            if (!child)
                AddChild(sign);
            // The render flag still tells the state before this call, so the sound plays when the
            // sign appears and not on the repeated calls Update makes while the multiplier holds.
            // Setting the flag earlier would silence it.
            if (!sign->GetRender())
                PlayBrSound(set.sound);
        }
        else if (child)
            RemoveChild(sign);
        sign->SetRender(shown, true);
        sign->SetEnabled(shown, true);
    }
}

void BrHudPlayer::ShowCombo(int level)
{
    ShowSign(SignSet{m_apComboSigns, &m_pShownCombo, &m_fComboTime, BrNames::Hud::SOUND_COMBO_SIGN}, level);
}

void BrHudPlayer::ShowTimeBonus(int level)
{
    ShowSign(SignSet{m_apTimeBonusSigns, &m_pShownTimeBonus, &m_fTimeBonusTime,
                     BrNames::Hud::SOUND_TIME_BONUS_SIGN},
             level);
}

int BrHudPlayer::CurrentGameMode() const
{
    BrProfile* profile = GetWorld().CurrentProfile();
    // Without a current profile the mode is given as -1.
    return profile != nullptr ? static_cast<int>(profile->GetGameMode()) : -1;
}

void BrHudPlayer::ShowComboItem(int level)
{
    ShowMultiplier(level);
}

// The game mode picks the sign set: time attack has its own, story and survival share the combo
// signs, and in other modes nothing is shown.
void BrHudPlayer::ShowMultiplier(int level)
{
    int const mode = CurrentGameMode();
    if (mode == GAME_MODE_TIME_ATTACK)
        ShowTimeBonus(level);
    else if (mode == GAME_MODE_STORY || mode == GAME_MODE_SURVIVAL)
        ShowCombo(level);
}

NoxVector3D BrHudPlayer::ComputeSignPosition() const
{
    BrPlayer* player = GetPlayer();
    if (player == nullptr)
        return NoxVector3D();
    // The hero stands in the world; the sign sits in the HUD, whose units are larger. The HUD is stretched
    // to the window while the view keeps its width on a narrower window and its height on a wider one.
    float kx = BrGameConstants::HUD_UNITS_PER_WORLD_UNIT;
    float ky = kx;
    NoxApplication* engine = GetEngine();
    if (NoxCamera* camera = engine != nullptr ? engine->GetWorldCamera() : nullptr)
    {
        float const aspect = camera->GetAspectRatio();
        // Guards the division below; without a usable aspect ratio both scales stay as they are.
        if (aspect > 0.0f)
        {
            // At most one of the two scales shrinks. A window twice as wide as the view ratio
            // halves kx and keeps ky, one half as wide keeps kx and halves ky, and at the view
            // ratio both factors are 1.
            kx *= std::min(1.0f, BrGameConstants::VIEW_ASPECT_RATIO / aspect);
            ky *= std::min(1.0f, aspect / BrGameConstants::VIEW_ASPECT_RATIO);
        }
    }
    NoxVector3D const hero = player->GetWorldPosition();
    NoxVector3D const panel = GetPosition();
    // The sign is a child of the panel, so the panel's own position is taken off before the offset
    // beside the hero is added.
    return NoxVector3D(hero.GetX() * kx - panel.GetX() + kSignDX, hero.GetY() * ky - panel.GetY() + kSignDY,
                       0.0f);
}

void BrHudPlayer::UpdateSignPosition(BrGameAsset* sign)
{
    if (GetPlayer() == nullptr || sign == nullptr || !sign->GetRender())
        return;
    sign->SetPosition(ComputeSignPosition());
}

void BrHudPlayer::UpdateComboPosition()
{
    UpdateSignPosition(m_pShownCombo);
}

void BrHudPlayer::UpdateTimeBonusPosition()
{
    UpdateSignPosition(m_pShownTimeBonus);
}

// Places the bars when FLAG_LAYOUT is raised and clears it, so frames without a slot change cost
// one test.
void BrHudPlayer::UpdateEnemyLifeBarsLayout()
{
    if ((m_uFlags & FLAG_LAYOUT) == 0)
        return;
    m_uFlags &= ~FLAG_LAYOUT;
    unsigned int k = 0;
    for (EnemyLifeBarSlot& slot : m_EnemyLifeBars)
    {
        bool const occupied = slot.m_Enemy.IsSet();
        if (occupied)
        {
            // k counts occupied slots, not slot indices, so the stack has no gaps: with slots 0
            // and 2 in use, their frames stand at -130 and -235.
            float const y = kEnemyFrameY - kEnemyStep * static_cast<float>(k);
            slot.m_pBackground->SetPosition(NoxVector3D(kEnemyFrameX, y, 0.0f));
            slot.m_pBar->SetPosition(NoxVector3D(kEnemyFrameX + kEnemyBarDX, y + kEnemyBarDY, 0.0f));
            ++k;
        }
        slot.m_pBackground->SetRender(occupied, true);
        slot.m_pBar->SetRender(occupied, true);
    }
}

// The panel takes over the effect: it is deleted here once finished, so the caller must not delete
// it as well.
void BrHudPlayer::AddLifePain(BrHudLifePain* pain)
{
    if (pain == nullptr)
        return;
    m_LifePains.Add(pain);
    AddChild(pain);
}

// Removing an entry moves the later ones down, so the walk stays on the index it removed.
void BrHudPlayer::RemoveFinishedLifePains()
{
    unsigned int i = 0;
    while (i < m_LifePains.GetSize())
    {
        BrHudLifePain* pain = m_LifePains[i];
        if (!pain->HasFinished())
        {
            ++i;
            continue;
        }
        m_LifePains.RemoveIndex(i);
        // The entry has left the list and now leaves the tree before it is deleted, so neither
        // keeps a pointer to a dead asset.
        if (IsChildOf(this, pain))
            RemoveChild(pain);
        GetGameAssetManager()->DeleteGameAsset(pain);
    }
}

// Runs down the sign set of the current mode and moves its shown sign to the hero. With 0.02 s
// left and a step of 0.016 the sign stays with 0.004, and the next such step hides it.
void BrHudPlayer::StepSign(float dt, bool timeAttack)
{
    float& time = timeAttack ? m_fTimeBonusTime : m_fComboTime;
    if (time > dt)
        time -= dt;
    else if (timeAttack)
        ShowTimeBonus(0);
    else
        ShowCombo(0);
    if (timeAttack)
        UpdateTimeBonusPosition();
    else
        UpdateComboPosition();
}

void BrHudPlayer::Update(float dt)
{
    BrGameAsset::Update(dt);
    BrPlayer* player = GetPlayer();
    if (player == nullptr)
    {
        // A player deleted without being unbound: the panel hides as SetPlayer(null) would.
        if (m_Player.IsSet())
            SetPlayer(nullptr);
        return;
    }
    BrHudGauge::SetFraction(m_pLifeBar,
                            BrHudGauge::Fraction(player->GetCurrentHitPoints(), player->GetInitialHitPoints()));
    BrHudGauge::SetFraction(m_pStaminaBar,
                            BrHudGauge::Fraction(player->GetCurrentStamina(), player->GetInitialStamina()));
    RemoveFinishedLifePains();
    m_pScoreLabel->SetText(NoxUnicode(player->GetScore()));
    m_pLivesLabel->SetText(NoxUnicode("X") + NoxUnicode(player->GetCurrentLifeCount()));
    ShowStaminaWord();

    int const multiplier = player->GetScoreMultiplier();
    // Multipliers 2 to 4 become levels 1 to 3. This refills the sign's time each frame while the
    // multiplier holds, so the hold time really starts to run once it drops.
    if (multiplier >= 2 && multiplier <= 4)
        ShowMultiplier(multiplier - 1);

    for (EnemyLifeBarSlot& slot : m_EnemyLifeBars)
    {
        if (!slot.m_Enemy.IsSet())
            continue;
        auto* enemy = slot.m_Enemy.GetAs<BrCharacter>();
        // The enemy is looked up again each frame, as it may be deleted while its bar is still up.
        if (enemy != nullptr && slot.m_fTime > dt)
        {
            slot.m_fTime -= dt;
            BrHudGauge::SetFraction(
                slot.m_pBar, BrHudGauge::Fraction(enemy->GetCurrentHitPoints(), enemy->GetInitialHitPoints()));
        }
        else
        {
            // Run out, or the enemy was deleted meanwhile.
            slot.m_Enemy = NoxGameAssetHandle();
            slot.m_fTime = 0.0f;
            m_uFlags |= FLAG_LAYOUT;
        }
    }

    int const mode = CurrentGameMode();
    if (mode == GAME_MODE_TIME_ATTACK)
        StepSign(dt, true);
    else if (mode == GAME_MODE_STORY || mode == GAME_MODE_SURVIVAL)
        StepSign(dt, false);

    // Comes last, so that slots freed above and those claimed since the previous frame are laid
    // out in this one.
    UpdateEnemyLifeBarsLayout();
}

// Clears the enemy slots and signs but keeps the bound player and the running life pains. The
// enemy bars disappear at the next layout, in Update.
void BrHudPlayer::Reset()
{
    for (EnemyLifeBarSlot& slot : m_EnemyLifeBars)
    {
        slot.m_Enemy = NoxGameAssetHandle();
        slot.m_fTime = 0.0f;
    }
    ShowCombo(0);
    ShowTimeBonus(0);
    m_uFlags |= FLAG_LAYOUT;
}

// A set m_pDetachedParent means the panel is out of the tree, so a second detach changes nothing.
// The pointer is a plain one: the parent must still exist when the panel is attached back.
void BrHudPlayer::DetachFromParent()
{
    if (m_pDetachedParent != nullptr)
        return;
    NoxGameAsset* parent = GetParent();
    if (parent == nullptr)
        return;
    parent->RemoveChild(this);
    m_pDetachedParent = parent;
}

void BrHudPlayer::AttachBackToParent()
{
    // With no remembered parent the panel was not detached, and adding it again would be wrong.
    if (m_pDetachedParent == nullptr)
        return;
    m_pDetachedParent->AddChild(this);
    m_pDetachedParent = nullptr;
}

// Uses the same remembered parent as the pause callbacks, so whichever call comes last decides
// whether the panel is in the tree.
void BrHudPlayer::ShowBrHudPlayer(bool show)
{
    if (show)
        AttachBackToParent();
    else
        DetachFromParent();
}

void BrHudPlayer::Render()
{
    BrGameAsset::Render();
}

void BrHudPlayer::HandleMessage(NoxMessage* message)
{
    NoxGameAsset::HandleMessage(message);
}

void BrHudPlayer::RenderElements() const
{
    BrGameAsset::RenderElements();
}
