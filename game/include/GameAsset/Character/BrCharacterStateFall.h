#pragma once

#include "BrCharacterState.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"

#include <vector>

class BrCharacter;
class NoxSpriteAnimationPlayer;

// A character knocked off its feet: it drops its weapon, is thrown backwards along a parabola (or crumples
// where it stands when it does not fly, dropping under gravity when caught in the air), lands, and is knocked
// out or lies a moment, gets up and stands.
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
    // A flying fall, or one coming down from where it caught a character in the air: the line it lands on. It
    // starts from the height it finds.
    bool GetGroundLine(float& y) const override;
    bool TakesOverInTheAir() const override { return true; }

    // The fall animation has ended: characters that do not fly land now, or once down from the air.
    void DynamicEndFallAnim();

    float GetFlightTime() const { return m_FlightTime; }
    float GetAngle() const { return m_Angle; }
    bool GetIsOnGround() const { return m_IsOnGround; }
    // The flight met a blocking prop side-on: held at its face from then on.
    bool GetIsBlocked() const { return m_IsBlocked; }
    bool GetElectrified() const { return m_Electrified; }
    // Held at a stop, the view's edge or a blocking prop's face, or short of where his flight would come
    // down beside one lying there: the flight goes no further that way, and the character makes for the place
    // he is to come down on, apart from the enemies there (his x while he is not held).
    bool GetIsHeld() const { return m_IsHeld; }
    float GetPlace() const { return m_Place; }
    // Where he comes down, or lies: his place when held, else the end of his flight's run at frames as long
    // as the last one (where he is, for one who does not fly or is down).
    float GetLandingX() const;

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
    // World units: two held fallers nearer each other than this lie on one spot, a pile.
    static constexpr float OWN_SPOT = 8.0f;

private:
    bool Flies() const;
    void DropWeapon();
    void Land();
    // One that does not fly, caught in the air: down from the height the fall found under gravity, onto his
    // ground line.
    void Drop();
    // A flight that meets a stop this frame is held from then on: at the face of a blocking prop it runs
    // into side-on, or at the view's edge when it would leave the view.
    void HoldAtAStop();
    // The face of the first blocking prop the character's ground polygon meets, on the side he comes from;
    // false when he meets none.
    bool MeetsBlockingObject(float& face) const;
    // The view's edge the character would cross, and the way back in (1 at the left edge, -1 at the right);
    // false while he is inside the view.
    bool LeavesView(float& edge, float& inward) const;
    // Held: from where the last frame left him towards his place, no faster than the flight runs along the
    // street, stopping short of a hero on the way.
    void MakeForPlace(float dt);
    // The place at the stop x a flight held there comes down on: apart from the enemies there, of any kind
    // (those standing within the push that parts two of a kind, BrSteeringSeparation, and those held there
    // too, at their places) and no further in than the rest of the flight carries him or than a hero further
    // in. Heroes, each with his own looks, are not set apart: the stop for them.
    // Where no spot of his own (OWN_SPOT from every other) lies short of a hero, he goes on past the hero,
    // apart from him too, as far as the rest of the flight carries him within the view.
    float PlaceApartFromOthers(float edge, float inward);
    // How far the character may move inward from x: up to the push's reach short of the nearest hero
    // further in, if any.
    float RoomBeforeAHero(float x, float inward) const;
    // An enemy's flight that would come down within OWN_SPOT of another enemy lying there (knocked down or
    // out) or coming down there is held from this frame on, making for the first spot of his own back along
    // the rest of his run, within the view.
    void LandApartFromThoseDown();
    // From landing (x), back along his run (reach units at most), the first spot of his own apart from the
    // enemies lying there or coming down there; landing itself when that is one, or when none is.
    float SpotApartFromThoseDown(float landing, float reach) const;
    // An enemy who does not fly, knocked down within OWN_SPOT of another enemy lying there or coming down
    // there: from the first frame on, he makes at the flight's pace for the nearer first spot of his own
    // either way along the street, within the view.
    void MakeForASpotOfHisOwn(float dt);
    // At the flight's end: whether he comes down here. A held one goes on to his place at the flight's pace
    // first; then, once, one whose frames ended the flight beside another enemy down or coming down makes for
    // the first spot of his own back along his run.
    bool ComesDownHere(float lastX);

    NoxVector3D m_StartPosition;
    float m_Speed; // world units per second
    float m_Angle; // radians from +x
    bool m_IsBlocked;
    bool m_IsOnGround;
    float m_GroundTime; // seconds
    bool m_ForceKO;
    bool m_Electrified;
    float m_FlightTime;        // seconds
    float m_StartGroundOffset; // world units above the ground line at the start
    bool m_SavedCanFreeFall;
    bool m_HasFlown; // a frame of the flight has placed him
    // The hold at a stop.
    bool m_IsHeld;
    bool m_PassesHeroes; // his place lies past a hero: he is not stopped short of him on the way
    bool m_LandsShort;   // held short of where his flight would come down, beside one down there
    float m_FrameTime;   // seconds: the last frame's length
    float m_Inward; // the way back from the stop: 1 rightwards, -1 leftwards
    float m_Place;  // x
    float m_LastX;  // x at the end of the last frame
    bool m_LandWhenDown; // the fall animation ended while he still came down from the air
    bool m_EndLooked;    // his spot at the flight's end, or where he crumples, was looked at
};
