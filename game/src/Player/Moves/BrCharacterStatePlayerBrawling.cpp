/*
 * Plays a brawl between the hero and a boss in which the rhythm of the hit presses sets the speed
 * of the animation. ProcessInputEvent turns the time between two presses into a rate; Update
 * advances the paused hero animation at that rate and, at the hit frame, triggers the boss's
 * reaction, the arm and the score. Enter places both fighters and creates the arm, Exit takes the
 * arm out of the world and the destructor deletes it. The boss and the arm are reached through
 * handles, which are looked up again at each use.
 */
#include "BrCharacterStatePlayerBrawling.h"

#include "BrCharacter.h"
#include "BrEnemy.h"
#include "BrGameAssetDesc.h"
#include "BrHeroMove.h"
#include "BrNames.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxGameAssetManager.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrNames::Moves;

BrCharacterStatePlayerBrawling::BrCharacterStatePlayerBrawling(BrCharacter* hero, BrEnemy* enemy)
    : BrCharacterState(hero), m_enemy(enemy)
{
}

// Copies only the base state. The arm handle is not carried over, so the copy does not delete the
// arm of the state it came from.
BrCharacterStatePlayerBrawling::BrCharacterStatePlayerBrawling(BrCharacterStatePlayerBrawling const& other)
    : BrCharacterState(other)
{
}

BrCharacterStatePlayerBrawling&
BrCharacterStatePlayerBrawling::operator=(BrCharacterStatePlayerBrawling const& other)
{
    BrCharacterState::operator=(other);
    return *this;
}

BrCharacterStatePlayerBrawling::~BrCharacterStatePlayerBrawling()
{
    // Exit only takes the arm out of the world; the asset itself lives until this point.
    NoxGameAsset* arm = m_arm.Get();
    if (arm != nullptr && arm->GetGameAssetManager() != nullptr)
        arm->GetGameAssetManager()->DeleteGameAsset(arm);
}

BrGameAsset* BrCharacterStatePlayerBrawling::GetArm() const
{
    return m_arm.GetAs<BrGameAsset>();
}

BrEnemy* BrCharacterStatePlayerBrawling::GetEnemy() const
{
    return m_enemy.GetAs<BrEnemy>();
}

// Builds the animation names from the boss's type, with an optional second animation to follow the
// first. Does nothing without a boss, so callers need no check of their own.
void BrCharacterStatePlayerBrawling::PlayBoss(char const* suffix, char const* next)
{
    BrEnemy* boss = GetEnemy();
    if (boss == nullptr)
        return;
    if (next == nullptr)
        boss->PlaySpriteAnimation(boss->GetType() + suffix, false, false);
    else
        boss->PlaySpriteAnimation(boss->GetType() + suffix, false, false, boss->GetType() + next, false,
                                  false);
}

void BrCharacterStatePlayerBrawling::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* hero = GetCharacter();
    // A rate of zero keeps the animation still: Update does not advance it until a press has set a
    // rate.
    m_pressRate = 0.0f;
    BrEnemy* boss = GetEnemy();
    if (boss != nullptr)
    {
        boss->SetIsAIActive(false);
        boss->SetIsScriptPuppet(true);
    }
    PlayBoss(ANIM_BRAWL_WAIT);
    const NoxUnicode animation = hero->GetType() + ANIM_BRAWLING;
    hero->PlaySpriteAnimation(animation, false, false);
    if (NoxSpriteAnimationPlayer* player = hero->GetSpriteAnimationPlayer())
    {
        player->AddAnimationFrameStartedCallback(animation, &BrawlFrameStarted, this);
        // The state sets the pace itself (Update), so the player's own step stands still.
        player->SetIsPlaying(false);
    }
    hero->SetPosition(NoxVector3D(0.0f, -100.0f, 0.0f));
    NoxVector3D offset(-100.0f, -65.0f, 0.0f);
    NoxUnicode armAnimation;
    // Frames before this index are the wind-up, and from it on the blow has landed. With 2, frames
    // 0 and 1 are wind-up; with Dozi's 3, frame 2 is too.
    m_animHitFrame = 2;
    if (hero->GetType() == BrNames::Hero::ZERIDO)
    {
        offset = NoxVector3D(-20.0f, -65.0f, 0.0f);
        armAnimation = hero->GetType() + ANIM_BRAWLING_ARM_ZERIDO;
    }
    else if (hero->GetType() == BrNames::Hero::DOZI)
    {
        m_animHitFrame = 3;
        offset = NoxVector3D(-175.0f, -55.0f, 0.0f);
    }
    // Needs the hero's position set above. With the hero at (0, -100), the default offset puts the
    // boss at (-100, -165), and Dozi's at (-175, -155).
    if (boss != nullptr)
        boss->SetPosition(hero->GetPosition() + offset);
    if (NoxGameAssetManager* manager = hero->GetGameAssetManager())
    {
        BrGameAssetDesc desc;
        desc.m_Type = hero->GetType() + TYPE_BRAWLING_ARM;
        desc.m_Position = NoxVector3D(39.0f, -127.0f, 0.0f);
        desc.m_Scale = NoxVector3D(0.75f, 0.75f, 0.75f);
        // Starts hidden; Update shows the arm from the hit frame on and hides it again during the
        // wind-up.
        desc.m_Render = false;
        desc.m_StartAnimation = armAnimation;
        BrGameAsset* arm = manager->CreateGameAsset<BrGameAsset, BrGameAssetDesc>(&desc, true);
        m_arm = NoxGameAssetHandle(arm);
        hero->GetWorld().AddObject(arm);
    }
    m_impactDone = false;
    m_timeSincePress = 0.0f;
}

void BrCharacterStatePlayerBrawling::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* hero = GetCharacter();
    NoxSpriteAnimationPlayer* player = hero->GetSpriteAnimationPlayer();
    NoxSpriteAnimation* animation = player != nullptr ? player->GetSpriteAnimation() : nullptr;
    // One whole pass of the animation per press interval: its data's own pace scaled for this hero.
    if (animation != nullptr && m_pressRate > 0.0f && animation->GetFrameCount() > 0 &&
        animation->GetSpeed() > 0.0f)
    {
        // With a speed of 0.1, 6 frames and 4 presses a second, the scale is 2.4: a pass worth 0.6
        // of animation time is over in 0.25 seconds, the gap between two presses.
        const float scale =
            animation->GetSpeed() * static_cast<float>(animation->GetFrameCount()) * m_pressRate;
        // Switched on only around this one step, so that the player is paused again when its own
        // update comes.
        player->SetIsPlaying(true);
        player->AddTime(dt * scale);
        player->SetIsPlaying(false);
    }
    const unsigned int frame = player != nullptr ? player->GetCurrentFrameIndex() : 0;
    BrGameAsset* arm = GetArm();
    if (frame < m_animHitFrame)
    {
        // Back in the wind-up, so the next arrival at the hit frame counts as a new blow. Without
        // this only the first pass would score.
        m_impactDone = false;
        if (arm != nullptr)
            arm->SetRender(false, true);
    }
    else if (!m_impactDone)
    {
        // Set at once, because the animation can stay on or past the hit frame for several updates
        // and the blow must count once.
        m_impactDone = true;
        PlayBoss(ANIM_BRAWL_IMPACT, ANIM_BRAWL_WAIT);
        if (arm != nullptr)
            arm->SetRender(true, true);
        if (BrPlayer* hero = dynamic_cast<BrPlayer*>(GetCharacter()))
            hero->AddToScore(BLOW_SCORE);
        // Tested only as a blow lands, so a swing already under way runs on to its impact after
        // the presses stop. Then the animation goes back to frame 0 and waits there for the next
        // press.
        if (m_timeSincePress > LAG_TIME)
        {
            if (player != nullptr)
                player->SetCurrentFrame(0);
            m_pressRate = 0.0f;
        }
    }
    m_timeSincePress += dt;
}

void BrCharacterStatePlayerBrawling::ProcessInputEvent(NoxInputEvent const& event)
{
    BrPlayer* hero = dynamic_cast<BrPlayer*>(GetCharacter());
    // Once a change of state is pending, further presses no longer alter the pace.
    if (hero == nullptr || hero->GetStateMachine()->GetPendingState() != nullptr)
        return;
    if (BrHeroMove::ActionInEvent(hero, event, ACTION_HIT) == 0.0f)
        return;
    const NoxTime now = NoxTime(BrPlayer::Now());
    const float interval = (now - m_lastPressTime).Get();
    // Two presses at the same instant keep the fastest pace instead of an endless one.
    m_pressRate = interval > 1.0f / MAX_PRESS_RATE ? 1.0f / interval : MAX_PRESS_RATE;
    m_lastPressTime = now;
    m_timeSincePress = 0.0f;
}

void BrCharacterStatePlayerBrawling::Exit()
{
    BrCharacter* hero = GetCharacter();
    if (NoxSpriteAnimationPlayer* player = hero->GetSpriteAnimationPlayer())
    {
        player->RemoveAnimationFrameStartedCallback(hero->GetType() + ANIM_BRAWLING, &BrawlFrameStarted,
                                                    this);
        // Enter left the player paused, so it gets its own timing back for whatever plays next.
        player->SetIsPlaying(true);
    }
    NoxGameAsset* arm = m_arm.Get();
    if (arm != nullptr)
        hero->GetWorld().RemoveObject(arm);
    PlayBoss(ANIM_CRY);
}

void BrCharacterStatePlayerBrawling::BrawlFrameStarted(NoxSpriteAnimationPlayer* player, void* state)
{
    auto* brawling = static_cast<BrCharacterStatePlayerBrawling*>(state);
    // Called as a frame starts, so the sound falls on the start of the hit frame and needs no flag
    // such as m_impactDone.
    if (player->GetCurrentFrameIndex() == brawling->GetAnimHitFrame())
        brawling->GetCharacter()->PlayBrSound(NoxUnicode(BrNames::Hero::SOUND_HIT));
}
