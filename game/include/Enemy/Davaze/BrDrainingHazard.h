#pragma once

#include "BrGameAsset.h"

class BrPlayer;
class NoxMessage;
class NoxSpriteAnimationPlayer;

// What Davaze's two hazards share: hidden and inert from creation until spawned, active from the end of
// their start animation, then for their life they act on every hero still in the game and drain the hit
// points of those they reach, at so many per second whatever the frame rate. When the life runs out (or
// Terminate is called) they hide, leave the world and are deleted at the end of the frame.
class BrDrainingHazard : public BrGameAsset
{
public:
    using BrGameAsset::Create;

    static constexpr unsigned int MAX_PLAYERS = 2;

    BrDrainingHazard();
    ~BrDrainingHazard() override;

    // Acts on the heroes after the object's own update; nothing while inactive or without life.
    void Update(float dt) override; // dt in seconds
    void Render() override;
    void HandleMessage(NoxMessage* message) override;
    void RenderElements() const override;

    // As the end of the start animation does.
    void Activate() { m_Active = true; }
    bool IsActive() const { return m_Active; }
    // Seconds left; 0 once it ended.
    float GetLife() const { return m_Life; }
    float GetDrainRate() const { return m_DrainRate; }
    // Hides, disables, leaves the world and is deleted at the end of the frame; later updates do nothing.
    virtual void Terminate();

    // The callback that makes the hazard active when its start animation ends.
    static void EndStartAnimCallBack(NoxSpriteAnimationPlayer* player, void* hazard);

protected:
    // Hidden, disabled and inert; the start animation then the running one, the end of the first making
    // it active.
    void Prepare(char const* startAnimation, char const* runningAnimation);
    // Life in seconds, drain in hit points per second; shown and enabled.
    void Start(float life, float drainRate);
    // What the hazard does to one hero in reach of the game this frame.
    virtual void ActOn(BrPlayer* player, float dt) = 0;
    // The hero owes dt of drain: whole hit points are taken, the fraction is kept for later frames; never
    // below 0 hit points. Nothing while he is invincible or the game's damage is off.
    void Drain(BrPlayer* player, float dt);

private:
    bool m_Active;
    float m_Life;              // seconds
    float m_DrainRate;         // hit points per second
    float m_Owed[MAX_PLAYERS]; // hit points owed, by player index
};
