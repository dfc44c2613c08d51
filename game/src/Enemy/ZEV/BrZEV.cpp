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
#include "NoxMessage.h"
#include "NoxTStateMachine.h"

namespace
{
constexpr int kHitStatePriority = 4;

// Hits after which the ZEV lies on the ground whatever hit points he has left.
enum class Down
{
    ByHitPoints,
    Always,
    Electric
};

struct ZEVRow
{
    BrEnemyHitRow row;
    Down down;
    bool notWhileFalling; // the whole message is ignored while he falls
};

using A = BrHitAttacker;
using G = BrHitGuard;
using D = BrHitDamage;
using N = BrKONotice;
using M = BrKOMark;

// Hero hits; Hit3 and Hit4 knock him down only when they end the attacker's combo (see ComboEnds).
std::vector<ZEVRow> const& ZEVRows()
{
    static const std::vector<ZEVRow> rows = {
        {{BrNames::MSG_HIT1, A::Hero, G::NotInvincible, BrEnemyHitRow::DEFAULT_HIT, D::Standard, N::NewFall,
          M::Weapon, BrNames::SND_HIT, BrNames::SND_HIT},
         Down::ByHitPoints,
         false},
        {{BrNames::MSG_HIT2, A::Hero, G::NotInvincible, Hit2, D::Standard, N::NewFall, M::None,
          BrNames::SND_HIT2, BrNames::SND_HIT2},
         Down::ByHitPoints,
         false},
        {{BrNames::MSG_HIT_BACK, A::Hero, G::None, HitBack, D::Standard, N::NewFall, M::None,
          BrNames::SND_HIT2, BrNames::SND_HIT2},
         Down::ByHitPoints,
         false},
        {{BrNames::MSG_HIT_JUMP, A::Hero, G::NotInvincible, HitJump, D::Standard, N::Always, M::None,
          BrNames::SND_HIT, BrNames::SND_HIT},
         Down::Always,
         true},
        {{BrNames::MSG_HIT_TASER, A::Hero, G::None, HitTaser, D::Standard, N::NewFall, M::Weapon,
          BrNames::Hero::SOUND_TASER_IMPACT, BrNames::Hero::SOUND_TASER_IMPACT},
         Down::Electric,
         true},
        {{BrNames::MSG_HIT_SPECIAL_SOFT, A::Hero, G::None, HitSpecialSoft, D::Standard, N::Always, M::Special,
          nullptr, nullptr},
         Down::Always,
         false},
        {{BrNames::MSG_HIT_ZERIDO_SPECIAL_HARD, A::Hero, G::NotInvincible, HitSpecialHard, D::Standard,
          N::Always, M::Special, nullptr, nullptr},
         Down::Always,
         false},
        {{BrNames::MSG_HIT_DOZI_SPECIAL_HARD, A::Hero, G::NotInvincible, HitSpecialHard, D::Standard,
          N::Always, M::Special, nullptr, nullptr},
         Down::Always,
         false},
        {{BrNames::MSG_HIT_RAZAD_SPECIAL_HARD, A::Hero, G::None, HitSpecialHard, D::Full, N::NewFall,
          M::Special, nullptr, nullptr},
         Down::ByHitPoints,
         false},
        {{BrNames::MSG_HIT_SPECIAL_COLLAB, A::Hero, G::None, HitSpecialCollab, D::Standard, N::Always,
          M::None, nullptr, nullptr},
         Down::Always,
         false},
        {{BrNames::MSG_HIT_RIOT_CHARGE, A::Character, G::None, Hit2, D::Standard, N::NewFall, M::None,
          BrNames::SND_HIT2, BrNames::SND_HIT2},
         Down::ByHitPoints,
         false},
        {{BrNames::MSG_HIT_HELICO, A::Character, G::NotInvincible, Hit1, D::Standard, N::NewFall, M::None,
          nullptr, nullptr},
         Down::Always,
         true},
    };
    return rows;
}

// The blow that ends the attacker's combo throws him down and calls the attacker's combo cry.
std::vector<BrEnemyHitRow> const& ComboRows()
{
    static const std::vector<BrEnemyHitRow> rows = {
        {BrNames::MSG_HIT3, A::Hero, G::None, Hit3, D::Standard, N::Always, M::None,
         BrEnemyHitRow::COMBO_SOUND, BrEnemyHitRow::COMBO_SOUND},
        {BrNames::MSG_HIT4, A::Hero, G::None, Hit4, D::Standard, N::Always, M::None,
         BrEnemyHitRow::COMBO_SOUND, BrEnemyHitRow::COMBO_SOUND},
        {BrNames::MSG_HIT3, A::Hero, G::None, Hit3, D::Standard, N::Always, M::None,
         BrEnemyHitRow::COMBO_SOUND, BrNames::SND_HIT2},
        {BrNames::MSG_HIT4, A::Hero, G::None, Hit4, D::Standard, N::Always, M::None,
         BrEnemyHitRow::COMBO_SOUND, BrNames::SND_HIT2},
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
    const int priority = pending != nullptr && pending->GetPriority() >= kHitStatePriority
                             ? pending->GetPriority() + 1
                             : kHitStatePriority;
    machine->ChangeState(new BrCharacterStateFall(enemy, priority, false, electric));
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
    StopBrSound(NoxUnicode(BrNames::SOUND_ZEV_POWER));
    StopBrSound(NoxUnicode(BrNames::SOUND_ZEV_SLIDE));
    StopBrSound(NoxUnicode(BrNames::SOUND_ZEV_CALL_BACKUP));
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
        BrEnemyHitRow const& row = ComboRows()[(ends ? 0 : 2) + (four ? 1 : 0)];
        BrEnemyHitReception::HitStep(this, attacker, row);
        if (ends && !falling)
            ForceFall(this, false);
        return;
    }
    for (ZEVRow const& entry : ZEVRows())
    {
        if (name != entry.row.message)
            continue;
        if (entry.row.attacker == A::Hero ? attacker == nullptr
                                          : dynamic_cast<BrCharacter*>(message->GetSender()) == nullptr)
            continue;
        if ((entry.notWhileFalling && falling) || (entry.row.guard == G::NotInvincible && GetInvincible()))
            return;
        // A falling ZEV takes no damage from the soft special, yet is calmed and shows the impact.
        if (entry.row.hit == HitSpecialSoft && falling)
        {
            PlayHitImpact(attacker, HitSpecialSoft);
            RequestAIState(new BrAIStateIdle(this, 5));
            return;
        }
        const bool noticed = HasSentKO();
        BrEnemyHitReception::HitStep(this, static_cast<BrCharacter*>(message->GetSender()), entry.row);
        if (entry.down != Down::ByHitPoints && !falling)
            ForceFall(this, entry.down == Down::Electric);
        BrEnemyRoster::NoticePartner(this, message, noticed);
        return;
    }
    BrEnemyRoster::HandleHit(this, message, {});
}
