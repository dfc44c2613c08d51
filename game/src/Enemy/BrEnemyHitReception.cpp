#include "BrEnemyHitReception.h"

#include "BrAIStateIdle.h"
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

BrEnemyHitRow const* BrEnemyHitReception::FindRow(std::vector<BrEnemyHitRow> const& rows, NoxMessage* message)
{
    NoxUnicode const& name = message->GetMessage();
    const bool hero = dynamic_cast<BrPlayer*>(message->GetSender()) != nullptr;
    const bool character = dynamic_cast<BrCharacter*>(message->GetSender()) != nullptr;
    for (BrEnemyHitRow const& row : rows)
    {
        if (row.attacker == BrHitAttacker::Hero ? !hero : !character)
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
    if (message->GetMessage() == BrNames::MSG_HIT_OBSTACLE_FALL)
    {
        if (!damage || enemy->GetInvincible())
            return false;
        ObstacleFall(enemy, message);
        return true;
    }
    BrEnemyHitRow const* row = FindRow(rows, message);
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
    HitStep(enemy, static_cast<BrCharacter*>(message->GetSender()), *row);
    return true;
}

void BrEnemyHitReception::HitStep(BrEnemy* enemy, BrCharacter* attacker, BrEnemyHitRow const& row)
{
    auto* current = enemy->GetStateMachine()->GetCurrentState();
    const bool falling = dynamic_cast<BrCharacterStateFall*>(current) != nullptr;
    BrCharacterStateInPain* pain = dynamic_cast<BrCharacterStateInPain*>(current);

    NoxVector3D heading = attacker->GetDirection();
    heading.SetX(-heading.GetX());
    enemy->SetDirection(heading);

    const eBrHits hit = row.hit == BrEnemyHitRow::DEFAULT_HIT ? attacker->GetCurrentDafaultHit()
                                                              : static_cast<eBrHits>(row.hit);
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
        if (!falling)
            RequestKnockDown(enemy, HIT_STATE_PRIORITY);
        if (row.notice == BrKONotice::Always || !falling)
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
        if (pain == nullptr)
            enemy->GetStateMachine()->ChangeState(new BrCharacterStateInPain(enemy, HIT_STATE_PRIORITY));
        else if (row.resetPain)
            pain->ResetPainTime();
        PlayRowSound(enemy, attacker, row.painSound);
    }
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

bool BrEnemyHitReception::SendKO(BrEnemy* enemy, NoxGameAsset* attacker)
{
    if (enemy->HasSentKO())
        return false;
    enemy->SetKOSent(true);
    if (attacker != nullptr)
        enemy->GetWorld().Send(enemy, attacker, BrNames::MSG_KO);
    return true;
}

void BrEnemyHitReception::RequestKnockDown(BrEnemy* enemy, int priority)
{
    NoxTStateMachine<NoxGameAsset>* machine = enemy->GetStateMachine();
    machine->ChangeState(new BrCharacterStateFall(enemy, priority, false, false));
    auto* pending = machine->GetPendingState();
    if (pending == nullptr || dynamic_cast<BrCharacterStateFall*>(pending) != nullptr)
        return;
    // A knock-out always knocks down: outrank whatever other state waits.
    machine->ChangeState(new BrCharacterStateFall(enemy, pending->GetPriority() + 1, false, false));
}
