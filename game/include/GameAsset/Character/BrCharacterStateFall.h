#pragma once

#include "BrCharacterState.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"

#include <vector>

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
    // Held at the view's edge: the flight goes no further out, and the character makes for the place he is
    // to come down on, beside the others of his kind there (his x while he is not held).
    bool GetIsHeldAtEdge() const { return m_IsHeldAtEdge; }
    float GetPlace() const { return m_Place; }

    // Where along a strip from the view's edge (at x edge, inward 1 or -1, reach units long; at least the
    // edge itself) a character comes down, the others of his kind at these x with the room each needs
    // about him: the first place from the edge that keeps clear of every one; when none does, the place
    // farthest from them all, nearest the edge on a tie.
    struct Taken
    {
        float x;
        float room; // world units
    };
    static float PlaceInStrip(float edge, float inward, float reach, std::vector<Taken> const& taken);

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

private:
    bool Flies() const;
    void DropWeapon();
    void Land();
    // Keeps the flight inside the view: a flight that would leave it is held from then on, and the character
    // makes for his place at the edge no faster than the flight ran along the street, stopping short of a
    // hero on the way.
    void KeepInView(float dt);
    // The place at the edge x a flight held there comes down on: beside the others of the character's kind
    // there (those standing within the push that parts two of a kind, BrSteeringSeparation, and those held
    // at the edge too, at their places) and no further in than the rest of the flight carries him or than a
    // hero further in. Heroes, each with his own looks, are not set apart: the edge for them.
    float PlaceBesideOthersOfItsKind(float edge, float inward) const;
    // How far the character may move inward from x: up to the push's reach short of the nearest hero
    // further in, if any.
    float RoomBeforeAHero(float x, float inward) const;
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
    bool m_IsHeldAtEdge;
    float m_Inward; // 1 held at the left edge, -1 at the right
    float m_Place;  // x
    float m_LastX;  // x at the end of the last frame
};
