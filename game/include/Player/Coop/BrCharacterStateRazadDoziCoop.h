#pragma once

#include "BrCharacterStateCoop.h"

// The co-operative attack of Razad and Dozi: Razad walks up beside Dozi, the two play the halves of a
// joint animation facing each other, and at frame 28 of his half Dozi turns berserk for 40 s. It strikes
// nobody. Each instance ends when its own half ends.
class BrCharacterStateRazadDoziCoop : public BrCharacterStateCoop
{
public:
    explicit BrCharacterStateRazadDoziCoop(BrCharacter* hero);
    BrCharacterStateRazadDoziCoop(BrCharacter* hero, int priority);

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void DyanamicFrameCoopAnim() override;
    void DyanamicEndCoopAnim() override;

    static constexpr unsigned int SOUND_FRAME = 1;
    static constexpr unsigned int BERSERK_FRAME = 28;
    static constexpr float BERSERK_TIME = 40.0f; // seconds
    static constexpr float WALK_SPEED = 50.0f;   // world units per second
    static constexpr float PLACE_OFFSET = 42.0f; // world units beside Dozi
    static constexpr float WALK_STOP = 50.0f;    // world units from the place
    static constexpr float DEPTH_STEP = 0.1f;    // drawn just above Dozi

private:
    bool FacingFlag() const;

    float m_walkSpeed = WALK_SPEED;
    float m_savedDepth = 0.0f;
};
