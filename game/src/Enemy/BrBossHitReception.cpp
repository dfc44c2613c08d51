/*
 * Resolves a hero's blow, or a falling obstacle, against a boss by looking the message up in a
 * table of rows. Handle turns a hit away while the boss is disabled, while world damage is off, or
 * when the row's guard forbids it. An accepted blow goes to Strike, which turns the boss, takes
 * off hit points and then either knocks him out or passes the reaction to BrBossReactions.
 * Obstacles take a shorter path that involves no attacker. Stagger stands apart from that path and
 * puts the boss in pain for a given row.
 */
#include "BrBossHitReception.h"

#include "BrAIStateIdle.h"
#include "BrBossReactions.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateInPain.h"
#include "BrEnemy.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxMessage.h"
#include "NoxTStateMachine.h"

namespace
{
constexpr BrHitRow HeroRow(char const* message)
{
    return BrHitRow::For(message).Attacker(BrHitAttacker::Hero);
}

// Looks at the current state alone, so a fall that has been requested but not yet entered does not
// count.
bool IsBossFalling(BrEnemy* boss)
{
    return dynamic_cast<BrCharacterStateFall*>(boss->GetStateMachine()->GetCurrentState()) != nullptr;
}

// A null sound in a row means silence, so callers can pass the row's fields on unchecked.
void PlayRowSound(BrEnemy* boss, BrCharacter* attacker, char const* sound)
{
    if (sound != nullptr)
        boss->PlayBrSound(BrHitRow::SoundName(sound, attacker));
}
} // namespace

std::vector<BrEnemyHitRow> const& BrBossHitReception::Rows()
{
    using G = BrHitGuard;
    using N = BrKONotice;
    using M = BrKOMark;
    using R = BrHitReaction;
    using namespace BrNames;
    // Built on the first call and kept from then on, so row pointers and references into it stay
    // valid.
    static const std::vector<BrEnemyHitRow> rows = {
        HeroRow(MSG_HIT1)
            .Guard(G::NotInvincible)
            .Hit(BrHitRow::DEFAULT_HIT)
            .Mark(M::Weapon)
            .Sounds(SND_HIT, SND_HIT),
        HeroRow(MSG_HIT2).Guard(G::NotInvincible).Hit(Hit2).Sounds(SND_HIT2, SND_HIT2),
        HeroRow(MSG_HIT3)
            .Hit(Hit3)
            .Notice(N::Always)
            .Reaction(R::KnockDown)
            .FinisherCry()
            .Sounds(nullptr, SND_HIT2),
        HeroRow(MSG_HIT4)
            .Hit(Hit4)
            .Notice(N::Always)
            .Reaction(R::KnockDown)
            .FinisherCry()
            .Sounds(nullptr, SND_HIT2),
        HeroRow(MSG_HIT_BACK).Hit(HitBack).Sounds(SND_HIT2, SND_HIT2),
        HeroRow(MSG_HIT_JUMP).Guard(G::NotInvincible).Hit(HitJump).Notice(N::Always).Sounds(SND_HIT, SND_HIT),
        HeroRow(MSG_HIT_SPECIAL_SOFT)
            .Guard(G::NotInvincibleNotInPain)
            .Hit(HitSpecialSoft)
            .Notice(N::Always)
            .Mark(M::Special)
            .Reaction(R::KnockDown)
            .Sounds(SND_HIT, SND_HIT),
        HeroRow(MSG_HIT_ZERIDO_SPECIAL_HARD)
            .Guard(G::NotInvincible)
            .Hit(HitSpecialHard)
            .Notice(N::Always)
            .Mark(M::Special)
            .Reaction(R::KnockDown)
            .Sounds(SND_HIT, SND_HIT),
        HeroRow(MSG_HIT_DOZI_SPECIAL_HARD)
            .Guard(G::NotInvincible)
            .Hit(HitSpecialHard)
            .Notice(N::Always)
            .Mark(M::Special)
            .Reaction(R::KnockDown)
            .Sounds(SND_HIT, SND_HIT),
        HeroRow(MSG_HIT_RAZAD_SPECIAL_HARD)
            .Hit(HitSpecialHard)
            .Damage(BrHitDamage::Full)
            .Mark(M::Special)
            .Reaction(R::KnockDown),
        HeroRow(MSG_HIT_SPECIAL_COLLAB).Hit(HitSpecialCollab).Reaction(R::KnockDown),
        BrHitRow::For(MSG_HIT_OBSTACLE_FALL)
            .Attacker(BrHitAttacker::None)
            .Reaction(R::KnockDown)
            .Priority(OBSTACLE_PRIORITY)
            .CalmsAt(OBSTACLE_PRIORITY)
            .Rule(BrHitRule::ObstacleTopple),
    };
    return rows;
}

// Returns true once a row has been applied. The false returns come before the boss is turned, hurt
// or given a new state.
bool BrBossHitReception::Handle(BrEnemy* boss, BrBossReactions& reactions, NoxMessage* message,
                                std::vector<BrEnemyHitRow> const& rows)
{
    if (!boss->GetEnabled())
        return false;
    BrEnemyHitRow const* row = BrEnemyHitReception::FindRow(rows, message);
    if (row == nullptr || !boss->GetWorld().IsDamageOn())
        return false;
    // Settled ahead of the attacker lookup because this row has no attacker. It skips Strike and
    // HitHandled, and its one guard is invincibility, tested here whatever the row's guard says.
    if (row->rule == BrHitRule::ObstacleTopple)
    {
        if (boss->GetInvincible())
            return false;
        BrEnemyHitReception::ObstacleTopple(boss, *row);
        return true;
    }
    // The two guards are tested separately, so a row may ask for one, both or neither.
    if (HasGuard(row->guard, BrHitGuard::NotInvincible) && boss->GetInvincible())
        return false;
    if (HasGuard(row->guard, BrHitGuard::NotInPain) && reactions.InClassReaction())
        return false;
    // Strike uses the attacker without checking it, so a sender that yields none must end the hit
    // here.
    auto* attacker = BrHitRow::AttackerOf(row->attacker, message->GetSender());
    if (attacker == nullptr)
        return false;
    Strike(boss, reactions, attacker, *row);
    // Told after Strike, and only for blows that landed; a refused hit leaves the reactions
    // untouched.
    reactions.HitHandled();
    return true;
}

// Applies one accepted hit. Hit points come off first, because the choice between knock-out and
// reaction reads what is left.
void BrBossHitReception::Strike(BrEnemy* boss, BrBossReactions& reactions, BrCharacter* attacker,
                                BrEnemyHitRow const& row)
{
    // Read before a knock-down is requested below, so NewFall is judged by the state the blow
    // found him in.
    const bool falling = IsBossFalling(boss);
    NoxVector3D heading = attacker->GetDirection();
    // Only x is flipped: a blow travelling along (1, 0) turns the boss to (-1, 0), while the
    // attacker's y is kept.
    heading.SetX(-heading.GetX());
    boss->SetDirection(heading);

    // DEFAULT_HIT is a marker, not a hit: it stands for whatever the attacker's own default is at
    // this moment.
    const eBrHits hit = row.hit == BrEnemyHitRow::DEFAULT_HIT ? attacker->GetCurrentDafaultHit()
                                                              : static_cast<eBrHits>(row.hit);
    const int power = attacker->GetHitPower(hit);
    const int toughness = boss->GetCurrentToughness();
    int loss = power;
    // Power 30 against toughness 10 costs 20; power 10 against toughness 30 costs 0 rather than
    // healing him. A Full row skips the toughness and costs the whole power.
    if (row.damage == BrHitDamage::Standard)
        loss = power > toughness ? power - toughness : 0;
    boss->SetCurrentHitPoints(boss->GetCurrentHitPoints() - loss);

    // This is also true for a boss who is already down, so a further hit comes through here again
    // and HasSentKO keeps the score single.
    if (boss->GetCurrentHitPoints() < 1)
    {
        // A boss already in his fall carries on with it instead of being asked to fall again.
        if (!falling)
            BrEnemyHitReception::RequestKnockDown(boss, row.priority);
        if (row.finisherCry)
            PlayRowSound(boss, attacker, BrHitRow::COMBO_SOUND);
        // The knock-out is scored once, whichever hit follows it.
        if ((row.notice == BrKONotice::Always || (row.notice == BrKONotice::NewFall && !falling)) &&
            !boss->HasSentKO())
        {
            // The mark is counted before the notice goes out. KilledByWeapon ignores a null player
            // and a weapon ID of 0, so a failed cast or a bare-handed blow adds nothing.
            if (row.mark == BrKOMark::Special)
                boss->KilledBySpecialHit();
            else if (row.mark == BrKOMark::Weapon)
                boss->KilledByWeapon(dynamic_cast<BrPlayer*>(attacker));
            BrEnemyHitReception::SendKO(boss, attacker);
        }
        PlayRowSound(boss, attacker, row.fallSound);
    }
    else
    {
        // A boss who survives a KnockDown row is not knocked down here: his class decides the
        // answer through ClassReaction.
        if (row.reaction == BrHitReaction::KnockDown)
            reactions.ClassReaction();
        else
            reactions.HurtRule(row);
        PlayRowSound(boss, attacker, row.painSound);
    }
    // The row names no impact, the impact of the hit resolved above, or a hit number of its own.
    if (row.impact != BrHitRow::NO_IMPACT)
        boss->PlayHitImpact(attacker, row.impact == BrHitRow::SAME_AS_HIT ? hit : row.impact);
    boss->RequestAIState(new BrAIStateIdle(boss, row.aiPriority));
}

// A boss already in pain keeps his state; only the pain time starts over, and only if the row asks
// for it. Otherwise a new pain state is requested at the row's priority.
void BrBossHitReception::Stagger(BrEnemy* boss, BrEnemyHitRow const& row)
{
    auto* pain = dynamic_cast<BrCharacterStateInPain*>(boss->GetStateMachine()->GetCurrentState());
    if (pain == nullptr)
        boss->GetStateMachine()->ChangeState(new BrCharacterStateInPain(boss, row.priority));
    else if (row.resetPain)
        pain->ResetPainTime();
}
