/*
 * Decides what a hit message does to an enemy, from tables of rows that pair a message and a kind
 * of attacker with damage, reaction, sounds and guards. Handle finds the row, deals with the grab
 * and obstacle messages on their own paths, applies the guards and passes ordinary hits to Strike.
 * Strike turns the enemy, takes hit points, picks pain or a fall and reports a knock-out. The
 * paths meet in the enemy's state machine, where states compete by priority, and in its KO-sent
 * mark, which keeps a knock-out from being reported twice. The boss and officer tables are derived
 * from the standard and fighter ones, so an edit there carries over.
 */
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
#include <cassert>

namespace
{
// For the two paths that work without a row's own AI priority: the common fallen-prop rule and the
// end of a grab combo.
constexpr int HIT_AI_PRIORITY = BrHitRow::HIT_AI_PRIORITY;
constexpr int OBSTACLE_FALL_DAMAGE = 10; // before the toughness
constexpr int OBSTACLE_FALL_PRIORITY = 4;
constexpr int TOPPLE_PRIORITY = 0; // a fall that any other request outranks

// A null sound means silence. A row with soundsFromHeroesOnly also stays silent unless the
// attacker is a player, and a null attacker fails that test too.
void PlayRowSound(BrEnemy* enemy, BrCharacter* attacker, BrEnemyHitRow const& row, char const* sound)
{
    if (sound == nullptr || (row.soundsFromHeroesOnly && dynamic_cast<BrPlayer*>(attacker) == nullptr))
        return;
    enemy->PlayBrSound(BrHitRow::SoundName(sound, attacker));
}

// Null unless the enemy is in pain right now; a pain state that is still pending is not seen.
BrCharacterStateInPain* CurrentPain(BrEnemy* enemy)
{
    return dynamic_cast<BrCharacterStateInPain*>(enemy->GetStateMachine()->GetCurrentState());
}

// Ties the row to a hero as sender, so the same message from anyone else does not match it.
constexpr BrHitRow HeroHitRow(char const* message)
{
    return BrHitRow::For(message).Attacker(BrHitAttacker::Hero);
}

// Looks at the current state only: a fall that has been requested but still waits does not count.
bool IsFalling(BrEnemy* enemy)
{
    return dynamic_cast<BrCharacterStateFall*>(enemy->GetStateMachine()->GetCurrentState()) != nullptr;
}

// Whether a hit that leaves the enemy hit points throws it down.
bool DownWhileStanding(BrEnemyHitRow const& row, BrCharacter* attacker, eBrHits hit)
{
    // The switch has no default, and the reactions that leave the enemy standing are listed too,
    // so a new reaction has to be placed here by hand; left out, it would act as a stagger.
    switch (row.reaction)
    {
    case BrHitReaction::KnockDown:
    case BrHitReaction::Electrified:
    case BrHitReaction::Topple:
        return true;
    // Hit3 throws the enemy down while the combo count is at most 3, and other hits while it is at
    // most 4. A Hit3 at count 3 knocks down; at count 5, in a longer combo, it only staggers.
    case BrHitReaction::ComboFinisher:
        // The blow that ends the hero's combo.
        return attacker->GetComboHitCount() <= (hit == Hit3 ? 3 : 4);
    case BrHitReaction::Stagger:
    case BrHitReaction::FRedoreKnocksDown:
        break;
    }
    return false;
}

// A topple is requested even when the enemy is already falling, while a knock-down is left out
// then so that the running fall is not restarted. The finisher's cry does not depend on this and
// sounds in both cases.
void ThrowDown(BrEnemy* enemy, BrCharacter* attacker, BrEnemyHitRow const& row, bool falling)
{
    if (row.reaction == BrHitReaction::Topple)
        enemy->GetStateMachine()->ChangeState(new BrCharacterStateFall(enemy, TOPPLE_PRIORITY, false, false));
    else if (!falling)
        BrEnemyHitReception::RequestKnockDown(enemy, row.priority,
                                              row.reaction == BrHitReaction::Electrified);
    if (row.finisherCry)
        PlayRowSound(enemy, attacker, row, BrHitRow::COMBO_SOUND);
}
} // namespace

// The base table, from which BossRows also takes its hero rows. No row here names a reaction, so
// the row type's own default applies to them.
std::vector<BrEnemyHitRow> const& BrEnemyHitReception::StandardRows()
{
    using G = BrHitGuard;
    using N = BrKONotice;
    using M = BrKOMark;
    using namespace BrNames;
    char const* combo = BrHitRow::COMBO_SOUND;
    // Built on the first call and then shared, since callers get a reference. FindRow takes the
    // first match, so order matters as soon as two rows carry the same message.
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

// Returns a fresh vector on each call, unlike the other tables, so a caller that handles many hits
// should keep the result.
std::vector<BrEnemyHitRow> BrEnemyHitReception::BossRows()
{
    std::vector<BrEnemyHitRow> rows;
    // Copied by value, so that the new guards do not leak into the shared standard table.
    for (BrEnemyHitRow row : StandardRows())
    {
        // Leaves out rows not tied to a hero; with these rows a riot charge finds no match and
        // Handle returns false for it.
        if (row.attacker != BrHitAttacker::Hero)
            continue;
        const NoxUnicode name(row.message);
        // These guards replace the row's old guard rather than add to it. The soft special already
        // had NotInPain, so it needs the combined value to keep that test. Messages not named
        // here, such as MSG_HIT3, keep the guard of the standard table.
        if (name == BrNames::MSG_HIT1 || name == BrNames::MSG_HIT2 || name == BrNames::MSG_HIT_JUMP)
            row.guard = BrHitGuard::NotInvincible;
        else if (name == BrNames::MSG_HIT_SPECIAL_SOFT)
            row.guard = BrHitGuard::NotInvincibleNotInPain;
        rows.push_back(row);
    }
    return rows;
}

// Fighters can be knocked off their feet with hit points left: by jump, taser and special hits, by
// a combo finisher and by falling props. OfficerRows copies this table, so a change here reaches
// the officers unless that function overrides it.
std::vector<BrEnemyHitRow> const& BrEnemyHitReception::FighterRows()
{
    using G = BrHitGuard;
    using N = BrKONotice;
    using M = BrKOMark;
    using R = BrHitReaction;
    using namespace BrNames;
    char const* taser = BrNames::Hero::SOUND_TASER_IMPACT;
    static const std::vector<BrEnemyHitRow> rows = {
        HeroHitRow(MSG_HIT1).Hit(BrHitRow::DEFAULT_HIT).Mark(M::Weapon).Sounds(SND_HIT, SND_HIT),
        HeroHitRow(MSG_HIT2).Hit(Hit2).Sounds(SND_HIT2, SND_HIT2),
        // The finisher's cry stands for the row's sound; only a stagger after a long combo has one.
        HeroHitRow(MSG_HIT3)
            .Hit(Hit3)
            .Notice(N::Always)
            .Reaction(R::ComboFinisher)
            .FinisherCry()
            .Sounds(nullptr, SND_HIT2),
        HeroHitRow(MSG_HIT4)
            .Hit(Hit4)
            .Notice(N::Always)
            .Reaction(R::ComboFinisher)
            .FinisherCry()
            .Sounds(SND_HIT2, SND_HIT2),
        HeroHitRow(MSG_HIT_BACK).Hit(HitBack).Sounds(SND_HIT2, SND_HIT2),
        HeroHitRow(MSG_HIT_JUMP)
            .Guard(G::NotWhileFalling)
            .Hit(HitJump)
            .Notice(N::Always)
            .Reaction(R::KnockDown)
            .Sounds(SND_HIT, SND_HIT),
        HeroHitRow(MSG_HIT_TASER)
            .Guard(G::NotWhileFalling)
            .Hit(HitTaser)
            .Notice(N::Always)
            .Mark(M::Weapon)
            .Reaction(R::Electrified)
            .Sounds(taser, taser),
        HeroHitRow(MSG_HIT_SPECIAL_SOFT)
            .Hit(HitSpecialSoft)
            .Notice(N::Always)
            .Mark(M::Special)
            .Reaction(R::KnockDown)
            .OnlyTurnsWhileFalling(),
        HeroHitRow(MSG_HIT_ZERIDO_SPECIAL_HARD)
            .Guard(G::NotInvincible)
            .Hit(HitSpecialHard)
            .Notice(N::Always)
            .Mark(M::Special)
            .Reaction(R::KnockDown),
        HeroHitRow(MSG_HIT_DOZI_SPECIAL_HARD)
            .Guard(G::NotInvincible)
            .Hit(HitSpecialHard)
            .Notice(N::Always)
            .Mark(M::Special)
            .Reaction(R::KnockDown),
        HeroHitRow(MSG_HIT_RAZAD_SPECIAL_HARD).Hit(HitSpecialHard).Damage(BrHitDamage::Full).Mark(M::Special),
        HeroHitRow(MSG_HIT_SPECIAL_COLLAB).Hit(HitSpecialCollab).Notice(N::Always).Reaction(R::KnockDown),
        HeroHitRow(MSG_GRAB_COMBO_FINISH).Rule(BrHitRule::GrabComboFinish).EvenWithDamageOff(),
        BrHitRow::For(MSG_HIT_OBSTACLE_FALL)
            .Attacker(BrHitAttacker::None)
            .Reaction(R::Topple)
            .Rule(BrHitRule::ObstacleTopple),
        BrHitRow::For(MSG_HIT_RIOT_CHARGE).Hit(Hit2).Sounds(SND_HIT2, SND_HIT2),
        // The helicopter's strafe sweeps the enemy off its feet, knocked out or not, and scores nothing.
        BrHitRow::For(MSG_HIT_HELICO)
            .Guard(G::NotInvincible | G::NotWhileFalling)
            .Hit(Hit1)
            .Notice(N::None)
            .Reaction(R::Topple)
            .Impact(BrHitRow::NO_IMPACT),
    };
    return rows;
}

// The fighter table with a few rows changed, plus one for the separate hits of a grab combo.
std::vector<BrEnemyHitRow> const& BrEnemyHitReception::OfficerRows()
{
    // The lambda runs once, on the first call, and lets the table be edited row by row before it
    // becomes const.
    static const std::vector<BrEnemyHitRow> rows = []
    {
        using namespace BrNames;
        std::vector<BrEnemyHitRow> officer = {HeroHitRow(MSG_GRAB_COMBO_HIT).Rule(BrHitRule::GrabComboHit)};
        for (BrEnemyHitRow row : FighterRows())
        {
            const NoxUnicode name(row.message);
            // With no row for this message, Handle takes the ObstacleFall path, where the enemy
            // goes down only if its hit points run out.
            if (name == MSG_HIT_OBSTACLE_FALL)
                continue; // the common fallen-prop rule
            if (name == MSG_HIT4)
                row.fallSound = nullptr; // the finisher's cry alone
            else if (name == MSG_HIT_TASER)
                row.notice = BrKONotice::NewFall;
            else if (name == MSG_HIT_HELICO)
                // An ordinary knock-down that scores.
                row = BrHitRow::For(MSG_HIT_HELICO)
                          .Guard(BrHitGuard::NotInvincible | BrHitGuard::NotWhileFalling)
                          .Hit(Hit1)
                          .Reaction(BrHitReaction::KnockDown);
            officer.push_back(row);
        }
        return officer;
    }();
    return rows;
}

// The first row whose message and attacker both fit wins; a row for the wrong attacker is passed
// over and the search goes on. The result points into rows, so it is valid only while that vector
// lives unchanged.
BrEnemyHitRow const* BrEnemyHitReception::FindRow(std::vector<BrEnemyHitRow> const& rows, NoxMessage* message)
{
    NoxUnicode const& name = message->GetMessage();
    for (BrEnemyHitRow const& row : rows)
        if (name == row.message && (row.attacker == BrHitAttacker::None ||
                                    BrHitRow::AttackerOf(row.attacker, message->GetSender()) != nullptr))
            return &row;
    return nullptr;
}

// Returns true when the message was dealt with, which does not mean that hit points were lost.
// False means nothing about the enemy was changed. The order of the tests matters: the grab rules
// come before the damage switch and the guards, and so are not stopped by them.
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
    // The hit is accepted even with damage off; only the request to go idle depends on the switch.
    if (row != nullptr && row->rule == BrHitRule::GrabComboHit)
    {
        if (damage)
            enemy->RequestAIState(new BrAIStateIdle(enemy, row->aiPriority));
        return true;
    }
    // Recognised by the message and not by the row, because a table without an obstacle row still
    // has to react to a fallen prop.
    if (message->GetMessage() == BrNames::MSG_HIT_OBSTACLE_FALL)
    {
        if (!damage || enemy->GetInvincible())
            return false;
        if (row != nullptr && row->rule == BrHitRule::ObstacleTopple)
            ObstacleTopple(enemy, *row);
        else
            ObstacleFall(enemy, message);
        return true;
    }
    // Damage being off stops only rows that obey the switch; EvenWithDamageOff is the builder call
    // for the others.
    if (row == nullptr || (!damage && row->damageSwitch))
        return false;
    // In a build without asserts, such a row would merely stagger an enemy that has hit points
    // left.
    assert(row->reaction != BrHitReaction::FRedoreKnocksDown && "a hero's row");
    // The guards run before Strike touches anything, so a refused hit does not even turn the
    // enemy.
    if (HasGuard(row->guard, BrHitGuard::NotInvincible) && enemy->GetInvincible())
        return false;
    if (HasGuard(row->guard, BrHitGuard::NotInPain) && CurrentPain(enemy) != nullptr)
        return false;
    if (HasGuard(row->guard, BrHitGuard::NotWhileFalling) &&
        dynamic_cast<BrCharacterStateFall*>(enemy->GetStateMachine()->GetCurrentState()) != nullptr)
        return false;
    // The cast is unchecked, so the row must have vouched for the sender. The obstacle row, which
    // accepts any sender, has already returned above.
    Strike(enemy, static_cast<BrCharacter*>(message->GetSender()), *row);
    return true;
}

// Expects a row that passed Handle's guards and an attacker that is not null. The state is read
// once at the start, so falling and pain describe the enemy as it was before this hit changed it.
void BrEnemyHitReception::Strike(BrEnemy* enemy, BrCharacter* attacker, BrEnemyHitRow const& row)
{
    auto* current = enemy->GetStateMachine()->GetCurrentState();
    const bool falling = dynamic_cast<BrCharacterStateFall*>(current) != nullptr;
    BrCharacterStateInPain* pain = dynamic_cast<BrCharacterStateInPain*>(current);

    if (row.turn && (row.turnWhileFalling || !falling))
    {
        // Mirrors the attacker's heading in X, so the two face each other: an attacker heading (1,
        // 0, 0) leaves the enemy at (-1, 0, 0).
        NoxVector3D heading = attacker->GetDirection();
        heading.SetX(-heading.GetX());
        enemy->SetDirection(heading);
    }

    // A row with the default hit leaves the choice to the attacker's current one, so power and
    // impact may differ between two hits that share a row.
    const eBrHits hit = row.hit == BrEnemyHitRow::DEFAULT_HIT ? attacker->GetCurrentDafaultHit()
                                                              : static_cast<eBrHits>(row.hit);
    // For such rows a falling enemy takes no damage, sound or knock-out, but the impact and the
    // idle request below still follow.
    if (!(falling && row.turnOnlyWhileFalling))
    {
        const int power = attacker->GetHitPower(hit);
        const int toughness = enemy->GetCurrentToughness();
        assert((row.damage == BrHitDamage::Standard || row.damage == BrHitDamage::Full) &&
               "an enemy's hit row takes the attacker's power");
        // Standard damage is what the power has above the toughness: power 12 against toughness 5
        // costs 7, and power 4 costs 0 instead of healing. Full damage ignores the toughness and
        // costs all 12.
        int loss = 0;
        if (row.damage == BrHitDamage::Standard)
            loss = power > toughness ? power - toughness : 0;
        else
            loss = power;
        enemy->SetCurrentHitPoints(enemy->GetCurrentHitPoints() - loss);

        // Hit points may go below zero, so anything under 1 counts as knocked out.
        if (enemy->GetCurrentHitPoints() < 1)
        {
            ThrowDown(enemy, attacker, row, falling);
            // NewFall reports a knock-out only if the enemy was not already falling when struck.
            if (row.notice == BrKONotice::Always || (row.notice == BrKONotice::NewFall && !falling))
                if (!enemy->HasSentKO())
                {
                    // The cause must be recorded before SendKO marks the knock-out as sent; after
                    // that, the test above keeps this block from running again.
                    if (row.mark == BrKOMark::Special)
                        enemy->KilledBySpecialHit();
                    else if (row.mark == BrKOMark::Weapon)
                        enemy->KilledByWeapon(dynamic_cast<BrPlayer*>(attacker));
                    SendKO(enemy, attacker);
                }
            PlayRowSound(enemy, attacker, row, row.fallSound);
        }
        else if (DownWhileStanding(row, attacker, hit))
        {
            ThrowDown(enemy, attacker, row, falling);
            PlayRowSound(enemy, attacker, row, row.fallSound);
        }
        else
        {
            // A second hit during pain prolongs the running state instead of stacking a new one,
            // and only if the row asks for it.
            if (pain == nullptr)
                enemy->GetStateMachine()->ChangeState(new BrCharacterStateInPain(enemy, row.priority));
            else if (row.resetPain)
                pain->ResetPainTime();
            PlayRowSound(enemy, attacker, row, row.painSound);
        }
    }
    // NO_IMPACT shows nothing, SAME_AS_HIT uses the hit worked out above, and another value names
    // the impact itself.
    if (row.impact != BrHitRow::NO_IMPACT)
        enemy->PlayHitImpact(attacker, row.impact == BrHitRow::SAME_AS_HIT ? hit : row.impact);
    enemy->RequestAIState(new BrAIStateIdle(enemy, row.aiPriority));
}

// The common rule for a fallen prop. An enemy already in pain loses nothing and only has its pain
// time restarted. Otherwise toughness 4 costs 6 hit points and toughness 10 or more costs none,
// yet the pain state is still requested.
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
            // Sent even if the enemy was already falling; SendKO itself drops a repeat.
            SendKO(enemy, message->GetSender());
        }
        else
            enemy->GetStateMachine()->ChangeState(new BrCharacterStateInPain(enemy, 0));
    }
    enemy->RequestAIState(new BrAIStateIdle(enemy, HIT_AI_PRIORITY));
}

// Unlike ObstacleFall, the enemy goes down whatever hit points remain, and no KO message is sent
// from here. One that is already falling loses nothing.
void BrEnemyHitReception::ObstacleTopple(BrEnemy* enemy, BrEnemyHitRow const& row)
{
    if (!IsFalling(enemy))
    {
        // A tough enemy takes nothing from a fallen prop; it is never healed by one.
        const int loss = std::max(0, OBSTACLE_FALL_DAMAGE - enemy->GetCurrentToughness());
        enemy->SetCurrentHitPoints(enemy->GetCurrentHitPoints() - loss);
        // The attacker can be null because ThrowDown uses it only for the finisher's cry, which
        // the topple row does not ask for.
        ThrowDown(enemy, nullptr, row, false);
    }
    enemy->RequestAIState(new BrAIStateIdle(enemy, row.aiPriority));
}

void BrEnemyHitReception::GrabComboFinish(BrEnemy* enemy, bool damage)
{
    if (damage)
        enemy->RequestAIState(new BrAIStateIdle(enemy, HIT_AI_PRIORITY));
    // The hero lets go whatever the damage switch says: the enemy drops out of his hands.
    if (dynamic_cast<BrCharacterStateEnemyGrabbed*>(enemy->GetStateMachine()->GetCurrentState()) != nullptr)
        enemy->GetStateMachine()->ChangeState(new BrCharacterStateFall(enemy, TOPPLE_PRIORITY, false, false));
}

// Returns true only for the call that marks the knock-out. With a null attacker the mark is still
// set, so no later call can send the message.
bool BrEnemyHitReception::SendKO(BrEnemy* enemy, NoxGameAsset* attacker)
{
    if (enemy->HasSentKO())
        return false;
    enemy->SetKOSent(true);
    if (attacker != nullptr)
        enemy->GetWorld().Send(enemy, attacker, BrNames::MSG_KO);
    return true;
}

// Requests the fall, then checks what the machine has waiting. If a different state waits, the
// fall is requested again one step above it: against a pending priority of 6, the second request
// carries 7.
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
