#pragma once

#include "BrScriptTriggerDesc.h"
#include "BrTrigger.h"
#include "NoxGameAssetHandle.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class BrCharacter;
class BrPlayer;
class NoxMovingGameAsset;
class NoxSteeringBehaviorArrive;
template <typename T> class NoxTObjectArray;
class BrProfile;
class BrWorld;

// The base of every level script: a trigger that a hero fires once and that then runs a step machine, one
// acting step a frame. It holds the step counter and the waits the scripts share (a countdown, a countdown
// the confirm action cuts short, the fade, the dialog's typing, a world condition with a time-out), a
// queue of up to four sounds played one after another, and the operations the scripts call (heroes in
// play, controls, texts and dialog lines, the enemies, the time-attack clock). Scripts reach the game only
// through the world (BrGameAsset::GetWorld) and through their own sound shortcuts.
class BrScriptTrigger : public BrTrigger
{
public:
    static constexpr uint32_t KIND = KIND_SCRIPT_TRIGGER;
    using KindOwner = BrScriptTrigger;

    // Where the scene reader found the script (" (file "<name>.xml", element <n> "Trigger")").
    void SetOrigin(std::string const& origin) { m_Origin = origin; }
    using BrTrigger::Create;

    // The enemies the tests over all enemies skip.
    static constexpr unsigned int SKIP_HIDDEN = 1;
    static constexpr unsigned int SKIP_DISABLED = 2;
    static constexpr float SKIP_GRACE = 0.2f; // seconds of a skippable wait before the confirm action counts
    static constexpr float ARRIVED = 30.0f;   // world units from his place at which a walker has arrived

    BrScriptTrigger();
    ~BrScriptTrigger() override;

    virtual void Create(BrScriptTriggerDesc* desc);
    // The firing rule, then the sound queue's step, then (once triggered) one pass of the script's steps.
    void Update(float dt) override;
    // Counts the firing; a hero sets the triggered flag, and the first hero's firing runs the script's
    // set-up (a second hero in the same frame does not repeat it).
    void Triggered(BrGameAsset* toucher) override;
    // Untriggered, step 0, armed; queued sounds play on.
    void Reset() override;

    void SetIsActive(bool active) { m_IsActive = active; }
    bool GetIsActive() const { return m_IsActive; }
    int GetStep() const { return m_Step; }

    // Loads the sound queue once in the trigger's life: at most the first four names, played one after
    // another, each in the first frame after the previous one has stopped. Later calls do nothing.
    void QueueSounds(char const* const* names, unsigned int count);
    // The sound last started from the queue; null before the first.
    char const* GetCurrentQueuedSound() const;
    unsigned int GetQueuedSoundCount() const { return m_QueueCount; }

    // Whether the world's objects hold a script whose type name ends with the role ("Start", "End"): a scene
    // without an opening script (one made in the editor) gets the heroes' controls as soon as it is loaded.
    static bool HasScript(BrWorld const& world, char const* role);

    // The scene's way on waits for something the players must do first (a door that opens once its consoles
    // are down): the Go arrow does not send them on meanwhile.
    virtual bool HoldsTheWayOn() const { return false; }

    // The trigger that ends the scene, when the script itself puts one at a place fixed in its code (no
    // element of the scene file stands for it), for the editor to show.
    struct ScriptedExit
    {
        char const* m_Type = nullptr; // its trigger type
        NoxVector3D m_Position;       // where it stands once placed; its zone spans the walking band
    };
    // False for a script that puts none.
    virtual bool FindScriptedExit(ScriptedExit&) const { return false; }

    // The heroes in play: the first player while he has lives, else the second; the passive one is the
    // second player while both have lives (and either other player when neither has).
    BrPlayer* GetActivePlayer() const;
    BrPlayer* GetPassivePlayer() const;
    bool IsMultiPlayers() const;
    void EnablePlayersControls(bool enable);

    // The text of a language key; empty outside a game.
    NoxUnicode GetLoc(char const* key) const;
    // The text of a key with its number place-holder filled, at most maximum - 1 characters; empty (with a
    // log line) when the text holds anything but one number conversion.
    NoxUnicode GetLoc(unsigned int maximum, char const* key, unsigned int value) const;
    // A line of the key typed in a panel (1 or 2) of the HUD's dialog box with the speaker's portrait.
    void SetDialogFromLoc(unsigned int panel, BrCharacter* speaker, char const* key) const;
    void SetDialogFromLoc(unsigned int panel, NoxUnicode const& portrait, char const* key) const;
    bool HudDialogTyping() const;

    // Over the enemies in play, skipping those the mode bits name.
    bool CheckIfAllEnemiesAreKO(unsigned int mode) const;
    bool CheckIfAllEnemiesStopedMoving(unsigned int mode) const;
    void ForAllEnemies_SetAIActive(bool active);
    // Switches off the AI of every enemy in play whose AI is on, and remembers whom; WakeStoppedEnemies
    // switches theirs back on (those still in the world), and no other's.
    void StopEnemies();
    void WakeStoppedEnemies();

    // The current profile's time-attack clock; callers test the game mode first.
    bool IsTimeAttack() const;
    void StartTimeAttack();
    void StopTimeAttack();
    // Books a finished time-attack level: the run's achievement, and one more level on the all-levels
    // count when this level is the next one it waits for (a level replayed counts once).
    void FinishTimeAttack();

protected:
    // What the script does at the first firing by a hero.
    virtual void OnFirstFiring(BrPlayer* hero);
    // One pass of the script's steps, each frame while the triggered flag is set: at most one step acts.
    virtual void RunStep(float dt);

    // The step machine: a step that acts moves the counter; a waiting step leaves it.
    void NextStep() { GoToStep(m_Step + 1); }
    void GoToStep(int step);
    // Seconds the current step has waited.
    float GetStepTime() const { return m_StepTime; }

    // Waits: each answers true once the step may act.
    // A countdown: while above 0 it runs down by dt and the step waits.
    static bool WaitCountdown(float& seconds, float dt);
    // A countdown that the active hero's confirm action cuts short once less than start - SKIP_GRACE
    // seconds are left.
    bool WaitSkippable(float& seconds, float dt, float start);
    bool WaitFade() const;
    bool WaitTyping() const;
    // A condition on the world (a walk, a fall, a position): met, or the time-out has passed since the
    // step began waiting, which is logged and taken as met.
    bool WaitFor(bool met, float dt, float timeOut, char const* what);
    // The actor's walk is over: within ARRIVED of his place, or missing, or given no walk. The step waits
    // until each actor's walk is over, or the time-out has passed since it began waiting (logged).
    bool HasWalked(NoxMovingGameAsset const* actor) const;
    bool WaitWalked(NoxMovingGameAsset const* actor, float timeOut);
    bool WaitWalked(std::initializer_list<NoxMovingGameAsset const*> actors, float timeOut);
    // A hero overlaps this trigger's zone.
    bool IsHeroInZone() const;
    // The first hero, in player order, in this trigger's zone who throws the punch that opens a combo.
    BrPlayer* FindPunchingHero() const;

    // Actions the scripts share.
    // Walks: the actor heads for the place with an arrive behaviour the script holds for him, one per actor
    // (a walk under way turns to the new place); nothing for a missing actor. The walks leave their actors
    // when the script goes, and a walker deleted first takes his walk off with him.
    void Walk(NoxMovingGameAsset* actor, NoxVector3D const& place);
    // The place the script last sent the actor to (false, the place untouched, when it gave him no walk).
    bool GetWalkPlace(NoxMovingGameAsset const* actor, NoxVector3D& place) const;
    // The script's walk leaves the actor; he keeps his speed and his other steering.
    void StopWalk(NoxMovingGameAsset* actor);
    // Every walk the script holds leaves its walker.
    void StopWalks();
    // The closing walk of the enemies still standing: each walks that far along x, towards +x from the left
    // half and towards -x from the right.
    void WalkEnemiesOff(float distance);
    // Every steering behaviour leaves the actor, the script's walk and his own.
    static void StopSteering(NoxMovingGameAsset* actor);
    void FadeIn();
    void FadeOut();
    void StartClockInTimeAttack();
    void StopClockInTimeAttack();
    // Every player's controls off and his bubble hidden.
    void HeroesOff();
    // Every sound stops and the level's next scene is asked for.
    void NextScene();
    void PlayMusic(char const* name);
    // The hero loses the weapon he holds, and the weapon object goes with it (a weapon nobody holds any more
    // would stay hidden in the world).
    void TakeWeapon(BrCharacter* hero);
    BrProfile* GetProfile() const;
    // A line on standard error naming the script, and the file and element it was read from: what it
    // skipped and why.
    void Log(char const* what) const;
    // For ForgetGameAsset: a link to the object is cleared; every entry of it leaves a list.
    static void Forget(NoxGameAssetHandle& link, BrGameAsset const* object);
    static void Forget(NoxTObjectArray<NoxGameAssetHandle>& list, BrGameAsset const* object);

private:
    struct ScriptWalk
    {
        NoxGameAssetHandle actor;
        std::unique_ptr<NoxSteeringBehaviorArrive> arrive;
    };

    void StepSoundQueue();
    ScriptWalk const* FindWalk(NoxMovingGameAsset const* actor) const;

    static constexpr unsigned int QUEUE_SIZE = 4;

    char const* const* m_SoundTable = nullptr; // not owned
    unsigned int m_SoundTableSize = 0;
    bool m_QueueLoaded = false;
    int m_Queue[QUEUE_SIZE] = {0, 0, 0, 0};
    unsigned int m_QueueCount = 0;
    int m_QueueHead = -1;
    int m_QueueTail = -1;
    int m_CurrentQueuedSound = -1;
    bool m_IsActive = false;
    int m_Step = 0;
    float m_StepTime = 0.0f;  // seconds
    float m_FrameTime = 0.0f; // seconds of the frame the steps run in
    std::vector<ScriptWalk> m_Walks;
    std::vector<NoxGameAssetHandle> m_StoppedEnemies;
    std::string m_Origin;
};
