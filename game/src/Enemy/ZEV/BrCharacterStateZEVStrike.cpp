/*
 * Plays one strike animation and sends its blows to the heroes in reach as their frames come.
 * Enter sets m_Next back to the first blow, and Update moves it forward while the animation runs.
 * Each blow looks for heroes afresh, so one hero can take several blows of the same strike.
 */
#include "BrCharacterStateZEVStrike.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrPlayer.h"
#include "BrReach.h"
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

void BrCharacterStateZEVStrike::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* zev = CharacterOf(this);
    NoxSpriteAnimationPlayer* animations = zev->GetSpriteAnimationPlayer();
    NoxSpriteAnimation* animation = animations != nullptr ? animations->GetSpriteAnimation() : nullptr;
    // While another animation is showing, its frame index says nothing about these blows.
    if (animation == nullptr || !animation->HasName(NoxUnicode(m_Animation)))
        return;
    // Living heroes on the ground on his line within the reach, on the side he strikes towards.
    BrReach reach(zev->GetHitRange(m_Hit));
    reach.groundOnly = true;
    reach.props = false;
    BrWorld& world = zev->GetWorld();
    const unsigned int frame = animations->GetCurrentFrameIndex();
    // Reached and not yet struck: a long frame that passes over a blow's frame still strikes, once.
    while (m_Next < m_Blows.size() && m_Blows[m_Next].frame <= frame)
    {
        // m_Next moves on whether or not the blow reaches anybody, so a missed blow isn't tried
        // again. With blows on frames 2, 4 and 6, a jump from frame 1 to 5 sends the first two now
        // and keeps the third. The list has to be in rising frame order, since a blow waits for
        // those before it.
        char const* message = m_Blows[m_Next++].message;
        for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        {
            BrPlayer* player = world.PlayerAt(i);
            if (player != nullptr && reach.Reaches(zev, player))
                SendHit(zev, player, message);
        }
    }
}
