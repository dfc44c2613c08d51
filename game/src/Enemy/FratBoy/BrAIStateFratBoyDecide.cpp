/*
 * Makes a FratBoy think for a short random time while he evades, then chooses his next state from
 * what the other FratBoys are doing. TakeSurvey counts them by role, and EndThinkingTime reads the
 * counts: shielding a boss comes first, then an attack from behind to go with one from the front,
 * then a plain front attack. When the roles are filled he thinks again, so several FratBoys share
 * out the work without giving each other orders.
 */
#include "BrAIStateFratBoyDecide.h"

#include "BrAIStateFratBoyAttackBack.h"
#include "BrAIStateFratBoyGrab.h"
#include "BrAIStateFratBoyProtect.h"
#include "BrAIStateFratboyAttackFront.h"
#include "BrEnemyRoster.h"
#include "BrFratBoy.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxSteeringBehaviorEvade.h"
#include "NoxTStateMachine.h"

#include <vector>

BrAIStateFratBoyDecide::BrAIStateFratBoyDecide(BrEnemy* fratBoy) : BrAIStateDecide(fratBoy) {}

BrAIStateFratBoyDecide::~BrAIStateFratBoyDecide() = default;

BrFratBoy* BrAIStateFratBoyDecide::GetFratBoy() const
{
    return static_cast<BrFratBoy*>(m_pOwner);
}

void BrAIStateFratBoyDecide::Enter()
{
    StartThinking(DrawThinkingTime(SHORTEST_THOUGHT, THOUGHT_TENTHS));
    m_pOwner->AddSteering(GetFratBoy()->GetEvadeBehavior());
    m_pOwner->SetAITarget(nullptr, true);
}

void BrAIStateFratBoyDecide::Update(float dt)
{
    // Without a target the thought stands still.
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    if (target == nullptr)
        return;
    // He is turned by hand when he is as good as standing; above the minimum speed his facing is
    // left alone here.
    if (m_pOwner->GetVelocity().Length() <= m_pOwner->GetMinSpeed())
        GetFratBoy()->TurnTowards(target);
    Think(dt);
}

void BrAIStateFratBoyDecide::Exit()
{
    m_pOwner->RemoveSteering(GetFratBoy()->GetEvadeBehavior());
}

void BrAIStateFratBoyDecide::ThinkAgain()
{
    StartThinking(DrawThinkingTime(SHORTEST_THOUGHT, THOUGHT_TENTHS));
}

// The FratBoy who is deciding leaves himself out, so the counts speak of the others. One FratBoy
// may add to several counts, for example to the back and the grabbing ones.
BrAIStateFratBoyDecide::Survey BrAIStateFratBoyDecide::TakeSurvey() const
{
    Survey survey;
    BrWorld& world = m_pOwner->GetWorld();
    std::vector<NoxGameAsset*> const& bosses = world.Selected(
        [](NoxGameAsset const* object)
        {
            auto const* enemy = KindCast<BrEnemy>(object);
            return enemy != nullptr && enemy->IsShieldedBoss();
        });
    // Only the first such boss counts.
    for (NoxGameAsset* object : bosses)
        if (object != m_pOwner)
        {
            auto* boss = static_cast<BrEnemy*>(object);
            // If this boss needs no shielding the search still ends here, and a second boss is not
            // asked.
            if (boss->NeedsShielding())
                survey.boss = boss;
            break;
        }
    for (NoxGameAsset* object : world.Selected(IsOfKind<BrFratBoy>))
    {
        auto* other = static_cast<BrFratBoy*>(object);
        if (other == m_pOwner)
            continue;
        if (other->GetFrontTarget() != nullptr)
        {
            ++survey.front;
            // With several in front, the last one in the list ends up as the partner.
            survey.frontPartner = other;
        }
        if (other->GetBackTarget() != nullptr)
            ++survey.back;
        auto* state = other->GetAIStateMachine()->GetCurrentState();
        if (dynamic_cast<BrAIStateFratBoyProtect*>(state) != nullptr)
            ++survey.protecting;
        if (dynamic_cast<BrAIStateFratBoyGrab*>(state) != nullptr)
            ++survey.grabbing;
    }
    return survey;
}

void BrAIStateFratBoyDecide::EndThinkingTime()
{
    BrPlayer* target = BrEnemyRoster::TargetPlayer(m_pOwner);
    if (target == nullptr)
    {
        ThinkAgain();
        return;
    }
    const Survey survey = TakeSurvey();
    if (survey.boss != nullptr)
    {
        // The first protectors each take one hero off the boss.
        BrWorld& world = m_pOwner->GetWorld();
        // The number already protecting serves as the index of the next hero to keep off. With two
        // players and one protector, 1 is below 2 and he takes player 1; with two protectors the
        // test fails and he looks at the attacks instead.
        if (survey.protecting < world.CountPlayers())
        {
            // A player slot may be empty, in which case he shields the boss from his own target.
            BrPlayer* threat = world.PlayerAt(survey.protecting);
            m_pOwner->RequestAIState(
                new BrAIStateFratBoyProtect(m_pOwner, survey.boss, threat != nullptr ? threat : target));
        }
        else if (survey.grabbing != 0)
        {
            // While another FratBoy is grabbing, he holds back and draws a new thinking time.
            ThinkAgain();
            m_pOwner->SetAITarget(nullptr, true);
        }
        else if (survey.back <= 1)
            m_pOwner->RequestAIState(new BrAIStateFratBoyAttackBack(m_pOwner, target, true, nullptr));
        else
            m_pOwner->RequestAIState(new BrAIStateFratboyAttackFront(m_pOwner, target));
        return;
    }
    // A FratBoy with a weapon ID other than 0 passes over this block and attacks from the front,
    // however many are there already.
    if (survey.front != 0 && m_pOwner->GetWeaponID() == 0)
    {
        // With one in front and none behind he goes round the back, tied to the front partner, so
        // that he gives up if that partner falls. With one behind and nobody grabbing he joins the
        // front, unless it already has more than MOST_FRONT_ATTACKERS, when he thinks again.
        if (survey.back == 0 || survey.grabbing != 0)
            m_pOwner->RequestAIState(
                new BrAIStateFratBoyAttackBack(m_pOwner, target, false, survey.frontPartner));
        else if (survey.front > MOST_FRONT_ATTACKERS)
            ThinkAgain();
        else
            m_pOwner->RequestAIState(new BrAIStateFratboyAttackFront(m_pOwner, target));
        return;
    }
    // Nobody is in front yet, or he carries a weapon.
    m_pOwner->RequestAIState(new BrAIStateFratboyAttackFront(m_pOwner, target));
}
