#include "BrEnemyHitReception.h"

#include "BrAIStateIdle.h"
#include "BrCharacterStateEnemyGrabbed.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateInPain.h"
#include "BrEnemy.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxMessage.h"
#include "NoxTStateMachine.h"

#include <algorithm>
#include <cstring>

namespace
{
constexpr int HIT_STATE_PRIORITY = 4;    // fall or pain caused by a hit
constexpr int HIT_AI_PRIORITY = 5;       // AI idle after a hit
constexpr int TOPPLE_PRIORITY = 0;       // a fall that any other request outranks
constexpr int OBSTACLE_FALL_DAMAGE = 10; // before the toughness

void PlayRowSound(BrEnemy* enemy, BrCharacter* attacker, char const* sound)
{
    if (sound == nullptr)
        return;
    if (std::strcmp(sound, BrEnemyHitRow::COMBO_SOUND) == 0)
        enemy->PlayBrSound(attacker->GetType() + NoxUnicode(BrNames::SND_COMBO_SUFFIX));
    else
        enemy->PlayBrSound(NoxUnicode(sound));
}

BrCharacterStateInPain* CurrentPain(BrEnemy* enemy)
{
    return dynamic_cast<BrCharacterStateInPain*>(enemy->GetStateMachine()->GetCurrentState());
}

bool IsFalling(BrEnemy* enemy)
{
    return dynamic_cast<BrCharacterStateFall*>(enemy->GetStateMachine()->GetCurrentState()) != nullptr;
}

void React(BrEnemy* enemy, BrCharacter* attacker, BrHitReaction reaction, bool falling, bool resetPain)
{
    switch (reaction)
    {
    case BrHitReaction::Stagger:
    case BrHitReaction::ShortComboFinisher: // resolved by the caller
        if (BrCharacterStateInPain* pain = CurrentPain(enemy))
        {
            if (resetPain)
                pain->ResetPainTime();
        }
        else
            enemy->GetStateMachine()->ChangeState(new BrCharacterStateInPain(enemy, HIT_STATE_PRIORITY));
        break;
    case BrHitReaction::KnockDown:
    case BrHitReaction::Electrocuted:
    case BrHitReaction::Finisher:
        if (!falling)
            BrEnemyHitReception::RequestKnockDown(enemy, HIT_STATE_PRIORITY,
                                                  reaction == BrHitReaction::Electrocuted);
        if (reaction == BrHitReaction::Finisher)
            PlayRowSound(enemy, attacker, BrEnemyHitRow::COMBO_SOUND);
        break;
    case BrHitReaction::Topple:
        enemy->GetStateMachine()->ChangeState(new BrCharacterStateFall(enemy, TOPPLE_PRIORITY, false, false));
        break;
    }
}
} // namespace

std::vector<BrEnemyHitRow> const& BrEnemyHitReception::StandardRows()
{
    using A = BrHitAttacker;
    using G = BrHitGuard;
    using D = BrHitDamage;
    using N = BrKONotice;
    using M = BrKOMark;
    char const* combo = BrEnemyHitRow::COMBO_SOUND;
    static const std::vector<BrEnemyHitRow> rows = {
        {BrNames::MSG_HIT1, A::Hero, G::None, BrEnemyHitRow::DEFAULT_HIT, D::Standard, N::NewFall, M::Weapon,
         BrNames::SND_HIT, BrNames::SND_HIT},
        {BrNames::MSG_HIT2, A::Hero, G::None, Hit2, D::Standard, N::NewFall, M::None, BrNames::SND_HIT2,
         BrNames::SND_HIT2},
        {BrNames::MSG_HIT3, A::Hero, G::None, Hit3, D::Standard, N::Always, M::None, combo,
         BrNames::SND_HIT2},
        {BrNames::MSG_HIT4, A::Hero, G::None, Hit4, D::Standard, N::Always, M::None, combo,
         BrNames::SND_HIT2},
        {BrNames::MSG_HIT_BACK, A::Hero, G::None, HitBack, D::Standard, N::NewFall, M::None,
         BrNames::SND_HIT2, BrNames::SND_HIT2},
        {BrNames::MSG_HIT_JUMP, A::Hero, G::None, HitJump, D::Standard, N::Always, M::None, BrNames::SND_HIT,
         BrNames::SND_HIT},
        {BrNames::MSG_HIT_SPECIAL_SOFT, A::Hero, G::NotInPain, HitSpecialSoft, D::Standard, N::Always,
         M::Special, BrNames::SND_HIT, BrNames::SND_HIT},
        {BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD, A::Hero, G::NotInvincible, HitSpecialHard, D::Standard,
         N::Always, M::Special, BrNames::SND_HIT, BrNames::SND_HIT},
        {BrNames::MSG_HIT_DOZI_SPECIAL_HARD, A::Hero, G::NotInvincible, HitSpecialHard, D::Standard,
         N::Always, M::Special, BrNames::SND_HIT, BrNames::SND_HIT},
        {BrNames::MSG_HIT_RAZAD_SPECIAL_HARD, A::Hero, G::None, HitSpecialHard, D::Full, N::NewFall,
         M::Special, nullptr, nullptr},
        {BrNames::MSG_HIT_SPECIAL_COLLAB, A::Hero, G::None, HitSpecialCollab, D::Standard, N::NewFall,
         M::None, nullptr, nullptr},
        {BrNames::MSG_HIT_RIOT_CHARGE, A::Character, G::None, Hit2, D::Standard, N::NewFall, M::None,
         BrNames::SND_HIT2, BrNames::SND_HIT2},
    };
    return rows;
}

std::vector<BrEnemyHitRow> BrEnemyHitReception::BossRows()
{
    std::vector<BrEnemyHitRow> rows;
    for (BrEnemyHitRow row : StandardRows())
    {
        if (row.attacker != BrHitAttacker::Hero)
            continue;
        const NoxUnicode name(row.message);
        if (name == BrNames::MSG_HIT1 || name == BrNames::MSG_HIT2 || name == BrNames::MSG_HIT_JUMP)
            row.guard = BrHitGuard::NotInvincible;
        else if (name == BrNames::MSG_HIT_SPECIAL_SOFT)
            row.guard = BrHitGuard::NotInvincibleNotInPain;
        rows.push_back(row);
    }
    return rows;
}

std::vector<BrEnemyHitRow> const& BrEnemyHitReception::FighterRows()
{
    using A = BrHitAttacker;
    using G = BrHitGuard;
    using D = BrHitDamage;
    using N = BrKONotice;
    using M = BrKOMark;
    using R = BrHitReaction;
    using F = BrHitWhileFalling;
    char const* taser = BrNames::Hero::SOUND_TASER_IMPACT;
    // clang-format off
    static const std::vector<BrEnemyHitRow> rows = {
        // message, attacker, guard, hit, damage, notice, mark, sound knocked out, sound standing, restart
        // pain, reaction knocked out, reaction standing, while falling, rule, impact
        {BrNames::MSG_HIT1, A::Hero, G::None, BrEnemyHitRow::DEFAULT_HIT, D::Standard, N::NewFall, M::Weapon,
         BrNames::SND_HIT, BrNames::SND_HIT},
        {BrNames::MSG_HIT2, A::Hero, G::None, Hit2, D::Standard, N::NewFall, M::None, BrNames::SND_HIT2,
         BrNames::SND_HIT2},
        // The finisher's cry stands for the row's sound; only a stagger after a long combo has one.
        {BrNames::MSG_HIT3, A::Hero, G::None, Hit3, D::Standard, N::Always, M::None, nullptr, BrNames::SND_HIT2,
         true, R::Finisher, R::ShortComboFinisher},
        {BrNames::MSG_HIT4, A::Hero, G::None, Hit4, D::Standard, N::Always, M::None, BrNames::SND_HIT2,
         BrNames::SND_HIT2, true, R::Finisher, R::Finisher},
        {BrNames::MSG_HIT_BACK, A::Hero, G::None, HitBack, D::Standard, N::NewFall, M::None, BrNames::SND_HIT2,
         BrNames::SND_HIT2},
        {BrNames::MSG_HIT_JUMP, A::Hero, G::None, HitJump, D::Standard, N::Always, M::None, BrNames::SND_HIT,
         BrNames::SND_HIT, true, R::KnockDown, R::KnockDown, F::Ignored},
        {BrNames::MSG_HIT_TASER, A::Hero, G::None, HitTaser, D::Standard, N::Always, M::Weapon, taser, taser,
         true, R::Electrocuted, R::Electrocuted, F::Ignored},
        {BrNames::MSG_HIT_SPECIAL_SOFT, A::Hero, G::None, HitSpecialSoft, D::Standard, N::Always, M::Special,
         nullptr, nullptr, true, R::KnockDown, R::KnockDown, F::TurnOnly},
        {BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD, A::Hero, G::NotInvincible, HitSpecialHard, D::Standard,
         N::Always, M::Special, nullptr, nullptr, true, R::KnockDown, R::KnockDown},
        {BrNames::MSG_HIT_DOZI_SPECIAL_HARD, A::Hero, G::NotInvincible, HitSpecialHard, D::Standard, N::Always,
         M::Special, nullptr, nullptr, true, R::KnockDown, R::KnockDown},
        {BrNames::MSG_HIT_RAZAD_SPECIAL_HARD, A::Hero, G::None, HitSpecialHard, D::Full, N::NewFall, M::Special,
         nullptr, nullptr},
        {BrNames::MSG_HIT_SPECIAL_COLLAB, A::Hero, G::None, HitSpecialCollab, D::Standard, N::Always, M::None,
         nullptr, nullptr, true, R::KnockDown, R::KnockDown},
        {BrNames::MSG_GRAB_COMBO_FINISH, A::Hero, G::None, Hit1, D::Standard, N::Never, M::None, nullptr,
         nullptr, true, R::Topple, R::Topple, F::Hit, BrHitRule::GrabComboFinish},
        {BrNames::MSG_HIT_OBSTACLE_FALL, A::Anyone, G::NotInvincible, Hit1, D::Standard, N::Never, M::None,
         nullptr, nullptr, true, R::Topple, R::Topple, F::Hit, BrHitRule::ObstacleTopple},
        {BrNames::MSG_HIT_RIOT_CHARGE, A::Character, G::None, Hit2, D::Standard, N::NewFall, M::None,
         BrNames::SND_HIT2, BrNames::SND_HIT2},
        // The helicopter's strafe sweeps the enemy off its feet, knocked out or not, and scores nothing.
        {BrNames::MSG_HIT_HELICO, A::Character, G::NotInvincible, Hit1, D::Standard, N::Never, M::None,
         nullptr, nullptr, true, R::Topple, R::Topple, F::Ignored, BrHitRule::Step, BrHitImpact::None},
    };
    // clang-format on
    return rows;
}

BrEnemyHitRow const* BrEnemyHitReception::FindRow(std::vector<BrEnemyHitRow> const& rows, NoxMessage* message)
{
    NoxUnicode const& name = message->GetMessage();
    const bool hero = dynamic_cast<BrPlayer*>(message->GetSender()) != nullptr;
    const bool character = dynamic_cast<BrCharacter*>(message->GetSender()) != nullptr;
    for (BrEnemyHitRow const& row : rows)
    {
        if (row.attacker == BrHitAttacker::Hero && !hero)
            continue;
        if (row.attacker == BrHitAttacker::Character && !character)
            continue;
        if (name == row.message)
            return &row;
    }
    return nullptr;
}

bool BrEnemyHitReception::Handle(BrEnemy* enemy, NoxMessage* message, std::vector<BrEnemyHitRow> const& rows)
{
    if (!enemy->GetEnabled())
        return false;
    const bool damage = enemy->GetWorld().IsDamageOn();
    BrEnemyHitRow const* row = FindRow(rows, message);
    if (row != nullptr && row->rule == BrHitRule::GrabComboFinish)
    {
        GrabComboFinish(enemy, damage);
        return true;
    }
    if (message->GetMessage() == BrNames::MSG_HIT_OBSTACLE_FALL)
    {
        if (!damage || enemy->GetInvincible())
            return false;
        if (row != nullptr && row->rule == BrHitRule::ObstacleTopple)
            ObstacleTopple(enemy);
        else
            ObstacleFall(enemy, message);
        return true;
    }
    if (row == nullptr || !damage)
        return false;
    const bool invincibleGuard =
        row->guard == BrHitGuard::NotInvincible || row->guard == BrHitGuard::NotInvincibleNotInPain;
    const bool painGuard =
        row->guard == BrHitGuard::NotInPain || row->guard == BrHitGuard::NotInvincibleNotInPain;
    if (invincibleGuard && enemy->GetInvincible())
        return false;
    if (painGuard && CurrentPain(enemy) != nullptr)
        return false;
    if (row->whileFalling == BrHitWhileFalling::Ignored && IsFalling(enemy))
        return false;
    HitStep(enemy, static_cast<BrCharacter*>(message->GetSender()), *row);
    return true;
}

void BrEnemyHitReception::HitStep(BrEnemy* enemy, BrCharacter* attacker, BrEnemyHitRow const& row)
{
    const bool falling = IsFalling(enemy);

    NoxVector3D heading = attacker->GetDirection();
    heading.SetX(-heading.GetX());
    enemy->SetDirection(heading);

    const eBrHits hit = row.hit == BrEnemyHitRow::DEFAULT_HIT ? attacker->GetCurrentDafaultHit()
                                                              : static_cast<eBrHits>(row.hit);
    if (!(falling && row.whileFalling == BrHitWhileFalling::TurnOnly))
    {
        const int power = attacker->GetHitPower(hit);
        const int toughness = enemy->GetCurrentToughness();
        int loss = 0;
        if (row.damage == BrHitDamage::Standard)
            loss = power > toughness ? power - toughness : 0;
        else
            loss = power;
        enemy->SetCurrentHitPoints(enemy->GetCurrentHitPoints() - loss);

        if (enemy->GetCurrentHitPoints() < 1)
        {
            React(enemy, attacker, row.knockedOut, falling, row.resetPain);
            if (row.notice == BrKONotice::Always || (row.notice == BrKONotice::NewFall && !falling))
                if (!enemy->HasSentKO())
                {
                    if (row.mark == BrKOMark::Special)
                        enemy->KilledBySpecialHit();
                    else if (row.mark == BrKOMark::Weapon)
                        enemy->KilledByWeapon(dynamic_cast<BrPlayer*>(attacker));
                    SendKO(enemy, attacker);
                }
            PlayRowSound(enemy, attacker, row.fallSound);
        }
        else
        {
            BrHitReaction reaction = row.standing;
            if (reaction == BrHitReaction::ShortComboFinisher)
                reaction = attacker->GetComboHitCount() <= SHORT_COMBO_HITS ? BrHitReaction::Finisher
                                                                            : BrHitReaction::Stagger;
            React(enemy, attacker, reaction, falling, row.resetPain);
            if (!(row.standing == BrHitReaction::ShortComboFinisher && reaction == BrHitReaction::Finisher))
                PlayRowSound(enemy, attacker, row.painSound);
        }
    }
    if (row.impact == BrHitImpact::Shown)
        enemy->PlayHitImpact(attacker, hit);
    enemy->RequestAIState(new BrAIStateIdle(enemy, HIT_AI_PRIORITY));
}

void BrEnemyHitReception::ObstacleFall(BrEnemy* enemy, NoxMessage* message)
{
    auto* current = enemy->GetStateMachine()->GetCurrentState();
    const bool falling = dynamic_cast<BrCharacterStateFall*>(current) != nullptr;
    if (BrCharacterStateInPain* pain = dynamic_cast<BrCharacterStateInPain*>(current))
        pain->ResetPainTime();
    else
    {
        // A tough enemy takes nothing from a fallen prop; it is never healed by one.
        const int loss = std::max(0, OBSTACLE_FALL_DAMAGE - enemy->GetCurrentToughness());
        enemy->SetCurrentHitPoints(enemy->GetCurrentHitPoints() - loss);
        if (enemy->GetCurrentHitPoints() < 1)
        {
            if (!falling)
                RequestKnockDown(enemy, HIT_STATE_PRIORITY);
            SendKO(enemy, message->GetSender());
        }
        else
            enemy->GetStateMachine()->ChangeState(new BrCharacterStateInPain(enemy, 0));
    }
    enemy->RequestAIState(new BrAIStateIdle(enemy, HIT_AI_PRIORITY));
}

void BrEnemyHitReception::ObstacleTopple(BrEnemy* enemy)
{
    if (!IsFalling(enemy))
    {
        // A tough enemy takes nothing from a fallen prop; it is never healed by one.
        const int loss = std::max(0, OBSTACLE_FALL_DAMAGE - enemy->GetCurrentToughness());
        enemy->SetCurrentHitPoints(enemy->GetCurrentHitPoints() - loss);
        React(enemy, nullptr, BrHitReaction::Topple, false, false);
    }
    enemy->RequestAIState(new BrAIStateIdle(enemy, HIT_AI_PRIORITY));
}

void BrEnemyHitReception::GrabComboFinish(BrEnemy* enemy, bool damage)
{
    if (damage)
        enemy->RequestAIState(new BrAIStateIdle(enemy, HIT_AI_PRIORITY));
    // The hero lets go whatever the damage switch says: the enemy drops out of his hands.
    if (dynamic_cast<BrCharacterStateEnemyGrabbed*>(enemy->GetStateMachine()->GetCurrentState()) != nullptr)
        React(enemy, nullptr, BrHitReaction::Topple, false, false);
}

bool BrEnemyHitReception::SendKO(BrEnemy* enemy, NoxGameAsset* attacker)
{
    if (enemy->HasSentKO())
        return false;
    enemy->SetKOSent(true);
    if (attacker != nullptr)
        enemy->GetWorld().Send(enemy, attacker, BrNames::MSG_KO);
    return true;
}

void BrEnemyHitReception::RequestKnockDown(BrEnemy* enemy, int priority, bool electrified)
{
    NoxTStateMachine<NoxGameAsset>* machine = enemy->GetStateMachine();
    machine->ChangeState(new BrCharacterStateFall(enemy, priority, false, electrified));
    auto* pending = machine->GetPendingState();
    if (pending == nullptr || dynamic_cast<BrCharacterStateFall*>(pending) != nullptr)
        return;
    // A knock-out always knocks down: outrank whatever other state waits.
    machine->ChangeState(new BrCharacterStateFall(enemy, pending->GetPriority() + 1, false, electrified));
}
