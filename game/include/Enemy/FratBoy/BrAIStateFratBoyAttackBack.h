#pragma once

#include "BrAIState.h"
#include "NoxGameAssetHandle.h"

class BrFratBoy;
class BrPlayer;

// The FratBoy creeps behind a hero, coming round on the side away from the FratBoys that face the hero,
// then strikes his back or, meaning to grab, grabs him (a punch in the back when the hero cannot be
// grabbed now). He gives up when the ally he came with is down.
class BrAIStateFratBoyAttackBack final : public BrAIState
{
public:
    static constexpr float REACH_MARGIN = 5.0f;    // world units inside the reach for the punch
    static constexpr float GRAB_DISTANCE = 100.0f; // world units
    static constexpr float WAIT = 0.3f;            // seconds before the punch
    static constexpr float LONE_ANGLE = -20.0f;    // degrees off straight behind, with nobody in front
    static constexpr float ANGLE_MARGIN = 5.0f;    // degrees past a FratBoy in front
    static constexpr int GRAB_ODDS = 3;            // a grab two times in three when not forced

    BrAIStateFratBoyAttackBack(BrEnemy* fratBoy, BrPlayer* hero, bool forceGrab, BrEnemy* ally);
    ~BrAIStateFratBoyAttackBack() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage*) override {}

    bool GetGrabIntent() const { return m_GrabIntent; }
    // The approach's angle off straight behind the hero, in degrees: past every FratBoy who attacks the
    // hero from the front within his reach, by how far that one stands off the way the hero faces.
    static float ApproachAngle(BrEnemy const* fratBoy, BrPlayer const* hero);

private:
    BrFratBoy* GetFratBoy() const;

    NoxGameAssetHandle m_Hero;
    NoxGameAssetHandle m_Ally;
    bool m_HasAlly;
    bool m_ForceGrab;
    bool m_GrabIntent;
};
