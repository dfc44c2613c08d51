/*
 * Sets up the riot cop and decides how he takes blows. Create prepares his two steering behaviours
 * and his modes, and the AI states fetch what they need from him. A hit message goes first to the
 * base class, then to the shield, then to the special cases for the taser and the jump, and last
 * to the table of hit rows. WarnOfBlow is a separate path that may raise the shield by chance. The
 * one-way run is kept here because it must outlive a single charge state.
 */
#include "BrRiotCop.h"

#include "BrAIStateIdle.h"
#include "BrAIStateRiotCopBlock.h"
#include "BrAIStateRiotCopDecide.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateInPain.h"
#include "BrEnemyDesc.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrSteeringBehavoirCharge.h"
#include "BrWorld.h"
#include "NoxMessage.h"
#include "NoxRandom.h"
#include "NoxTStateMachine.h"

#include <cstring>

namespace
{

// The standard hits, but the special attacks make no sound and any soft special hurts, in pain or not;
// a helicopter's blow hurts when he is not invincible.
std::vector<BrEnemyHitRow> const& RiotCopRows()
{
    // Built on the first call and shared by all riot cops afterwards, so nothing particular to one
    // cop may go into it.
    static const std::vector<BrEnemyHitRow> rows = []
    {
        std::vector<BrEnemyHitRow> r = BrEnemyHitReception::StandardRows();
        for (BrEnemyHitRow& row : r)
        {
            // Relies on the order of the hit values: the rows from HitSpecialSoft to
            // HitSpecialCollab are changed, the rest stay standard.
            if (row.hit < HitSpecialSoft || row.hit > HitSpecialCollab)
                continue;
            row.fallSound = row.painSound = nullptr;
            if (row.hit == HitSpecialSoft)
                row.guard = BrHitGuard::None;
            if (row.hit == HitSpecialCollab)
                row.notice = BrKONotice::Always;
        }
        r.push_back(BrHitRow::For(BrNames::MSG_HIT_HELICO).Guard(BrHitGuard::NotInvincible).Hit(Hit1));
        return r;
    }();
    return rows;
}
} // namespace

BrRiotCop::BrRiotCop() : m_bFirstAttack(true), m_BlockTries(0) {}

BrRiotCop::~BrRiotCop()
{
    // The set must not keep the behaviours that go with this object.
    RemoveSteering(m_pPursuitOffsetBehavior.get());
    RemoveSteering(m_pChargeBehavior.get());
}

void BrRiotCop::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    // Made once and kept if Create runs again, so pointers already handed out stay valid; the
    // offset is set again each time.
    if (!m_pPursuitOffsetBehavior)
        m_pPursuitOffsetBehavior = std::make_unique<BrSteeringBehaviorPursuitOffset>();
    m_pPursuitOffsetBehavior->SetOffset(GetHitRange(Hit1) - PURSUIT_MARGIN);
    if (!m_pChargeBehavior)
        m_pChargeBehavior = std::make_unique<BrSteeringBehavoirCharge>();
    // A straight run: it does not turn back at the edge of the view.
    m_pChargeBehavior->SetComeBack(false);
    RequestAIState(new BrAIStateIdle(this));
    SetVanishOnDeath(true);
    SetFlyOnFall(false);
    SetMaxAIMode(1);
    // A cop created anew gets his immediate first attack back and may take up a fresh one-way run.
    m_bFirstAttack = true;
    m_OneWayRun.reset();
}

BrRiotCop::OneWayRun const& BrRiotCop::TakeUpOneWayRun(OneWayRun const& first)
{
    // Only the first call stores its argument; later ones get the stored run back. A run of 1000
    // that is broken off after 400 and taken up again therefore has 600 left, not another 1000.
    // The returned reference points into this object and holds until Create clears the run.
    if (!m_OneWayRun)
        m_OneWayRun = first;
    return *m_OneWayRun;
}

BrAIState* BrRiotCop::CreateDecideState()
{
    return new BrAIStateRiotCopDecide(this);
}

void BrRiotCop::KO()
{
    BrEnemy::KO();
    RequestAIState(new BrAIStateIdle(this));
}

void BrRiotCop::WarnOfBlow(BrCharacter const* attacker)
{
    NoxTStateMachine<BrEnemy>* ai = GetAIStateMachine();
    const bool blocking =
        ai != nullptr && dynamic_cast<BrAIStateRiotCopBlock*>(ai->GetCurrentState()) != nullptr;
    // Opposite signs mean the blow comes from the front: if he faces right and the blow travels
    // left, true differs from false and he may block. A blow from behind gives no chance.
    const bool facing = (GetDirection().GetX() > 0.0f) != (attacker->GetLastHitDirection().GetX() > 0.0f);
    if (!blocking && facing)
        TryBlock();
}

void BrRiotCop::TryBlock()
{
    ++m_BlockTries;
    // No shield for a cop who is disabled, out of hit points or not drawn, nor for the one-way
    // charger, whose run must not be broken off.
    if (!GetEnabled() || GetCurrentHitPoints() <= 0 || !GetRender() || GetAIMode() == 1)
        return;
    const int r = NoxRandom::Next();
    // Low on hit points, the mask sets the odds: one set bit would give one chance in two, two
    // bits one in four. Otherwise it is about one in BLOCK_CHANCE.
    const bool raise =
        BrEnemyRoster::IsLowOnHitPoints(this) ? (r & LOW_HEALTH_BLOCK_MASK) == 0 : r % BLOCK_CHANCE == 0;
    if (raise)
        RequestAIState(new BrAIStateRiotCopBlock(this, BLOCK_PRIORITY));
}

bool BrRiotCop::TakesOnShield(NoxMessage* message) const
{
    // The block must be the current AI state; one that is merely requested stops nothing yet.
    auto* block = dynamic_cast<BrAIStateRiotCopBlock*>(GetAIStateMachine()->GetCurrentState());
    auto* attacker = dynamic_cast<BrPlayer*>(message->GetSender());
    if (block == nullptr || attacker == nullptr)
        return false;
    NoxUnicode const& name = message->GetMessage();
    if (name == BrNames::MSG_HIT1)
    {
        // A hero facing the way he faces stands at his back.
        const bool sameFacing = (attacker->GetDirection().GetX() > 0.0f) == (GetDirection().GetX() > 0.0f);
        return !sameFacing;
    }
    // Unlike MSG_HIT1, these are stopped from either side; any other message passes the shield by.
    return name == BrNames::MSG_HIT2 || name == BrNames::MSG_HIT3 || name == BrNames::MSG_HIT4 ||
           name == BrNames::MSG_HIT_BACK;
}

void BrRiotCop::Face(BrCharacter* attacker)
{
    // Goes by the hero's facing, not by his position: a hero facing right makes the cop face left.
    NoxVector3D heading = attacker->GetDirection();
    heading.SetX(-heading.GetX());
    SetDirection(heading);
}

void BrRiotCop::Calm()
{
    RequestAIState(new BrAIStateIdle(this, CALM_PRIORITY));
}

void BrRiotCop::HandleMessage(NoxMessage* message)
{
    // The base class sees each message, even when he is disabled or damage is off; those checks
    // hold back only what follows.
    BrEnemy::HandleMessage(message);
    if (!GetEnabled())
        return;
    if (!GetWorld().IsDamageOn())
        return;
    if (TakesOnShield(message))
    {
        // The cast depends on TakesOnShield having just found the block state current.
        static_cast<BrAIStateRiotCopBlock*>(GetAIStateMachine()->GetCurrentState())->Hit();
        return;
    }
    auto* hero = dynamic_cast<BrPlayer*>(message->GetSender());
    NoxUnicode const& name = message->GetMessage();
    auto* current = GetStateMachine()->GetCurrentState();
    if (hero != nullptr && name == BrNames::MSG_HIT_TASER)
    {
        // The taser makes him raise his shield.
        if (dynamic_cast<BrCharacterStateFall*>(current) != nullptr)
            return;
        Face(hero);
        RequestAIState(new BrAIStateRiotCopBlock(this));
        return;
    }
    // Only a cop already in pain is calmed by a jump hit; otherwise it goes on to the table like
    // other blows.
    if (hero != nullptr && name == BrNames::MSG_HIT_JUMP &&
        dynamic_cast<BrCharacterStateInPain*>(current) != nullptr)
    {
        Face(hero);
        Calm();
        return;
    }
    BrEnemyRoster::HandleHit(this, message, RiotCopRows());
}
