#pragma once

#include "BrCharacterState.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"

class BrCharacter;
class NoxSpriteAnimationPlayer;

// A character knocked off its feet: it drops its weapon, is thrown backwards along a parabola (or crumples
// where it stands when it does not fly), lands, and is knocked out or lies a moment, gets up and stands.
// Invincible and open to pits for its length; a hero's controls are off.
class BrCharacterStateFall : public BrCharacterState
{
public:
    BrCharacterStateFall(BrCharacter* character, bool forceKO, bool electrified);
    BrCharacterStateFall(BrCharacter* character, int priority, bool forceKO, bool electrified);
    BrCharacterStateFall(BrCharacterStateFall const&) = delete;
    BrCharacterStateFall& operator=(BrCharacterStateFall const&) = delete;
    ~BrCharacterStateFall() override;

    void Enter() override;
    void Update(float dt) override;
    void Exit() override;
    void HandleMessage(NoxMessage* message) override;
    void ProcessInputEvent(NoxInputEvent const& event) override;
    // A flying fall: the line it lands on. It starts from the height it finds.
    bool GetGroundLine(float& y) const override;
    bool TakesOverInTheAir() const override { return true; }

    // The fall animation has ended: characters that do not fly land now.
    void DynamicEndFallAnim();

    float GetFlightTime() const { return m_FlightTime; }
    float GetAngle() const { return m_Angle; }
    bool GetIsOnGround() const { return m_IsOnGround; }
    bool GetIsBlocked() const { return m_IsBlocked; }
    bool GetElectrified() const { return m_Electrified; }

    // The cry of a character of that type knocked out, "<type>_KO.wav" as Sounds.xml lists it; empty for the
    // helicopter, which falls without one.
    static NoxUnicode KnockOutCry(NoxUnicode const& type);

    static void EndFallCallBack(NoxSpriteAnimationPlayer* player, void* state);
    static void EndRelevCallBack(NoxSpriteAnimationPlayer* player, void* state);

    static constexpr float LAUNCH_SPEED = 600.0f;          // world units per second
    static constexpr float INVINCIBLE_TIME = 10.0f;        // seconds, from the start of the fall
    static constexpr float INVINCIBLE_AFTER = 0.2f;        // seconds after the fall
    static constexpr float GROUND_TIME = 0.5f;             // seconds lying before getting up
    static constexpr float ELECTRIFIED_GROUND_TIME = 3.0f; // seconds
    static constexpr float ELECTRIFIED_STARS = 1000.0f;    // seconds of stars while lying after a shock
    static constexpr int EDGE_PLACES = 8;                  // places tried beside others at the view's edge

private:
    bool Flies() const;
    void DropWeapon();
    void Land();
    // Keeps the flight inside the view; held at its edge, the character comes down beside the others of
    // its kind already there instead of on their spot.
    void KeepInView();
    // x of the first place from at, going inward, where no character of its class stands within the push
    // that parts two of a kind (BrSteeringSeparation); at most EDGE_PLACES places are tried. Heroes, each
    // with his own looks, are not set apart: at for them.
    static float BesideOthersOfItsKind(BrCharacter const* character, NoxVector3D at, float inward);
    void StopAtBlockingObject();

    NoxVector3D m_StartPosition;
    float m_Speed; // world units per second
    float m_Angle; // radians from +x
    bool m_IsBlocked;
    float m_BlockedOffsetX; // world units from the start
    bool m_IsOnGround;
    float m_GroundTime; // seconds
    bool m_ForceKO;
    bool m_Electrified;
    float m_FlightTime;        // seconds
    float m_StartGroundOffset; // world units above the ground line at the start
    bool m_SavedCanFreeFall;
};
