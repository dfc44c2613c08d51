#include "BrProfileSnapshot.h"
#include "BrProfileTestHost.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include "NoxTimer.h"

#include <gtest/gtest.h>

#include <memory>

using testfiles::MessageOf;

namespace
{
// The folder is declared before the host, so it exists first and is destroyed last, after the host
// has deleted its profiles.
class BrProfileTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Host.LoadProfiles(m_Dir.Path().string() + "/");
        m_Profile = m_Host.Profile(1);
        // Must follow LoadProfiles, which makes slot 0 current. Working on slot 1 lets a test
        // notice a change that lands in the wrong slot.
        m_Host.m_Current = m_Profile;
        // The write counter is shared by all tests in the process, so only the difference from
        // this point counts; writes made while loading are left out.
        m_Writes = BrProfilesFile::GetWriteCount();
    }
    unsigned long Writes() const { return BrProfilesFile::GetWriteCount() - m_Writes; }
    // The first slot's and this slot's elements as the file on disk holds them.
    std::string OnDisk(unsigned int slot, unsigned int child) const
    {
        // Parses the bytes on disk into a document of its own, so a change that was made in memory
        // but not saved does not show here.
        NoxXMLFile document;
        std::vector<unsigned char> const bytes =
            testfiles::ReadBytes(m_Dir.Path().string() + "/Profiles.xml");
        document.LoadFromMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
        return document.GetXMLRoot()->GetChild(slot)->GetChild(child)->GetContent().ToUTF8();
    }

    TestTempDir m_Dir;
    BrProfileTestHost m_Host;
    BrProfile* m_Profile = nullptr;
    unsigned long m_Writes = 0;
};
} // namespace

TEST_F(BrProfileTest, ActivateGivesTheSlotToANewPlayer)
{
    // Gives the slot values that differ from a new player's, so that a field Activate forgets to
    // reset is noticed. Level, scene and the brawling flag are set because they must survive.
    m_Profile->SetPlayerCharName(0, NoxUnicode("Dozi"));
    m_Profile->SetContinueCount(3);
    m_Profile->SetDifficulty(DIFFICULTY_HARD);
    m_Profile->SetGameMode(GAME_MODE_SURVIVAL);
    m_Profile->SetUseContinue(false);
    m_Profile->SetLevel(4);
    m_Profile->SetScene(2);
    m_Profile->SetIsBrawling(true);
    m_Profile->SetLastLevelDifficulty(3, DIFFICULTY_EASY);
    m_Profile->GetControlMap(0)->SetInputDevice(DEVICE_JOYPAD2);
    m_Profile->GetTimer()->SetTimeLimit(100.0f);
    m_Profile->GetTimer()->Start();
    // The clock stands at 12 of 100 seconds, so the zero expected later proves a reset rather than
    // a clock that never ran.
    m_Host.m_Timers.Update(12.0f);

    // Counted from here because recording a last level above has already written the file.
    unsigned long const before = Writes();
    m_Profile->Activate(NoxUnicode("Newcomer"));
    EXPECT_EQ(Writes() - before, 1u);
    EXPECT_EQ(m_Profile->GetName(), "Newcomer");
    EXPECT_EQ(m_Profile->GetPlayerCharName(0), "");
    EXPECT_EQ(m_Profile->GetPlayerCharName(1), "");
    EXPECT_EQ(m_Profile->GetContinueCount(), 0u);
    EXPECT_EQ(m_Profile->GetDifficulty(), DIFFICULTY_NORMAL);
    EXPECT_EQ(m_Profile->GetGameMode(), GAME_MODE_STORY);
    EXPECT_TRUE(m_Profile->GetUseContinue());
    EXPECT_EQ(m_Profile->GetTimer()->GetCurrentSeconds(), 0.0f);
    EXPECT_TRUE(m_Profile->GetTimer()->IsRunning());
    EXPECT_EQ(m_Profile->GetMainVolume(), 5);
    EXPECT_EQ(m_Profile->GetMusicVolume(), 8);
    EXPECT_EQ(m_Profile->GetFxVolume(), 8);
    EXPECT_EQ(m_Profile->GetFullScreen(), 0);
    EXPECT_EQ(m_Profile->GetResolutionWidth(), 1280u);
    EXPECT_EQ(m_Profile->GetResolutionHeight(), 720u);
    // The restored 1280x720 is already the host's window size, so no resize is asked for.
    EXPECT_TRUE(m_Host.m_WindowRequests.empty());
    EXPECT_EQ(m_Profile->GetControlMap(0)->GetInputDevice(), DEVICE_KEYBOARD);
    EXPECT_EQ(m_Profile->GetControlMap(0)->GetControlMapInfo(ACTION_LEFT).m_CustomData, 26u);
    EXPECT_EQ(m_Profile->GetControlMap(1)->GetControlMapInfo(ACTION_LEFT).m_CustomData, 71u);
    // The level choice and the brawling flag stay; the levels the slot's last player unlocked are not the
    // newcomer's.
    EXPECT_EQ(m_Profile->GetLevel(), 4);
    EXPECT_EQ(m_Profile->GetScene(), 2);
    EXPECT_TRUE(m_Profile->IsBrawling());
    for (unsigned int d = 0; d < DIFFICULTY_COUNT; ++d)
        EXPECT_EQ(m_Profile->GetLastLevelDifficulty(static_cast<BrDifficulty>(d)), 0) << d;
    // Reads the slot back over the values in memory; a record cleared only in the object would
    // return here.
    m_Profile->Load();
    EXPECT_EQ(m_Profile->GetLastLevelDifficulty(DIFFICULTY_EASY), 0) << "as the saved slot holds it";

    EXPECT_EQ(OnDisk(1, 0), "Newcomer");
    EXPECT_EQ(OnDisk(1, 3), "8");
    // The neighbouring slot keeps its own value in the same position, so saving slot 1 did not
    // reset slot 0.
    EXPECT_EQ(OnDisk(0, 3), "9");
}

TEST_F(BrProfileTest, ResolutionHeightNeverExceedsTheWidth)
{
    struct Case
    {
        unsigned int width;
        unsigned int height;
        bool accepted;
        bool windowAsked;
    };
    // The rows run in order on one profile. The host only records requests and its window stays
    // 1280x720, so the first row asks for nothing, while 600x600 and 1920x1080 each ask once.
    // Equal sides are allowed; 600x800 throws.
    Case const cases[] = {
        {1280, 720, true, false}, {600, 800, false, false}, {600, 600, true, true}, {1920, 1080, true, true}};
    for (Case const& test : cases)
    {
        SCOPED_TRACE(test.width);
        m_Host.m_WindowRequests.clear();
        // Remembered so that a refused size can be shown to leave the old width in place.
        unsigned int const width = m_Profile->GetResolutionWidth();
        if (test.accepted)
        {
            m_Profile->SetResolution(test.width, test.height);
            EXPECT_EQ(m_Profile->GetResolutionWidth(), test.width);
            EXPECT_EQ(m_Profile->GetResolutionHeight(), test.height);
        }
        else
        {
            EXPECT_EQ(MessageOf<NoxException>([&] { m_Profile->SetResolution(test.width, test.height); }),
                      "You tried to set a resolution height larger than the width");
            EXPECT_EQ(m_Profile->GetResolutionWidth(), width);
        }
        EXPECT_EQ(m_Host.m_WindowRequests.size(), test.windowAsked ? 1u : 0u);
        if (test.windowAsked)
        {
            EXPECT_EQ(m_Host.m_WindowRequests[0], std::make_pair(test.width, test.height));
        }
    }
    // Setting a resolution does not save by itself.
    EXPECT_EQ(Writes(), 0u);
}

TEST_F(BrProfileTest, LastLevelRecordsOnlyGoUp)
{
    struct Case
    {
        int record;
        int level;
        int expected;
        unsigned long writes;
    };
    // A lower or equal level keeps the record and writes nothing, while a higher one is stored
    // with one write. The row from -4 to -2 shows a plain signed comparison: a negative level
    // still counts as higher and is not raised to zero.
    Case const cases[] = {{5, 3, 5, 0}, {2, 3, 3, 1}, {3, 3, 3, 0}, {-4, -2, -2, 1}};
    // Slot 1, its child 8, then one element per difficulty. Editing this element and loading again
    // is how each row sets its starting record, because the setter refuses to go down from 3 to 2
    // or -4.
    NoxXMLElement* hard = BrProfilesFile::GetDocument(m_Host.GetFileManager())
                              ->GetXMLRoot()
                              ->GetChild(1)
                              ->GetChild(8)
                              ->GetChild(DIFFICULTY_HARD);
    for (Case const& test : cases)
    {
        SCOPED_TRACE(test.record);
        hard->SetContent(NoxUnicode(test.record));
        m_Profile->Load();
        unsigned long const before = Writes();
        m_Profile->SetLastLevelDifficulty(test.level, DIFFICULTY_HARD);
        EXPECT_EQ(m_Profile->GetLastLevelDifficulty(DIFFICULTY_HARD), test.expected);
        EXPECT_EQ(Writes() - before, test.writes);
    }
    // A difficulty outside the known ones is ignored by the setter and reads as 0 rather than
    // reaching past the records.
    m_Profile->SetLastLevelDifficulty(9, static_cast<BrDifficulty>(4));
    EXPECT_EQ(m_Profile->GetLastLevelDifficulty(static_cast<BrDifficulty>(4)), 0);
    EXPECT_EQ(m_Profile->GetLastLevelDifficulty(static_cast<BrDifficulty>(-1)), 0);
}

TEST_F(BrProfileTest, DropInOnlyInStoryWithOnePlayer)
{
    struct Case
    {
        BrGameMode mode;
        unsigned int players;
        bool canDropIn;
    };
    Case const cases[] = {{GAME_MODE_STORY, 1, true},        {GAME_MODE_STORY, 2, false},
                          {GAME_MODE_STORY, 0, false},       {GAME_MODE_SURVIVAL, 1, false},
                          {GAME_MODE_TIME_ATTACK, 1, false}, {GAME_MODE_TIME_ATTACK, 2, false}};
    for (Case const& test : cases)
    {
        m_Profile->SetGameMode(test.mode);
        // Only the length of the host's player list matters here; the names are all the same.
        m_Host.m_Players.assign(test.players, "Dozi");
        EXPECT_EQ(m_Profile->GetCanDropIn(), test.canDropIn) << test.mode << " " << test.players;
    }
}

TEST_F(BrProfileTest, TheClockRunningOutEndsOnlyATimeAttackRun)
{
    for (BrGameMode mode : {GAME_MODE_STORY, GAME_MODE_SURVIVAL, GAME_MODE_TIME_ATTACK})
    {
        // All modes share one profile and one clock, so the count and the elapsed time must both
        // start afresh for each.
        m_Host.m_TimeOuts = 0;
        m_Profile->SetGameMode(mode);
        NoxTimer* timer = m_Profile->GetTimer();
        timer->Reset();
        timer->SetTimeLimit(60.0f);
        timer->Start();
        m_Host.m_Timers.Update(59.0f);
        EXPECT_EQ(m_Host.m_TimeOuts, 0);
        // 59 + 1.5 = 60.5 seconds passes the limit of 60. The clock runs out in every mode, but
        // the host is told only in time attack, and once.
        m_Host.m_Timers.Update(1.5f);
        EXPECT_EQ(m_Host.m_TimeOuts, mode == GAME_MODE_TIME_ATTACK ? 1 : 0) << mode;
    }
}

TEST_F(BrProfileTest, PerPlayerAccessorsIgnoreOtherIndices)
{
    m_Profile->SetPlayerCharName(1, NoxUnicode("Dozi"));
    // Index 2 is one past the last player: the name is dropped, and reading it gives an empty
    // string.
    m_Profile->SetPlayerCharName(2, NoxUnicode("Zerido"));
    EXPECT_EQ(m_Profile->GetPlayerCharName(1), "Dozi");
    EXPECT_EQ(m_Profile->GetPlayerCharName(2), "");
    EXPECT_NE(m_Profile->GetControlMap(1), nullptr);
    EXPECT_EQ(m_Profile->GetControlMap(2), nullptr);
    EXPECT_EQ(m_Profile->GetControlMapSlot(), 1u);
}

TEST_F(BrProfileTest, ClocksGoBackToTheManagerWithTheirProfiles)
{
    // One clock for each of the five profiles.
    EXPECT_EQ(m_Host.m_Timers.GetTimerCount(), 5u);
    // A second Init reads the slot again without a second clock, map set or achievement set.
    m_Profile->SetName(NoxUnicode("Unsaved"));
    m_Profile->Init(1);
    EXPECT_EQ(m_Host.m_Timers.GetTimerCount(), 5u);
    EXPECT_EQ(m_Profile->GetNbAchievements(), ACHIEVEMENT_COUNT);
    EXPECT_EQ(m_Profile->GetControlMap(2), nullptr);
    // The slot's saved name is empty, so Init has replaced the unsaved one.
    EXPECT_EQ(m_Profile->GetName(), "");

    // Term gives back this profile's clock, maps and achievements, leaving the other four clocks
    // with the manager until their profiles are deleted.
    m_Profile->Term();
    EXPECT_EQ(m_Profile->GetTimer(), nullptr);
    EXPECT_EQ(m_Profile->GetControlMap(0), nullptr);
    EXPECT_EQ(m_Profile->GetAchievement(ACHIEVEMENT_BRAWLER), nullptr);
    EXPECT_EQ(m_Host.m_Timers.GetTimerCount(), 4u);
    m_Host.m_Profiles.DeleteAll();
    EXPECT_EQ(m_Host.m_Timers.GetTimerCount(), 0u);
    // The profiles are gone, so the host must not keep pointing at one of them.
    m_Host.m_Current = nullptr;
}
