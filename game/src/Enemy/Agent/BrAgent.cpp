#include "BrAgent.h"

#include "BrAIStateAgentDecide.h"
#include "BrAIStateIdle.h"
#include "BrAgentDesc.h"
#include "BrCharacterStateEnemyGrabbed.h"
#include "BrCharacterStateFall.h"
#include "BrEnemyHitReception.h"
#include "BrEnemyRoster.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrSteeringBehaviorPursuitFront.h"
#include "BrSteeringBehaviorPursuitOffset.h"
#include "BrWorld.h"
#include "NoxMessage.h"
#include "NoxTStateMachine.h"

namespace AgentHits
{
constexpr int HIT_STATE_PRIORITY = 4; // the fall a blow forces
constexpr int HIT_AI_PRIORITY = 5;    // AI idle after a hit
constexpr int GRAB_FALL_PRIORITY = 0; // the grab's finishing throw

// How a row knocks the Agent down beyond what its hit points decide.
enum class Down
{
    ByHitPoints, // only when the hit takes his last hit points
    Always,
    Electric // always, in the electrocuted fall
};

struct AgentRow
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

// Hits from heroes and the two from any character; Hit3 and Hit4 go through ComboRows.
std::vector<AgentRow> const& AgentRows()
{
    static const std::vector<AgentRow> rows = {
        {{BrNames::MSG_HIT1, A::Hero, G::None, BrEnemyHitRow::DEFAULT_HIT, D::Standard, N::NewFall, M::Weapon,
          BrNames::SND_HIT, BrNames::SND_HIT},
         Down::ByHitPoints,
         false},
        {{BrNames::MSG_HIT2, A::Hero, G::None, Hit2, D::Standard, N::NewFall, M::None, BrNames::SND_HIT2,
          BrNames::SND_HIT2},
         Down::ByHitPoints,
         false},
        {{BrNames::MSG_HIT_BACK, A::Hero, G::None, HitBack, D::Standard, N::NewFall, M::None,
          BrNames::SND_HIT2, BrNames::SND_HIT2},
         Down::ByHitPoints,
         false},
        {{BrNames::MSG_HIT_JUMP, A::Hero, G::None, HitJump, D::Standard, N::Always, M::None, BrNames::SND_HIT,
          BrNames::SND_HIT},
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

// The blow that ends the attacker's combo (or his last hit points) throws the Agent down with the
// attacker's combo cry; an earlier one staggers him.
BrEnemyHitRow ComboRow(char const* message, eBrHits hit, bool ends)
{
    return {message,
            A::Hero,
            G::None,
            hit,
            D::Standard,
            N::Always,
            M::None,
            BrEnemyHitRow::COMBO_SOUND,
            ends ? BrEnemyHitRow::COMBO_SOUND : BrNames::SND_HIT2};
}

// A fall that wins over the pain or plain fall the hit step may have left pending.
void ForceFall(BrEnemy* enemy, bool electric)
{
    NoxTStateMachine<NoxGameAsset>* machine = enemy->GetStateMachine();
    auto* pending = machine->GetPendingState();
    if (dynamic_cast<BrCharacterStateFall*>(pending) != nullptr && !electric)
        return;
    const int priority = pending != nullptr && pending->GetPriority() >= HIT_STATE_PRIORITY
                             ? pending->GetPriority() + 1
                             : HIT_STATE_PRIORITY;
    machine->ChangeState(new BrCharacterStateFall(enemy, priority, false, electric));
}
} // namespace AgentHits

BrAgent::BrAgent() : m_bHasUberHit(false) {}

BrAgent::~BrAgent()
{
    // The set must not keep the behaviours that go with this object.
    RemoveSteering(m_pPursuitFront.get());
    RemoveSteering(m_pPursuitOffset.get());
}

void BrAgent::Create(BrAgentDesc* desc)
{
    Create(static_cast<BrEnemyDesc*>(desc));
}

void BrAgent::Create(BrEnemyDesc* desc)
{
    BrEnemy::Create(desc);
    if (!m_pPursuitFront)
        m_pPursuitFront = std::make_unique<BrSteeringBehaviorPursuitFront>();
    if (!m_pPursuitOffset)
        m_pPursuitOffset = std::make_unique<BrSteeringBehaviorPursuitOffset>();
    RequestAIState(new BrAIStateIdle(this));
    m_bHasUberHit = false;
    SetVanishOnDeath(true);
    SetMaxAIMode(MAX_AI_MODE);
}

BrAIState* BrAgent::CreateDecideState()
{
    return new BrAIStateAgentDecide(this);
}

void BrAgent::HandleMessage(NoxMessage* message)
{
    using namespace AgentHits;
    BrEnemy::HandleMessage(message);
    if (!GetEnabled())
        return;
    NoxUnicode const& name = message->GetMessage();
    auto* hero = dynamic_cast<BrPlayer*>(message->GetSender());
    const bool damage = GetWorld().IsDamageOn();
    auto* current = GetStateMachine()->GetCurrentState();
    const bool falling = dynamic_cast<BrCharacterStateFall*>(current) != nullptr;
    if (hero != nullptr && (name == BrNames::MSG_GRAB_COMBO_HIT || name == BrNames::MSG_GRAB_COMBO_FINISH))
    {
        if (damage)
            RequestAIState(new BrAIStateIdle(this, HIT_AI_PRIORITY));
        if (name == BrNames::MSG_GRAB_COMBO_FINISH && dynamic_cast<BrCharacterStateEnemyGrabbed*>(current))
            GetStateMachine()->ChangeState(new BrCharacterStateFall(this, GRAB_FALL_PRIORITY, false, false));
        return;
    }
    if (!damage)
        return;
    if (hero != nullptr && (name == BrNames::MSG_HIT3 || name == BrNames::MSG_HIT4))
    {
        const bool four = name == BrNames::MSG_HIT4;
        const eBrHits hit = four ? Hit4 : Hit3;
        const int power = hero->GetHitPower(hit);
        const int loss = power > GetCurrentToughness() ? power - GetCurrentToughness() : 0;
        const bool ends = GetCurrentHitPoints() - loss < 1 || hero->GetComboHitCount() <= (four ? 4 : 3);
        BrEnemyHitReception::HitStep(this, hero,
                                     ComboRow(four ? BrNames::MSG_HIT4 : BrNames::MSG_HIT3, hit, ends));
        if (ends && !falling)
            ForceFall(this, false);
        return;
    }
    for (AgentRow const& entry : AgentRows())
    {
        if (name != entry.row.message)
            continue;
        if (entry.row.attacker == A::Hero ? hero == nullptr
                                          : dynamic_cast<BrCharacter*>(message->GetSender()) == nullptr)
            continue;
        if ((entry.notWhileFalling && falling) || (entry.row.guard == G::NotInvincible && GetInvincible()))
            return;
        // A falling Agent takes no damage from the soft special, yet turns, shows the impact and is calmed.
        if (entry.row.hit == HitSpecialSoft && falling)
        {
            NoxVector3D heading = hero->GetDirection();
            heading.SetX(-heading.GetX());
            SetDirection(heading);
            PlayHitImpact(hero, HitSpecialSoft);
            RequestAIState(new BrAIStateIdle(this, HIT_AI_PRIORITY));
            return;
        }
        const bool noticed = HasSentKO();
        BrEnemyHitReception::HitStep(this, static_cast<BrCharacter*>(message->GetSender()), entry.row);
        if (entry.down != Down::ByHitPoints && !falling)
            ForceFall(this, entry.down == Down::Electric);
        BrEnemyRoster::NoticePartner(this, message, noticed);
        return;
    }
    // The fallen prop: never a heal.
    BrEnemyRoster::HandleHit(this, message, {});
}
