#include "BrCharacterStateZEVStrike.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrPlayer.h"
#include "BrWorld.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateZEVStrike::BrCharacterStateZEVStrike(BrCharacter* owner, int priority, char const* animation,
                                                     eBrHits hit, std::vector<Blow> blows)
    : BrCharacterState(owner, priority), m_Animation(animation), m_Hit(hit), m_Blows(std::move(blows)),
      m_Next(0)
{
}

BrCharacterStateZEVStrike::~BrCharacterStateZEVStrike() = default;

void BrCharacterStateZEVStrike::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* zev = CharacterOf(this);
    const bool right = FacesRight(zev);
    zev->PlaySpriteAnimation(NoxUnicode(m_Animation), right, false);
    zev->SetLastHitDirection(NoxVector3D(right ? 1.0f : -1.0f, 0.0f, 0.0f));
    m_Next = 0;
}

bool BrCharacterStateZEVStrike::IsInReach(BrCharacter* zev, BrPlayer* player, float range)
{
    if (player == nullptr || player->GetCurrentHitPoints() <= 0 || player->GetGroundOffset() != 0.0f)
        return false;
    if (zev->ComputeAxisDistance(player).GetY() != 0.0f)
        return false;
    const NoxVector3D d = player->GetPosition() - zev->GetPosition();
    if (!(d.Length() <= range))
        return false;
    if ((d.GetX() > 0.0f) != (zev->GetLastHitDirection().GetX() > 0.0f))
        return false;
    return !player->GetInvincible();
}

void BrCharacterStateZEVStrike::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* zev = CharacterOf(this);
    NoxSpriteAnimationPlayer* animations = zev->GetSpriteAnimationPlayer();
    NoxSpriteAnimation* animation = animations != nullptr ? animations->GetSpriteAnimation() : nullptr;
    if (animation == nullptr || !animation->HasName(NoxUnicode(m_Animation)))
        return;
    BrWorld& world = zev->GetWorld();
    const unsigned int frame = animations->GetCurrentFrameIndex();
    // Reached and not yet struck: a long frame that passes over a blow's frame still strikes, once.
    while (m_Next < m_Blows.size() && m_Blows[m_Next].frame <= frame)
    {
        char const* message = m_Blows[m_Next++].message;
        for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        {
            BrPlayer* player = world.PlayerAt(i);
            if (IsInReach(zev, player, zev->GetHitRange(m_Hit)))
                SendHit(zev, player, message);
        }
    }
}
