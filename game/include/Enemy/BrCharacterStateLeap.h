#pragma once

#include "BrCharacterState.h"
#include "NoxVector3D.h"

// An enemy's leap on a fixed ballistic arc (FatCat's and Ivy's jump hits): the arc is measured from the
// position at the take-off and timed from it, after the wind-up, so that he leaves the ground at the arc's
// own pace rather than where the arc would be after the wind-up. In the air the body is drawn raised
// (the ground offset) while the ground polygon stays on the take-off line; a blocking prop met on the way, or
// the edge of a view that does not go his way (still, held, an arena's) that he leapt from inside, stops the
// run along x, never the rise and fall; at the edge he comes down clear of the others there.
// Each leap adds its animations, its strike and its landing.
class BrCharacterStateLeap : public BrCharacterState
{
public:
    static constexpr float GRAVITY = 1650.5f; // world units per second squared

    BrCharacterStateLeap(BrCharacterStateLeap const&) = delete;
    BrCharacterStateLeap& operator=(BrCharacterStateLeap const&) = delete;
    ~BrCharacterStateLeap() override;

    // In the air, the take-off line: the state that takes over from a leap in mid-air (a hit, a script) puts
    // the leaper back on it, or knocks him down from there. None once he has touched down.
    bool GetGroundLine(float& y) const override;
    void HandleMessage(NoxMessage*) override {}
    void ProcessInputEvent(NoxInputEvent const&) override {}

    NoxVector3D GetStartPosition() const { return m_StartPosition; }
    float GetSpeed() const { return m_Speed; }
    float GetAngle() const { return m_Angle; }
    bool IsAirborne() const { return m_Airborne; }
    bool IsBlocked() const { return m_Blocked; }
    // Seconds since the take-off: the arc's time; 0 before it.
    float GetAirTime() const { return m_Airborne ? GetTimeInState() - m_TakeOffTime : 0.0f; }
    float GetHeldOffset() const { return m_HeldOffset; }
    // Held: the x he makes for.
    float GetPlaceX() const { return m_StartPosition.GetX() + m_PlaceOffset; }
    // Along the arc t seconds after the take-off: height above the take-off line and run along x.
    float HeightAt(float t) const;
    float RunAt(float t) const;
    // The way the leap goes, from the last hit direction that Enter sets.
    bool LeapsRight() const;

protected:
    // Angles in radians: the first when the owner faces +x at Enter, the second otherwise.
    BrCharacterStateLeap(BrCharacter* owner, float speed, float angleRight, float angleLeft);

    // Part of Enter: the take-off line, the angle and the last hit direction from the heading (x above 0
    // leaps right), on the ground, not blocked.
    void StartLeap();
    // Off the ground from where he stands now; the arc's time starts.
    void TakeOff();
    // One frame of flight at the air time: ground offset and position along the arc (the held run once
    // blocked), then the obstacle test, which takes effect from the next frame.
    void Fly();
    // Down on the take-off line, however far below it the last frame's fall went: a leap lands on the line it
    // left, as a hero's jump does, whatever the frame's length.
    void Touchdown();
    // Back on the take-off line, then walking on (any heading) or standing (none).
    void LandAndMoveOn();
    // On the ground, before the take-off and after the touchdown: this frame's steps carry him no farther
    // past the edge of a view that does not go that way than where they found him (the edge, when inside it).
    void KeepWithinTheView(float dt);

private:
    // Past the edge of a view that does not go that way (still, or held by a scroll blocker or a script),
    // leaping out from inside it: held at the edge (or where he is, past it) from this frame on, making at
    // the run's pace for the first place inward clear of the others there.
    void StopAtTheViewsEdge();
    // From the view's edge inward, back along the run: the first x on the take-off line clear of the
    // figures there (held ones by the place they make for), heroes aside.
    float PlaceApartAtTheEdge(float edge, float inward) const;
    // The first enabled blocking object other than the leaper that its ground polygon meets, with the push
    // out of it; null when none.
    BrGameAsset* FindObstacle(NoxVector3D& push) const;

    float m_AngleRight;          // radians
    float m_AngleLeft;           // radians
    NoxVector3D m_StartPosition; // the arc's start; the take-off line is its y
    float m_TakeOffTime;         // seconds in state at the take-off
    float m_Speed;               // world units per second
    float m_Angle;               // radians, the one in use
    float m_HeldOffset;          // world units along x from the start: last unblocked run, or the held one
    float m_PlaceOffset;         // held: the run he makes for, at the run's pace
    float m_LastAirTime;         // seconds after the take-off at the last frame of flight
    bool m_Blocked;
    bool m_Airborne;
};
