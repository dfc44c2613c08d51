#pragma once

#include "BrEnemy.h"
#include "NoxGameAssetHandle.h"

#include <memory>
#include <vector>

class NoxSteeringBehaviorArrive;
class NoxXMLElement;
struct BrHelicoDesc;

// The helicopter: an enemy with no AI of its own. A level script orders a strafe along a ground row; it
// flies across the stage high above the street while its gun sweeps a line of fire some 1100 units ahead,
// striking every character the line passes over once per strafe, then flies off. Heroes bring it down with
// missiles only; its knock-out is scored once and leaves it knocked out like any enemy, but out of sight.
class BrHelico : public BrEnemy
{
public:
    using BrEnemy::Create;

    static constexpr float START_X = 1500.0f;            // world units, either side of the stage
    static constexpr float FLIGHT_HEIGHT = 400.0f;       // world units above the ground row
    static constexpr float FAR_TARGET = 100000.0f;       // world units along the flight
    static constexpr float EXIT_DISTANCE = 10000.0f;     // world units, up and away after a strafe
    static constexpr float EXIT_X = 0.8f;                // share of the exit along the flight
    static constexpr float EXIT_Y = 0.2f;                // share of the exit upwards
    static constexpr float FIRST_BURST = 0.02f;          // seconds after the strafe starts
    static constexpr float BURST_INTERVAL = 0.7f;        // seconds
    static constexpr float HOVER_FREQUENCY = 18.849556f; // radians per second (3 Hz)
    static constexpr float LINE_HALF_WIDTH = 70.0f;      // ground rows either side, both excluded
    static constexpr float LINE_NEAR = 1050.0f;          // world units ahead, included
    static constexpr float LINE_FAR = 1150.0f;           // world units ahead, included
    static constexpr float BURST_AHEAD = 1100.0f;        // world units ahead of the helicopter
    static constexpr float BURST_HEIGHT = 40.0f;         // world units above the line row
    static constexpr int MISSILE_DAMAGE = 20;            // hit points per missile
    static constexpr int KO_PRIORITY = 1001;             // above the character's forced fall at 0 hit points

    BrHelico();
    ~BrHelico() override;

    virtual void Create(BrHelicoDesc* desc);
    // The enemy, the flight's arrive behaviour, an idle AI that never decides; nobody is blocked by it and
    // it casts no shadow.
    void Create(BrEnemyDesc* desc) override;
    void Update(float dt) override;
    // A missile takes 20 hit points while the helicopter is enabled; the last one knocks it out.
    void HandleMessage(NoxMessage* message) override;
    bool IsGrabbable() const override { return false; }

    // Starts a strafe from the right side flying left (or from the left flying right) along the ground row
    // lineRow; one ordered during a strafe starts again from the start position. None once knocked out.
    void AttackLeft(float lineRow);
    void AttackRight(float lineRow);

    NoxSteeringBehaviorArrive* GetArriveBehavior() const { return m_pArrive.get(); }
    void OnBeginAttack();
    void OnBeginShoot();
    void OnEndShoot();
    void Shoot(bool on);

    bool IsAttacking() const { return m_Attacking; }
    float GetDistanceFlown() const { return m_DistanceFlown; }
    float GetLineRow() const { return m_LineRow; }
    float GetBurstTimer() const { return m_BurstTimer; }
    bool IsGunSoundOn() const { return m_GunSoundOn; }
    // The characters struck by the current strafe.
    unsigned int GetCharactersHitCount() const { return static_cast<unsigned int>(m_CharactersHit.size()); }

    // The helicopter's Characters.xml entry must exist and give its strafe length; raises the data error
    // naming the file, the element and the entry otherwise.
    static void CheckCharacterEntry(NoxXMLElement* root);

private:
    void Attack(float lineRow, float direction);
    void EndStrafe();
    void Hover(float dt);
    void FireLine();
    void UpdateBursts(float dt);
    bool WasHit(NoxGameAsset const* character) const;
    void BringDown(NoxGameAsset* sender);

    std::unique_ptr<NoxSteeringBehaviorArrive> m_pArrive;
    std::vector<NoxGameAssetHandle> m_CharactersHit; // struck by this strafe
    float m_DistanceFlown;                           // world units since the strafe began
    float m_LineRow;                                 // ground row (y) of the line of fire
    float m_HoverTime;                               // seconds since the strafe began
    float m_BurstTimer;                              // seconds to the next burst; inert at 0 or below
    bool m_Attacking;
    bool m_GunSoundOn;
};
