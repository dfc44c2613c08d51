/*
 * Runs Schuld's volleys from a distance. Update lines him up with his target while a countdown
 * runs, then fires or reloads; the end of the shooting or reloading animation calls Rearm, which
 * starts the next countdown. Between these the countdown rests at zero or below, and that is what
 * keeps a second volley from starting. A hero who comes too close makes him change to the spray
 * attack.
 */
#include "BrAIStateSchuldAttack1.h"

#include "BrAIStateSchuldAttack2.h"
#include "BrCharacterStateSchuldAttack1.h"
#include "BrCharacterStateSchuldReload.h"
#include "BrEnemyRoster.h"
#include "BrPlayer.h"
#include "BrSchuld.h"
#include "BrSchuldNames.h"
#include "BrView.h"
#include "BrWorld.h"
#include "NoxRandom.h"
#include "NoxSpriteAnimationPlayer.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTStateMachine.h"

#include <algorithm>

BrAIStateSchuldAttack1::BrAIStateSchuldAttack1(BrEnemy* owner)
    : BrAIState(owner), m_NextShotTime(FIRST_SHOT_DELAY)
{
}

BrAIStateSchuldAttack1::~BrAIStateSchuldAttack1() = default;

void BrAIStateSchuldAttack1::Enter()
{
    NoxSpriteAnimationPlayer* player = m_pOwner->GetSpriteAnimationPlayer();
    // Both callbacks carry this state as a bare pointer, so Exit removes them with the same
    // arguments.
    player->AddAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_SHOOT_END), EndAttack1AnimCallBack,
                                      this);
    player->AddAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_RELOAD), EndReloadAnimCallBack, this);
    m_NextShotTime = FIRST_SHOT_DELAY;
}

void BrAIStateSchuldAttack1::Update(float dt)
{
    auto* schuld = static_cast<BrSchuld*>(m_pOwner);
    // Without a target nothing moves on, the countdown included.
    auto* target = dynamic_cast<BrPlayer*>(schuld->GetTargetPredated());
    if (target == nullptr)
        return;
    schuld->FaceCentre();
    if (m_NextShotTime > 0.0f)
    {
        m_NextShotTime -= dt;
        const float x = schuld->GetPosition().GetX();
        // Normally he keeps his own x, nudged to the right on the left half, so lining up is
        // mainly a move in y.
        float lineX = x + (x < 0.0f ? LINE_UP_NUDGE : 0.0f);
        // Past the view's edge he comes in to fire, and the volley waits until he has.
        if (!schuld->MayOpenFire())
        {
            // The point lies COME_IN inside the edge on his own side: with a bound of 400 and a
            // COME_IN of 50, x becomes -350 or 350.
            lineX = x < 0.0f ? -(BrView::BoundX(schuld) - COME_IN) : BrView::BoundX(schuld) - COME_IN;
            schuld->AddSteering(schuld->GetArriveBehavior());
            // The subtraction above may have used up the countdown; lifting it to RETRY_DELAY
            // keeps the fire branch closed until he is inside.
            m_NextShotTime = std::max(m_NextShotTime, BrSchuld::RETRY_DELAY);
        }
        // Taking off the ground offset aims at the ground beneath the hero, so a jump does not
        // draw him off the line.
        schuld->GetArriveBehavior()->SetTarget(
            NoxVector3D(lineX, target->GetPosition().GetY() - target->GetGroundOffset(), 0.0f));
        // A gun left empty by a refused reload is reloaded when the next volley is due.
        if (m_NextShotTime <= 0.0f && schuld->GetAmmo() < 1)
        {
            // When the reload is accepted the countdown stays used up, and the end of the reload
            // animation rearms him.
            if (!schuld->ReloadIfEmpty())
                m_NextShotTime = BrSchuld::RETRY_DELAY;
        }
        else if (m_NextShotTime <= 0.0f)
        {
            const int shots = schuld->ComputeFireCount();
            // A volley refused by a change that already waits is asked for again at the next frame.
            if (schuld->RequestCharacterState(new BrCharacterStateSchuldAttack1(schuld, shots)))
            {
                // Ammunition is taken and the steering dropped only for a volley that was
                // accepted, so a refused one costs nothing and he keeps lining up.
                schuld->SetAmmo(schuld->GetAmmo() - shots);
                schuld->RemoveSteering(schuld->GetArriveBehavior());
            }
            else
                m_NextShotTime = BrSchuld::RETRY_DELAY;
        }
    }
    // A volley or reload under way is played to its end before the spray is considered.
    auto* current = schuld->GetStateMachine()->GetCurrentState();
    if (dynamic_cast<BrCharacterStateSchuldReload*>(current) != nullptr ||
        dynamic_cast<BrCharacterStateSchuldAttack1*>(current) != nullptr)
        return;
    BrWorld& world = schuld->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* hero = world.PlayerAt(i);
        // The straight distance counts, so a hero near in x but far off in y does not set off the
        // spray.
        if (hero == nullptr || (hero->GetPosition() - schuld->GetPosition()).Length() > SPRAY_DISTANCE)
            continue;
        // The side he will run to after the spray is drawn here and handed on to the next state.
        const float side = NoxRandom::Next() % 2 == 0 ? -SIDE_POINT_X : SIDE_POINT_X;
        schuld->RequestAIState(new BrAIStateSchuldAttack2(schuld, NoxVector3D(side, SIDE_POINT_Y, 0.0f)));
        // One hero in range is enough; going on could request a second change in the same frame.
        return;
    }
}

void BrAIStateSchuldAttack1::Exit()
{
    NoxSpriteAnimationPlayer* player = m_pOwner->GetSpriteAnimationPlayer();
    player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_SHOOT_END), EndAttack1AnimCallBack,
                                         this);
    player->RemoveAnimationEndedCallback(NoxUnicode(BrNames::Schuld::ANIM_RELOAD), EndReloadAnimCallBack,
                                         this);
}

void BrAIStateSchuldAttack1::Rearm()
{
    auto* schuld = static_cast<BrSchuld*>(m_pOwner);
    // The steering was removed when the volley began, so he must get it back to line up again.
    schuld->AddSteering(schuld->GetArriveBehavior());
    m_NextShotTime = BrSchuld::DrawShotDelay();
}

void BrAIStateSchuldAttack1::EndAttack1AnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    auto* state = static_cast<BrAIStateSchuldAttack1*>(data);
    // A false answer covers both a gun with rounds left and a refused reload; either way the
    // countdown starts again, and Update deals with an empty gun when it runs out.
    if (!static_cast<BrSchuld*>(state->m_pOwner)->ReloadIfEmpty())
        state->Rearm();
}

void BrAIStateSchuldAttack1::EndReloadAnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrAIStateSchuldAttack1*>(data)->Rearm();
}
