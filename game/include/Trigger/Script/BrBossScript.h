#pragma once

#include "BrHudLevelTitle.h"
#include "BrScriptTrigger.h"
#include "BrWorld.h"
#include "NoxGameAssetHandle.h"
#include "NoxVector3D.h"

#include <string>

class BrCharacter;
class BrEnemy;

// The frame every boss script shares: the boss's introduction, the fight's start, the wait on the boss's
// defeat, the finisher (the brawling-time sign, then the finishing hero's brawl against a countdown), the
// score bonus, the recap card (counting the score in a story game, the time left in time attack) and the
// hand-over to the next scene. Each boss script keeps its own step table and calls these sequences with
// its values; none of them starts a wait of its own except through the shared timer. The finisher phase
// runs the steps from the defeat to the recap as one step of the script's table, with steps of its own.
class BrBossScript : public BrScriptTrigger
{
public:
    using BrScriptTrigger::Create;

    static constexpr float DEFEAT_PAUSE = 2.0f;       // seconds between the boss's defeat and the finisher
    static constexpr float SIGN = 2.0f;               // seconds the brawling-time sign shows
    static constexpr float RECAP = 10.0f;             // seconds a recap card stays
    static constexpr float RECAP_COUNT = 5.0f;        // of which the score counts up in the first half
    static constexpr unsigned int TITLE_MAXIMUM = 32; // characters of the recap's title, with the end mark
    static constexpr char const* RECAP_TITLE_KEY = "LOC20009"; // "Level %d complete"
    static constexpr char const* TIME_LEFT_KEY = "LOC20020";   // "Time left: "
    static constexpr char const* SCORE_KEY = "LOC20021";       // "SCORE: "
    static constexpr char const* BRAWLING_JINGLE = "Jingle_Final_Brawling.wav";
    static constexpr char const* BREAK_MUSIC = "Niveau1_Break.wav";
    // The finisher phase's defeat pause: its skip threshold is above the pause, so it is skippable at once.
    static constexpr float FINISHER_SIGN_WAIT = 8.0f; // seconds
    static constexpr float FINISHER_BRAWLING = 10.0f; // seconds of the brawl
    // A boss in view who comes no nearer the place the script waits for him at for this long cannot get
    // there (a view held still, a wall in his way): the script goes on without him there.
    static constexpr float PLACE_STALL = 3.0f;    // seconds
    static constexpr float PLACE_GAIN = 1.0f;     // world units nearer that count as coming nearer
    static constexpr float NO_TIME_OUT = 1.0e30f; // seconds: a wait left to the heroes' walk

    // What a boss script gives the shared steps: its level (for the recap), where the passive hero watches
    // the brawl, the beaten boss's pose in the epilogue (none: no epilogue) and whether the hand-over sets
    // every player idle or only the heroes in play.
    struct Frame
    {
        unsigned int level = 0;
        NoxVector3D passivePlace;
        char const* epiloguePose = nullptr;
        bool everyPlayerIdle = true;
    };

    BrBossScript();
    explicit BrBossScript(Frame const& frame);
    ~BrBossScript() override;

    float GetTimer() const { return m_Timer; }
    BrHudLevelTitle const& GetRecap() const { return m_Recap; }
    BrGameAsset* GetSign() const;

    // The score a counting recap shows with that many seconds of its RECAP left: from 0 up to the score in
    // the first RECAP_COUNT seconds, then the score itself.
    static int CountedScore(int score, float timer);
    // A boss is beaten when his hit points are gone; a missing boss counts as beaten.
    static bool IsBeaten(BrCharacter const* boss);

protected:
    // The opening and the tail every boss script shares, as steps with the script's parameters. Each answers
    // true once its step may go on, the way the waits do.

    // The boss is the first of the world's objects of class T, held until the script goes; his AI waits
    // for the fight. A scene without him is logged ("no <name> among the world's objects; <without>").
    template <class T> T* FindBoss(char const* name, char const* without)
    {
        T* boss = GetWorld().template FindFirst<T>();
        HoldBoss(boss, name, without);
        return boss;
    }
    void HoldBoss(BrEnemy* boss, char const* name, char const* without);
    template <class T> T* GetBoss() const { return m_Boss.GetAs<T>(); }
    // The heroes in play face that way; their controls go off where asked.
    void FaceHeroes(NoxVector3D const& direction, bool controlsOff);
    // The missing-boss guard, first in the script's RunStep: in the steps after `after` and before `defeat`
    // a scene without its boss waits for every enemy down, then goes on at `defeat`. True when the guard
    // took the frame (the script's step does not run).
    bool WithoutBoss(int after, int defeat);
    // The beaten-boss guard, beside it: in the same steps a boss beaten before his fight began (his AI still
    // off, short of the place the script waits for him at, in the middle of his lines) ends it all the
    // same. He is let go by the script, the heroes get their controls back and the script goes on at
    // `defeat`. True when the guard took the frame.
    bool BeatenBeforeHisFight(int after, int defeat);
    // The wait for the boss at a place: true once he is there, `away` world units short of it until then.
    // He cannot get there once he has come no nearer for PLACE_STALL seconds of being in view, nor once the
    // step has waited `timeOut` seconds: either way the wait ends, logged.
    bool WaitBossAt(BrCharacter const* boss, bool there, float away, float dt, float timeOut,
                    char const* what);
    // The hold (m_Timer seconds of a dark picture), then the picture clears.
    bool HoldThenFadeIn(float dt) { return FadeWhen(WaitCountdown(m_Timer, dt), &BrBossScript::FadeIn); }
    // Once the picture has cleared: true for a story game. In time attack the run's clock starts and the
    // script goes on at that step (false, the step changed).
    bool StoryAfterFade(int timeAttackStep);
    // The fight's end: the finisher phase begins once the boss is beaten.
    bool WaitDefeat() { return BeginFinisherOnDefeat(GetBoss<BrCharacter>()); }
    // The finisher phase to the recap's end, then the beaten boss's epilogue in the frame's pose. Without
    // a boss or a pose the script goes on at the fade-out step (false, the step changed).
    bool FinisherThenEpilogue(float dt, int fadeOutStep);
    // The last two steps: the picture darkens once the dialog has stopped typing; once dark, the heroes
    // are handed over to the next scene and the script goes to its last step (true, the step changed).
    bool FadeOutAfterLines() { return FadeWhen(WaitTyping(), &BrBossScript::FadeOut); }
    bool HandOverAfterFade(int doneStep);
    // The fade step both serve: once the wait is over (ready), the picture fades (FadeIn or FadeOut).
    bool FadeWhen(bool ready, void (BrBossScript::*fade)());

    // Introduction: the dialog emptied, the heroes in play stopped without their controls, the scroll
    // blocked and the break music, each where asked.
    void BeginIntroduction(bool blockScroll, bool music);
    // The line once the dialog has stopped typing; false while it still types.
    bool Line(unsigned int panel, BrCharacter* speaker, char const* key);
    // The fight: every player's controls, the boss's AI (in that AI mode unless negative), silence and the
    // fight music, the scroll block where asked.
    void StartFight(BrEnemy* boss, int aiMode, char const* music, bool blockScroll);
    // What follows the boss's defeat: the clock stops (time attack keeps its time left, a story game has no
    // clock running); true when the finisher follows, with DEFEAT_PAUSE on the timer.
    bool AfterDefeat();
    // The finisher's sign: the active hero's bubble hidden, the sign shown, the heroes in play idle and
    // still without their controls, the brawling jingle alone; SIGN on the timer.
    void ShowBrawlingSign();
    // The sign goes, the finishing hero brawls the boss, the other hero waits at his place facing right,
    // and the brawling countdown of that many seconds runs on the HUD's clock (also on the timer).
    void StartBrawling(BrPlayer* finisher, BrEnemy* boss, NoxVector3D const& passivePlace, float seconds);
    // The heroes' bonus for the hit points they kept; silence, the HUD's clock hidden, the brawling
    // countdown ended.
    void ScoreBonus();
    // The story recap: the level's title and the score counting from 0, the active hero idle; RECAP on
    // the timer.
    void ShowStoryRecap(unsigned int level);
    // One frame of the counting recap of the hero's score; true once the card has gone (the frame after
    // the timer ran out). The confirm action ends the count, then the card, each after SKIP_GRACE.
    bool CountRecap(float dt, BrPlayer const* hero);
    // The time-attack recap card: the title and the time left, the run booked, the heroes reset; RECAP on
    // the timer. The clock was stopped at the boss's defeat.
    void ShowTimeAttackCard(unsigned int level);
    // The score bonus, then the recap of that level: the counting story recap (true) or, in time attack,
    // the time-attack card (false).
    bool ScoreBonusAndRecap(unsigned int level);
    bool WaitTimeAttackCard(float dt) { return WaitSkippable(m_Timer, dt, RECAP); }
    // Before the next scene: the heroes in play (or every player) freed from the script and idle, then
    // every player without controls, healed and unarmed; the scroll free.
    void ResetHeroes(bool everyPlayerIdle);
    // The hand-over's last step: silence, the heroes reset, the scroll free and the next scene asked for.
    void HandOver(bool everyPlayerIdle);
    // The finisher phase, from the boss's defeat to the recap. It begins once the boss is beaten (true
    // then): the clock stops, and a story game pauses for the sign while time attack goes to the bonus.
    bool BeginFinisherOnDefeat(BrCharacter const* boss);
    // The finisher phase of a scene without its boss: the clock stops and the bonus comes at once.
    void BeginFinisherAtBonus();
    // One frame of the finisher phase, one acting step a frame: the sign, the brawl of the active hero
    // against the boss with the passive hero at his place, the score bonus, then the counting recap of
    // that level (true in the frame it has gone) or the time-attack card that ends on the level selection.
    bool RunFinisher(float dt, BrEnemy* boss, NoxVector3D const& passivePlace, unsigned int level);
    // The beaten boss's epilogue begins: a puppet in that pose, the dialog emptied; false without a boss.
    bool BeginEpilogue(BrCharacter* boss, char const* pose);
    // The HUD's dialog box emptied.
    void ClearDialog();
    // The heroes in play, the passive one only while he is not out of lives.
    BrPlayer* GetPassiveInPlay() const;
    // A line under a named portrait (not a character's) once the dialog has stopped typing.
    bool LineOf(unsigned int panel, char const* portrait, char const* key);

    float m_Timer = 0.0f; // seconds
    BrHudLevelTitle m_Recap;
    Frame m_Frame;

private:
    enum class FinisherStep
    {
        SIGN,
        BRAWLING,
        BONUS,
        RECAP,
        TIME_ATTACK_CARD,
        OVER
    };

    void ShowClock(bool show);

    NoxGameAssetHandle m_Sign;
    NoxGameAssetHandle m_Boss;
    FinisherStep m_FinisherStep = FinisherStep::OVER;
    float m_PlaceNearest = 0.0f; // world units: the nearest the boss has come to his place in this step
    float m_PlaceStalled = 0.0f; // seconds in view since
};
