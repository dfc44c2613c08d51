#pragma once

#include "BrApplicationProfileHost.h"
#include "BrEnemiesByX.h"
#include "BrInputDevice.h"
#include "BrLanguage.h"
#include "BrOrderKeys.h"
#include "BrPropsByX.h"
#include "BrWorld.h"
#include "BrWorldGrid.h"
#include "BrWorldSelections.h"
#include "CCallbacksList.h"
#include "CCharsInfos.h"
#include "CGameRes.h"
#include "NoxApplication.h"
#include "NoxGameAssetHandle.h"
#include "NoxTArray.h"
#include "NoxTObjectArray.h"
#include "NoxTSingleton.h"
#include "NoxUnicode.h"
#include "NoxVector3D.h"
#include "SceneEventsNotifications.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class BrCharacter;
class BrEditor;
class BrFxGenerator;
class BrHud;
class BrLevel;
class BrLocKit;
class BrMainMenu;
class BrOnomatopoeiaManager;
class BrPlayer;
class BrProfile;
class BrScene;
class BrScrollBlocker;
class BrSoundPlayer;
class BrTriggerGenerator;
class NoxColorMaterial;
class NoxFont;
class NoxInputDevice;
class NoxXMLElement;

// The game's application: it brings every game service up around the engine's start-up and takes them
// down again, runs the game's part of each frame, and is the one object through which every part of the
// game reaches the players, the current profile, the scene, the menus, the HUD, the fonts and the sounds.
class BrApplication : public NoxApplication, public NoxTSingleton<BrApplication>, public BrWorld
{
public:
    BrApplication();
    // The application is never copied: a copy starts as a new application would, without its set-up.
    BrApplication(BrApplication const& other);
    // Changes nothing.
    BrApplication& operator=(BrApplication const& other);
    // Deletes whatever service is still held (normally none: DeleteScene released them).
    ~BrApplication() override;

    // The interface language chosen on the command line: "fr", "en", "sp", "it" or "ge", exactly; any
    // other text changes nothing.
    static void SetLangageFromCommandLine(char const* text);
    static bool IsLanguageCode(char const* text);
    static BrLanguage GetLangageFromCommandLine();
    // The scene of "--edit SCENE": the game starts in the level editor on it; empty for play.
    static void SetEditSceneFromCommandLine(NoxUnicode const& scene);
    static NoxUnicode const& GetEditSceneFromCommandLine();

    // The engine's steps, as the game runs them.
    void ProcessInputEvent(NoxInputEvent const& event) override;
    // True while a scene is loading and no scene change waits.
    bool GetIsLoading() const override;
    void SetPaused(bool paused) override;
    // A paused game, or a menu screen (not the moving ones: play, loading, story, credits) with no fade or
    // screen change under way.
    bool IsScreenStill() const override;
    // Opens the window at the desktop's resolution (or the closest smaller listed mode); the sizes given
    // are not used. A display that cannot be opened, or whose resolution cannot be read, raises
    // NoxRendererException.
    void Initialise(unsigned int width, unsigned int height) override;
    void Term() override;
    void CreateScene() override;
    void DeleteScene() override;
    // The kinds of object the game's parts build from a scene file (mentor, enemies, weapons, power-ups).
    static void RegisterSceneKinds(BrScene& scene);
    void Update(float dt) override;
    // A damaged archive met in a frame (a picture read when first shown) ends the run as one met at the
    // start does: told once with its remedy, and shown in the window until a key.
    bool TakeFrameError(NoxException const& error) override;
    void RenderWorld() override;
    void RenderHUD() override;
    void OrderWorldRoot() override;
    void OrderHUDRoot() override;
    // Whether a prop drawn after the hero or enemy hides most of his picture, in the world as last ordered
    // for drawing: the world's drawing then shows him again, faint, over it, so that a player never loses
    // sight of his hero, nor of an enemy about to strike, behind a tall prop. False for a world changed
    // since, and for other characters.
    bool IsHiddenByProps(BrCharacter const* character) const;
    // The game reads no media-paths file.
    void LoadMediaPaths() override;
    // The first profile's choice, read from the profiles file before the window opens.
    bool OpensFullScreen() override;

    // Services, null before CreateScene and after DeleteScene.
    BrLevel* GetLevel() const { return m_pLevel; }
    BrScene* GetScene() const { return m_pScene; }
    BrEditor* GetEditor() const { return m_pEditor; }
    BrTriggerGenerator* GetTriggerGenerator() const { return m_pTriggerGenerator; }
    BrOnomatopoeiaManager* GetOnomatopoeiaManager() const { return m_pOnomatopoeiaManager; }
    BrFxGenerator* GetFxGenerator() const { return m_pFxGenerator; }
    BrSoundPlayer* GetSoundPlayer() const { return m_pSoundPlayer; }
    NoxFont* GetBubbleFont() const { return m_pBubbleFont; }
    NoxFont* GetScoreFont() const { return m_pScoreFont; }
    NoxFont* GetZedoVavidOvarFont() const { return m_pZedoVavidOvarFont; }
    NoxFont* GetNewNoirFont() const { return m_pNewNoirFont; }
    NoxFont* GetOrangeFont() const { return m_pOrangeFont; }
    BrMainMenu* GetMainMenu() const { return m_pMainMenu; }
    BrHud* GetHud() const { return m_pHud; }
    BrLocKit* GetLocKit() const { return m_pLocKit; }
    CGameRes const* GetGameRes() const { return &m_GameRes; }
    NoxUnicode GetVersionName() const { return m_VersionName; }
    NoxGameAsset* GetFadeScreen() const { return m_pFadeScreen; }
    // The data error that stopped the start, with its remedy; empty for a start that went through. The menu
    // shows it instead of the game or the editor, and the run ends with it.
    std::string const& GetStartFailure() const { return m_StartFailure; }

    // The save folder, with a trailing '/', created when missing; raises NoxException "Can't create the
    // directory containing saves" when it cannot be found or made.
    bool GetSaveDataPath(NoxUnicode& path);
    static bool DoesDirectoryExist(char const* path);
    // Removes the temporary files that saves cut short by a kill left behind, in the save folder and the
    // data folders (only the save's own temporary-file pattern, and only of processes no longer running).
    void RemoveStaleTemporaries(NoxUnicode const& savePath);
    // The contents of a new profiles file; the caller owns the tree.
    static NoxXMLElement* CreateProfiles();

    // Window size: a request is carried out at the start of the next update; a later request replaces
    // one not yet carried out. SetWindowSize and RegisterWindowSizeRequest are the same.
    void SetWindowSize(unsigned int width, unsigned int height);
    void RegisterWindowSizeRequest(unsigned int width, unsigned int height);
    bool WindowSizeRequested() const { return m_WindowSizeRequested; }
    void ExecuteWindowSizeRequest();
    void MonitorWindowSizeRequest();
    void ResetWindowSizeRequest();

    // Frame requests.
    // The scene is loaded at the next update; a second request before then replaces the first.
    void ChangeScene(NoxUnicode const& name);
    NoxUnicode const& GetPendingSceneName() const { return m_PendingSceneName; }
    // Alpha change of the black fade screen per second: positive darkens, negative clears, 0 stops.
    void Fade(float speed);
    bool IsFading() const { return m_FadeSpeed != 0.0f; }
    float GetFadeAlpha() const;
    void ResetHud();
    void SetRenderPerspectiveCollisionZones(bool render);
    void SetForceToRenderCursor(bool force) { m_ForceCursorRendering = force; }
    bool GetForceToRenderCursor() const { return m_ForceCursorRendering; }

    // Pause and resume callbacks, called with (application, data); at most 4 of each. Data equal to
    // CCallbacksList::ALL_DATA removes every entry of the function.
    bool AddPauseCallback(CCallbacksList::Callback callback, void* data) override;
    bool AddResumeCallback(CCallbacksList::Callback callback, void* data) override;
    bool RemovePauseCallback(CCallbacksList::Callback callback, void* data) override;
    bool RemoveResumeCallback(CCallbacksList::Callback callback, void* data) override;
    void TriggerPauseCallback() { m_PauseCallbacks.Call(); }
    void TriggerResumeCallback() { m_ResumeCallbacks.Call(); }
    void OnPause() { TriggerPauseCallback(); }
    void OnResume() { TriggerResumeCallback(); }

    // Scrolling of the world. Speed, direction and automatic scrolling are requests that come in force
    // at the next update.
    void SetBaseScrollingSpeed(float speed) { m_NextBaseScrollingSpeed = speed; }
    float GetBaseScrollingSpeed() const { return m_BaseScrollingSpeed; }
    void SetScrollingDirection(NoxVector3D const& direction) { m_NextScrollingDirection = direction; }
    NoxVector3D GetScrollingDirection() const { return m_ScrollingDirection; }
    NoxVector3D GetNextScrollingDirection() const { return m_NextScrollingDirection; }
    void SetAutoScroll(bool autoScroll) { m_NextAutoScroll = autoScroll; }
    bool GetAutoScroll() const { return m_AutoScroll; }
    void SetIsScrolling(bool scrolling) { m_IsScrolling = scrolling; }
    // Whether the world scrolls with the values in force.
    bool GetIsScrolling() const;
    void SetScrollBlock(bool block) { m_ScrollBlock = block; }
    bool GetScrollBlock() const { return m_ScrollBlock; }
    void SetScrollOffset(NoxVector3D const& offset) { m_ScrollOffset = offset; }
    NoxVector3D GetScrollOffset() const { return m_ScrollOffset; }
    void AddScrollBlocker(BrScrollBlocker* blocker);
    void RemoveScrollBlocker(BrScrollBlocker* blocker);
    void RemoveAllScrollBlockers();
    unsigned int GetScrollBlockerCount() const { return m_ScrollBlockers.GetSize(); }
    // NoxArrayException at or beyond the count.
    BrScrollBlocker* GetScrollBlocker(unsigned int index) const;

    // Players.
    // Creates a player of that hero ("Dozi", "Razad", "Zerido") and puts it in the world; nothing when
    // two players exist.
    void AddPlayer(NoxUnicode const& hero);
    void ActivatePlayers(bool active);
    void DeletePlayer(BrPlayer* player);
    void DeleteAllPlayers();
    unsigned int GetPlayerCount() const { return m_Players.GetSize(); }
    // NoxArrayException at or beyond the count.
    BrPlayer* GetPlayer(unsigned int index) const;
    // Player 1 when it is not the one given, else player 2 (NoxArrayException when it does not exist).
    BrPlayer* GetOtherPlayer(BrPlayer* player) const;
    bool ArePlayerTypes(NoxUnicode const& first, NoxUnicode const& second, bool ordered) const;
    // Filter bits skip players: 1 those not drawn, 2 those disabled, 4 those without lives.
    void EnablePlayersControls(bool enable, unsigned int filter);
    // The engine device of a game device: 0 and 1 the first and second joypads, 2 the first keyboard.
    NoxInputDevice* GetInputDevice(BrInputDevice device) const;
    void UpdateCharsInfos();
    CCharsInfos const& GetCharsInfos() const { return m_CharsInfos; }

    // Profiles.
    BrProfile* GetProfile(unsigned int index) const;
    unsigned int GetProfileCount() const { return static_cast<unsigned int>(m_Profiles.GetSize()); }
    // The profiles from the first up to the first free slot (empty name, or a lone line feed).
    unsigned int GetActiveProfileCount() const;
    void SetCurrentProfile(unsigned int index);
    BrProfile* GetCurrentProfile() const { return m_pCurrentProfile; }
    // The list takes ownership.
    void AddProfile(BrProfile* profile);
    // The later profiles move up one slot and a free slot is appended; the first profile becomes current.
    void DeleteCurrentProfile();
    // The current profile is the one chosen to play with: the next start makes it current again. The file
    // is written once, when it named another.
    void RecordLastPlayedProfile();

    void SetFriendlyFire(bool friendlyFire) override { m_FriendlyFire = friendlyFire; }
    bool GetFriendlyFire() const { return m_FriendlyFire; }
    void SetDamageActif(bool active) { m_DamageActive = active; }
    bool GetDamageActif() const { return m_DamageActive; }

    float GetJoystickRestartCountdown() const { return m_JoystickRestartCountdown; }

    // The world that level objects reach (BrWorld), over the services above.
    unsigned int CountPlayers() const override;
    BrPlayer* PlayerAt(unsigned int index) const override;
    void CollectEnemies(std::vector<BrEnemy*>& out) const override;
    void CollectHolders(std::vector<BrEnemy*>& out) override;
    void NoteHoldChanged() override { m_HoldersKnown = false; }
    unsigned int CountObjects() const override;
    NoxGameAsset* ObjectAt(unsigned int index) const override;
    bool HoldsObject(NoxGameAsset const* object) const override;
    // A walk of the world's objects up to the first of the two; the last answer is kept while the world's
    // children stay as they are, for the many that ask about the same two in a frame.
    bool ComesBefore(NoxGameAsset const* first, NoxGameAsset const* second) const override;
    NoxGameAsset* FindObject(int id) const override;
    void Select(bool (*test)(NoxGameAsset const*), std::vector<NoxGameAsset*>& out) override;
    std::vector<NoxGameAsset*> const& Selected(bool (*test)(NoxGameAsset const*)) override;
    void InSelectionOrder(bool (*test)(NoxGameAsset const*), std::vector<NoxGameAsset*>& objects) override;
    void CollectInBand(float minX, float maxX, std::vector<NoxGameAsset*>& out) override;
    void ListInBand(float minX, float maxX, NoxGameAsset* const*& first, NoxGameAsset* const*& last) override;
    void CollectEnemiesAlong(float minX, float maxX, BrEnemy const* const*& first,
                             BrEnemy const* const*& last) override;
    void CollectArrivingEnemies(BrEnemy const* const*& first, BrEnemy const* const*& last) override;
    void Send(NoxGameAsset* sender, NoxGameAsset* receiver, char const* message) override;
    CGlobalEvtListeners* Events() override { return &m_Events; }
    BrSoundPlayer* Sounds() const override;
    BrFxGenerator* Effects() const override;
    BrHud* Notices() const override;
    bool IsFriendlyFire() const override;
    bool IsDamageOn() const override;
    void HoldScrolling() override;
    bool GetWalkableBand(float& minY, float& maxY) const override;
    unsigned int CountScrollBlockers() const override;
    BrScrollBlocker* ScrollBlockerAt(unsigned int index) const override;
    void CountAchievement(BrAchievementType achievement) override;
    void SendWithData(NoxGameAsset* sender, NoxGameAsset* receiver, char const* message, void* data) override;
    void AddObject(NoxGameAsset* object) override;
    void RemoveObject(NoxGameAsset* object) override;
    BrProfile* CurrentProfile() const override;
    BrMainMenu* Menu() const override;
    BrScene* CurrentScene() const override;
    NoxFont* BubbleFont() const override;
    NoxFont* ScoreFont() const override;
    NoxFont* ZedoVavidOvarFont() const override;
    BrLocKit const* LocKit() const override;
    CCharsInfos const* PlayersInPlay() const override;
    NoxInputDevice* InputDevice(BrInputDevice device) const override;
    bool IsEditing() const override;
    bool IsAutoScrolling() const override;
    bool IsScrollLocked() const override;
    void LockScrolling(bool lock) override;
    bool IsScrollHeldBack() const override;
    void LeadScrolling(float speed, bool scrolling, NoxVector3D const& direction) override;
    NoxVector3D ScrollDirection() const override;
    float ScrollSpeed() const override;
    NoxVector3D ScrollOffset() const override;
    bool IsScrollingTowards(NoxVector3D const& direction) const override;
    void HoldScrollingAt(BrScrollBlocker* blocker) override;
    void FadeScreen(float speed) override;
    bool IsScreenFading() const override;
    void SetDamageOn(bool on) override;
    void StopEverySound() override;
    void LoadNextScene() override;
    void ShowLevelSelection() override;
    void ShowStartScreen() override;
    void SetScrollBlocked(bool blocked) override;
    void SetBaseScrollSpeed(float speed) override;
    BrTriggerGenerator* Triggers() const override;
    void StartAutoScroll(float speed, NoxVector3D const& direction) override;
    float SoundGain(char const* name) const override;
    void SetSoundGain(char const* name, float gain) override;
    void ShowGameCursor(bool show) override;
    void StopAutoScroll() override;
    void SetScrollDirection(NoxVector3D const& direction) override;
    float SoundPitch(char const* name) const override;
    void SetSoundPitch(char const* name, float pitch) override;
    // The lookup behind CollectInBand; Update starts each frame with a rebuild.
    BrWorldGrid& GetWorldGrid() { return m_WorldGrid; }
    // The lookup behind CollectEnemiesAlong and CollectArrivingEnemies; Update starts each frame with a new
    // ordering.
    BrEnemiesByX const& GetEnemiesByX() const { return m_EnemiesByX; }
    // Positions are about to move in a frame of the world: its lookups by place (CollectInBand,
    // CollectEnemiesAlong, CollectArrivingEnemies) are built again when first asked. Update does it; so does
    // a test or a benchmark that updates the world root by itself.
    void InvalidateWorldLookups()
    {
        m_WorldGrid.Invalidate();
        m_EnemiesByX.Invalidate();
    }
    // On by default: the parts of the scene's decorations that opaque decorations drawn over them hide
    // are not drawn (see BrCoveredLayers).
    void SetLeaveOutCoveredLayers(bool leaveOut) { m_LeaveOutCoveredLayers = leaveOut; }

protected:
    static constexpr float JOYSTICK_RESTART_PERIOD = 2.0f; // seconds

    // The steps of start-up and of the frame; tests run them on an application without a window.
    void CreateInputDevices();
    void CreateCursor();
    void CreateFonts();
    void CreateFadeScreen();
    // Reads the profiles of the save folder; the one played last becomes current.
    void ReadProfiles(NoxUnicode const& savePath);
    void DeleteFadeScreen();
    void ApplyProfileFullScreen();
    void ScaleHUDRoot(unsigned int width, unsigned int height);
    void RestartJoysticks(float dt);
    void StepFade(float dt);
    void UpdateScrolling(float dt);
    void ShowLevelClock();
    // Players and blockers deleted by others since the last frame leave the lists.
    void ForgetDeletedObjects();
    // True in the phases where the profile's clock runs: time attack, the seventh level, brawling.
    bool IsLevelClockRunning() const;
    // Tells the world root's decorations, in drawing order, how much of them the frame shows; the camera
    // of the world is active.
    void PlanCoveredLayers();
    // Draws every hero and enemy that props hide again, faint, over them.
    void RenderHiddenFighters();

    // Services, created by CreateScene (tests give them directly).

    CGameRes m_GameRes;
    bool m_LeaveOutCoveredLayers = true;
    CCallbacksList m_PauseCallbacks;
    CCallbacksList m_ResumeCallbacks;
    CCharsInfos m_CharsInfos;
    CGlobalEvtListeners m_Events;
    CGlobalEvtListener m_PlayerDiedListener;
    CGlobalEvtListener m_PlayerRevivedListener;
    float m_NextBaseScrollingSpeed = 300.0f; // world units per second
    float m_BaseScrollingSpeed = 300.0f;     // world units per second
    bool m_NextAutoScroll = false;
    bool m_AutoScroll = false;
    bool m_IsScrolling = false;
    bool m_ScrollBlock = false;
    // Both lists refer to objects of the object manager by handle: one deleted elsewhere reads null and is
    // dropped at the next update.
    NoxTObjectArray<NoxGameAssetHandle> m_ScrollBlockers;
    NoxVector3D m_ScrollingDirection;
    NoxVector3D m_NextScrollingDirection;
    NoxVector3D m_ScrollOffset;
    BrLevel* m_pLevel = nullptr;
    BrScene* m_pScene = nullptr;
    BrEditor* m_pEditor = nullptr;
    BrTriggerGenerator* m_pTriggerGenerator = nullptr;
    BrOnomatopoeiaManager* m_pOnomatopoeiaManager = nullptr;
    BrFxGenerator* m_pFxGenerator = nullptr;
    BrSoundPlayer* m_pSoundPlayer = nullptr;
    NoxFont* m_pBubbleFont = nullptr;
    NoxFont* m_pScoreFont = nullptr;
    NoxFont* m_pUnusedFont = nullptr;
    NoxFont* m_pZedoVavidOvarFont = nullptr;
    NoxFont* m_pNewNoirFont = nullptr;
    NoxFont* m_pOrangeFont = nullptr;
    NoxUnicode m_PendingSceneName;
    NoxTObjectArray<NoxGameAssetHandle> m_Players;
    BrMainMenu* m_pMainMenu = nullptr;
    NoxGameAsset* m_pFadeScreen = nullptr;       // owned by the object manager
    NoxColorMaterial* m_pFadeMaterial = nullptr; // from the material shelf, given back with the fade screen
    float m_FadeSpeed = 0.0f;                    // alpha per second
    bool m_FriendlyFire = false;
    bool m_DamageActive = true;
    NoxTArray<BrProfile> m_Profiles; // owned
    BrProfile* m_pCurrentProfile = nullptr;
    NoxUnicode m_VersionName;
    BrHud* m_pHud = nullptr;
    BrLocKit* m_pLocKit = nullptr;
    std::string m_StartFailure;
    // Tells a data error of the start (or a damaged archive met later) on standard error with its remedy and
    // keeps it as the start's failure; nothing when one is kept already, which it follows from.
    void TellStartFailure(NoxException const& error);
    // Whether the start goes on past the error of one of its steps: one met after its failure, or a damaged
    // archive, which is then its failure.
    bool TakeStartError(NoxException const& error);
    // CreateScene's steps.
    void CreateSceneParts();
    float m_JoystickRestartCountdown = 0.0f; // seconds
    bool m_ForceCursorRendering = false;
    bool m_WindowSizeRequested = false;
    uint32_t m_RequestedWidth = 0;
    uint32_t m_RequestedHeight = 0;
    BrApplicationProfileHost m_ProfileHost;
    BrWorldGrid m_WorldGrid;
    std::vector<NoxGameAsset*> m_InBand; // ListInBand's list
    BrEnemiesByX m_EnemiesByX;
    BrWorldSelections m_WorldSelections;
    // The world root's children as last ordered: their keys (slots in the table) and the order of the
    // slots, kept while the root's child list stays as it was left.
    struct WorldOrder
    {
        std::shared_ptr<BrOrderKeys> keys = std::make_shared<BrOrderKeys>();
        std::vector<uint32_t> order;   // slot of each child, in the root's order
        std::vector<uint32_t> rereads; // slots whose key is read from the object at every ordering
        std::vector<uint32_t> props;   // slots of the props, which the characters standing against them pass
        NoxGameAsset const* root = nullptr;
        uint32_t version = 0;
        // While characters and props are about: the props by x, and the heroes and enemies, with their
        // places in the drawing order.
        BrPropsByX propsByX;
        struct Fighter
        {
            BrCharacter* character;
            uint32_t place;
        };
        std::vector<Fighter> fighters;
    };
    WorldOrder m_WorldOrder;
    // The last answer of ComesBefore, for the root's children as they were: the two objects asked about
    // and the one found first (null when neither was).
    struct ChildOrderAnswer
    {
        NoxGameAsset const* root = nullptr;
        uint32_t version = 0;
        NoxGameAsset const* one = nullptr;
        NoxGameAsset const* other = nullptr;
        NoxGameAsset const* earlier = nullptr;
    };
    mutable ChildOrderAnswer m_LastChildOrder;
    // The enemies that held a hero when the world was last looked at in this frame's update, since the
    // last change of a hold; each is asked again as it is handed out. Outside the update (a tool, a test
    // that runs one state) the world is looked at at every asking.
    std::vector<NoxGameAssetHandle> m_Holders;
    bool m_HoldersKnown = false;
    bool m_UpdatingWorld = false;
    // Reads every child's key and binds the game's objects to their slots.
    void RebuildWorldOrder(NoxGameAsset* root);
    // The props of the table, by x, for this ordering.
    void ReadPropsByX(std::vector<BrOrderKeys::Entry> const& table);
    // The props' places and the fighters' in the new drawing order (placeOf: the place of each slot).
    void NoteDrawingPlaces(std::vector<uint32_t> const& placeOf);
    // The children and their order are still those the last ordering left.
    bool IsWorldOrderCurrent() const;
    // Whether a prop drawn after that place covers most of the character's picture.
    bool IsHiddenAt(BrCharacter const* character, uint32_t place) const;
};

// Global-event callbacks: both recompute the application's record of the players.
void OnPlayerDied(void* object, unsigned int event, void* data);
void OnPlayerRevived(void* object, unsigned int event, void* data);
