/*
 * Runs a level scene as a numbered sequence of steps. A hero's touch makes the trigger active, and
 * from then on Update calls RunStep once a frame; a derived script switches on the current step,
 * returns while a wait is unfinished and otherwise moves on. The wait helpers tell it when to go
 * on, and the action helpers fade the screen, walk actors, show dialog or stop enemies. They share
 * the step clock, which GoToStep sets back to zero, the list of walks and the list of stopped
 * enemies. A small ring of queued sounds plays alongside, whether or not the script is active.
 */
#include "BrScriptTrigger.h"

#include "BrAchievementBool.h"
#include "BrAchievementInt.h"
#include "BrAchievementType.h"
#include "BrCharacterStateHit1.h"
#include "BrEnemy.h"
#include "BrGameMode.h"
#include "BrHud.h"
#include "BrHudDialog.h"
#include "BrLocFormat.h"
#include "BrLocKit.h"
#include "BrPlayer.h"
#include "BrProfile.h"
#include "BrWorld.h"
#include "CCharsInfos.h"
#include "NoxColor.h"
#include "NoxGameAssetHandle.h"
#include "NoxGameAssetManager.h"
#include "NoxSteeringBehaviorArrive.h"
#include "NoxSteeringBehaviors.h"
#include "NoxTObjectArray.h"
#include "NoxTStateMachine.h"
#include "NoxTimer.h"

#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr float FADE_SPEED = 1.0f; // alpha per second: the screen is dark or clear one second later
} // namespace

BrScriptTrigger::BrScriptTrigger()
{
    AddKinds(KIND);
}

BrScriptTrigger::~BrScriptTrigger() = default;

void BrScriptTrigger::Create(BrScriptTriggerDesc* desc)
{
    BrTrigger::Create(desc);
    m_Step = 0;
    m_StepTime = 0.0f;
    m_IsActive = false;
    SetZoneColour(NoxColor(87, 218, 151, 100));
}

// The sound queue is stepped before the active test, so queued sounds go on even while the script
// is idle. The frame time is stored ahead of RunStep because WaitWalked takes it from m_FrameTime
// instead of a parameter.
void BrScriptTrigger::Update(float dt)
{
    BrTrigger::Update(dt);
    StepSoundQueue();
    m_FrameTime = dt;
    if (m_IsActive)
        RunStep(dt);
}

// A toucher that is not a BrPlayer still goes through the base class but does not start the
// script. OnFirstFiring runs inside this call, so its preparations are done before Update next
// reaches RunStep.
void BrScriptTrigger::Triggered(BrGameAsset* toucher)
{
    BrTrigger::Triggered(toucher);
    auto* hero = dynamic_cast<BrPlayer*>(toucher);
    if (hero == nullptr)
        return;
    m_IsActive = true;
    if (GetTriggeredCount() == 1)
        OnFirstFiring(hero);
}

void BrScriptTrigger::OnFirstFiring(BrPlayer*) {}

void BrScriptTrigger::RunStep(float) {}

// Puts the script back to an idle step 0. The sound queue, the walks and the stopped enemies are
// left as they are.
void BrScriptTrigger::Reset()
{
    BrTrigger::Reset();
    m_IsActive = false;
    GoToStep(0);
}

// Step changes must clear the clock as well: WaitFor adds to m_StepTime, and time left over from
// one step would shorten the time-out of the next.
void BrScriptTrigger::GoToStep(int step)
{
    m_Step = step;
    m_StepTime = 0.0f;
}

// Sound queue

void BrScriptTrigger::QueueSounds(char const* const* names, unsigned int count)
{
    // The first call wins. Once loaded, a step that runs again cannot queue its sounds a second
    // time.
    if (m_QueueLoaded)
        return;
    m_QueueLoaded = true;
    // The table is kept by pointer and not copied, so it must outlive this trigger. The queue
    // itself holds indices into it; names beyond QUEUE_SIZE are dropped.
    m_SoundTable = names;
    m_SoundTableSize = count;
    for (unsigned int i = 0; i < count && m_QueueCount < QUEUE_SIZE; ++i)
    {
        // An empty ring starts again at slot 0; otherwise the tail moves one slot on and wraps at
        // QUEUE_SIZE. Three names put in an empty queue take slots 0, 1 and 2, with the head at 0.
        m_QueueTail = m_QueueCount == 0 ? 0 : (m_QueueTail + 1) % static_cast<int>(QUEUE_SIZE);
        if (m_QueueCount == 0)
            m_QueueHead = 0;
        m_Queue[m_QueueTail] = static_cast<int>(i);
        ++m_QueueCount;
    }
}

// The index is not cleared when a sound ends, so after the last one has finished its name is still
// returned. Null means that no queued sound has been started.
char const* BrScriptTrigger::GetCurrentQueuedSound() const
{
    return m_CurrentQueuedSound >= 0 ? m_SoundTable[m_CurrentQueuedSound] : nullptr;
}

// Starts at most one sound per call, and only when the one before it has stopped playing. With
// indices 0, 1, 2 queued, the first call plays 0 and leaves two, later calls play 1 and then 2,
// and the last one sets head and tail to -1.
void BrScriptTrigger::StepSoundQueue()
{
    if (m_SoundTable == nullptr || m_SoundTableSize == 0 || m_QueueCount == 0)
        return;
    if (m_CurrentQueuedSound >= 0 && IsBrSoundPlaying(NoxUnicode(m_SoundTable[m_CurrentQueuedSound])))
        return;
    m_CurrentQueuedSound = m_Queue[m_QueueHead];
    --m_QueueCount;
    if (m_QueueCount == 0)
        m_QueueHead = m_QueueTail = -1;
    else
        m_QueueHead = (m_QueueHead + 1) % static_cast<int>(QUEUE_SIZE);
    PlayBrSound(NoxUnicode(m_SoundTable[m_CurrentQueuedSound]));
}

// Finds a script by the end of its type name: the role "Start" matches any type that ends in
// "Start". The role must not be null, since a std::string is built from it.
bool BrScriptTrigger::HasScript(BrWorld const& world, char const* role)
{
    std::string const suffix = role;
    return world.FindFirst<BrScriptTrigger const>([&suffix](BrScriptTrigger const* script) {
        std::string const type = script->GetType().ToUTF8();
        // The size test must come first: with a type shorter than the role the unsigned
        // subtraction would wrap, and compare would throw for a position past the end.
        return type.size() >= suffix.size() &&
               type.compare(type.size() - suffix.size(), suffix.size(), suffix) == 0;
    }) != nullptr;
}

// Heroes

BrPlayer* BrScriptTrigger::GetActivePlayer() const
{
    // Worked out anew at each call from the first two player slots, so the answer follows the
    // players as they are now.
    CCharsInfos heroes;
    heroes.Setup(GetWorld().PlayerAt(0), GetWorld().PlayerAt(1));
    return heroes.m_ActivePlayer;
}

BrPlayer* BrScriptTrigger::GetPassivePlayer() const
{
    CCharsInfos heroes;
    heroes.Setup(GetWorld().PlayerAt(0), GetWorld().PlayerAt(1));
    return heroes.m_PassivePlayer;
}

bool BrScriptTrigger::IsMultiPlayers() const
{
    return GetWorld().CountPlayers() > 1;
}

void BrScriptTrigger::EnablePlayersControls(bool enable)
{
    BrWorld const& world = GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        if (BrPlayer* player = world.PlayerAt(i))
            player->SetEnableControls(enable);
}

// Texts and dialog

NoxUnicode BrScriptTrigger::GetLoc(char const* key) const
{
    // Without a loc kit the text is empty, so callers can pass the result on unchecked.
    BrLocKit const* kit = GetWorld().LocKit();
    return kit != nullptr ? NoxUnicode(kit->GetText(NoxUnicode(key))) : NoxUnicode();
}

NoxUnicode BrScriptTrigger::GetLoc(unsigned int maximum, char const* key, unsigned int value) const
{
    NoxUnicode out;
    // With no kit the second test is not reached, so the result is empty and nothing is logged.
    // The log line is for a text that cannot take the number.
    if (GetWorld().LocKit() != nullptr && !BrLocFormat::FormatNumber(GetLoc(key), value, maximum, out))
        Log((std::string("the text of ") + key + " holds a conversion other than one number; shown empty")
                .c_str());
    return out;
}

void BrScriptTrigger::SetDialogFromLoc(unsigned int panel, BrCharacter* speaker, char const* key) const
{
    BrHud* hud = GetWorld().Notices();
    BrHudDialog* dialog = hud != nullptr ? hud->GetHudDialog() : nullptr;
    if (dialog == nullptr)
        return;
    // A missing speaker drops the line and leaves the dialog as it was. The scene still goes on,
    // because WaitTyping looks at the dialog and not at whether a line was accepted.
    if (speaker == nullptr)
    {
        Log((std::string("no speaker for the line ") + key + "; skipped").c_str());
        return;
    }
    dialog->SetDialogFromLoc(panel, speaker, NoxUnicode(key));
}

void BrScriptTrigger::SetDialogFromLoc(unsigned int panel, NoxUnicode const& portrait, char const* key) const
{
    BrHud* hud = GetWorld().Notices();
    if (BrHudDialog* dialog = hud != nullptr ? hud->GetHudDialog() : nullptr)
        dialog->SetDialogFromLoc(panel, portrait, NoxUnicode(key));
}

// No HUD or no dialog counts as not typing; otherwise a script waiting in WaitTyping would never
// move on.
bool BrScriptTrigger::HudDialogTyping() const
{
    BrHud* hud = GetWorld().Notices();
    BrHudDialog* dialog = hud != nullptr ? hud->GetHudDialog() : nullptr;
    return dialog != nullptr && dialog->IsTyping();
}

// Enemies

namespace
{
// Each bit of the mode leaves out one kind of enemy, and they can be combined; a mode with neither
// bit set leaves out nobody.
bool Skipped(BrEnemy const* enemy, unsigned int mode)
{
    return ((mode & BrScriptTrigger::SKIP_HIDDEN) != 0 && !enemy->GetRender()) ||
           ((mode & BrScriptTrigger::SKIP_DISABLED) != 0 && !enemy->GetEnabled());
}
} // namespace

// True as well when there are no enemies, or when the mode leaves every one of them out.
bool BrScriptTrigger::CheckIfAllEnemiesAreKO(unsigned int mode) const
{
    std::vector<BrEnemy*> enemies;
    GetWorld().CollectEnemies(enemies);
    for (BrEnemy const* enemy : enemies)
        if (!Skipped(enemy, mode) && enemy->GetCurrentHitPoints() > 0)
            return false;
    return true;
}

bool BrScriptTrigger::CheckIfAllEnemiesStopedMoving(unsigned int mode) const
{
    std::vector<BrEnemy*> enemies;
    GetWorld().CollectEnemies(enemies);
    for (BrEnemy const* enemy : enemies)
    {
        if (Skipped(enemy, mode) || enemy->IsKo())
            continue;
        // Squares are compared to spare a square root. At a minimum speed of 5, a velocity of (3,
        // 4, 0) gives 25 against 25 and counts as stopped; anything faster does not.
        float const minSpeed = enemy->GetMinSpeed();
        if (enemy->GetVelocity().LengthSquared() > minSpeed * minSpeed)
            return false;
    }
    return true;
}

void BrScriptTrigger::ForAllEnemies_SetAIActive(bool active)
{
    std::vector<BrEnemy*> enemies;
    GetWorld().CollectEnemies(enemies);
    for (BrEnemy* enemy : enemies)
        enemy->SetIsAIActive(active);
}

void BrScriptTrigger::StopEnemies()
{
    std::vector<BrEnemy*> enemies;
    GetWorld().CollectEnemies(enemies);
    // Kept across a reset: those stopped before are off by now, and still to be woken.
    for (BrEnemy* enemy : enemies)
        if (enemy->GetIsAIActive())
        {
            // Only enemies whose AI was on are switched off and listed. Those already off for
            // another reason are therefore not woken later, and a second call does not list anyone
            // twice.
            enemy->SetIsAIActive(false);
            m_StoppedEnemies.emplace_back(enemy);
        }
}

// Enemies that have gone since give a null handle and are passed over. The list is emptied, so
// calling this again without a new StopEnemies does nothing.
void BrScriptTrigger::WakeStoppedEnemies()
{
    for (NoxGameAssetHandle const& handle : m_StoppedEnemies)
        if (BrEnemy* enemy = handle.GetAs<BrEnemy>())
            enemy->SetIsAIActive(true);
    m_StoppedEnemies.clear();
}

// Time attack

BrProfile* BrScriptTrigger::GetProfile() const
{
    return GetWorld().CurrentProfile();
}

bool BrScriptTrigger::IsTimeAttack() const
{
    BrProfile const* profile = GetProfile();
    return profile != nullptr && profile->GetGameMode() == GAME_MODE_TIME_ATTACK;
}

void BrScriptTrigger::StartTimeAttack()
{
    BrProfile* profile = GetProfile();
    if (NoxTimer* timer = profile != nullptr ? profile->GetTimer() : nullptr)
        timer->Start();
}

void BrScriptTrigger::StopTimeAttack()
{
    BrProfile* profile = GetProfile();
    if (NoxTimer* timer = profile != nullptr ? profile->GetTimer() : nullptr)
        timer->Stop();
}

void BrScriptTrigger::FinishTimeAttack()
{
    BrProfile* profile = GetProfile();
    if (profile == nullptr)
        return;
    // The run's own achievement decides by the clock; it is only ever given here, never taken.
    if (auto* chrono = dynamic_cast<BrAchievementBool*>(profile->GetAchievement(ACHIEVEMENT_CHRONO)))
        if (!chrono->IsAccomplished())
            chrono->SetAccomplished(true);
    // The levels are credited in order: a level counts when every level before it has been.
    auto* allLevels = dynamic_cast<BrAchievementInt*>(profile->GetAchievement(ACHIEVEMENT_ALL_TIME_ATTACK));
    // The count doubles as the number of the next level to credit. With a count of 2, finishing
    // level 2 makes it 3, while finishing level 1 again or level 3 early leaves it at 2.
    if (allLevels != nullptr && allLevels->GetCount() == profile->GetLevel())
        allLevels->Add(1);
}

// Waits

bool BrScriptTrigger::WaitCountdown(float& seconds, float dt)
{
    // The test comes before the subtraction, so the wait ends on the call after the time ran out.
    // With 1.0 second and frames of 0.5, two calls return false and the third returns true.
    if (seconds <= 0.0f)
        return true;
    seconds -= dt;
    return false;
}

// The start argument must be the value the countdown was set to, because the time already waited
// is judged from it.
bool BrScriptTrigger::WaitSkippable(float& seconds, float dt, float start)
{
    if (seconds <= 0.0f)
        return true;
    seconds -= dt;
    BrPlayer const* active = GetActivePlayer();
    // The use key counts only after more than SKIP_GRACE seconds, so a press meant for the line
    // before does not skip this one. Skipping empties the countdown, and the wait then ends on the
    // next call.
    if (active != nullptr && active->TestControlMap(ACTION_USE) != 0.0f && seconds < start - SKIP_GRACE)
        seconds = 0.0f;
    return false;
}

bool BrScriptTrigger::WaitFade() const
{
    return !GetWorld().IsScreenFading();
}

bool BrScriptTrigger::WaitTyping() const
{
    return !HudDialogTyping();
}

// Gives a condition a limited time, so that a scene cannot hang on it. With a time-out of 2 and
// frames of 0.5, the fourth unmet call logs and returns true. Use it once per frame in a step: two
// calls would both add to the same m_StepTime and halve the time.
bool BrScriptTrigger::WaitFor(bool met, float dt, float timeOut, char const* what)
{
    if (met)
        return true;
    m_StepTime += dt;
    if (m_StepTime < timeOut)
        return false;
    Log((std::string("gave up waiting for ") + what + "; going on").c_str());
    return true;
}

BrScriptTrigger::ScriptWalk const* BrScriptTrigger::FindWalk(NoxMovingGameAsset const* actor) const
{
    // Null must be turned away here: an entry whose walker has gone also yields null and would
    // match.
    if (actor == nullptr)
        return nullptr;
    for (ScriptWalk const& walk : m_Walks)
        if (walk.actor.Get() == actor)
            return &walk;
    return nullptr;
}

// On false, place is left untouched.
bool BrScriptTrigger::GetWalkPlace(NoxMovingGameAsset const* actor, NoxVector3D& place) const
{
    ScriptWalk const* walk = FindWalk(actor);
    if (walk == nullptr)
        return false;
    place = walk->arrive->GetTarget();
    return true;
}

// An actor without a walk, or a null one, counts as arrived, so waiting for him ends at once. The
// walk entry outlives StopWalk, so afterwards the distance is still measured to the last place
// set.
bool BrScriptTrigger::HasWalked(NoxMovingGameAsset const* actor) const
{
    ScriptWalk const* walk = FindWalk(actor);
    if (walk == nullptr)
        return true;
    NoxVector3D const left = walk->arrive->GetTarget() - actor->GetPosition();
    return left.LengthSquared() <= ARRIVED * ARRIVED;
}

bool BrScriptTrigger::WaitWalked(NoxMovingGameAsset const* actor, float timeOut)
{
    return WaitWalked({actor}, timeOut);
}

bool BrScriptTrigger::WaitWalked(std::initializer_list<NoxMovingGameAsset const*> actors, float timeOut)
{
    std::string what;
    // Names the first actor still on his way; an empty text means that they have all arrived. A
    // null actor counts as arrived, so GetType is not reached for him.
    for (NoxMovingGameAsset const* actor : actors)
        if (what.empty() && !HasWalked(actor))
            what = actor->GetType().ToUTF8() + "'s walk to his place";
    return WaitFor(what.empty(), m_FrameTime, timeOut, what.c_str());
}

bool BrScriptTrigger::IsHeroInZone() const
{
    BrWorld const& world = GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* hero = world.PlayerAt(i);
        // The qualified call uses NoxGameAsset's own collision test and not an override in the
        // hero's class. The cast is needed because this method is const and the test takes a
        // non-const asset.
        if (hero != nullptr && hero->NoxGameAsset::IsColliding(const_cast<BrScriptTrigger*>(this), false))
            return true;
    }
    return false;
}

// Needs both at once: the hero touches this zone and his current state is BrCharacterStateHit1. If
// two heroes qualify, the one in the lower slot is returned.
BrPlayer* BrScriptTrigger::FindPunchingHero() const
{
    BrWorld const& world = GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
    {
        BrPlayer* hero = world.PlayerAt(i);
        if (hero == nullptr || hero->GetStateMachine() == nullptr)
            continue;
        if (hero->NoxGameAsset::IsColliding(const_cast<BrScriptTrigger*>(this), false) &&
            dynamic_cast<BrCharacterStateHit1*>(hero->GetStateMachine()->GetCurrentState()) != nullptr)
            return hero;
    }
    return nullptr;
}

// Actions

void BrScriptTrigger::FadeIn()
{
    // A negative speed takes the darkness away; WaitFade tells when it is done.
    GetWorld().FadeScreen(-FADE_SPEED);
}

void BrScriptTrigger::FadeOut()
{
    GetWorld().FadeScreen(FADE_SPEED);
}

// Sends an actor to a place with one arrive behaviour per actor, kept in m_Walks. Calling it again
// for the same actor only moves the target. An actor without steering is left where he is.
void BrScriptTrigger::Walk(NoxMovingGameAsset* actor, NoxVector3D const& place)
{
    if (actor == nullptr || actor->GetSteeringBehaviors() == nullptr)
        return;
    ScriptWalk const* walk = FindWalk(actor);
    if (walk == nullptr)
    {
        // A walk whose walker has gone is taken for the new one.
        for (ScriptWalk& free : m_Walks)
            if (walk == nullptr && free.actor.Get() == nullptr)
            {
                free.actor = NoxGameAssetHandle(actor);
                walk = &free;
            }
        if (walk == nullptr)
        {
            // Growing the vector can move its entries, but the behaviour is allocated on its own,
            // so the pointer already handed to another actor's steering stays valid.
            m_Walks.push_back(ScriptWalk{NoxGameAssetHandle(actor), std::make_unique<NoxSteeringBehaviorArrive>()});
            walk = &m_Walks.back();
        }
    }
    walk->arrive->SetTarget(place);
    // Added once: a walk under way keeps its place in the actor's steering.
    actor->GetSteeringBehaviors()->AddSteeringBehavior(walk->arrive.get());
}

// Takes the behaviour out of the steering but keeps the entry, which a later Walk for the same
// actor uses again.
void BrScriptTrigger::StopWalk(NoxMovingGameAsset* actor)
{
    ScriptWalk const* walk = FindWalk(actor);
    if (walk != nullptr && actor->GetSteeringBehaviors() != nullptr)
        actor->GetSteeringBehaviors()->RemoveSteeringBehavior(walk->arrive.get());
}

void BrScriptTrigger::StopWalks()
{
    for (ScriptWalk& walk : m_Walks)
        if (auto* walker = walk.actor.GetAs<NoxMovingGameAsset>())
            StopWalk(walker);
}

void BrScriptTrigger::WalkEnemiesOff(float distance)
{
    std::vector<BrEnemy*> enemies;
    GetWorld().CollectEnemies(enemies);
    for (BrEnemy* enemy : enemies)
        if (!enemy->IsKo())
        {
            NoxVector3D place = enemy->GetPosition();
            // Sends each enemy across the middle, towards the other side. With a distance of 1000,
            // one at x = -200 goes to 800 and one at x = 300 goes to -700.
            place.SetX(place.GetX() + (place.GetX() <= 0.0f ? distance : -distance));
            Walk(enemy, place);
        }
}

// Harsher than StopWalk: it also removes steering that Walk did not add.
void BrScriptTrigger::StopSteering(NoxMovingGameAsset* actor)
{
    if (actor != nullptr && actor->GetSteeringBehaviors() != nullptr)
        actor->GetSteeringBehaviors()->RemoveAllSteeringBehaviors();
}

void BrScriptTrigger::StartClockInTimeAttack()
{
    if (IsTimeAttack())
        StartTimeAttack();
}

void BrScriptTrigger::StopClockInTimeAttack()
{
    if (IsTimeAttack())
        StopTimeAttack();
}

void BrScriptTrigger::HeroesOff()
{
    BrWorld const& world = GetWorld();
    for (unsigned int i = 0; i < world.CountPlayers(); ++i)
        if (BrPlayer* player = world.PlayerAt(i))
        {
            player->SetEnableControls(false);
            player->HideBubble();
        }
}

void BrScriptTrigger::NextScene()
{
    GetWorld().StopEverySound();
    GetWorld().LoadNextScene();
}

void BrScriptTrigger::PlayMusic(char const* name)
{
    PlayBrSound(NoxUnicode(name));
}

void BrScriptTrigger::TakeWeapon(BrCharacter* hero)
{
    if (hero == nullptr || hero->GetWeaponID() == 0)
        return;
    // The weapon is deleted before the hero's ID is cleared, because the ID is what finds it. An
    // ID of 0 stands for no weapon.
    if (NoxGameAssetManager* manager = GetGameAssetManager())
        manager->DeleteGameAssetByID(hero->GetWeaponID());
    hero->SetWeaponID(0);
}

void BrScriptTrigger::Log(char const* what) const
{
    std::fprintf(stderr, "Level script %s%s: %s\n", GetType().ToUTF8().c_str(), m_Origin.c_str(), what);
}

void BrScriptTrigger::Forget(NoxGameAssetHandle& link, BrGameAsset const* object)
{
    if (object != nullptr && link.Get() == object)
        link = NoxGameAssetHandle();
}

void BrScriptTrigger::Forget(NoxTObjectArray<NoxGameAssetHandle>& list, BrGameAsset const* object)
{
    // Goes from the end to the front, so that a removal only shifts entries already looked at.
    // Testing i before the decrement takes a size of 3 through 2, 1, 0 and stops without wrapping
    // the unsigned index.
    for (unsigned int i = list.GetSize(); object != nullptr && i-- > 0;)
        if (list[i].Get() == object)
            list.RemoveIndex(i);
}
