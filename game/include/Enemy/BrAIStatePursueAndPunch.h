#pragma once

#include "BrAIState.h"
#include "BrReach.h"

class BrPlayer;
class BrSteeringBehaviorPursuitOffset;
class NoxSpriteAnimationPlayer;

// An enemy closes in on the nearest hero, keeping just inside its first blow's reach, and throws the blow
// at the first player its reach finds, turned towards him. Each enemy says how near it keeps, whom its
// blow reaches, when it may not strike, and what follows the blow or the loss of its target.
class BrAIStatePursueAndPunch : public BrAIState
{
public:
    // What differs from one enemy's punch to another's.
    struct Punch
    {
        char const* animation; // the blow's animation; its end calls PunchEnded
        float inside;          // world units the pursuit keeps inside the blow's reach
        BrReach reach;         // whom the blow reaches among the players
        int priority;          // of the blow's character state
    };

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    // The blow is asked for (and was taken).
    bool GetStruck() const { return m_Struck; }

protected:
    BrAIStatePursueAndPunch(BrEnemy* owner, Punch const& punch, int priority = 0);
    BrAIStatePursueAndPunch(BrAIStatePursueAndPunch const&) = default;
    BrAIStatePursueAndPunch& operator=(BrAIStatePursueAndPunch const&) = default;

    virtual BrSteeringBehaviorPursuitOffset* GetPursuit() const = 0;
    // The hunted character is no player (any more).
    virtual void TargetLost() = 0;
    virtual void PunchEnded() = 0;
    // No blow is tried while this holds: by default, once one was taken.
    virtual bool IsPunching() const { return m_Struck; }

private:
    static void EndPunchCallBack(NoxSpriteAnimationPlayer* player, void* state);

    Punch m_Punch;
    bool m_Struck; // the blow is asked for and was taken
};
