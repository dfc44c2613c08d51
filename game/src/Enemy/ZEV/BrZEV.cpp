#include "BrZEV.h"

#include "BrAIStateIdle.h"
#include "BrAIStateZEVDecide.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateIdle.h"
#include "BrEnemyDesc.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrEnemyTriggerZEVBackup.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrWorld.h"
#include "BrZEVNames.h"
#include "NoxMessage.h"
#include "NoxTStateMachine.h"

namespace
{
using G = BrHitGuard;
using N = BrKONotice;
using M = BrKOMark;
using R = BrHitReaction;

constexpr BrHitRow ZEVHeroRow(char const* message)
{
    return BrHitRow::For(message).Attacker(BrHitAttacker::Hero);
}

// Hero hits; Hit3 and Hit4 knock him down only when they end the attacker's combo (see ComboRows). A row
// that knocks down throws him down whatever hit points he has left.
std::vector<BrHitRow> const& ZEVRows()
{
    using namespace BrNames;
    static const std::vector<BrHitRow> rows = {
        ZEVHeroRow(MSG_HIT1)
            .Guard(G::NotInvincible)
            .Hit(BrHitRow::DEFAULT_HIT)
            .Mark(M::Weapon)
            .Sounds(SND_HIT, SND_HIT),
        ZEVHeroRow(MSG_HIT2).Guard(G::NotInvincible).Hit(Hit2).Sounds(SND_HIT2, SND_HIT2),
        ZEVHeroRow(MSG_HIT_BACK).Hit(HitBack).Sounds(SND_HIT2, SND_HIT2),
        ZEVHeroRow(MSG_HIT_JUMP)
            .Guard(G::NotInvincible | G::NotWhileFalling)
            .Hit(HitJump)
            .Reaction(R::KnockDown)
            .Notice(N::Always)
            .Sounds(SND_HIT, SND_HIT),
        ZEVHeroRow(MSG_HIT_TASER)
            .Guard(G::NotWhileFalling)
            .Hit(HitTaser)
            .Reaction(R::Electrified)
            .Mark(M::Weapon)
            .Sounds(Hero::SOUND_TASER_IMPACT, Hero::SOUND_TASER_IMPACT),
        ZEVHeroRow(MSG_HIT_SPECIAL_SOFT)
            .Hit(HitSpecialSoft)
            .Reaction(R::KnockDown)
            .Notice(N::Always)
            .Mark(M::Special),
        ZEVHeroRow(MSG_HIT_ZERIDO_SPECIAL_HARD)
            .Guard(G::NotInvincible)
            .Hit(HitSpecialHard)
            .Reaction(R::KnockDown)
            .Notice(N::Always)
            .Mark(M::Special),
        ZEVHeroRow(MSG_HIT_DOZI_SPECIAL_HARD)
            .Guard(G::NotInvincible)
            .Hit(HitSpecialHard)
            .Reaction(R::KnockDown)
            .Notice(N::Always)
            .Mark(M::Special),
        ZEVHeroRow(MSG_HIT_RAZAD_SPECIAL_HARD).Hit(HitSpecialHard).Damage(BrHitDamage::Full).Mark(M::Special),
        ZEVHeroRow(MSG_HIT_SPECIAL_COLLAB).Hit(HitSpecialCollab).Reaction(R::KnockDown).Notice(N::Always),
        BrHitRow::For(MSG_HIT_RIOT_CHARGE).Hit(Hit2).Sounds(SND_HIT2, SND_HIT2),
        BrHitRow::For(MSG_HIT_HELICO)
            .Guard(G::NotInvincible | G::NotWhileFalling)
            .Hit(Hit1)
            .Reaction(R::KnockDown),
    };
    return rows;
}

// The blow that ends the attacker's combo throws him down and calls the attacker's combo cry.
std::vector<BrHitRow> const& ComboRows()
{
    using namespace BrNames;
    char const* combo = BrHitRow::COMBO_SOUND;
    static const std::vector<BrHitRow> rows = {
        ZEVHeroRow(MSG_HIT3).Hit(Hit3).Notice(N::Always).Sounds(combo, combo),
        ZEVHeroRow(MSG_HIT4).Hit(Hit4).Notice(N::Always).Sounds(combo, combo),
        ZEVHeroRow(MSG_HIT3).Hit(Hit3).Notice(N::Always).Sounds(combo, SND_HIT2),
        ZEVHeroRow(MSG_HIT4).Hit(Hit4).Notice(N::Always).Sounds(combo, SND_HIT2),
    };
    return rows;
}

// A fall that wins over the pain or plain fall the hit step may have left pending.
void ForceFall(BrEnemy* enemy, bool electric)
{
    NoxTStateMachine<NoxGameAsset>* machine = enemy->GetStateMachine();
    auto* pending = machine->GetPendingState();
    auto* fall = dynamic_cast<BrCharacterStateFall*>(pending);
    if (fall != nullptr && !electric)
        return;
    const int priority = pending != nullptr && pending->GetPriority() >= BrHitRow::HIT_PRIORITY
                             ? pending->GetPriority() + 1
                             : BrHitRow::HIT_PRIORITY;
    enemy->RequestCharacterState(new BrCharacterStateFall(enemy, priority, false, electric));
}
} // namespace

BrZEV::BrZEV() : m_bCanCallBackup(false) {}

BrZEV::~BrZEV()
{
    RemoveSteering(m_pPursuitOffsetBehavior.get());
}

void BrZEV::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    if (!m_pPursuitOffsetBehavior)
        m_pPursuitOffsetBehavior = std::make_unique<BrSteeringBehaviorPursuitOffset>();
    RequestAIState(new BrAIStateIdle(this));
    SetVanishOnDeath(true);
    SetMaxAIMode(1);
    m_bCanCallBackup = true;
}

BrAIState* BrZEV::CreateDecideState()
{
    return new BrAIStateZEVDecide(this);
}

void BrZEV::KO()
{
    BrEnemy::KO();
    StopAttackSounds();
    RequestAIState(new BrAIStateIdle(this));
}

bool BrZEV::CanCallBackup() const
{
    return m_bCanCallBackup && BrEnemyRoster::IsLowOnHitPoints(this);
}

void BrZEV::CallBackup()
{
    m_bCanCallBackup = false;
    BrWorld& world = GetWorld();
    for (unsigned int i = 0; i < world.CountObjects(); ++i)
    {
        auto* trigger = dynamic_cast<BrEnemyTriggerZEVBackup*>(world.ObjectAt(i));
        if (trigger != nullptr && trigger->GetZEV() == this)
            trigger->CallBackup();
    }
}

void BrZEV::StopAttackSounds()
{
    StopBrSound(NoxUnicode(BrNames::ZEV::SOUND_POWER));
    StopBrSound(NoxUnicode(BrNames::ZEV::SOUND_SLIDE));
    StopBrSound(NoxUnicode(BrNames::ZEV::SOUND_CALL_BACKUP));
}

void BrZEV::OnTargetLost()
{
    RemoveSteering(m_pPursuitOffsetBehavior.get());
    SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    RequestAIState(new BrAIStateZEVDecide(this));
    RequestCharacterState(new BrCharacterStateIdle(this));
}

bool BrZEV::IsHitMsg(NoxUnicode const& name)
{
    NoxUnicode head;
    return name.Length() >= 3 && name.SubUnicode(head, 0, 3) && head == "Hit";
}

void BrZEV::HandleMessage(NoxMessage* message)
{
    BrEnemy::HandleMessage(message);
    if (!GetEnabled())
        return;
    NoxUnicode const& name = message->GetMessage();
    if (IsHitMsg(name))
        StopAttackSounds();
    if (!GetWorld().IsDamageOn())
        return;
    auto* attacker = dynamic_cast<BrPlayer*>(message->GetSender());
    const bool falling = dynamic_cast<BrCharacterStateFall*>(GetStateMachine()->GetCurrentState()) != nullptr;
    if (attacker != nullptr && (name == BrNames::MSG_HIT3 || name == BrNames::MSG_HIT4))
    {
        const bool four = name == BrNames::MSG_HIT4;
        const eBrHits hit = four ? Hit4 : Hit3;
        const int power = attacker->GetHitPower(hit);
        const int loss = power > GetCurrentToughness() ? power - GetCurrentToughness() : 0;
        // The blow that ends the attacker's combo, or that takes his last hit points, throws him down.
        const bool ends = GetCurrentHitPoints() - loss < 1 || attacker->GetComboHitCount() <= (four ? 4 : 3);
        BrHitRow const& row = ComboRows()[(ends ? 0 : 2) + (four ? 1 : 0)];
        BrEnemyHitReception::HitStep(this, attacker, row);
        if (ends && !falling)
            ForceFall(this, false);
        return;
    }
    for (BrHitRow const& row : ZEVRows())
    {
        if (name != row.message || BrHitRow::AttackerOf(row.attacker, message->GetSender()) == nullptr)
            continue;
        if ((HasGuard(row.guard, G::NotWhileFalling) && falling) ||
            (HasGuard(row.guard, G::NotInvincible) && GetInvincible()))
            return;
        // A falling ZEV takes no damage from the soft special, yet is calmed and shows the impact.
        if (row.hit == HitSpecialSoft && falling)
        {
            PlayHitImpact(attacker, HitSpecialSoft);
            RequestAIState(new BrAIStateIdle(this, 5));
            return;
        }
        const bool noticed = HasSentKO();
        BrEnemyHitReception::HitStep(this, static_cast<BrCharacter*>(message->GetSender()), row);
        if (row.reaction != R::Stagger && !falling)
            ForceFall(this, row.reaction == R::Electrified);
        BrEnemyRoster::NoticePartner(this, message, noticed);
        return;
    }
    BrEnemyRoster::HandleHit(this, message, {});
}
