/*
 * Carries what the two-hero attacks share: locked controls, stamina cost, invincibility, animation
 * callbacks and a time limit. Each hero runs a state of his own and finds the other through
 * GetPartner. A derived Enter calls BeginCoop first, does its own setup, and ends with
 * FinishEnter; Exit then undoes both. The static callbacks get the state back from their data
 * pointer and pass the event to the derived class.
 */
#include "BrCharacterStateCoop.h"

#include "BrAchievementInt.h"
#include "BrAchievementType.h"
#include "BrCharacterStateHelpers.h"
#include "BrGameConstants.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationPlayer.h"

#include <typeinfo>

BrCharacterStateCoop::BrCharacterStateCoop(BrCharacter* hero, int priority) : BrCharacterState(hero, priority)
{
}

BrCharacterStateCoop::BrCharacterStateCoop(BrCharacterStateCoop const& other) : BrCharacterState(other) {}

BrCharacterStateCoop& BrCharacterStateCoop::operator=(BrCharacterStateCoop const& other)
{
    BrCharacterState::operator=(other);
    return *this;
}

BrPlayer* BrCharacterStateCoop::GetHero() const
{
    return dynamic_cast<BrPlayer*>(GetCharacter());
}

BrPlayer* BrCharacterStateCoop::GetPartner() const
{
    return BrHeroMove::GetPartner(GetCharacter());
}

// The exact types are compared, so a partner in a different co-op attack does not count.
bool BrCharacterStateCoop::IsPartnerInCoop() const
{
    BrPlayer* partner = GetPartner();
    if (partner == nullptr)
        return false;
    auto* current = partner->GetStateMachine()->GetCurrentState();
    return current != nullptr && typeid(*current) == typeid(*this);
}

// Derived states call this from one half of the pair only, so a joint attack adds 1 and not 2.
void BrCharacterStateCoop::CountAchievement() const
{
    BrProfile* profile = GetCharacter()->GetWorld().CurrentProfile();
    if (profile == nullptr)
        return;
    if (auto* achievement = dynamic_cast<BrAchievementInt*>(profile->GetAchievement(ACHIEVEMENT_COOP_ATTACK)))
        achievement->Add(1);
}

void BrCharacterStateCoop::BeginCoop()
{
    BrCharacterState::Enter();
    if (BrPlayer* hero = GetHero())
        hero->SetEnableControls(false);
    // Derived states compute their movement as this point plus speed times time in state, so it
    // must be taken before anything moves the hero.
    m_StartPosition = GetCharacter()->GetPosition();
}

void BrCharacterStateCoop::FinishEnter(NoxUnicode const& animation)
{
    BrCharacter* hero = GetCharacter();
    // Exit needs the same name, function and data pointer to unregister, hence the stored copy.
    m_CoopAnimation = animation;
    if (NoxSpriteAnimationPlayer* player = hero->GetSpriteAnimationPlayer())
    {
        player->AddAnimationEndedCallback(animation, &EndCoopAnim, this);
        player->AddAnimationFrameStartedCallback(animation, &FrameCoopAnim, this);
    }
    hero->SetCurrentStamina(hero->GetCurrentStamina() - BrGameConstants::COOP_STAMINA);
    hero->SetInvincible(INVINCIBLE_TIME, false);
}

void BrCharacterStateCoop::Update(float dt)
{
    BrCharacterState::Update(dt);
    // Ends an attack whose animation or meeting never completes. The derived Update still carries
    // on with its own step after this call.
    if (m_TimeInState >= TIME_LIMIT)
        BrCharacterStateHelpers::RequestIdle(GetCharacter());
}

void BrCharacterStateCoop::Exit()
{
    BrCharacter* hero = GetCharacter();
    if (NoxSpriteAnimationPlayer* player = hero->GetSpriteAnimationPlayer())
    {
        // The callbacks hold a raw pointer to this state, so they must not outlast it.
        player->RemoveAnimationEndedCallback(m_CoopAnimation, &EndCoopAnim, this);
        player->RemoveAnimationFrameStartedCallback(m_CoopAnimation, &FrameCoopAnim, this);
    }
    if (BrPlayer* player = GetHero())
        player->SetEnableControls(true);
    hero->SetInvincible(0.0f, true);
}

void BrCharacterStateCoop::FrameCoopAnim(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrCharacterStateCoop*>(data)->DyanamicFrameCoopAnim();
}

void BrCharacterStateCoop::EndCoopAnim(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrCharacterStateCoop*>(data)->DyanamicEndCoopAnim();
}
