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
#include <cassert>

namespace
{
constexpr int HIT_AI_PRIORITY = 5;       // AI idle after a hit
constexpr int OBSTACLE_FALL_DAMAGE = 10; // before the toughness
constexpr int OBSTACLE_FALL_PRIORITY = 4;

void PlayRowSound(BrEnemy* enemy, BrCharacter* attacker, BrEnemyHitRow const& row, char const* sound)
{
    if (sound == nullptr || (row.soundsFromHeroesOnly && dynamic_cast<BrPlayer*>(attacker) == nullptr))
        return;
    enemy->PlayBrSound(BrHitRow::SoundName(sound, attacker));
}

BrCharacterStateInPain* CurrentPain(BrEnemy* enemy)
{
    return dynamic_cast<BrCharacterStateInPain*>(enemy->GetStateMachine()->GetCurrentState());
}

constexpr BrHitRow HeroHitRow(char const* message)
{
    return BrHitRow::For(message).Attacker(BrHitAttacker::Hero);
}
} // namespace

std::vector<BrEnemyHitRow> const& BrEnemyHitReception::StandardRows()
{
    using G = BrHitGuard;
    using N = BrKONotice;
    using M = BrKOMark;
    using namespace BrNames;
    char const* combo = BrHitRow::COMBO_SOUND;
    static const std::vector<BrEnemyHitRow> rows = {
        HeroHitRow(MSG_HIT1).Hit(BrHitRow::DEFAULT_HIT).Mark(M::Weapon).Sounds(SND_HIT, SND_HIT),
        HeroHitRow(MSG_HIT2).Hit(Hit2).Sounds(SND_HIT2, SND_HIT2),
        HeroHitRow(MSG_HIT3).Hit(Hit3).Notice(N::Always).Sounds(combo, SND_HIT2),
        HeroHitRow(MSG_HIT4).Hit(Hit4).Notice(N::Always).Sounds(combo, SND_HIT2),
        HeroHitRow(MSG_HIT_BACK).Hit(HitBack).Sounds(SND_HIT2, SND_HIT2),
        HeroHitRow(MSG_HIT_JUMP).Hit(HitJump).Notice(N::Always).Sounds(SND_HIT, SND_HIT),
        HeroHitRow(MSG_HIT_SPECIAL_SOFT)
            .Guard(G::NotInPain)
            .Hit(HitSpecialSoft)
            .Notice(N::Always)
            .Mark(M::Special)
            .Sounds(SND_HIT, SND_HIT),
        HeroHitRow(MSG_HIT_ZERIDO_SPECIAL_HARD)
            .Guard(G::NotInvincible)
            .Hit(HitSpecialHard)
            .Notice(N::Always)
            .Mark(M::Special)
            .Sounds(SND_HIT, SND_HIT),
        HeroHitRow(MSG_HIT_DOZI_SPECIAL_HARD)
            .Guard(G::NotInvincible)
            .Hit(HitSpecialHard)
            .Notice(N::Always)
            .Mark(M::Special)
            .Sounds(SND_HIT, SND_HIT),
        HeroHitRow(MSG_HIT_RAZAD_SPECIAL_HARD).Hit(HitSpecialHard).Damage(BrHitDamage::Full).Mark(M::Special),
        HeroHitRow(MSG_HIT_SPECIAL_COLLAB).Hit(HitSpecialCollab),
        BrHitRow::For(MSG_HIT_RIOT_CHARGE).Hit(Hit2).Sounds(SND_HIT2, SND_HIT2),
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
    for (BrEnemyHitRow const& row : rows)
        if (name == row.message && BrHitRow::AttackerOf(row.attacker, message->GetSender()) != nullptr)
            return &row;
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
    if (row == nullptr || (!damage && row->damageSwitch))
        return false;
    assert(row->reaction == BrHitReaction::Stagger && "the enemies' shared rows knock down by hit points");
    if (HasGuard(row->guard, BrHitGuard::NotInvincible) && enemy->GetInvincible())
        return false;
    if (HasGuard(row->guard, BrHitGuard::NotInPain) && CurrentPain(enemy) != nullptr)
        return false;
    if (HasGuard(row->guard, BrHitGuard::NotWhileFalling) &&
        dynamic_cast<BrCharacterStateFall*>(enemy->GetStateMachine()->GetCurrentState()) != nullptr)
        return false;
    HitStep(enemy, static_cast<BrCharacter*>(message->GetSender()), *row);
    return true;
}

void BrEnemyHitReception::HitStep(BrEnemy* enemy, BrCharacter* attacker, BrEnemyHitRow const& row)
{
    auto* current = enemy->GetStateMachine()->GetCurrentState();
    const bool falling = dynamic_cast<BrCharacterStateFall*>(current) != nullptr;
    BrCharacterStateInPain* pain = dynamic_cast<BrCharacterStateInPain*>(current);

    if (row.turn)
    {
        NoxVector3D heading = attacker->GetDirection();
        heading.SetX(-heading.GetX());
        enemy->SetDirection(heading);
    }

    const eBrHits hit = row.hit == BrEnemyHitRow::DEFAULT_HIT ? attacker->GetCurrentDafaultHit()
                                                              : static_cast<eBrHits>(row.hit);
    const int power = attacker->GetHitPower(hit);
    const int toughness = enemy->GetCurrentToughness();
    assert((row.damage == BrHitDamage::Standard || row.damage == BrHitDamage::Full) &&
           "an enemy's hit row takes the attacker's power");
    int loss = 0;
    if (row.damage == BrHitDamage::Standard)
        loss = power > toughness ? power - toughness : 0;
    else
        loss = power;
    enemy->SetCurrentHitPoints(enemy->GetCurrentHitPoints() - loss);

    if (enemy->GetCurrentHitPoints() < 1)
    {
        if (!falling)
            RequestKnockDown(enemy, row.priority);
        if (row.notice == BrKONotice::Always || (row.notice == BrKONotice::NewFall && !falling))
            if (!enemy->HasSentKO())
            {
                if (row.mark == BrKOMark::Special)
                    enemy->KilledBySpecialHit();
                else if (row.mark == BrKOMark::Weapon)
                    enemy->KilledByWeapon(dynamic_cast<BrPlayer*>(attacker));
                SendKO(enemy, attacker);
            }
        PlayRowSound(enemy, attacker, row, row.fallSound);
    }
    else
    {
        if (pain == nullptr)
            enemy->GetStateMachine()->ChangeState(new BrCharacterStateInPain(enemy, row.priority));
        else if (row.resetPain)
            pain->ResetPainTime();
        PlayRowSound(enemy, attacker, row, row.painSound);
    }
    if (row.impact != BrHitRow::NO_IMPACT)
        enemy->PlayHitImpact(attacker, row.impact == BrHitRow::SAME_AS_HIT ? hit : row.impact);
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
                RequestKnockDown(enemy, OBSTACLE_FALL_PRIORITY);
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
