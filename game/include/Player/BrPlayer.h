#pragma once

#include "BrKind.h"
#include "BrAction.h"
#include "BrCharacter.h"
#include "BrCharacterSprite.h"
#include "BrFrontAttackQueue.h"
#include "BrHitParams.h"
#include "NoxTime.h"

#include <functional>
#include <memory>
#include <vector>

class BrCharacterState;
class BrControlMap;
class BrEnemy;
class BrSteeringBehaviorPlayerInput;
class NoxInputEvent;
struct BrPlayerDesc;

// A hero controlled by a player: Razad, Zerido or Dozi. Adds to the character the player's control map and
// steering, the run, grab, special-hold, co-op and back-hit windows, the score with its multiplier, the
// enemies attacking from the front, the enemy held in a grab, the "!" mark of search lights and Razad's
// co-operative effect.
//
// The enemies it refers to (front attackers, the held enemy) are kept as handles: an enemy deleted first
// leaves nothing dangling.
class BrPlayer : public BrCharacter
{
public:
    static constexpr uint32_t KIND = KIND_PLAYER;
    using KindOwner = BrPlayer;

    using BrCharacter::Create;

    // The hero moves built as states of their own. Until a move's state is registered, a request for it is
    // left unanswered: nothing happens and no stamina is spent.
    enum class Move
    {
        RazadSpecialSoft,
        RazadSpecialHard,
        ZeridoSpecialSoft,
        ZeridoSpecialHard,
        DoziSpecialSoft,
        DoziSpecialHard,
        RazadZeridoCoop,
        RazadDoziCoop,
        ZeridoDoziCoop,
        Grab,    // the hero holds `other`, the enemy he walked into
        Grabbed, // the hero is held by `other`; requested with priority 5
        Count
    };
    using MoveFactory = std::function<BrCharacterState*(BrPlayer* hero, BrCharacter* other)>;
    // An empty factory removes the move.
    static void RegisterMove(Move move, MoveFactory factory);
    static bool IsMoveRegistered(Move move);
    // The grabbed state derives from this too, so that a pending grab is recognised (IsGrabbable).
    class GrabbedMark
    {
    public:
        virtual ~GrabbedMark() = default;
    };
    // The state of a hero holding an enemy derives from this, so that a hold that never began is seen.
    class HoldMark
    {
    public:
        virtual ~HoldMark() = default;
    };

    BrPlayer();
    ~BrPlayer() override;

    virtual void Create(BrPlayerDesc* desc);

    void Update(float dt) override;
    void HandleMessage(NoxMessage* message) override;
    // A press that answers a box is not also the hero's (IsAnsweredByABox), though it is noted among his
    // presses for the scripts that wait on the box; one that only shows the box's typing line whole is not
    // (BrHudDialog::TypesOut).
    void ProcessInputEvent(NoxInputEvent const& event) override;
    // Whether the event is a box's: any event read while the game is paused or the press that resumed it
    // (the pause box's), or a press the dialog box takes (BrHudDialog::Answers).
    bool IsAnsweredByABox(NoxInputEvent const& event) const;
    // Character reset, score 0, multiplier 1; player 1 keeps his place while the world scrolls.
    void Reset() override;
    void KO() override;
    bool IsGrabbable() const override;
    void OnLifeCountChanged(int previous) override;

    unsigned int GetPlayerIndex() const { return m_PlayerIndex; }
    BrSteeringBehaviorPlayerInput* GetPlayerInputBehavior() const { return m_pPlayerInputBehavior.get(); }
    BrEnemy* GetGrabbedEnemy() const;
    void SetGrabbedEnemy(BrEnemy* enemy);

    // Activation by the application: the "!" mark goes away.
    void OnActivated();
    void OnDeActivated();
    bool GetIsActive() const { return m_Active; }

    // The "!" mark above the hero for one second; showing it while hidden plays the detection sound.
    void ShowExclMark(bool show);
    bool GetExclMarkShown() const;
    BrGameAsset* GetExclMarkSprite() const;

    // Enemies attacking from the front, in the order they came; deleted enemies drop out.
    void AddFrontAttackEnemy(BrEnemy* enemy);
    void RemoveFrontAttackEnemy(BrEnemy* enemy);
    void RemoveAllFrontAttackEnemies();
    unsigned int GetFrontAttackEnemyCount() const;
    // NoxArrayException when out of range.
    BrEnemy* GetFrontAttackEnemy(unsigned int index) const;
    // The number of front attackers before that enemy (all of them when it is not one) that pass the test;
    // a lookup while the queue stays as it was (see BrFrontAttackQueue).
    unsigned int CountFrontAttackersBefore(BrEnemy const* enemy, bool (*test)(BrEnemy const*)) const;

    // Control. An action's strength (0 to 1) in the event, or held now; 0 while the controls are off, but
    // for the use action.
    float TestControlMap(NoxInputEvent const& event, BrAction action) const;
    float TestControlMap(BrAction action) const;
    // Held now, whether the controls are on or off (a question the heroes answer standing still). A press
    // let go before anything read it (a tap quicker than a frame) reads as held in the frame it came in.
    // A use key pressed for the dialog box stays the box's until it is let go: it is not held for play.
    float TestHeldAction(BrAction action) const;
    // Held now by the press rule (NoxInputPress: a stick past half-way, a hat pointing to the side), or
    // pressed in this frame, or set by a script; whether the controls are on or off.
    bool IsActionDown(BrAction action) const;
    // Whether the item lies within the reach of his feet, which the use key takes it from: his ground
    // polygon overlaps the item's, or its picture as drawn.
    bool CanPickUp(BrGameAsset& item) const;
    // Held values set by scripts and tests; the larger of this and the device's counts.
    void SetControlMapValue(BrAction action, float value);
    void SetEnableControls(bool enable);
    bool GetEnableControls() const { return m_EnableControls; }
    // A move of his own has his controls while it runs and gives them back after it: a fall, a knock-out,
    // getting up, a special, a joint attack.
    bool IsHeldByOwnMove() const;
    // His controls are off and no move of his own took them: a script holds him (a street's opening, a
    // conversation, the loading that leaves him so until the opening gives them back). No enemy's blow
    // reaches him then.
    bool IsHeldByScript() const { return !m_EnableControls && !IsHeldByOwnMove(); }
    // The map the hero reads: the profile's, or the keyboard map he fell back to; null without a profile.
    BrControlMap const* GetControlMap() const;
    bool GetUsesFallbackKeyboard() const { return m_pFallbackMap != nullptr; }
    // The clock of double taps, seconds since program start; tests replace it.
    static void SetClock(std::function<double()> clock);
    static double Now();

    // Update and scrolling.
    void ComputeScrolling(float dt);
    // How far the hero's figure reaches past the view's edge on one side (-1 left, +1 right), in world
    // units; negative when it stays that far inside. The figure is the widest frame of the animation he
    // plays, so the reach does not change from one frame of a walk to the next.
    float GetViewReach(float side) const;
    // Moves him sideways until his figure is inside the view: a hero set down in play appears on screen.
    void PutInView();
    // A stretch of the street his feet are held on at the end of each of his updates, whatever moved him (a
    // walk, a knock-down's flight): the freight lift's floor during its ride. Feet wider than the stretch are
    // centred on it.
    void HoldOnStretch(float left, float right);
    void LetGoOfStretch() { m_HeldOnStretch = false; }
    bool IsHeldOnStretch() const { return m_HeldOnStretch; }
    unsigned int GetScrollingRequestCount() const { return m_ScrollingRequestCount; }

    // Score, multiplier and lives.
    void AddToScore(int points);
    void AddLifeToScore();
    int GetScore() const { return m_Score; }
    int GetScoreMultiplier() const { return m_ScoreMultiplier; }
    void SetScoreMultiplier(int multiplier) { m_ScoreMultiplier = multiplier; }
    void ResetScoreMultiplier();
    void AddScoreMultiplierEnemy();
    int GetMultiplierKOCount() const { return m_MultiplierKOCount; }
    float GetMultiplierTime() const { return m_MultiplierTime; }

    // Specials.
    void ActivateSpecialHit(eBrHits hit);
    // Requests seen by ActivateSpecialHit, granted or not; the last one, -1 before any.
    int GetLastSpecialHit() const { return m_LastSpecialHit; }
    unsigned int GetSpecialHitCount() const { return m_SpecialHitCount; }
    bool CanSpecialHit1() const;
    bool CanBackHit() const;
    float GetCollaborativeHitTime() const { return m_CollaborativeHitTime; }
    void SetCollaborativeHitTime(float seconds) { m_CollaborativeHitTime = seconds; }
    void SetNoGrabTimer(float seconds) { m_NoGrabTimer = seconds; }
    float GetNoGrabTimer() const { return m_NoGrabTimer; }
    void EnableFxRazadCoop(bool enable);
    bool GetFxRazadCoopEnabled() const { return m_FxRazadCoopEnabled; }
    BrGameAsset* GetFxRazadCoop() const;

    // Blows that took effect on him (a row of his hit table answered them), and what dealt the last: null
    // when it has gone or the blow had no sender. The play tests tally what he lost by them.
    unsigned int GetBlowsTaken() const { return m_BlowsTaken; }
    NoxGameAsset* GetLastStriker() const { return m_LastStriker.Get(); }

    // Windows, seconds.
    float GetRunTime() const { return m_RunTime; }
    float GetTurnTime() const { return m_TurnTime; }
    // Open the run or turn window as a double tap or a turn would; for scripts and tests.
    void SetRunTime(float seconds) { m_RunTime = seconds; }
    void SetTurnTime(float seconds) { m_TurnTime = seconds; }
    float GetSpecialHoldTime() const { return m_SpecialHoldTime; }

protected:
    void RestoreEffectVisibility() override;

private:
    void ListenToDevice();
    // Shifts him sideways so that his figure reaches past the left and right edges no further than given.
    void HoldInView(float allowedLeft, float allowedRight);
    // How far the figure drawn now reaches past the edge on one side.
    float GetDrawnViewReach(float side) const;
    // Shifts him sideways so that his feet stand on the stretch he is held on.
    void KeepOnStretch();
    void TryGrabStart();
    // A grab whose hold never began (another state took the hero first) lets the enemy go.
    void LetGoOfNeverHeldEnemy();
    void CountSpecialHold(float dt);
    void TimeTap(NoxInputEvent const& event, BrAction action, NoxTime& axisTime);
    // The actions the event presses, read as held through the frame whose input brought them (a tap between
    // two frames reaches what reads the held keys in its frame, whether it runs before or after the hero).
    void NotePresses(NoxInputEvent const& event);
    // The presses noted are read as held in this frame.
    bool ArePressesFresh() const;
    void TryPickUp();
    bool RequestMove(Move move, BrCharacter* other);
    bool IsHeroNamed() const;
    // The message table; true when a row handled the message.
    bool HandleHit(NoxMessage* message);
    void HandleKONotice(NoxMessage* message);

    BrCharacterSprite m_ExclMark;
    float m_ExclMarkTime;
    unsigned int m_PlayerIndex;
    std::unique_ptr<BrSteeringBehaviorPlayerInput> m_pPlayerInputBehavior;
    std::unique_ptr<BrControlMap> m_pFallbackMap; // keyboard map used when the profile's device is absent
    NoxGameAssetHandle m_GrabbedEnemy;
    int m_Score;
    int m_ScoreMultiplier;
    int m_MultiplierKOCount;
    float m_MultiplierTime; // seconds
    bool m_EnableControls;
    bool m_Active;
    mutable BrFrontAttackQueue m_FrontAttackEnemies; // its counts are kept as they are asked for
    NoxTime m_LastAxisTapTime;
    NoxTime m_LastTapTime;
    float m_RunTime;              // seconds
    float m_SpecialHoldTime;      // seconds
    float m_CollaborativeHitTime; // seconds
    float m_NoGrabTimer;          // seconds
    float m_LastFacing;           // +1 right, -1 left
    float m_TurnTime;             // seconds
    bool m_FxRazadCoopEnabled;
    NoxGameAssetHandle m_FxRazadCoop; // child of the hero, Razad only
    float m_ActionValues[BR_ACTION_COUNT];
    unsigned int m_Pressed = 0;           // action bits pressed in the input capture m_PressCapture
    unsigned long m_PressCapture = 0;     // the input manager's capture count when they were pressed
    unsigned int m_UpdatesSincePress = 0; // hero updates since then (input dealt without captures: tests)
    bool m_BoxHoldsUse = false;           // the use key held now was pressed for the dialog box
    int m_LastSpecialHit = -1;
    unsigned int m_SpecialHitCount = 0;
    unsigned int m_ScrollingRequestCount = 0;
    unsigned int m_BlowsTaken = 0;
    NoxGameAssetHandle m_LastStriker;
    bool m_HeldOnStretch = false;
    float m_StretchLeft = 0.0f;  // world units along the street
    float m_StretchRight = 0.0f; // world units along the street
};
