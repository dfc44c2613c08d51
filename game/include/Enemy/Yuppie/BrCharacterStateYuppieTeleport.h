#pragma once

#include "BrCharacterState.h"
#include "NoxVector3D.h"

class NoxSpriteAnimationPlayer;

// The Yuppie vanishes, is moved to its destination (out of the props it lands in, turned to the nearest
// player) and reappears. The AI state that asked for it moves on at the end of the reappearance; when
// nothing has followed it a moment later (that AI state gone meanwhile), the Yuppie stands idle.
class BrCharacterStateYuppieTeleport : public BrCharacterState
{
public:
    BrCharacterStateYuppieTeleport(BrCharacter* character, NoxVector3D const& destination);
    BrCharacterStateYuppieTeleport(BrCharacter* character, int priority, NoxVector3D const& destination);
    BrCharacterStateYuppieTeleport(BrCharacterStateYuppieTeleport const&) = delete;
    BrCharacterStateYuppieTeleport& operator=(BrCharacterStateYuppieTeleport const&) = delete;
    ~BrCharacterStateYuppieTeleport() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    // Where it reappears; changes after the move have no effect.
    void SetDestination(NoxVector3D const& destination) { m_Destination = destination; }
    NoxVector3D GetDestination() const { return m_Destination; }
    // At the end of the vanishing animation.
    void MoveYuppie();
    bool HasMoved() const { return m_Moved; }

    static constexpr float FOLLOW_UP_TIME = 0.5f; // seconds the AI has to follow the reappearance

private:
    static void EndTeleportOutCallBack(NoxSpriteAnimationPlayer* player, void* data);
    static void EndTeleportInCallBack(NoxSpriteAnimationPlayer* player, void* data);

    NoxVector3D m_Destination;
    bool m_Moved = false;
    bool m_Reappeared = false;
    float m_SinceReappeared = 0.0f; // seconds
};

