/*
 * Runs the ZEV enemy: his set-up, his single call for backup, and his reaction to hits and to
 * losing his target. Create leaves him idle with the call available, and CreateDecideState
 * supplies the state that picks his moves. HandleMessage lets BrEnemy go first, silences the
 * attack sounds on a hit and then applies the rows from ZEVRows.
 */
#include "BrZEV.h"

#include "BrAIStateIdle.h"
#include "BrAIStateZEVDecide.h"
#include "BrCharacterStateIdle.h"
#include "BrEnemyDesc.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrEnemyTriggerZEVBackup.h"
#include "BrNames.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrWorld.h"
#include "BrZEVNames.h"
#include "NoxMessage.h"

namespace
{
// The Agents' rows, but the punches and the jump hit do nothing while he is invincible, the soft special
// on a falling ZEV leaves his heading, and nobody holds him for a grab combo.
std::vector<BrHitRow> const& ZEVRows()
{
    // Built on the first call and kept. The loop works on a copy of each row, so the officers' own
    // rows stay as they are.
    static const std::vector<BrHitRow> rows = []
    {
        std::vector<BrHitRow> zev;
        for (BrHitRow row : BrEnemyHitReception::OfficerRows())
        {
            const NoxUnicode name(row.message);
            if (row.rule == BrHitRule::GrabComboHit || row.rule == BrHitRule::GrabComboFinish)
                continue;
            if (name == BrNames::MSG_HIT1 || name == BrNames::MSG_HIT2 || name == BrNames::MSG_HIT_JUMP)
                row.guard = row.guard | BrHitGuard::NotInvincible;
            else if (name == BrNames::MSG_HIT_SPECIAL_SOFT)
                row = row.KeepsHeadingWhileFalling();
            zev.push_back(row);
        }
        return zev;
    }();
    return rows;
}
} // namespace

BrZEV::BrZEV() : m_bCanCallBackup(false) {}

BrZEV::~BrZEV()
{
    // The steering was given a bare pointer, so the behaviour has to leave it before the
    // unique_ptr frees the object.
    RemoveSteering(m_pPursuitOffsetBehavior.get());
}

void BrZEV::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    // A second Create keeps the existing behaviour, since the steering may still hold a pointer to
    // it.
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
    return m_bCanCallBackup && GetCurrentHitPoints() >= 1 && BrEnemyRoster::IsLowOnHitPoints(this);
}

void BrZEV::CallBackup()
{
    // Knocked out (down a pit, say) before his call ends, he calls nobody.
    if (GetCurrentHitPoints() < 1)
        return;
    // Cleared before the triggers run and set again only by Create, which makes it one call for
    // each creation.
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
    // The length test comes first, so a shorter name is turned down before SubUnicode is asked for
    // three characters.
    return name.Length() >= 3 && name.SubUnicode(head, 0, 3) && head == "Hit";
}

void BrZEV::HandleMessage(NoxMessage* message)
{
    BrEnemy::HandleMessage(message);
    // Tested after the base class has had the message, so that a ZEV no longer enabled by then
    // takes no hit.
    if (!GetEnabled())
        return;
    if (IsHitMsg(message->GetMessage()))
        StopAttackSounds();
    BrEnemyRoster::HandleHit(this, message, ZEVRows());
}
