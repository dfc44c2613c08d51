// The hero's messages: the hits of enemies, hazards, scripts and the partner; knock-out notices of the
// characters he beat; being grabbed.
#include "BrPlayer.h"

#include "BrAchievementInt.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateInPain.h"
#include "BrEnemy.h"
#include "BrGameConstants.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "BrSoundPlayer.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxMessage.h"
#include "NoxMessageManager.h"
#include "NoxTimer.h"

#include <cstring>

namespace
{
// Until the enemy classes exist, their kind is known by the type text the scene gives them.
struct BrVictimAchievement
{
    char const* type;
    BrAchievementType achievement;
};
constexpr BrVictimAchievement VICTIM_ACHIEVEMENTS[] = {
    {"FratBoy", ACHIEVEMENT_PRETTY_FACE},
    {"FratBoy2", ACHIEVEMENT_PRETTY_FACE},
    {"FratBoy3", ACHIEVEMENT_PRETTY_FACE},
    {"Ivy", ACHIEVEMENT_IVY},
    {"AgentSecu", ACHIEVEMENT_SECU},
    {"FatCat", ACHIEVEMENT_FAT_CAT},
    {"Yuppie", ACHIEVEMENT_YUPPIE},
    {"RiotCop", ACHIEVEMENT_RIOT_COP},
    {"ZEV", ACHIEVEMENT_ZEV},
};
constexpr char const* TYPE_FREDORE = "FRedore";
constexpr char const* TYPE_SNIPER_SCRIPT = "0602Sniper";

// What a row of the table does.
enum class BrAttacker
{
    Character,
    Enemy,
    Hero,
    None
};
enum class BrReaction
{
    Hit1,          // knock-down at 0 hit points or from FRedore, else pain that is not restarted
    StaggerOrDown, // knock-down at 0 hit points, else stagger
    ComboFinisher, // knock-down at 0 hit points or a hero's finisher, else stagger
    KnockDown,
    Taser
};
enum class BrKONotice
{
    None,
    WithFall,     // only when this hit started the fall
    WhenNoHPLeft, // whenever the hit points are gone
};
enum class BrDamage
{
    ByKind,
    DefaultHit, // the attacker's default hit kind
    Fixed,
    Empty // hit points set to 0
};
enum class BrSound
{
    None,
    HitIfHero,
    Hit2IfHero,
    Hit2,
    ComboIfHero, // the attacker's "_Combo.wav" on a knock-down, else Hit2, heroes only
    Taser,
    TakeHit
};
struct BrHitRow
{
    char const* message;
    bool invincibilityGate;
    bool friendlyFireGate;
    bool damageGate;
    BrAttacker attacker;
    bool ignoredWhileFalling;
    bool turn;
    BrDamage damage;
    eBrHits kind; // damage kind, or unused
    BrReaction reaction;
    int priority;
    BrKONotice notice;
    int impact; // hit kind of the impact, -1 for none
    BrSound sound;
    bool losesMultiplier;
};

// clang-format off
constexpr BrHitRow HIT_ROWS[] = {
    {BrNames::MSG_HIT1, true, true, true, BrAttacker::Character, false, true, BrDamage::DefaultHit, Hit1, BrReaction::Hit1, 0, BrKONotice::WithFall, -2, BrSound::HitIfHero, true},
    {BrNames::MSG_HIT2, false, true, true, BrAttacker::Character, false, true, BrDamage::ByKind, Hit2, BrReaction::StaggerOrDown, 0, BrKONotice::WithFall, Hit2, BrSound::Hit2IfHero, true},
    {BrNames::MSG_HIT3, false, true, true, BrAttacker::Character, false, true, BrDamage::ByKind, Hit3, BrReaction::ComboFinisher, 4, BrKONotice::WhenNoHPLeft, Hit3, BrSound::ComboIfHero, true},
    {BrNames::MSG_HIT4, false, true, true, BrAttacker::Character, false, true, BrDamage::ByKind, Hit4, BrReaction::ComboFinisher, 4, BrKONotice::WhenNoHPLeft, Hit4, BrSound::ComboIfHero, true},
    {BrNames::MSG_HIT_BACK, false, true, true, BrAttacker::Hero, false, true, BrDamage::ByKind, HitBack, BrReaction::StaggerOrDown, 4, BrKONotice::WithFall, HitBack, BrSound::Hit2, false},
    {BrNames::MSG_HIT_JUMP, false, true, true, BrAttacker::Character, true, true, BrDamage::ByKind, HitJump, BrReaction::KnockDown, 0, BrKONotice::WhenNoHPLeft, Hit3, BrSound::HitIfHero, true},
    {BrNames::MSG_HIT_TASER, false, true, true, BrAttacker::Character, true, true, BrDamage::ByKind, HitTaser, BrReaction::Taser, 4, BrKONotice::WhenNoHPLeft, HitTaser, BrSound::Taser, false},
    {BrNames::MSG_HIT_VESPA, true, false, true, BrAttacker::Enemy, true, true, BrDamage::ByKind, Hit1, BrReaction::KnockDown, 0, BrKONotice::None, -1, BrSound::None, true},
    {BrNames::MSG_HIT_RIOT_CHARGE, true, false, true, BrAttacker::Character, false, true, BrDamage::ByKind, Hit2, BrReaction::StaggerOrDown, 0, BrKONotice::WithFall, Hit2, BrSound::Hit2IfHero, true},
    {BrNames::MSG_HIT_SPECIAL_SOFT, false, true, true, BrAttacker::Character, false, true, BrDamage::ByKind, HitSpecialSoft, BrReaction::KnockDown, 0, BrKONotice::WhenNoHPLeft, HitSpecialSoft, BrSound::None, true},
    {BrNames::MSG_HIT_OBSTACLE_FALL, true, false, true, BrAttacker::None, true, false, BrDamage::Fixed, Hit1, BrReaction::KnockDown, 0, BrKONotice::None, -1, BrSound::None, true},
    {BrNames::Hero::MSG_HIT_REDORE_SLIDE, true, false, true, BrAttacker::Character, true, false, BrDamage::ByKind, Hit2, BrReaction::KnockDown, 0, BrKONotice::None, -1, BrSound::None, true},
    {BrNames::Hero::MSG_HIT_GRENADE, true, false, true, BrAttacker::Character, true, false, BrDamage::ByKind, Hit3, BrReaction::KnockDown, 0, BrKONotice::None, -1, BrSound::None, true},
    {BrNames::MSG_HIT_HELICO, true, false, true, BrAttacker::Enemy, true, true, BrDamage::ByKind, Hit1, BrReaction::KnockDown, 0, BrKONotice::None, -1, BrSound::None, true},
    {BrNames::MSG_HIT_ZEV_END_COMBO, true, false, true, BrAttacker::Enemy, true, true, BrDamage::ByKind, Hit1, BrReaction::KnockDown, 0, BrKONotice::None, Hit1, BrSound::None, true},
    {BrNames::MSG_HIT_ZEV_COMBO, true, false, false, BrAttacker::Enemy, false, true, BrDamage::ByKind, Hit1, BrReaction::StaggerOrDown, 0, BrKONotice::WithFall, Hit1, BrSound::TakeHit, true},
    {BrNames::MSG_HIT_ZEV_POWER, true, false, false, BrAttacker::Enemy, false, false, BrDamage::Empty, Hit1, BrReaction::KnockDown, 0, BrKONotice::WithFall, Hit3, BrSound::TakeHit, true},
    {BrNames::MSG_HIT_FALL, true, false, true, BrAttacker::Enemy, true, false, BrDamage::ByKind, HitFall, BrReaction::KnockDown, 0, BrKONotice::None, -1, BrSound::None, true},
    {BrNames::MSG_HIT_SNIPER, true, false, true, BrAttacker::None, false, false, BrDamage::Fixed, Hit1, BrReaction::StaggerOrDown, 0, BrKONotice::None, -1, BrSound::None, true},
};
// clang-format on

void PlayGameSound(BrWorld const& world, NoxUnicode const& name)
{
    if (BrSoundPlayer* sounds = world.Sounds())
        sounds->PlayBrSound(name);
}
} // namespace

void BrPlayer::HandleMessage(NoxMessage* message)
{
    BrCharacter::HandleMessage(message);
    if (!GetEnabled())
        return;
    NoxUnicode const name = message->GetMessage();
    if (name == BrNames::MSG_KO)
    {
        HandleKONotice(message);
        return;
    }
    if (name == BrNames::Hero::MSG_GRABBED)
    {
        RequestMove(Move::Grabbed, dynamic_cast<BrCharacter*>(message->GetSender()));
        return;
    }
    if (HandleHit(message))
        return;
    if (BrGameAsset::IsHitMessage(name) && GetStarShowTime() > 0.0f)
    {
        SetHitsWhileDizzy(GetHitsWhileDizzy() + 1);
        if (GetHitsWhileDizzy() >= 2)
            HideStars();
    }
}

bool BrPlayer::HandleHit(NoxMessage* message)
{
    BrWorld& world = GetWorld();
    NoxUnicode const name = message->GetMessage();
    NoxGameAsset* sender = message->GetSender();
    auto* character = dynamic_cast<BrCharacter*>(sender);
    auto* heroSender = dynamic_cast<BrPlayer*>(sender);
    NoxTStateMachine<NoxGameAsset>* machine = GetStateMachine();
    NoxTState<NoxGameAsset>* current = machine != nullptr ? machine->GetCurrentState() : nullptr;
    bool const falling = dynamic_cast<BrCharacterStateFall*>(current) != nullptr;

    for (BrHitRow const& row : HIT_ROWS)
    {
        if (name != row.message)
            continue;
        if (row.invincibilityGate && GetInvincible())
            continue;
        if (row.friendlyFireGate && heroSender != nullptr && !world.IsFriendlyFire())
            continue;
        if (row.damageGate && !world.IsDamageOn())
            continue;
        if (std::strcmp(row.message, BrNames::MSG_HIT_SNIPER) == 0 &&
            (sender == nullptr || sender->GetType() != TYPE_SNIPER_SCRIPT))
            return true;
        // The rows that read the attacker do nothing without one of the right kind: no sender of the game
        // sends these hits otherwise.
        BrCharacter* attacker = nullptr;
        if (row.attacker == BrAttacker::Character)
            attacker = character;
        else if (row.attacker == BrAttacker::Enemy)
            attacker = dynamic_cast<BrEnemy*>(sender);
        else if (row.attacker == BrAttacker::Hero)
            attacker = heroSender;
        if (row.attacker != BrAttacker::None && attacker == nullptr)
            return true;
        if (row.ignoredWhileFalling && falling)
            return true;

        if (row.turn)
        {
            NoxVector3D const heading = attacker->GetDirection();
            SetDirection(NoxVector3D(-heading.GetX(), heading.GetY(), heading.GetZ()));
        }
        eBrHits const kind = row.damage == BrDamage::DefaultHit ? attacker->GetCurrentDafaultHit() : row.kind;
        int const toughness = GetCurrentToughness();
        if (row.damage == BrDamage::Empty)
            SetCurrentHitPoints(0);
        else
        {
            int const power = row.damage == BrDamage::Fixed ? BrGameConstants::FIXED_HAZARD_DAMAGE
                                                            : attacker->GetHitPower(kind);
            if (power > toughness)
                SetCurrentHitPoints(GetCurrentHitPoints() - (power - toughness));
        }
        bool const noHP = GetCurrentHitPoints() <= 0;

        if (row.sound == BrSound::Taser)
            PlayGameSound(world, NoxUnicode(BrNames::Hero::SOUND_TASER_IMPACT));

        bool knockDown = false;
        switch (row.reaction)
        {
        case BrReaction::Hit1:
            knockDown = noHP || (sender != nullptr && sender->GetType() == TYPE_FREDORE);
            break;
        case BrReaction::StaggerOrDown:
            knockDown = noHP;
            break;
        case BrReaction::ComboFinisher:
            knockDown = noHP || (heroSender != nullptr &&
                                 heroSender->GetComboHitCount() <= (row.kind == Hit3 ? 3 : 4));
            break;
        case BrReaction::KnockDown:
        case BrReaction::Taser:
            knockDown = true;
            break;
        }
        bool fallRequested = false;
        if (row.reaction == BrReaction::Taser)
        {
            machine->ChangeState(new BrCharacterStateFall(this, row.priority, false, true));
            fallRequested = true;
        }
        else if (knockDown)
        {
            if (!falling)
            {
                machine->ChangeState(new BrCharacterStateFall(this, row.priority, false, false));
                fallRequested = true;
            }
        }
        else if (auto* pain = dynamic_cast<BrCharacterStateInPain*>(current))
        {
            if (row.reaction != BrReaction::Hit1)
                pain->ResetPainTime();
        }
        else
        {
            machine->ChangeState(new BrCharacterStateInPain(this, row.priority));
        }

        if (row.sound == BrSound::ComboIfHero && heroSender != nullptr)
            PlayGameSound(world, knockDown ? heroSender->GetType() + BrNames::Hero::SOUND_COMBO_SUFFIX
                                           : NoxUnicode(BrNames::Hero::SOUND_HIT2));

        bool const notify = (row.notice == BrKONotice::WithFall && fallRequested && noHP) ||
                            (row.notice == BrKONotice::WhenNoHPLeft && noHP);
        if (notify && attacker != nullptr)
            world.Send(this, attacker, BrNames::MSG_KO);

        int const impact = row.impact == -2 ? static_cast<int>(kind) : row.impact;
        if (impact >= 0 && attacker != nullptr)
            PlayHitImpact(attacker, impact);

        switch (row.sound)
        {
        case BrSound::HitIfHero:
            if (heroSender != nullptr)
                PlayGameSound(world, NoxUnicode(BrNames::Hero::SOUND_HIT));
            break;
        case BrSound::Hit2IfHero:
            if (heroSender != nullptr)
                PlayGameSound(world, NoxUnicode(BrNames::Hero::SOUND_HIT2));
            break;
        case BrSound::Hit2:
            PlayGameSound(world, NoxUnicode(BrNames::Hero::SOUND_HIT2));
            break;
        case BrSound::TakeHit:
            PlayBrSound(NoxUnicode(BrNames::Hero::SOUND_TAKE_HIT));
            break;
        default:
            break;
        }
        if (row.losesMultiplier)
            ResetScoreMultiplier();
        return true;
    }
    return false;
}

void BrPlayer::HandleKONotice(NoxMessage* message)
{
    auto* victim = dynamic_cast<BrGameAsset*>(message->GetSender());
    if (victim == nullptr)
        return;
    int const multiplier = m_ScoreMultiplier;
    AddToScore(victim->GetScoreValue());
    BrProfile* profile = GetWorld().CurrentProfile();
    if (profile != nullptr && profile->GetGameMode() == GAME_MODE_TIME_ATTACK &&
        profile->GetTimer() != nullptr)
    {
        float const bonus = multiplier == 2 ? 2.0f : multiplier == 3 ? 5.0f : multiplier == 4 ? 10.0f : 0.0f;
        profile->GetTimer()->SetTimeLimit(profile->GetTimer()->GetTimeLimit() + bonus);
    }
    if (dynamic_cast<BrEnemy*>(victim) == nullptr)
        return;
    AddScoreMultiplierEnemy();
    if (profile == nullptr)
        return;
    for (BrVictimAchievement const& entry : VICTIM_ACHIEVEMENTS)
        if (victim->GetType() == entry.type)
            if (auto* achievement =
                    dynamic_cast<BrAchievementInt*>(profile->GetAchievement(entry.achievement)))
                achievement->Add(1);
}
