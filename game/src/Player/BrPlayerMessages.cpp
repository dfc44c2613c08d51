// The hero's messages: the hits of enemies, hazards, scripts and the partner; knock-out notices of the
// characters he beat; being grabbed.
#include "BrPlayer.h"

#include "BrAchievementInt.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateInPain.h"
#include "BrEnemy.h"
#include "BrGameConstants.h"
#include "BrHitRow.h"
#include "BrNames.h"
#include "BrProfile.h"
#include "BrSoundPlayer.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxMessage.h"
#include "NoxMessageManager.h"
#include "NoxTimer.h"

namespace
{
// Until the enemy classes exist, their kind is known by the type text the scene gives them.
struct BrVictimAchievement
{
    char const* type;
    BrAchievementType achievement;
};
// Read by HandleKONotice, which compares the victim's type text with each entry and does not stop
// at a match. Several types may share one achievement, as the three FratBoy texts do, and each
// knock-out then adds 1 to the same counter.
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
// The sniper's row names this type in OnlyFrom, so the same message from a sender of another type
// is swallowed without harm.
constexpr char const* TYPE_SNIPER_SCRIPT = "0602Sniper";

// The heroes' falls and staggers from a hit keep priority 0 unless the row raises it.
constexpr BrHitRow StruckHeroRow(char const* message)
{
    return BrHitRow::For(message).Priority(0);
}

constexpr BrHitGuard NOT_INVINCIBLE = BrHitGuard::NotInvincible;
constexpr BrHitGuard NOT_FROM_HEROES = BrHitGuard::NotFromHeroes;
constexpr BrHitGuard NOT_WHILE_FALLING = BrHitGuard::NotWhileFalling;

// HandleHit walks these rows in order and the first one that matches and is not refused settles
// the hit. It checks for an attacker only where a row asks for one. A row with Attacker(None)
// therefore needs KeepsHeading, a Fixed or Empty damage and a hit of its own, because turning, hit
// power and DEFAULT_HIT all read the attacker.
constexpr BrHitRow HERO_HIT_ROWS[] = {
    StruckHeroRow(BrNames::MSG_HIT1)
        .Guard(NOT_INVINCIBLE | NOT_FROM_HEROES)
        .Hit(BrHitRow::DEFAULT_HIT)
        .Reaction(BrHitReaction::FRedoreKnocksDown)
        .KeepsPainTime()
        .Sounds(BrNames::Hero::SOUND_HIT, BrNames::Hero::SOUND_HIT)
        .SoundsFromHeroesOnly(),
    StruckHeroRow(BrNames::MSG_HIT2)
        .Guard(NOT_FROM_HEROES)
        .Hit(Hit2)
        .Sounds(BrNames::Hero::SOUND_HIT2, BrNames::Hero::SOUND_HIT2)
        .SoundsFromHeroesOnly(),
    StruckHeroRow(BrNames::MSG_HIT3)
        .Guard(NOT_FROM_HEROES)
        .Hit(Hit3)
        .Reaction(BrHitReaction::ComboFinisher)
        .Priority(BrHitRow::HIT_PRIORITY)
        .Notice(BrKONotice::Always)
        .Sounds(BrHitRow::COMBO_SOUND, BrNames::Hero::SOUND_HIT2)
        .SoundsFromHeroesOnly(),
    StruckHeroRow(BrNames::MSG_HIT4)
        .Guard(NOT_FROM_HEROES)
        .Hit(Hit4)
        .Reaction(BrHitReaction::ComboFinisher)
        .Priority(BrHitRow::HIT_PRIORITY)
        .Notice(BrKONotice::Always)
        .Sounds(BrHitRow::COMBO_SOUND, BrNames::Hero::SOUND_HIT2)
        .SoundsFromHeroesOnly(),
    StruckHeroRow(BrNames::MSG_HIT_BACK)
        .Attacker(BrHitAttacker::Hero)
        .Guard(NOT_FROM_HEROES)
        .Hit(HitBack)
        .Priority(BrHitRow::HIT_PRIORITY)
        .Sounds(BrNames::Hero::SOUND_HIT2, BrNames::Hero::SOUND_HIT2)
        .KeepsMultiplier(),
    StruckHeroRow(BrNames::MSG_HIT_JUMP)
        .Guard(NOT_FROM_HEROES | NOT_WHILE_FALLING)
        .Hit(HitJump)
        .Reaction(BrHitReaction::KnockDown)
        .Notice(BrKONotice::Always)
        .Impact(Hit3)
        .Sounds(BrNames::Hero::SOUND_HIT, BrNames::Hero::SOUND_HIT)
        .SoundsFromHeroesOnly(),
    StruckHeroRow(BrNames::MSG_HIT_TASER)
        .Guard(NOT_FROM_HEROES | NOT_WHILE_FALLING)
        .Hit(HitTaser)
        .Reaction(BrHitReaction::Electrified)
        .Priority(BrHitRow::HIT_PRIORITY)
        .Notice(BrKONotice::Always)
        .Sounds(BrNames::Hero::SOUND_TASER_IMPACT, BrNames::Hero::SOUND_TASER_IMPACT)
        .KeepsMultiplier(),
    StruckHeroRow(BrNames::MSG_HIT_VESPA)
        .Attacker(BrHitAttacker::Enemy)
        .Guard(NOT_INVINCIBLE | NOT_WHILE_FALLING)
        .Hit(Hit1)
        .Reaction(BrHitReaction::KnockDown)
        .Notice(BrKONotice::None)
        .Impact(BrHitRow::NO_IMPACT),
    StruckHeroRow(BrNames::MSG_HIT_RIOT_CHARGE)
        .Guard(NOT_INVINCIBLE)
        .Hit(Hit2)
        .Sounds(BrNames::Hero::SOUND_HIT2, BrNames::Hero::SOUND_HIT2)
        .SoundsFromHeroesOnly(),
    StruckHeroRow(BrNames::MSG_HIT_SPECIAL_SOFT)
        .Guard(NOT_FROM_HEROES)
        .Hit(HitSpecialSoft)
        .Reaction(BrHitReaction::KnockDown)
        .Notice(BrKONotice::Always),
    StruckHeroRow(BrNames::MSG_HIT_OBSTACLE_FALL)
        .Attacker(BrHitAttacker::None)
        .Guard(NOT_INVINCIBLE | NOT_WHILE_FALLING)
        .KeepsHeading()
        .Damage(BrHitDamage::Fixed)
        .Hit(Hit1)
        .Reaction(BrHitReaction::KnockDown)
        .Notice(BrKONotice::None)
        .Impact(BrHitRow::NO_IMPACT),
    StruckHeroRow(BrNames::Hero::MSG_HIT_REDORE_SLIDE)
        .Guard(NOT_INVINCIBLE | NOT_WHILE_FALLING)
        .KeepsHeading()
        .Hit(Hit2)
        .Reaction(BrHitReaction::KnockDown)
        .Notice(BrKONotice::None)
        .Impact(BrHitRow::NO_IMPACT),
    StruckHeroRow(BrNames::Hero::MSG_HIT_GRENADE)
        .Guard(NOT_INVINCIBLE | NOT_WHILE_FALLING)
        .KeepsHeading()
        .Hit(Hit3)
        .Reaction(BrHitReaction::KnockDown)
        .Notice(BrKONotice::None)
        .Impact(BrHitRow::NO_IMPACT),
    StruckHeroRow(BrNames::MSG_HIT_HELICO)
        .Attacker(BrHitAttacker::Enemy)
        .Guard(NOT_INVINCIBLE | NOT_WHILE_FALLING)
        .Hit(Hit1)
        .Reaction(BrHitReaction::KnockDown)
        .Notice(BrKONotice::None)
        .Impact(BrHitRow::NO_IMPACT),
    StruckHeroRow(BrNames::MSG_HIT_ZEV_END_COMBO)
        .Attacker(BrHitAttacker::Enemy)
        .Guard(NOT_INVINCIBLE | NOT_WHILE_FALLING)
        .Hit(Hit1)
        .Reaction(BrHitReaction::KnockDown)
        .Notice(BrKONotice::None),
    StruckHeroRow(BrNames::MSG_HIT_ZEV_COMBO)
        .Attacker(BrHitAttacker::Enemy)
        .Guard(NOT_INVINCIBLE)
        .Hit(Hit1)
        .Sounds(BrNames::Hero::SOUND_TAKE_HIT, BrNames::Hero::SOUND_TAKE_HIT),
    StruckHeroRow(BrNames::MSG_HIT_ZEV_POWER)
        .Attacker(BrHitAttacker::Enemy)
        .Guard(NOT_INVINCIBLE)
        .KeepsHeading()
        .Damage(BrHitDamage::Empty)
        .Hit(Hit1)
        .Reaction(BrHitReaction::KnockDown)
        .Impact(Hit3)
        .Sounds(BrNames::Hero::SOUND_TAKE_HIT, BrNames::Hero::SOUND_TAKE_HIT),
    StruckHeroRow(BrNames::MSG_HIT_FALL)
        .Attacker(BrHitAttacker::Enemy)
        .Guard(NOT_INVINCIBLE | NOT_WHILE_FALLING)
        .KeepsHeading()
        .Hit(HitFall)
        .Reaction(BrHitReaction::KnockDown)
        .Notice(BrKONotice::None)
        .Impact(BrHitRow::NO_IMPACT),
    StruckHeroRow(BrNames::MSG_HIT_SNIPER)
        .Attacker(BrHitAttacker::None)
        .Guard(NOT_INVINCIBLE)
        .OnlyFrom(TYPE_SNIPER_SCRIPT)
        .KeepsHeading()
        .Damage(BrHitDamage::Fixed)
        .Hit(Hit1)
        .Notice(BrKONotice::None)
        .Impact(BrHitRow::NO_IMPACT),
};

void PlayGameSound(BrWorld const& world, NoxUnicode const& name)
{
    // A world without a sound player just stays silent; the hit itself is not affected.
    if (BrSoundPlayer* sounds = world.Sounds())
        sounds->PlayBrSound(name);
}
} // namespace

// The base class sees the message first, even when the hero is disabled. After that the order is
// knock-out notice, grab, hit, and a message taken by one step does not reach the next.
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
        // The grabber looked when he decided; since then the hero may have grabbed, fallen or been taken by
        // a script. Refused, the grab never begins: no "GotMe" answers it, and the grabber lets go when his
        // answer time runs out.
        if (IsGrabbable() && GetEnableControls())
            RequestMove(Move::Grabbed, dynamic_cast<BrCharacter*>(message->GetSender()));
        return;
    }
    if (HandleHit(message))
        return;
    // Only a hit that HandleHit answered with false gets here, such as MSG_HIT1 on an invincible
    // hero. While the stars show, the second such hit hides them; hits that a row has dealt with
    // are not counted.
    if (BrGameAsset::IsHitMessage(name) && GetStarShowTime() > 0.0f)
    {
        SetHitsWhileDizzy(GetHitsWhileDizzy() + 1);
        if (GetHitsWhileDizzy() >= 2)
            HideStars();
    }
}

// Returns true when a row has settled the message, even if it did so by ignoring it, and false
// when no row took it. HandleMessage counts hits against the star show only on false, so the
// choice between `continue` and `return true` in the checks below matters.
bool BrPlayer::HandleHit(NoxMessage* message)
{
    BrWorld& world = GetWorld();
    NoxUnicode const name = message->GetMessage();
    NoxGameAsset* sender = message->GetSender();
    auto* heroSender = dynamic_cast<BrPlayer*>(sender);
    NoxTStateMachine<NoxGameAsset>* machine = GetStateMachine();
    // The state is read once, before any ChangeState below, so `falling` and the pain test both
    // describe the hero as the blow found him.
    NoxTState<NoxGameAsset>* current = machine != nullptr ? machine->GetCurrentState() : nullptr;
    bool const falling = dynamic_cast<BrCharacterStateFall*>(current) != nullptr;

    for (BrHitRow const& row : HERO_HIT_ROWS)
    {
        if (name != row.message)
            continue;
        // This refusal and the three after it pass on to the next row. If no other row fits the
        // message, the method ends in false and the hit stays unhandled.
        if (HasGuard(row.guard, BrHitGuard::NotInvincible) && GetInvincible())
            continue;
        if (HasGuard(row.guard, BrHitGuard::NotInPain) && dynamic_cast<BrCharacterStateInPain*>(current))
            continue;
        // Blows between heroes pass only with friendly fire on, so the tests on heroSender further
        // down matter for these rows only in that mode.
        if (HasGuard(row.guard, BrHitGuard::NotFromHeroes) && heroSender != nullptr &&
            !world.IsFriendlyFire())
            continue;
        if (row.damageSwitch && !world.IsDamageOn())
            continue;
        // From here on a refusal returns true: the message is used up, no hit points are lost and
        // no later row is tried.
        if (row.senderType != nullptr && (sender == nullptr || sender->GetType() != row.senderType))
            return true;
        // The rows that read the attacker do nothing without one of the right kind: no sender of the game
        // sends these hits otherwise.
        BrCharacter* attacker = BrHitRow::AttackerOf(row.attacker, sender);
        if (row.attacker != BrHitAttacker::None && attacker == nullptr)
            return true;
        // A hero already on his way down ignores these hits entirely; rows without this guard
        // still take hit points from him.
        if (HasGuard(row.guard, BrHitGuard::NotWhileFalling) && falling)
            return true;
        // The blow now counts. Everything that could refuse it has to stay above this point, or
        // refused hits would be counted and their sender remembered as the last striker.
        ++m_BlowsTaken;
        m_LastStriker = NoxGameAssetHandle(sender);

        // Mirrors the attacker's heading in x, so the two look in opposite directions: an attacker
        // heading (1, 0, 0) leaves the hero at (-1, 0, 0). It goes by heading alone, not by which
        // side the attacker stands on.
        if (row.turn)
        {
            NoxVector3D const heading = attacker->GetDirection();
            SetDirection(NoxVector3D(-heading.GetX(), heading.GetY(), heading.GetZ()));
        }
        // DEFAULT_HIT, used by the MSG_HIT1 row, takes the kind from the attacker's current
        // default hit, so one message can carry different strengths and impacts.
        eBrHits const kind = row.hit == BrHitRow::DEFAULT_HIT ? attacker->GetCurrentDafaultHit()
                                                              : static_cast<eBrHits>(row.hit);
        int const toughness = GetCurrentToughness();
        if (row.damage == BrHitDamage::Empty)
            SetCurrentHitPoints(0);
        else
        {
            // Full damage ignores toughness. Otherwise, fixed hazard damage included, toughness is
            // taken off first: power 10 against toughness 4 costs 6 hit points, and power 4
            // against toughness 4 costs none, though the hero still reacts to the blow.
            int const power = row.damage == BrHitDamage::Fixed ? BrGameConstants::FIXED_HAZARD_DAMAGE
                                                               : attacker->GetHitPower(kind);
            if (row.damage == BrHitDamage::Full)
                SetCurrentHitPoints(GetCurrentHitPoints() - power);
            else if (power > toughness)
                SetCurrentHitPoints(GetCurrentHitPoints() - (power - toughness));
        }
        // Must be read after the damage, since it decides below whether a stagger becomes a fall
        // and whether the attacker is told of a knock-out.
        bool const noHP = GetCurrentHitPoints() <= 0;

        bool knockDown = false;
        switch (row.reaction)
        {
        case BrHitReaction::Stagger:
            knockDown = noHP;
            break;
        case BrHitReaction::FRedoreKnocksDown:
            // A default hit from this sender type floors the hero whatever hit points he has left;
            // from others it does so only when they run out.
            knockDown = noHP || (sender != nullptr && sender->GetType() == TYPE_FREDORE);
            break;
        case BrHitReaction::ComboFinisher:
            // From another hero, Hit3 knocks down at a combo count of up to 3 and Hit4 at up to 4;
            // at a count of 4, Hit3 only staggers. An enemy's finisher fells the hero only when
            // his hit points are gone.
            knockDown = noHP || (heroSender != nullptr &&
                                 heroSender->GetComboHitCount() <= (row.hit == Hit3 ? 3 : 4));
            break;
        case BrHitReaction::KnockDown:
        case BrHitReaction::Electrified:
        case BrHitReaction::Topple:
            knockDown = true;
            break;
        }
        bool fallRequested = false;
        if (row.reaction == BrHitReaction::Electrified)
        {
            machine->ChangeState(new BrCharacterStateFall(this, row.priority, false, true));
            fallRequested = true;
        }
        else if (knockDown)
        {
            // A fall in progress is not started again. fallRequested then stays false, which keeps
            // a NewFall notice from being sent twice for one fall.
            if (!falling)
            {
                machine->ChangeState(new BrCharacterStateFall(this, row.priority, false, false));
                fallRequested = true;
            }
        }
        else if (auto* pain = dynamic_cast<BrCharacterStateInPain*>(current))
        {
            // A hero already in pain keeps his present state. Rows with KeepsPainTime leave its
            // time running, so a string of MSG_HIT1 blows does not prolong the stagger.
            if (row.resetPain)
                pain->ResetPainTime();
        }
        else
        {
            machine->ChangeState(new BrCharacterStateInPain(this, row.priority));
        }

        // NewFall reports only the blow that both emptied the hit points and started the fall.
        // Always reports each accepted blow that leaves none, even if he was falling before. An
        // attacking hero receives this message in HandleKONotice and scores from it.
        bool const notify = (row.notice == BrKONotice::NewFall && fallRequested && noHP) ||
                            (row.notice == BrKONotice::Always && noHP);
        if (notify && attacker != nullptr)
            world.Send(this, attacker, BrNames::MSG_KO);

        // A row may show another impact than the hit it deals: MSG_HIT_JUMP takes its power from
        // HitJump but shows Hit3.
        int const impact = row.impact == BrHitRow::SAME_AS_HIT ? static_cast<int>(kind) : row.impact;
        if (impact != BrHitRow::NO_IMPACT && attacker != nullptr)
            PlayHitImpact(attacker, impact);

        // Chosen by whether the blow knocks down, not by whether a new fall began, so a hero hit
        // again while falling can still sound the fall.
        char const* sound = knockDown ? row.fallSound : row.painSound;
        if (sound != nullptr && (!row.soundsFromHeroesOnly || heroSender != nullptr))
            PlayGameSound(world, BrHitRow::SoundName(sound, sender));
        // Being struck costs the hero his own knock-out multiplier, except in rows marked
        // KeepsMultiplier.
        if (row.resetsMultiplier)
            ResetScoreMultiplier();
        return true;
    }
    return false;
}

// The sender is the beaten character and this hero is the one who beat him. Each victim that is a
// game asset gives score and, in time attack, time; only enemies raise the multiplier and count
// for achievements.
void BrPlayer::HandleKONotice(NoxMessage* message)
{
    auto* victim = dynamic_cast<BrGameAsset*>(message->GetSender());
    if (victim == nullptr)
        return;
    // The multiplier is used before AddScoreMultiplierEnemy raises it, so a knock-out is paid at
    // the rate reached earlier. In story mode the fourth in a row lifts the multiplier to 2 but is
    // itself scored at 1; the fifth is the first to count double.
    int const multiplier = m_ScoreMultiplier;
    AddToScore(victim->GetScoreValue());
    BrProfile* profile = GetWorld().CurrentProfile();
    if (profile != nullptr && profile->GetGameMode() == GAME_MODE_TIME_ATTACK &&
        profile->GetTimer() != nullptr)
    {
        // In time attack, five enemies beaten without losing the multiplier add 0, 2, 2, 5 and 10
        // to the time limit, because the multiplier stands at 1, 2, 2, 3 and 4 when each notice
        // arrives.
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
