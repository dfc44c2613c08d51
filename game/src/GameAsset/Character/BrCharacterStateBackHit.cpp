#include "BrCharacterStateBackHit.h"

#include "BrApplication.h"
#include "BrCharacter.h"
#include "BrCharacterStateIdle.h"
#include "BrCharacterStateWalk.h"
#include "BrNames.h"
#include "BrObstacle.h"
#include "BrPlayer.h"
#include "NoxGameAssetManager.h"
#include "NoxMessageManager.h"
#include "NoxSpriteAnimationPlayer.h"

#include <cmath>

namespace
{
BrApplication* BackHitApplication(BrCharacter* character)
{
    NoxGameAssetManager* manager = character->GetGameAssetManager();
    return manager != nullptr ? dynamic_cast<BrApplication*>(manager->GetApplication()) : nullptr;
}

// A breakable obstacle with hit points left whose near edge is within the range.
bool IsObstacleInReach(BrGameAsset* candidate, float distance, float range)
{
    BrObstacle* obstacle = dynamic_cast<BrObstacle*>(candidate);
    return obstacle != nullptr && obstacle->IsDestructable() && obstacle->GetCurrentHitPoints() > 0.0f &&
           distance - obstacle->GetWidth() * 0.5f <= range;
}

// True when the offset lies on the side that a last hit direction of x strikes.
bool IsOnHitSide(float offsetX, float lastHitX)
{
    return (offsetX > 0.0f && lastHitX <= 0.0f) || (offsetX <= 0.0f && lastHitX > 0.0f);
}
} // namespace

BrCharacterStateBackHit::BrCharacterStateBackHit(BrCharacter* character)
    : BrCharacterState(character), m_HasHit(false), m_HitTested(false)
{
}

BrCharacterStateBackHit::BrCharacterStateBackHit(BrCharacterStateBackHit const& other)
    : BrCharacterState(other), m_HasHit(other.m_HasHit), m_HitTested(other.m_HitTested)
{
}

BrCharacterStateBackHit& BrCharacterStateBackHit::operator=(BrCharacterStateBackHit const& other)
{
    BrCharacterState::operator=(other);
    m_HasHit = other.m_HasHit;
    m_HitTested = other.m_HitTested;
    return *this;
}

BrCharacterStateBackHit::~BrCharacterStateBackHit() = default;

void BrCharacterStateBackHit::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* character = GetCharacter();
    BrApplication* application = BackHitApplication(character);
    bool const hero = dynamic_cast<BrPlayer*>(character) != nullptr;
    m_AnimationName = character->GetType() + BrNames::ANIMATION_SUFFIX_BACK_HIT;
    if (character->GetDirection().GetX() > 0.0f)
    {
        character->SetLastHitDirection(NoxVector3D(-1.0f, 0.0f, 0.0f));
        character->PlaySpriteAnimation(m_AnimationName, false, false);
    }
    else
    {
        character->SetLastHitDirection(NoxVector3D(1.0f, 0.0f, 0.0f));
        character->PlaySpriteAnimation(m_AnimationName, true, false);
    }
    character->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
    {
        player->AddAnimationEndedCallback(m_AnimationName, &EndAnimCallBack, this);
        player->AddAnimationFrameStartedCallback(m_AnimationName, &FrameStartedCallBack, this);
    }
    m_HasHit = false;
    m_HitTested = false;
    if (hero)
    {
        PlayAirAttackSound();
        if (application != nullptr)
            application->SetIsScrolling(false);
        LetEnemiesReact();
    }
}

void BrCharacterStateBackHit::LetEnemiesReact()
{
    BrCharacter* character = GetCharacter();
    BrApplication* application = BackHitApplication(character);
    NoxGameAsset* root = application != nullptr ? application->GetWorldRoot() : nullptr;
    if (root == nullptr)
        return;
    float const range = character->GetHitRange(HitBack);
    for (unsigned int i = 0; i < root->GetChildCount(); ++i)
    {
        BrCharacter* other = dynamic_cast<BrCharacter*>(root->GetChild(i));
        if (other == nullptr || other == character)
            continue;
        float const distance = (other->GetPosition() - character->GetPosition()).Length();
        bool const sameDepth = other->ComputeAxisDistance(character).GetY() == 0.0f;
        other->ReactToBackHit(character, distance, sameDepth, range);
    }
}

void BrCharacterStateBackHit::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* character = GetCharacter();
    character->SetPosition(character->GetPosition() - character->GetVelocity() * dt);
    if (m_HitTested || m_HasHit)
        return;
    NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer();
    if (player == nullptr ||
        player->GetCurrentFrameIndex() != static_cast<unsigned int>(character->GetHitFrame(HitBack)))
        return;
    TryHit();
}

// A long frame may carry the animation past the back hit's frame before Update sees it; the player
// reports every frame it passes, so the attempt is made there.
void BrCharacterStateBackHit::FrameStartedCallBack(NoxSpriteAnimationPlayer* player, void* data)
{
    BrCharacterStateBackHit* state = static_cast<BrCharacterStateBackHit*>(data);
    BrCharacter* character = state->GetCharacter();
    if (state->m_HitTested || state->m_HasHit)
        return;
    if (player->GetCurrentFrameIndex() == static_cast<unsigned int>(character->GetHitFrame(HitBack)))
        state->TryHit();
}

void BrCharacterStateBackHit::TryHit()
{
    BrCharacter* character = GetCharacter();
    BrApplication* application = BackHitApplication(character);
    NoxGameAsset* root = application != nullptr ? application->GetWorldRoot() : nullptr;
    float const range = character->GetHitRange(HitBack);
    float const lastHitX = character->GetLastHitDirection().GetX();
    bool const hero = dynamic_cast<BrPlayer*>(character) != nullptr;
    for (unsigned int i = 0; root != nullptr && i < root->GetChildCount(); ++i)
    {
        BrGameAsset* candidate = dynamic_cast<BrGameAsset*>(root->GetChild(i));
        if (candidate == nullptr)
            continue;
        NoxVector3D const offset = candidate->GetPosition() - character->GetPosition();
        float const distance = offset.Length();
        float const offsetX = distance > 0.0f ? offset.GetX() / distance : 0.0f;
        if (!IsOnHitSide(offsetX, lastHitX) || character->ComputeAxisDistance(candidate).GetY() != 0.0f)
            continue;
        BrCharacter* target = dynamic_cast<BrCharacter*>(candidate);
        bool reached = false;
        if (target != nullptr && target != character &&
            !(hero && dynamic_cast<BrPlayer*>(target) != nullptr && !application->GetFriendlyFire()))
            reached = target->GetCurrentHitPoints() > 0 && target->GetGroundOffset() == 0.0f &&
                      distance <= range && !target->GetInvincible();
        else
            reached = IsObstacleInReach(candidate, distance, range);
        if (!reached)
            continue;
        if (NoxMessageManager* messages = application->GetMessageManager())
            messages->SendMessage(character, candidate, BrNames::MSG_HIT_BACK, nullptr, 0);
        m_HasHit = true;
    }
    m_HitTested = true;
    if (!m_HasHit)
        character->PlayBrSound(BrNames::SOUND_WHIFF);
}

void BrCharacterStateBackHit::Exit()
{
    BrCharacter* character = GetCharacter();
    if (NoxSpriteAnimationPlayer* player = character->GetSpriteAnimationPlayer())
    {
        player->RemoveAnimationEndedCallback(m_AnimationName, &EndAnimCallBack, this);
        player->RemoveAnimationFrameStartedCallback(m_AnimationName, &FrameStartedCallBack, this);
    }
    character->SetDirection(character->GetLastHitDirection());
    character->SetVelocity(NoxVector3D(0.0f, 0.0f, 0.0f));
}

void BrCharacterStateBackHit::HandleMessage(NoxMessage*) {}

void BrCharacterStateBackHit::ProcessInputEvent(NoxInputEvent const&) {}

void BrCharacterStateBackHit::EndAnimCallBack(NoxSpriteAnimationPlayer*, void* data)
{
    BrCharacterStateBackHit* state = static_cast<BrCharacterStateBackHit*>(data);
    BrCharacter* character = state->GetCharacter();
    if (character->GetDirection().GetX() == 0.0f)
        character->GetStateMachine()->ChangeState(new BrCharacterStateIdle(character));
    else
        character->GetStateMachine()->ChangeState(new BrCharacterStateWalk(character));
}
