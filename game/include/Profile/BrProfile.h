#pragma once

#include "BrAchievementType.h"
#include "BrControlMapOwner.h"
#include "BrDifficulty.h"
#include "BrGameMode.h"
#include "NoxTArray.h"
#include "NoxUnicode.h"

#include <string>
#include <vector>

class BrAchievement;
class BrApplication;
class BrControlMap;
class NoxTimer;
class NoxTimerManager;
class NoxXMLElement;

// Makes a new achievement object of one type for the application.
typedef BrAchievement* (*BrAchievementCreator)(BrApplication* application);

// One slot of the profiles file: the player's name, volumes, resolution, two control maps, the 31
// achievements and the highest level unlocked at each difficulty, all saved in "Profiles.xml"; and, in
// memory only, the choices made for the next game and the clock of timed runs.
class BrProfile : public BrControlMapOwner
{
public:
    explicit BrProfile(BrApplication* application);
    BrProfile(BrProfile const&) = delete;
    BrProfile& operator=(BrProfile const&) = delete;
    ~BrProfile() override;

    // Makes the profile the image of slot `index` of the profiles file (errors of the file propagate).
    void Init(unsigned int index);
    // Gives the slot to a new player: defaults, every achievement and control map reset, no level unlocked,
    // then saved.
    void Activate(NoxUnicode const& name);
    // Writes this profile into its slot and writes the file (once); reads it back from the document.
    void Save();
    // Writes this profile into its slot of the document only: a change of several slots is then written
    // by one save, so that no file on disk holds it half done.
    void Store();
    void Load();
    // Releases the achievements, the control maps and the clock.
    void Term();

    void SetIndex(unsigned int index) { m_index = index; }
    unsigned int GetIndex() const { return m_index; }
    void SetName(NoxUnicode const& name) { m_name = name; }
    NoxUnicode GetName() const { return m_name; }
    NoxUnicode GetPlayerCharName(unsigned int player) const;
    void SetPlayerCharName(unsigned int player, NoxUnicode const& name);
    void SetContinueCount(unsigned int count) { m_continueCount = count; }
    unsigned int GetContinueCount() const { return m_continueCount; }
    void SetUseContinue(bool value) { m_useContinue = value; }
    bool GetUseContinue() const { return m_useContinue; }
    void SetDifficulty(BrDifficulty difficulty) { m_difficulty = difficulty; }
    BrDifficulty GetDifficulty() const { return m_difficulty; }
    void SetGameMode(BrGameMode mode) { m_gameMode = mode; }
    BrGameMode GetGameMode() const { return m_gameMode; }
    // The clock of time-attack runs and of the timed brawling phase (callers start, stop and reset it).
    NoxTimer* GetTimer() const { return m_timer; }
    void SetLevel(int level) { m_level = level; }
    int GetLevel() const { return m_level; }
    void SetScene(int scene) { m_scene = scene; }
    int GetScene() const { return m_scene; }
    void SetMainVolume(int volume) { m_mainVolume = volume; }
    int GetMainVolume() const { return m_mainVolume; }
    void SetMusicVolume(int volume) { m_musicVolume = volume; }
    int GetMusicVolume() const { return m_musicVolume; }
    void SetFxVolume(int volume) { m_fxVolume = volume; }
    int GetFxVolume() const { return m_fxVolume; }
    void SetFullScreen(int value) { m_fullScreen = value; }
    int GetFullScreen() const { return m_fullScreen; }
    unsigned int GetResolutionWidth() const { return m_resolutionWidth; }
    unsigned int GetResolutionHeight() const { return m_resolutionHeight; }
    // Raises NoxException when the height is larger than the width; asks for a new window size when it
    // differs from the window's. Nothing is saved.
    void SetResolution(unsigned int width, unsigned int height);
    void SetIsBrawling(bool value) { m_brawling = value; }
    bool IsBrawling() const { return m_brawling; }
    BrApplication* GetApplication() const { return m_application; }

    // True in story mode while exactly one player is in the game.
    bool GetCanDropIn() const;
    // The control map of player 0 or 1; null for any other.
    BrControlMap* GetControlMap(unsigned int player);
    int GetLastLevelDifficulty(BrDifficulty difficulty) const;
    // Raises the record of that difficulty to `level` and saves; a record never goes down.
    void SetLastLevelDifficulty(int level, BrDifficulty difficulty);

    // The volumes run from 0 to this.
    static constexpr int MAX_VOLUME = 10;
    // The window sizes a profile may ask for, in pixels (never taller than wide), and the one it takes
    // otherwise.
    static constexpr int MIN_WIDTH = 320;
    static constexpr int MIN_HEIGHT = 200;
    static constexpr int MAX_SIDE = 16384;
    static constexpr int DEFAULT_WIDTH = 800;
    static constexpr int DEFAULT_HEIGHT = 600;

    // Fits the values of a slot's element, in this game's layout, to what can be played: a count below 0
    // becomes 0 (BrAchievement::FitStoredState), a last level is held to 0 to the number of levels, a volume
    // to 0 to MAX_VOLUME, a resolution out of the sizes above takes the default one, and a control map's
    // device and bindings are fitted as BrControlMap::FitToPlayable says. Appends a note on each value
    // changed, after `where`.
    static void FitStoredValues(NoxXMLElement* profile, std::string const& where,
                                std::vector<std::string>& notes);

    // The achievement registry, shared by every profile: one creator per type.
    static bool Register(BrAchievementType type, BrAchievementCreator creator);
    static void RegisterAchievements();

    void SetupAchievements();
    BrAchievement* CreateAchievement(BrAchievementType type);
    void DeleteAchievements();
    // Null above the last type, or when none was created.
    BrAchievement* GetAchievement(BrAchievementType type) const;
    unsigned int GetNbAchievements() const { return m_achievementCount; }

    // What the control maps ask of their profile.
    NoxInputDevice* GetControlMapDevice(BrInputDevice device) const override;
    unsigned int GetControlMapSlot() const override { return m_index; }
    NoxFileManager* GetControlMapFileManager() const override;

private:
    void ReadFrom(NoxXMLElement const* profile);
    void WriteTo(NoxXMLElement* profile);
    void ReleaseTimer();

    static BrAchievementCreator m_registered_achievememnts[ACHIEVEMENT_COUNT];

    BrApplication* m_application;
    unsigned int m_index;
    NoxUnicode m_name;
    NoxUnicode m_playerCharNames[2];
    unsigned int m_continueCount;
    BrDifficulty m_difficulty;
    BrGameMode m_gameMode;
    NoxTimer* m_timer;
    // The manager that made the clock, which is the one to delete it.
    NoxTimerManager* m_timerManager;
    int m_level;
    int m_scene;
    int m_mainVolume;
    int m_musicVolume;
    int m_fxVolume;
    int m_fullScreen;
    unsigned int m_resolutionWidth;
    unsigned int m_resolutionHeight;
    NoxTArray<BrControlMap> m_controlMaps;
    bool m_brawling;
    int m_lastLevel[DIFFICULTY_COUNT];
    bool m_useContinue;
    BrAchievement* m_achievements[ACHIEVEMENT_COUNT];
    unsigned int m_achievementCount;
};

// The end callback of a profile's clock: ends a time-attack run whose time is up.
void TimerEndCallback(NoxTimer* timer, void* data);
