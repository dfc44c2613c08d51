#include "BrProfile.h"

#include "BrAchievement.h"
#include "BrAchievementCreators.h"
#include "BrControlMap.h"
#include "BrLevelNames.h"
#include "BrProfileHost.h"
#include "BrProfilesFile.h"
#include "NoxException.h"
#include "NoxTimer.h"
#include "NoxTimerManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <algorithm>
#include <memory>

namespace
{
char const* const kDifficultyElements[DIFFICULTY_COUNT] = {"Easy", "Normal", "Hard", "Extreme"};
unsigned int const kPlayers = 2;

int ReadInt(NoxXMLElement const* parent, unsigned int index, char const* name)
{
    return BrProfilesFile::GetChildNamed(parent, index, name)->GetContent().CastToInt();
}

void WriteInt(NoxXMLElement const* parent, unsigned int index, char const* name, int value)
{
    BrProfilesFile::GetChildNamed(parent, index, name)->SetContent(NoxUnicode(value));
}

// The wrapper of the container that the achievement recognises as its own, or null.
NoxXMLElement* FindWrapper(NoxXMLElement const* container, BrAchievement const* achievement)
{
    for (unsigned int i = 0; i < container->GetChildCount(); ++i)
    {
        NoxXMLElement* wrapper = container->GetChild(i);
        if (wrapper != nullptr && achievement->IsCorrectNode(wrapper))
            return wrapper;
    }
    return nullptr;
}

NoxXMLElement* ControlMapElement(NoxXMLElement const* profile, unsigned int player)
{
    // Any name is accepted for the container of the maps.
    return BrProfilesFile::GetChildNamed(profile->GetChild(7), player, "ControlMap");
}
} // namespace

BrAchievementCreator BrProfile::m_registered_achievememnts[ACHIEVEMENT_COUNT] = {};

BrProfile::BrProfile(BrApplication* application)
    : m_application(application), m_index(0), m_continueCount(0), m_difficulty(DIFFICULTY_NORMAL),
      m_gameMode(GAME_MODE_STORY), m_timer(nullptr), m_timerManager(nullptr), m_level(0), m_scene(0),
      m_mainVolume(5), m_musicVolume(8), m_fxVolume(8), m_fullScreen(0), m_resolutionWidth(800),
      m_resolutionHeight(600), m_brawling(false), m_lastLevel(), m_useContinue(true), m_achievements(),
      m_achievementCount(0)
{
    SetupAchievements();
}

BrProfile::~BrProfile()
{
    Term();
}

void BrProfile::Init(unsigned int index)
{
    // A second Init starts again from nothing rather than stacking a second set of maps and achievements.
    Term();
    SetupAchievements();

    m_index = index;
    m_playerCharNames[0] = "Zerido";
    m_playerCharNames[1] = "Razad";
    m_continueCount = 0;
    m_gameMode = GAME_MODE_STORY;
    m_difficulty = DIFFICULTY_NORMAL;
    m_brawling = false;
    m_useContinue = true;

    BrProfileHost* host = BrProfileHost::Get();
    NoxTimerManager* timers = host != nullptr ? host->GetTimerManager() : nullptr;
    if (timers != nullptr)
    {
        m_timer = timers->AddTimer();
        m_timerManager = timers;
        m_timer->SetEndCallBack(TimerEndCallback, this);
    }

    for (unsigned int player = 0; player < kPlayers; ++player)
    {
        BrControlMap* map = new BrControlMap(this);
        map->Init(player);
        map->Reset();
        m_controlMaps.Add(map);
    }

    for (unsigned int type = 0; type < ACHIEVEMENT_COUNT; ++type)
        CreateAchievement(static_cast<BrAchievementType>(type));

    for (int& record : m_lastLevel)
        record = 0;

    Load();
}

void BrProfile::Activate(NoxUnicode const& name)
{
    m_name = name;
    m_playerCharNames[0] = NoxUnicode();
    m_playerCharNames[1] = NoxUnicode();
    m_continueCount = 0;
    m_difficulty = DIFFICULTY_NORMAL;
    m_gameMode = GAME_MODE_STORY;
    if (m_timer != nullptr)
        m_timer->Reset();
    m_useContinue = true;
    m_mainVolume = 5;
    m_musicVolume = 8;
    m_fxVolume = 8;
    m_fullScreen = 0;
    if (BrProfileHost* host = BrProfileHost::Get())
        host->GetWindowSize(m_resolutionWidth, m_resolutionHeight);
    for (BrAchievement* achievement : m_achievements)
        if (achievement != nullptr)
            achievement->Reset();
    for (unsigned int i = 0; i < m_controlMaps.GetSize(); ++i)
        if (BrControlMap* map = m_controlMaps[i])
            map->Reset();
    // The levels a slot's last player unlocked are not the new player's.
    for (int& record : m_lastLevel)
        record = 0;
    Save();
}

void BrProfile::Save()
{
    Store();
    // The whole profile, control maps included, reaches the disk in one write.
    BrProfilesFile::Write(BrProfilesFile::GetDocument(GetControlMapFileManager()));
}

void BrProfile::Store()
{
    NoxXMLFile* document = BrProfilesFile::GetDocument(GetControlMapFileManager());
    WriteTo(BrProfilesFile::GetProfileElement(document, m_index));
}

void BrProfile::Load()
{
    NoxXMLFile* document = BrProfilesFile::GetDocument(GetControlMapFileManager());
    ReadFrom(BrProfilesFile::GetProfileElement(document, m_index));
}

void BrProfile::WriteTo(NoxXMLElement* profile)
{
    BrProfilesFile::GetChildNamed(profile, 0, "Name")->SetContent(m_name);
    WriteInt(profile, 1, "Main", m_mainVolume);
    WriteInt(profile, 2, "Music", m_musicVolume);
    WriteInt(profile, 3, "Fx", m_fxVolume);
    WriteInt(profile, 4, "FullScreen", m_fullScreen);
    NoxXMLElement* resolution = BrProfilesFile::GetChildNamed(profile, 5, "Resolution");
    NoxXMLElement* width = BrProfilesFile::GetChildNamed(resolution, 0, "Width");
    NoxXMLElement* height = BrProfilesFile::GetChildNamed(resolution, 1, "Height");
    width->SetContent(NoxUnicode(static_cast<int>(m_resolutionWidth)));
    height->SetContent(NoxUnicode(static_cast<int>(m_resolutionHeight)));

    NoxXMLElement const* container = profile->GetChild(6);
    for (BrAchievement* achievement : m_achievements)
        if (achievement != nullptr)
            if (NoxXMLElement* wrapper = FindWrapper(container, achievement))
                achievement->SaveToAchievementRoot(wrapper);

    for (unsigned int i = 0; i < m_controlMaps.GetSize(); ++i)
    {
        BrControlMap const* map = m_controlMaps[i];
        NoxXMLElement const* element = ControlMapElement(profile, map->GetPlayer());
        WriteInt(element, 0, "Device", static_cast<int>(map->GetInputDevice()));
        map->ExportActions(element->GetChild(1));
    }

    NoxXMLElement const* records = BrProfilesFile::GetChildNamed(profile, 8, "LastLevelDifficulty");
    for (unsigned int d = 0; d < DIFFICULTY_COUNT; ++d)
        WriteInt(records, d, kDifficultyElements[d], m_lastLevel[d]);
}

void BrProfile::ReadFrom(NoxXMLElement const* profile)
{
    m_name = BrProfilesFile::GetChildNamed(profile, 0, "Name")->GetContent();
    m_mainVolume = ReadInt(profile, 1, "Main");
    m_musicVolume = ReadInt(profile, 2, "Music");
    m_fxVolume = ReadInt(profile, 3, "Fx");
    m_fullScreen = ReadInt(profile, 4, "FullScreen");
    NoxXMLElement const* resolution = BrProfilesFile::GetChildNamed(profile, 5, "Resolution");
    NoxXMLElement const* width = BrProfilesFile::GetChildNamed(resolution, 0, "Width");
    NoxXMLElement const* height = BrProfilesFile::GetChildNamed(resolution, 1, "Height");
    m_resolutionWidth = static_cast<unsigned int>(width->GetContent().CastToInt());
    m_resolutionHeight = static_cast<unsigned int>(height->GetContent().CastToInt());

    NoxXMLElement const* container = profile->GetChild(6);
    for (BrAchievement* achievement : m_achievements)
        if (achievement != nullptr)
            if (NoxXMLElement const* wrapper = FindWrapper(container, achievement))
                achievement->LoadFromAchievementRoot(wrapper);

    for (unsigned int i = 0; i < m_controlMaps.GetSize(); ++i)
    {
        BrControlMap* map = m_controlMaps[i];
        NoxXMLElement const* element = ControlMapElement(profile, map->GetPlayer());
        map->SetInputDevice(static_cast<BrInputDevice>(ReadInt(element, 0, "Device")));
        map->ImportActions(element->GetChild(1));
    }

    NoxXMLElement const* records = BrProfilesFile::GetChildNamed(profile, 8, "LastLevelDifficulty");
    for (unsigned int d = 0; d < DIFFICULTY_COUNT; ++d)
        m_lastLevel[d] = ReadInt(records, d, kDifficultyElements[d]);
}

void BrProfile::FitStoredValues(NoxXMLElement* profile, std::string const& where,
                                std::vector<std::string>& notes)
{
    // Held to its range, with a note when it was out of it.
    auto const fit = [&](NoxXMLElement const* parent, unsigned int index, char const* name, int least,
                         int most, std::string const& path)
    {
        int const value = ReadInt(parent, index, name);
        int const fitted = std::min(std::max(value, least), most);
        if (fitted == value)
            return;
        WriteInt(parent, index, name, fitted);
        notes.push_back(where + path + name + " held " + std::to_string(value) + ", out of its range " +
                        std::to_string(least) + " to " + std::to_string(most) + ", and takes " +
                        std::to_string(fitted));
    };
    char const* const volumes[] = {"Main", "Music", "Fx"};
    for (unsigned int v = 0; v < 3; ++v)
        fit(profile, v + 1, volumes[v], 0, MAX_VOLUME, "");

    NoxXMLElement const* resolution = BrProfilesFile::GetChildNamed(profile, 5, "Resolution");
    int const width = ReadInt(resolution, 0, "Width");
    int const height = ReadInt(resolution, 1, "Height");
    if (width < MIN_WIDTH || width > MAX_SIDE || height < MIN_HEIGHT || height > MAX_SIDE || height > width)
    {
        WriteInt(resolution, 0, "Width", DEFAULT_WIDTH);
        WriteInt(resolution, 1, "Height", DEFAULT_HEIGHT);
        notes.push_back(where + "Resolution held " + std::to_string(width) + " x " + std::to_string(height) +
                        ", no window of " + std::to_string(MIN_WIDTH) + " x " + std::to_string(MIN_HEIGHT) +
                        " to " + std::to_string(MAX_SIDE) + " x " + std::to_string(MAX_SIDE) +
                        " no taller than wide, and takes " + std::to_string(DEFAULT_WIDTH) + " x " +
                        std::to_string(DEFAULT_HEIGHT));
    }

    NoxXMLElement const* container = profile->GetChild(6);
    for (BrAchievementCreator const creator : m_registered_achievememnts)
    {
        std::unique_ptr<BrAchievement> const achievement(creator != nullptr ? creator(nullptr) : nullptr);
        NoxXMLElement* wrapper = achievement ? FindWrapper(container, achievement.get()) : nullptr;
        std::string const note = wrapper != nullptr ? achievement->FitStoredState(wrapper) : std::string();
        if (!note.empty())
            notes.push_back(where + "Acheivements/Acheivement/" + achievement->GetElementName() + " " + note);
    }

    for (unsigned int player = 0; player < kPlayers; ++player)
    {
        NoxXMLElement* element = ControlMapElement(profile, player);
        BrControlMap map(nullptr);
        map.Init(player);
        map.SetInputDevice(static_cast<BrInputDevice>(ReadInt(element, 0, "Device")));
        map.ImportActions(element->GetChild(1));
        std::vector<std::string> const fitted = map.FitToPlayable();
        if (fitted.empty())
            continue;
        for (std::string const& note : fitted)
            notes.push_back(where + "ControlMaps/ControlMap " + std::to_string(player + 1) + "/" + note);
        WriteInt(element, 0, "Device", static_cast<int>(map.GetInputDevice()));
        map.ExportActions(element->GetChild(1));
    }

    NoxXMLElement const* records = BrProfilesFile::GetChildNamed(profile, 8, "LastLevelDifficulty");
    for (unsigned int d = 0; d < DIFFICULTY_COUNT; ++d)
        fit(records, d, kDifficultyElements[d], 0, BrLevelNames::LEVEL_COUNT, "LastLevelDifficulty/");
}

void BrProfile::Term()
{
    DeleteAchievements();
    m_controlMaps.DeleteAll();
    ReleaseTimer();
}

void BrProfile::ReleaseTimer()
{
    if (m_timer != nullptr && m_timerManager != nullptr)
        m_timerManager->DeleteTimer(m_timer);
    m_timer = nullptr;
    m_timerManager = nullptr;
}

NoxUnicode BrProfile::GetPlayerCharName(unsigned int player) const
{
    return player < kPlayers ? m_playerCharNames[player] : NoxUnicode();
}

void BrProfile::SetPlayerCharName(unsigned int player, NoxUnicode const& name)
{
    if (player < kPlayers)
        m_playerCharNames[player] = name;
}

void BrProfile::SetResolution(unsigned int width, unsigned int height)
{
    if (width < height)
        throw NoxException("You tried to set a resolution height larger than the width", __FILE__, __LINE__);
    if (BrProfileHost* host = BrProfileHost::Get())
    {
        unsigned int currentWidth = 0;
        unsigned int currentHeight = 0;
        host->GetWindowSize(currentWidth, currentHeight);
        if (currentWidth != width || currentHeight != height)
            host->SetWindowSize(width, height);
    }
    m_resolutionWidth = width;
    m_resolutionHeight = height;
}

bool BrProfile::GetCanDropIn() const
{
    BrProfileHost const* host = BrProfileHost::Get();
    return m_gameMode == GAME_MODE_STORY && host != nullptr && host->GetPlayerCount() == 1;
}

BrControlMap* BrProfile::GetControlMap(unsigned int player)
{
    return m_controlMaps[player];
}

int BrProfile::GetLastLevelDifficulty(BrDifficulty difficulty) const
{
    unsigned int const d = static_cast<unsigned int>(difficulty);
    return d < DIFFICULTY_COUNT ? m_lastLevel[d] : 0;
}

void BrProfile::SetLastLevelDifficulty(int level, BrDifficulty difficulty)
{
    unsigned int const d = static_cast<unsigned int>(difficulty);
    if (d >= DIFFICULTY_COUNT || m_lastLevel[d] >= level)
        return;
    m_lastLevel[d] = level;
    Save();
}

bool BrProfile::Register(BrAchievementType type, BrAchievementCreator creator)
{
    unsigned int const t = static_cast<unsigned int>(type);
    if (t >= ACHIEVEMENT_COUNT)
        return false;
    BrAchievementCreator& entry = m_registered_achievememnts[t];
    if (entry == nullptr || entry == creator)
    {
        entry = creator;
        return true;
    }
    throw NoxException("Achievement already registered", __FILE__, __LINE__);
}

void BrProfile::RegisterAchievements()
{
    Register(ACHIEVEMENT_BRAWLER, CreateAchievement_Brawler);
    Register(ACHIEVEMENT_BRAWLER_CHIEF, CreateAchievement_BrawlerChief);
    Register(ACHIEVEMENT_BRAWLER_SUPREME, CreateAchievement_BrawlerSupreme);
    Register(ACHIEVEMENT_TOUGH_GUY, CreateAchievement_ToughGuy);
    Register(ACHIEVEMENT_GROUP_EFFORT, CreateAchievement_GroupEffort);
    Register(ACHIEVEMENT_TRINITY, CreateAchievement_Trinity);
    Register(ACHIEVEMENT_TO_BE, CreateAchievement_ToBe);
    Register(ACHIEVEMENT_NOT_TO_BE, CreateAchievement_NotToBe);
    Register(ACHIEVEMENT_HIGH_SCORE, CreateAchievement_HighScore);
    Register(ACHIEVEMENT_FIRST_ARENA, CreateAchievement_FirstArena);
    Register(ACHIEVEMENT_ALL_ARENA, CreateAchievement_AllArena);
    Register(ACHIEVEMENT_FIRST_TIME_ATTACK, CreateAchievement_FirstTimeAttack);
    Register(ACHIEVEMENT_ALL_TIME_ATTACK, CreateAchievement_AllTimeAttack);
    Register(ACHIEVEMENT_CHRONO, CreateAchievement_Chrono);
    Register(ACHIEVEMENT_COOP_ATTACK, CreateAchievement_CoopAttack);
    Register(ACHIEVEMENT_SPECIAL_HIT, CreateAchievement_SpecialHit);
    Register(ACHIEVEMENT_ARCHEOLOGY, CreateAchievement_Archeology);
    Register(ACHIEVEMENT_WEAPON_ATTACK, CreateAchievement_WeaponAttack);
    Register(ACHIEVEMENT_PRETTY_FACE, CreateAchievement_PrettyFace);
    Register(ACHIEVEMENT_IVY, CreateAchievement_Ivy);
    Register(ACHIEVEMENT_SECU, CreateAchievement_Secu);
    Register(ACHIEVEMENT_FAT_CAT, CreateAchievement_FatCat);
    Register(ACHIEVEMENT_YUPPIE, CreateAchievement_Yuppie);
    Register(ACHIEVEMENT_RIOT_COP, CreateAchievement_RiotCop);
    Register(ACHIEVEMENT_ZEV, CreateAchievement_ZEV);
    Register(ACHIEVEMENT_LVL_ONE, CreateAchievement_LvlOne);
    Register(ACHIEVEMENT_LVL_TWO, CreateAchievement_LvlTwo);
    Register(ACHIEVEMENT_LVL_THREE, CreateAchievement_LvlThree);
    Register(ACHIEVEMENT_LVL_FOUR, CreateAchievement_LvlFour);
    Register(ACHIEVEMENT_LVL_FIVE, CreateAchievement_LvlFive);
    Register(ACHIEVEMENT_LVL_SIX, CreateAchievement_LvlSix);
}

void BrProfile::SetupAchievements()
{
    for (BrAchievement*& achievement : m_achievements)
        achievement = nullptr;
    m_achievementCount = 0;
}

BrAchievement* BrProfile::CreateAchievement(BrAchievementType type)
{
    unsigned int const t = static_cast<unsigned int>(type);
    if (t >= ACHIEVEMENT_COUNT)
        return nullptr;
    if (m_achievements[t] != nullptr)
        return m_achievements[t];
    BrAchievementCreator const creator = m_registered_achievememnts[t];
    if (creator == nullptr)
        return nullptr;
    BrAchievement* achievement = creator(m_application);
    if (achievement != nullptr)
    {
        m_achievements[t] = achievement;
        ++m_achievementCount;
    }
    return achievement;
}

void BrProfile::DeleteAchievements()
{
    for (BrAchievement*& achievement : m_achievements)
    {
        delete achievement;
        achievement = nullptr;
    }
}

BrAchievement* BrProfile::GetAchievement(BrAchievementType type) const
{
    unsigned int const t = static_cast<unsigned int>(type);
    return t < ACHIEVEMENT_COUNT ? m_achievements[t] : nullptr;
}

NoxInputDevice* BrProfile::GetControlMapDevice(BrInputDevice device) const
{
    BrProfileHost const* host = BrProfileHost::Get();
    return host != nullptr ? host->GetInputDevice(device) : nullptr;
}

NoxFileManager* BrProfile::GetControlMapFileManager() const
{
    BrProfileHost const* host = BrProfileHost::Get();
    return host != nullptr ? host->GetFileManager() : nullptr;
}

void TimerEndCallback(NoxTimer*, void* data)
{
    BrProfile const* profile = static_cast<BrProfile const*>(data);
    if (profile == nullptr || profile->GetGameMode() != GAME_MODE_TIME_ATTACK)
        return;
    if (BrProfileHost* host = BrProfileHost::Get())
        host->OnTimeAttackTimeOut();
}
