/*
 * Keeps a hero captive, hidden and disabled, until he struggles free, is let go or is knocked
 * down. Presses that follow each other within PRESS_GAP keep a shake going, and a shake kept up
 * for ESCAPE_TIME frees him. He and the grabber deal with each other by messages, with MSG_ESCAPED
 * telling the grabber that the hold is over. Hits that arrive meanwhile are worked out in
 * HandleMessage. Heroes held at the same time share one scroll lock, which the last to leave puts
 * back.
 */
#include "BrCharacterStatePlayerGrabbed.h"

#include "BrCharacter.h"
#include "BrCharacterStateFall.h"
#include "BrCharacterStateHelpers.h"
#include "BrEnemy.h"
#include "BrHeroMove.h"
#include "BrNames.h"
#include "BrWorld.h"
#include "NoxMessage.h"

using namespace BrNames::Moves;

BrCharacterStatePlayerGrabbed::BrCharacterStatePlayerGrabbed(BrCharacter* hero, BrCharacter* grabber)
    : BrCharacterStatePlayerGrabbed(hero, 0, grabber)
{
}

BrCharacterStatePlayerGrabbed::BrCharacterStatePlayerGrabbed(BrCharacter* hero, int priority,
                                                             BrCharacter* grabber)
    : BrCharacterState(hero, priority), m_grabber(grabber)
{
}

// The last press time and the saved scroll lock are left out, as Enter sets both anew.
BrCharacterStatePlayerGrabbed::BrCharacterStatePlayerGrabbed(BrCharacterStatePlayerGrabbed const& other)
    : BrCharacterState(other), GrabbedMark(other), m_grabber(other.m_grabber), m_isShaking(other.m_isShaking),
      m_escapeTime(other.m_escapeTime)
{
}

BrCharacterStatePlayerGrabbed&
BrCharacterStatePlayerGrabbed::operator=(BrCharacterStatePlayerGrabbed const& other)
{
    BrCharacterState::operator=(other);
    m_grabber = other.m_grabber;
    m_isShaking = other.m_isShaking;
    m_escapeTime = other.m_escapeTime;
    return *this;
}

BrCharacter* BrCharacterStatePlayerGrabbed::GetGrabber() const
{
    return m_grabber.GetAs<BrCharacter>();
}

// Tells whether the grab still stands. A grabber that is no BrEnemy counts as holding, and so does
// an enemy during the first HOLD_START_TIME, which leaves him time to register the hero he caught.
// After that his own record must name this hero.
bool BrCharacterStatePlayerGrabbed::GrabberHolds() const
{
    auto* enemy = dynamic_cast<BrEnemy*>(GetGrabber());
    if (enemy == nullptr || GetTimeInState() < HOLD_START_TIME)
        return true;
    return enemy->GetGrabbedPlayer() == GetCharacter();
}

void BrCharacterStatePlayerGrabbed::Send(char const* name)
{
    if (BrCharacter* grabber = GetGrabber())
        GetCharacter()->GetWorld().Send(GetCharacter(), grabber, name);
}

// Finds another player whose current state is this one too. Enter and Exit use it to agree on who
// saves and who restores the scroll lock.
BrCharacterStatePlayerGrabbed* BrCharacterStatePlayerGrabbed::FindOtherHeldHero() const
{
    BrWorld const& world = GetCharacter()->GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* other = world.PlayerAt(i);
        if (other == nullptr || other == GetCharacter())
            continue;
        if (auto* held =
                dynamic_cast<BrCharacterStatePlayerGrabbed*>(other->GetStateMachine()->GetCurrentState()))
            return held;
    }
    return nullptr;
}

void BrCharacterStatePlayerGrabbed::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* hero = GetCharacter();
    hero->SetRender(false, true);
    hero->SetEnabled(false, true);
    m_isShaking = false;
    // Entry counts as a press, so the shaking starts on the first update that comes within
    // PRESS_GAP, before the player has touched a button.
    m_lastPressTime = NoxTime(BrPlayer::Now());
    BrWorld& world = hero->GetWorld();
    // A second captive must not save the lock that the first one set. If scrolling was free, the
    // first saves false and locks; the second would now read true, so he takes over the saved
    // false instead.
    if (BrCharacterStatePlayerGrabbed* other = FindOtherHeldHero())
        m_wasScrollBlock = other->GetWasScrollBlock();
    else
        m_wasScrollBlock = world.IsScrollLocked();
    world.LockScrolling(true);
    Send(MSG_GOT_ME);
}

void BrCharacterStatePlayerGrabbed::Update(float dt)
{
    BrCharacterState::Update(dt);
    // A grabber deleted while holding lets go of the hero; so does an enemy who is not holding him (his grab
    // ended before it began, or he let go with a "Free" that came before this state).
    if (GetGrabber() == nullptr || !GrabberHolds())
    {
        Escaped();
        return;
    }
    const NoxTime now = NoxTime(BrPlayer::Now());
    // Zero means that no countdown runs. It starts with a shake and is dropped when the shake
    // breaks off, so the time has to be served in one unbroken struggle.
    if (m_escapeTime > 0.0f)
    {
        m_escapeTime -= dt;
        if (m_escapeTime <= 0.0f)
            Escaped();
    }
    const float elapsed = (now - m_lastPressTime).Get();
    if (elapsed <= PRESS_GAP)
    {
        // Only the change from still to shaking sends the message and starts the countdown; later
        // presses merely keep it alive.
        if (!m_isShaking)
        {
            m_isShaking = true;
            Send(MSG_SHAKE);
            m_escapeTime = ESCAPE_TIME;
            GetCharacter()->PlayBrSound(GetCharacter()->GetType() + SOUND_STRUGGLE);
        }
    }
    else if (m_isShaking)
    {
        m_isShaking = false;
        Send(MSG_NO_SHAKE);
        StopStruggleSound();
        m_escapeTime = 0.0f;
    }
}

void BrCharacterStatePlayerGrabbed::ProcessInputEvent(NoxInputEvent const& event)
{
    BrPlayer* hero = dynamic_cast<BrPlayer*>(GetCharacter());
    if (hero != nullptr && BrHeroMove::ActionInEvent(hero, event, ACTION_HIT) != 0.0f)
        m_lastPressTime = NoxTime(BrPlayer::Now());
}

void BrCharacterStatePlayerGrabbed::Escaped()
{
    BrCharacter* hero = GetCharacter();
    Send(MSG_ESCAPED);
    BrCharacterStateHelpers::RequestIdle(hero);
    if (BrPlayer* player = dynamic_cast<BrPlayer*>(hero))
        player->SetNoGrabTimer(NO_GRAB_TIME);
}

void BrCharacterStatePlayerGrabbed::HandleMessage(NoxMessage* message)
{
    BrCharacter* hero = GetCharacter();
    NoxUnicode const& name = message->GetMessage();
    // Only the one holding him lets him go: another grab begun in the same frame ends with a "Free" too.
    if (name == MSG_FREE)
    {
        if (message->GetSender() == GetGrabber())
            Escaped();
        return;
    }
    // Knocks the hero out of the grab and into a fall whoever sent it, and takes no hit points
    // here.
    if (name == MSG_HIT_0202)
    {
        Send(MSG_ESCAPED);
        BrCharacterStateHelpers::RequestFall(hero);
        if (BrPlayer* player = dynamic_cast<BrPlayer*>(hero))
            player->SetNoGrabTimer(NO_GRAB_TIME);
        return;
    }
    BrCharacter* attacker = dynamic_cast<BrCharacter*>(message->GetSender());
    if (attacker == nullptr)
        return;
    // Turns the message into the kind of hit used to look up the attacker's power. MSG_HIT1 takes
    // whatever the attacker's current default is, while a message not listed here is ignored.
    eBrHits kind;
    if (name == BrNames::MSG_HIT1)
        kind = attacker->GetCurrentDafaultHit();
    else if (name == BrNames::MSG_HIT2 || name == BrNames::MSG_HIT_RIOT_CHARGE)
        kind = Hit2;
    else if (name == BrNames::MSG_HIT3)
        kind = Hit3;
    else if (name == BrNames::MSG_HIT4)
        kind = Hit4;
    else if (name == BrNames::MSG_HIT_JUMP)
        kind = HitJump;
    else if (name == BrNames::MSG_HIT_VESPA)
        kind = Hit1;
    else
        return;
    BrWorld const& world = hero->GetWorld();
    if (hero->GetInvincible() || !world.IsDamageOn())
        return;
    // A blow from another hero counts only with friendly fire on.
    if (dynamic_cast<BrPlayer*>(attacker) != nullptr && !world.IsFriendlyFire())
        return;
    const int power = attacker->GetHitPower(kind);
    // Toughness is subtracted from the blow: power 12 against toughness 5 costs 7 hit points, and
    // power 5 or less costs none. The impact is shown and the score multiplier reset either way.
    if (power > hero->GetCurrentToughness())
        hero->SetCurrentHitPoints(hero->GetCurrentHitPoints() - (power - hero->GetCurrentToughness()));
    hero->PlayHitImpact(attacker, kind);
    if (hero->GetCurrentHitPoints() < 1)
    {
        // The grabber is told that the hold is over before the hero goes into his fall.
        Send(MSG_ESCAPED);
        BrCharacterStateHelpers::RequestFall(hero);
    }
    else
    {
        PlayPainSound(PAIN_SND_VOICE);
        if (name == BrNames::MSG_HIT3)
            hero->PlayBrSound(NoxUnicode(BrNames::Hero::SOUND_TAKE_HIT));
    }
    if (BrPlayer* player = dynamic_cast<BrPlayer*>(hero))
        player->ResetScoreMultiplier();
}

void BrCharacterStatePlayerGrabbed::StopStruggleSound()
{
    GetCharacter()->StopBrSound(GetCharacter()->GetType() + SOUND_STRUGGLE);
}

void BrCharacterStatePlayerGrabbed::Exit()
{
    BrCharacter* hero = GetCharacter();
    hero->SetRender(true, true);
    hero->SetEnabled(true, true);
    hero->HideBubble();
    // While another hero is still held the lock stays on; he carries the same saved value and will
    // restore it when he leaves.
    if (FindOtherHeldHero() == nullptr)
        hero->GetWorld().LockScrolling(m_wasScrollBlock);
    // He may leave in the middle of a shake, for instance by a fall, with the struggle sound still
    // playing.
    StopStruggleSound();
}
