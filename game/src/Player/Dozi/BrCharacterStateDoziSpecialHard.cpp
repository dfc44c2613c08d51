#include "BrCharacterStateDoziSpecialHard.h"

#include "BrCharacter.h"
#include "BrNames.h"
#include "BrWorld.h"
#include "NoxSpriteAnimationPlayer.h"

#include <cmath>

using namespace BrNames::Moves;

BrCharacterStateDoziSpecialHard::BrCharacterStateDoziSpecialHard(BrCharacter* hero)
    : BrCharacterStateDoziSpecialHard(hero, 0)
{
}

BrCharacterStateDoziSpecialHard::BrCharacterStateDoziSpecialHard(BrCharacter* hero, int priority)
    : BrCharacterStateSpecial(hero, priority, SPEC_ATT_SND_HARD)
{
}

BrCharacterStateDoziSpecialHard::BrCharacterStateDoziSpecialHard(BrCharacterStateDoziSpecialHard const& other)
    : BrCharacterStateSpecial(other)
{
}

BrCharacterStateDoziSpecialHard&
BrCharacterStateDoziSpecialHard::operator=(BrCharacterStateDoziSpecialHard const& other)
{
    BrCharacterStateSpecial::operator=(other);
    return *this;
}

void BrCharacterStateDoziSpecialHard::Enter()
{
    BrCharacterStateSpecial::Enter();
    BeginSpecial();
    Play(ANIM_DOZI_HARD_START, ANIM_DOZI_HARD_CHARGE);
    m_chargeTime = CHARGE_TIME;
    m_cancelled = false;
    if (NoxSpriteAnimationPlayer* player = BrHeroMove::GetPlayer(GetCharacter()))
        player->AddAnimationEndedCallback(NoxUnicode(ANIM_DOZI_HARD_HIT), &EndHitAnim, this);
}

void BrCharacterStateDoziSpecialHard::Update(float dt)
{
    BrCharacterStateSpecial::Update(dt);
    if (m_chargeTime <= 0.0f || m_cancelled)
        return;
    m_chargeTime -= dt;
    if (!BrHeroMove::IsActionHeld(GetHero(), ACTION_HIT))
    {
        // Let go before the swing: no swing and no cost, even on the frame the charge runs out.
        m_cancelled = true;
        BrHeroMove::RequestIdle(GetCharacter());
        return;
    }
    if (m_chargeTime <= 0.0f)
    {
        PayStamina(STAMINA);
        Play(ANIM_DOZI_HARD_HIT);
    }
}

void BrCharacterStateDoziSpecialHard::DynamicEndHitAnim()
{
    BrCharacter* hero = GetCharacter();
    const bool right = BrHeroMove::FacesRight(hero);
    {
        BrWorld const& world = hero->GetWorld();
        for (unsigned int i = 0; i < world.CountObjects(); ++i)
        {
            BrGameAsset* child = dynamic_cast<BrGameAsset*>(world.ObjectAt(i));
            if (child == nullptr || child == hero)
                continue;
            if (!BrHeroMove::IsLiveCharacterTarget(child, hero, nullptr) &&
                !BrHeroMove::IsLivePropTarget(child))
                continue;
            const float dx = child->GetPosition().GetX() - hero->GetPosition().GetX();
            if (BrHeroMove::IsInFront(dx, right) && BrHeroMove::CentroidDistance(hero, child) <= REACH &&
                std::fabs(child->ComputeAxisDistance(hero).GetY()) <= DEPTH_GAP)
                BrHeroMove::Send(hero, child, BrNames::MSG_HIT_DOZI_SPECIAL_HARD);
        }
    }
    BrHeroMove::RequestIdle(hero);
}

void BrCharacterStateDoziSpecialHard::EndHitAnim(NoxSpriteAnimationPlayer*, void* data)
{
    static_cast<BrCharacterStateDoziSpecialHard*>(data)->DynamicEndHitAnim();
}

void BrCharacterStateDoziSpecialHard::Exit()
{
    if (NoxSpriteAnimationPlayer* player = BrHeroMove::GetPlayer(GetCharacter()))
        player->RemoveAnimationEndedCallback(NoxUnicode(ANIM_DOZI_HARD_HIT), &EndHitAnim, this);
    BrCharacterStateSpecial::Exit();
}
