/*
 * Plays one attack animation and sends a hit message to the players in reach as the animation
 * arrives at each blow's frame. Enter starts the animation and rewinds m_Next, the index of the
 * first blow not yet struck; Update moves it forward. The blows must be listed in rising frame
 * order, since the search stops at the first one still to come.
 */
#include "BrCharacterStateBlows.h"

#include "BrCharacter.h"
#include "BrCharacterStateHelpers.h"
#include "BrPlayer.h"
#include "BrReach.h"
#include "BrWorld.h"
#include "NoxSpriteAnimation.h"
#include "NoxSpriteAnimationPlayer.h"

using namespace BrCharacterStateHelpers;

BrCharacterStateBlows::BrCharacterStateBlows(BrCharacter* owner, int priority, char const* animation,
                                             eBrHits hit, std::vector<Blow> blows)
    : BrCharacterState(owner, priority), m_Animation(animation), m_Hit(hit), m_Blows(std::move(blows)),
      m_Next(0)
{
}

BrCharacterStateBlows::~BrCharacterStateBlows() = default;

void BrCharacterStateBlows::Enter()
{
    BrCharacterState::Enter();
    BrCharacter* striker = CharacterOf(this);
    const bool right = FacesRight(striker);
    striker->PlaySpriteAnimation(NoxUnicode(m_Animation), right, false);
    striker->SetLastHitDirection(NoxVector3D(right ? 1.0f : -1.0f, 0.0f, 0.0f));
    m_Next = 0;
}

void BrCharacterStateBlows::Update(float dt)
{
    BrCharacterState::Update(dt);
    BrCharacter* striker = CharacterOf(this);
    NoxSpriteAnimationPlayer* animations = striker->GetSpriteAnimationPlayer();
    NoxSpriteAnimation* animation = animations != nullptr ? animations->GetSpriteAnimation() : nullptr;
    // While another animation is playing, its frame index says nothing about these blows, so none
    // is struck.
    if (animation == nullptr || !animation->HasName(NoxUnicode(m_Animation)))
        return;
    // Living heroes on the ground on its line within the reach, on the side it strikes towards.
    BrReach reach(striker->GetHitRange(m_Hit));
    reach.groundOnly = true;
    reach.props = false;
    BrWorld& world = striker->GetWorld();
    const unsigned int frame = animations->GetCurrentFrameIndex();
    // Reached and not yet struck: a long frame that passes over a blow's frame still strikes, once.
    while (m_Next < m_Blows.size() && m_Blows[m_Next].frame <= frame)
    {
        // With blows at frames 4 and 7, a jump from frame 3 to 8 sends both messages in this one
        // update. Advancing the index here keeps a blow from repeating while its frame lasts.
        char const* message = m_Blows[m_Next++].message;
        for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        {
            BrPlayer* player = world.PlayerAt(i);
            if (player != nullptr && reach.Reaches(striker, player))
                SendHit(striker, player, message);
        }
    }
}
