#pragma once

#include "BrCharacterState.h"
#include "NoxGameAssetHandle.h"
#include "NoxTime.h"

class BrEnemy;
class BrGameAsset;
class NoxSpriteAnimationPlayer;

// The finisher on a beaten boss: hero and boss side by side, the hero's brawling animation against the
// boss's waiting one; the rhythm of the hit presses sets the animation's pace so that one press plays one
// blow, and each blow that lands scores 10 points. A picture of the striking arm shows from the impact.
// The pace is this hero's own: the animation data shared with other players is never changed.
class BrCharacterStatePlayerBrawling : public BrCharacterState
{
public:
    BrCharacterStatePlayerBrawling(BrCharacter* hero, BrEnemy* enemy);
    BrCharacterStatePlayerBrawling(BrCharacterStatePlayerBrawling const& other);
    BrCharacterStatePlayerBrawling& operator=(BrCharacterStatePlayerBrawling const& other);
    ~BrCharacterStatePlayerBrawling() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const& event) override;
    bool IsPlayerBrawling() const override { return true; }

    unsigned int GetAnimHitFrame() const { return m_animHitFrame; }
    float GetPressRate() const { return m_pressRate; }
    BrGameAsset* GetArm() const;
    BrEnemy* GetEnemy() const;

    static void BrawlFrameStarted(NoxSpriteAnimationPlayer* player, void* state);

    static constexpr int BLOW_SCORE = 10;
    static constexpr float LAG_TIME = 0.2f;      // seconds without a press after which a blow stops the hero
    static constexpr float MAX_PRESS_RATE = 30.0f; // presses per second; closer presses count as this

private:
    void PlayBoss(char const* suffix, char const* next = nullptr);

    NoxGameAssetHandle m_enemy;
    NoxGameAssetHandle m_arm;
    bool m_impactDone = false;
    float m_pressRate = 0.0f; // presses per second; 0 stands still
    NoxTime m_lastPressTime;
    float m_timeSincePress = 0.0f; // seconds
    unsigned int m_animHitFrame = 2;
};
