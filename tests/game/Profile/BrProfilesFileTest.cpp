/*
 * Exercises how player profiles get from Profiles.xml into five in-memory slots and back, through
 * the real file system and a host object that stands for one run of the game. Most tests prepare a
 * file or element tree in a temporary folder, load it, compare slots, captured standard error and
 * the folder's contents, then often save and load again with a second host, as a restart would.
 * The element trees are addressed by child position, so the layout checked by the first test
 * underlies the indices used in the rest. Helpers read files apart from the profile code, fill
 * slots with distinct values, and watch for blocking on pipes and for peak memory.
 */
#include "BrProfileSnapshot.h"
#include "BrProfileTestHost.h"
#include "BrSaveFailures.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include "BrAchievementHighScore.h"
#include "BrDataLimits.h"
#include "BrGameAssetFileException.h"
#include "NoxArrayException.h"
#include "NoxFileManager.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <condition_variable>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

using testfiles::MessageOf;
using testing::HasSubstr;

namespace
{
namespace fs = std::filesystem;

// The length passed is the number of bytes, not of characters, so accented letters that take two
// bytes in UTF-8 are converted whole.
NoxUnicode FromUTF8(std::string const& text)
{
    NoxUnicode out;
    out.SetFromUTF8(text.c_str(), static_cast<unsigned int>(text.size()));
    return out;
}

// The tree of a file on disk, read without the game's profile code. A file that is not there, or holds no
// document, throws: the test fails there and the run goes on to the next.
std::unique_ptr<NoxXMLFile> ReadTree(std::string const& path)
{
    // The caller owns the document and must keep it for as long as it uses elements reached from
    // its root. Calls chained on the returned temporary work because it lives until the end of the
    // full expression.
    std::unique_ptr<NoxXMLFile> document(new NoxXMLFile);
    std::vector<unsigned char> const bytes = testfiles::ReadBytes(path);
    document->LoadFromMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
    // A null root would otherwise be dereferenced by the callers. Throwing makes the one test
    // fail, and the message tells a file that holds no document from one that does not exist.
    if (document->GetXMLRoot() == nullptr)
        throw std::runtime_error("no document in " + path +
                                 (std::filesystem::exists(path) ? "" : ": no such file"));
    return document;
}

// Gives bare file names, so callers put the folder in front before opening one. Searching with
// rfind from position 0 is a prefix test: the mark must open the name, and what follows it is left
// free.
std::vector<std::string> SetAsideFiles(fs::path const& folder)
{
    std::vector<std::string> found;
    for (std::string const& name : testfiles::ListFolder(folder))
        if (name.rfind("Profiles.xml.corrupt-", 0) == 0)
            found.push_back(name);
    return found;
}

// The first element of that name at any depth below the element, or null.
NoxXMLElement const* FindBelow(NoxXMLElement const* element, char const* name)
{
    // The search goes depth first: a child is compared, then everything below it, then its next
    // sibling. The starting element itself is not compared, and with several matches the first in
    // document order wins.
    for (unsigned int i = 0; i < element->GetChildCount(); ++i)
    {
        NoxXMLElement const* child = element->GetChild(i);
        if (child->GetName() == name)
            return child;
        if (NoxXMLElement const* found = FindBelow(child, name))
            return found;
    }
    return nullptr;
}

// The defaults with a player, Kim, in the second slot: music 3, effects 4, ToughGuy reached, 6 ZEVs knocked
// out, Normal unlocked up to level 4. A test changes it and writes it.
std::unique_ptr<NoxXMLElement> KimsProfiles()
{
    std::unique_ptr<NoxXMLElement> tree(BrProfilesFile::CreateProfiles());
    // Slots and their fields are reached by position: 0 name, 1 main volume, 2 music, 3 effects, 4
    // full screen, 5 resolution, 6 achievements, 7 control maps, 8 last levels. Index 1 is
    // therefore the second slot, which messages call profile 2.
    NoxXMLElement* slot = tree->GetChild(1);
    slot->GetChild(0)->SetContent(NoxUnicode("Kim"));
    slot->GetChild(2)->SetContent(NoxUnicode("3"));
    slot->GetChild(3)->SetContent(NoxUnicode("4"));
    // The achievement list holds one wrapper per type, in the order of the enumeration, and the
    // value sits in the wrapper's first child; hence the last GetChild(0).
    slot->GetChild(6)->GetChild(ACHIEVEMENT_TOUGH_GUY)->GetChild(0)->SetContent(NoxUnicode("1"));
    slot->GetChild(6)->GetChild(ACHIEVEMENT_ZEV)->GetChild(0)->SetContent(NoxUnicode("6"));
    slot->GetChild(8)->GetChild(1)->SetContent(NoxUnicode("4"));
    return tree;
}

// Gives each test a folder and a host of its own. Members are destroyed in reverse order, so the
// host goes before the folder object it was working in. Tests that need a restart replace the host
// and keep the folder.
class BrProfilesFileTest : public ::testing::Test
{
protected:
    // The trailing slash is part of the contract: paths are made by plain concatenation here, and
    // the same string is what the host is given as its save folder.
    std::string Folder() const { return m_Dir.Path().string() + "/"; }
    std::string FilePath() const { return Folder() + "Profiles.xml"; }

    TestTempDir m_Dir;
    std::unique_ptr<BrProfileTestHost> m_Host{new BrProfileTestHost};
};

// Element names indexed by achievement type. A type added to the enumeration without a name here
// leaves a null pointer at the end of the array, while a name too many does not compile.
char const* const kAchievementElements[ACHIEVEMENT_COUNT] = {
    "Brawler",       "BrawlerChief", "BrawlerSupreme",  "ToughGuy",        "GroupEffort", "Trinity",
    "ToBe",          "NotToBe",      "HighScore",       "FirstArena",      "AllArena",    "FirstTimeAttack",
    "AllTimeAttack", "Chrono",       "CoopAttackCount", "SpecialHitCount", "Archeology",  "WeaponAttackCount",
    "FratBoyCount",  "IvyCount",     "SecuCount",       "FatCatCount",     "YuppieCount", "RiotCopCount",
    "ZEVCount",      "LvlOne",       "LvlTwo",          "LvlThree",        "LvlFour",     "LvlFive",
    "LvlSix"};
} // namespace

// Pins down the layout and the default values of a new file, first through the raw tree and then
// through the loaded slots, so that a wrong write and a wrong read cannot hide each other.
TEST_F(BrProfilesFileTest, MissingFileIsWrittenCompressedWithFiveDefaultSlots)
{
    m_Host->LoadProfiles(Folder());

    std::vector<unsigned char> const bytes = testfiles::ReadBytes(FilePath());
    // The size is asserted before the bytes are handed over, so a truncated file ends the test
    // here instead of giving the compression check too little to look at.
    ASSERT_GE(bytes.size(), 8u);
    EXPECT_TRUE(CZLibBuffer::IsCompressed(bytes.data(), static_cast<unsigned long>(bytes.size())));

    std::unique_ptr<NoxXMLFile> tree = ReadTree(FilePath());
    NoxXMLElement const* root = tree->GetXMLRoot();
    EXPECT_EQ(root->GetName(), "Profiles");
    ASSERT_EQ(root->GetChildCount(), 5u);
    NoxXMLElement const* profile = root->GetChild(0);
    // The order matters as much as the names, since the tests change and read fields by these
    // indices: 3 is Fx, 6 the achievements, 8 the last levels. Moving one of them means changing
    // the indices throughout.
    char const* const positions[] = {"Name",         "Main",        "Music",
                                     "Fx",           "FullScreen",  "Resolution",
                                     "Acheivements", "ControlMaps", "LastLevelDifficulty"};
    ASSERT_EQ(profile->GetChildCount(), 9u);
    for (unsigned int i = 0; i < 9; ++i)
        EXPECT_EQ(profile->GetChild(i)->GetName(), positions[i]) << i;
    EXPECT_EQ(profile->GetChild(3)->GetContent(), "9");
    NoxXMLElement const* achievements = profile->GetChild(6);
    ASSERT_EQ(achievements->GetChildCount(), ACHIEVEMENT_COUNT);
    for (unsigned int type = 0; type < ACHIEVEMENT_COUNT; ++type)
    {
        NoxXMLElement const* wrapper = achievements->GetChild(type);
        EXPECT_EQ(wrapper->GetName(), "Acheivement");
        EXPECT_EQ(wrapper->GetChild(0)->GetName(), kAchievementElements[type]);
    }
    // Two achievements have children of their own, whose order is fixed too: the third below type
    // 5 is Zerido and the sixth below type 16 is Kungfu.
    EXPECT_EQ(achievements->GetChild(5)->GetChild(0)->GetChild(2)->GetName(), "Zerido");
    EXPECT_EQ(achievements->GetChild(16)->GetChild(0)->GetChild(5)->GetName(), "Kungfu");
    // Walks to the second player's control map, then its action list, then the eighth action,
    // which is ACTION_START. Its three children are the event type, the code and the valid value,
    // the last written with six decimals.
    NoxXMLElement const* action = profile->GetChild(7)->GetChild(1)->GetChild(1)->GetChild(7);
    EXPECT_EQ(action->GetChild(0)->GetContent(), "4");
    EXPECT_EQ(action->GetChild(1)->GetContent(), "68");
    EXPECT_EQ(action->GetChild(2)->GetContent(), "1.000000");

    ASSERT_EQ(m_Host->ProfileCount(), 5u);
    for (unsigned int i = 0; i < 5; ++i)
    {
        SCOPED_TRACE(i);
        BrProfile* slot = m_Host->Profile(i);
        EXPECT_EQ(slot->GetIndex(), i);
        EXPECT_EQ(slot->GetName().Length(), 0u);
        EXPECT_EQ(slot->GetMainVolume(), 5);
        EXPECT_EQ(slot->GetMusicVolume(), 8);
        EXPECT_EQ(slot->GetFxVolume(), 9);
        EXPECT_EQ(slot->GetFullScreen(), 0);
        EXPECT_EQ(slot->GetResolutionWidth(), 800u);
        EXPECT_EQ(slot->GetResolutionHeight(), 600u);
        EXPECT_EQ(slot->GetNbAchievements(), ACHIEVEMENT_COUNT);
        for (unsigned int type = 0; type < ACHIEVEMENT_COUNT; ++type)
            EXPECT_FALSE(slot->GetAchievement(static_cast<BrAchievementType>(type))->IsAccomplished())
                << type;
        for (unsigned int d = 0; d < DIFFICULTY_COUNT; ++d)
            EXPECT_EQ(slot->GetLastLevelDifficulty(static_cast<BrDifficulty>(d)), 0);
        // In memory only.
        EXPECT_EQ(slot->GetPlayerCharName(0), "Zerido");
        EXPECT_EQ(slot->GetPlayerCharName(1), "Razad");
        EXPECT_EQ(slot->GetGameMode(), GAME_MODE_STORY);
        EXPECT_EQ(slot->GetDifficulty(), DIFFICULTY_NORMAL);
        EXPECT_EQ(slot->GetContinueCount(), 0u);
        EXPECT_TRUE(slot->GetUseContinue());
        EXPECT_FALSE(slot->IsBrawling());
        EXPECT_NE(slot->GetTimer(), nullptr);
        // Each player has its own keys in a new file, the ones a reset gives it.
        for (unsigned int player = 0; player < 2; ++player)
        {
            // A free-standing map, initialised for the same player and reset, serves as the
            // reference. The key codes need not be listed here, and a change of the reset keys is
            // followed without touching the test.
            BrControlMap reset(nullptr);
            reset.Init(player);
            reset.Reset();
            BrControlMap const* map = slot->GetControlMap(player);
            EXPECT_EQ(map->GetInputDevice(), DEVICE_KEYBOARD);
            for (int a = 0; a < BR_ACTION_COUNT; ++a)
            {
                BrAction const action = static_cast<BrAction>(a);
                EXPECT_EQ(map->GetControlMapInfo(action).m_EventType, NOX_EVENT_KEY_DOWN);
                EXPECT_EQ(map->GetControlMapInfo(action).m_CustomData,
                          reset.GetControlMapInfo(action).m_CustomData);
            }
        }
        // Only players 0 and 1 have a control map; asking for a third gives null.
        EXPECT_EQ(slot->GetControlMap(2), nullptr);
    }
    // Guards against both players being given the same keys, which the comparison with a reset map
    // would not notice if the reset itself ignored the player: Up is 48 for the first and 69 for
    // the second.
    EXPECT_EQ(m_Host->Profile(0)->GetControlMap(0)->GetControlMapInfo(ACTION_UP).m_CustomData, 48u);
    EXPECT_EQ(m_Host->Profile(0)->GetControlMap(1)->GetControlMapInfo(ACTION_UP).m_CustomData, 69u);
}

// A first start finds no file: nothing stands at its name until the defaults are written, whole, in one
// write; the look for full screen before the window opens makes nothing, and a write that fails leaves the
// folder as it was.
TEST_F(BrProfilesFileTest, AFirstStartWritesTheFileWholeOnceOrNothing)
{
    // One way of starting, with how many writes it may cause and the exact list of files it may
    // leave behind.
    struct Row
    {
        char const* what;
        std::function<void(BrProfileTestHost&, std::string const&)> start;
        unsigned long writes;
        std::vector<std::string> left;
    };
    Row const rows[] = {
        {"the full screen look before the window",
         [](BrProfileTestHost& host, std::string const& folder) {
             EXPECT_FALSE(BrProfilesFile::ReadsFullScreen(host.GetFileManager(), NoxUnicode(folder.c_str())));
         },
         0,
         {}},
        {"a start whose write fails",
         [](BrProfileTestHost& host, std::string const& folder)
         {
             // The simulated full disk lasts until the lambda returns, so it covers the whole
             // load. The five profiles must still exist in memory although nothing could be
             // written.
             savefailures::ScopedFullDisk const full;
             testing::internal::CaptureStderr();
             host.LoadProfiles(folder);
             testing::internal::GetCapturedStderr();
             EXPECT_EQ(host.ProfileCount(), 5u);
         },
         0,
         {}},
        {"a start",
         [](BrProfileTestHost& host, std::string const& folder)
         {
             host.LoadProfiles(folder);
             EXPECT_EQ(ReadTree(folder + "Profiles.xml")->GetXMLRoot()->GetChildCount(), 5u);
         },
         1,
         {"Profiles.xml"}},
    };
    for (Row const& row : rows)
    {
        SCOPED_TRACE(row.what);
        TestTempDir dir;
        BrProfileTestHost host;
        // The counter is read from the class and not from a host, so earlier tests and rows have
        // already moved it. Only the difference across this start means something.
        unsigned long const writes = BrProfilesFile::GetWriteCount();
        row.start(host, dir.Path().string() + "/");
        EXPECT_EQ(BrProfilesFile::GetWriteCount() - writes, row.writes);
        // The entire listing is compared, not just the presence of Profiles.xml, so a partial file
        // left under another name fails the row as well.
        EXPECT_EQ(testfiles::ListFolder(dir.Path()), row.left);
    }
}

// A file of no bytes is treated like an absent one: the defaults are written over it and nothing
// is set aside, unlike the unreadable files further down that do have content.
TEST_F(BrProfilesFileTest, EmptyFileGetsTheDefaults)
{
    testfiles::WriteText(FilePath(), "");
    m_Host->LoadProfiles(Folder());
    EXPECT_EQ(m_Host->ProfileCount(), 5u);
    EXPECT_EQ(ReadTree(FilePath())->GetXMLRoot()->GetChildCount(), 5u);
    EXPECT_TRUE(SetAsideFiles(m_Dir.Path()).empty());
}

// Uncompressed XML is accepted on load, but the format is not preserved: the first save turns the
// file into a compressed one with the same content.
TEST_F(BrProfilesFileTest, PlainTextFileIsReadAndSavedCompressed)
{
    std::unique_ptr<NoxXMLElement> tree(BrProfilesFile::CreateProfiles());
    tree->GetChild(2)->GetChild(0)->SetContent(NoxUnicode("Plain"));
    testfiles::WriteText(FilePath(), PlainText(tree.get()));

    m_Host->LoadProfiles(Folder());
    EXPECT_EQ(m_Host->Profile(2)->GetName(), "Plain");
    m_Host->Profile(2)->Save();
    std::vector<unsigned char> const bytes = testfiles::ReadBytes(FilePath());
    EXPECT_TRUE(CZLibBuffer::IsCompressed(bytes.data(), static_cast<unsigned long>(bytes.size())));
    EXPECT_EQ(ReadTree(FilePath())->GetXMLRoot()->GetChild(2)->GetChild(0)->GetContent(), "Plain");
}

// Puts every stored field of every slot in a distinct state through the game's own operations.
void FillProfile(BrProfileTestHost& host, unsigned int i)
{
    BrProfile* profile = host.Profile(i);
    host.m_Current = profile;
    profile->SetName(FromUTF8("Player " + std::to_string(i)));
    // The formulas keep each value within its range and mostly different from slot to slot. Slot
    // 4, for example, gets main volume 4, music 6, effects 8, full screen 0 and a resolution of
    // 1424 x 768.
    profile->SetMainVolume(static_cast<int>(i));
    profile->SetMusicVolume(10 - static_cast<int>(i));
    profile->SetFxVolume(static_cast<int>(2 * i));
    profile->SetFullScreen(static_cast<int>(i % 2));
    profile->SetResolution(1024 + 100 * i, 768);
    for (unsigned int t = 0; t < ACHIEVEMENT_COUNT; ++t)
    {
        BrAchievementType const type = static_cast<BrAchievementType>(t);
        BrAchievement* achievement = profile->GetAchievement(type);
        // The concrete class decides how an achievement can be brought to a state, so the casts
        // are tried in turn. The high score must be tried before the plain counter: it casts to
        // BrAchievementInt as well and would otherwise be handled by Add.
        if (auto* trinity = dynamic_cast<BrAchievementTrinity*>(achievement))
        {
            trinity->SetStartFromBeginning(true);
            char const* const heroes[] = {"Dozi", "Razad", "Zerido"};
            // The bound gives slots 0 to 4 one, two, three, one and three heroes. For slot 4, i %
            // 3 is 1 and the extra 1 makes the limit 2, so h runs over 0, 1 and 2 and all three
            // are recorded.
            for (unsigned int h = 0; h <= i % 3 + (i == 4 ? 1 : 0) && h < 3; ++h)
            {
                // The host is made to have this hero as its only player before the achievement is
                // marked, so each pass adds one hero to the record.
                host.m_Players = {heroes[h]};
                trinity->SetAccomplished(true);
            }
        }
        else if (auto* archeology = dynamic_cast<BrAchievementArcheology*>(achievement))
        {
            // Even slots record tablets 0, 2 and 4 and odd ones 1, 3 and 5, except slot 3, which
            // records all of them and so reaches the achievement.
            for (unsigned int tablet = 0; tablet < BrAchievementArcheology::TABLET_COUNT; ++tablet)
                if ((tablet + i) % 2 == 0 || i == 3)
                    archeology->RecordTablet(NoxUnicode(BrAchievementArcheology::GetTabletType(tablet)));
        }
        else if (auto* score = dynamic_cast<BrAchievementHighScore*>(achievement))
            score->SetCount(i == 1 ? 65000 : 1234);
        else if (auto* counter = dynamic_cast<BrAchievementInt*>(achievement))
            counter->Add(static_cast<int>((t + i) % 60));
        else if (auto* flag = dynamic_cast<BrAchievementBool*>(achievement))
            flag->SetAccomplished((t + i) % 3 == 0);
    }
    // The hero left by the Trinity branch must not stay as a player of the host for the steps and
    // slots that follow.
    host.m_Players.clear();
    for (unsigned int player = 0; player < 2; ++player)
    {
        BrControlMap* map = profile->GetControlMap(player);
        // Runs through three device values over the slots and players: slot 2 gives its first
        // player value 2 and its second player value 0.
        map->SetInputDevice(static_cast<BrInputDevice>((i + player) % 3));
        // The three bindings use different kinds of pad event, and the axis one has a negative
        // valid value, so the event type, the code and the sign must all survive the file.
        map->SetControlMapInfo(ACTION_LEFT, NOX_EVENT_JOYPAD_AXIS_MOVED, 0, -1.0f);
        map->SetControlMapInfo(ACTION_HIT, NOX_EVENT_JOYPAD_BUTTON_DOWN, i + player, 1.0f);
        map->SetControlMapInfo(ACTION_START, NOX_EVENT_JOYPAD_HAT_MOVED, 1, 1.0f);
    }
    // Levels differ by slot and by difficulty. The largest is 7, for Extreme in slot 4, which is
    // also the highest level a load accepts.
    for (unsigned int d = 0; d < DIFFICULTY_COUNT; ++d)
        profile->SetLastLevelDifficulty(static_cast<int>(i + d), static_cast<BrDifficulty>(d));
    profile->Save();
}

// Compares text snapshots of every slot taken before and after a restart, so a field that is saved
// but not read, or read into the wrong slot, shows up as a difference.
TEST_F(BrProfilesFileTest, EverySlotComesBackWhole)
{
    m_Host->LoadProfiles(Folder());
    std::vector<std::string> saved;
    for (unsigned int i = 0; i < 5; ++i)
        FillProfile(*m_Host, i);
    for (unsigned int i = 0; i < 5; ++i)
        saved.push_back(Snapshot(*m_Host->Profile(i)));
    // The states are really distinct: reached and unreached kinds of every achievement are present.
    EXPECT_THAT(saved[1], HasSubstr("achievement 8 reached count 65000"));
    // These lines follow from the filling rules: slot 4 recorded three heroes, slot 3 all six
    // tablets, and type 22 in slot 0 counts (22 + 0) % 60, which is 22.
    EXPECT_THAT(saved[4], HasSubstr("achievement 5 reached heroes 111"));
    EXPECT_THAT(saved[3], HasSubstr("achievement 16 reached tablets 111111"));
    EXPECT_THAT(saved[0], HasSubstr("achievement 22 reached count 22"));

    // The new host shares nothing with the filled slots, so what it shows came from the file. The
    // argument of reset is evaluated first: the second host is built before the first one is
    // destroyed.
    m_Host.reset(new BrProfileTestHost);
    m_Host->LoadProfiles(Folder());
    ASSERT_EQ(m_Host->ProfileCount(), 5u);
    for (unsigned int i = 0; i < 5; ++i)
    {
        std::string expected = saved[i];
        // An unreached score never reaches the file: the slot reads back the 0 it held.
        if (i != 1)
        {
            // The text must be present before it is replaced. Without the assertion, a changed
            // snapshot format would make replace throw for a position past the end, hiding the
            // real reason.
            size_t const at = expected.find("achievement 8 unreached count 1234");
            ASSERT_NE(at, std::string::npos);
            expected.replace(at, std::string("achievement 8 unreached count 1234").size(),
                             "achievement 8 unreached count 0");
        }
        EXPECT_EQ(Snapshot(*m_Host->Profile(i)), expected) << "slot " << i;
    }
    EXPECT_TRUE(SetAsideFiles(m_Dir.Path()).empty());
}

// Checks names in memory, after the conversion from UTF-8, and again after a restart, after
// escaping and unescaping. The last name looks like an escaped entity and ends in spaces:
// unescaping twice or trimming would change it.
TEST_F(BrProfilesFileTest, NamesTypedByThePlayerComeBackUnchanged)
{
    // Up to 32 characters, letters of the five languages, and the characters that XML escapes.
    std::vector<std::string> const names = {
        "\u00C9lodie <la> & \u00E7\u00E0 \u00E2\u00EA\u00EE\u00F4\u00FB \u0153\u00E6 "
        "\u00EB\u00EF\u00FC\u00FF",
        "Jos\u00E9 \u00D1u\u00F1ez \u00A1\u00E1\u00E9\u00ED\u00F3\u00FA\u00FC! & <t\u00FA>\u00BF?",
        "Niccol\u00F2 \u00E0\u00E8\u00E9\u00EC\u00F2\u00F9 <&amp;> 'x'",
        "J\u00FCrgen Stra\u00DFe \u00C4\u00D6\u00DC \u00E4\u00F6\u00FC \u00DF <&>",
        "&lt;notanentity&gt; & < > \" '   ",
    };
    m_Host->LoadProfiles(Folder());
    for (unsigned int i = 0; i < names.size(); ++i)
    {
        m_Host->m_Current = m_Host->Profile(i);
        // No Save follows, yet the next host must find the names, so Activate is what both sets
        // the name and writes the file here.
        m_Host->Profile(i)->Activate(FromUTF8(names[i]));
        // The limit of 32 counts characters; the UTF-8 text of the same name may hold more bytes,
        // since each accented letter takes two.
        EXPECT_LE(m_Host->Profile(i)->GetName().Length(), 32u) << names[i];
        EXPECT_EQ(m_Host->Profile(i)->GetName().ToUTF8(), names[i]);
    }
    m_Host.reset(new BrProfileTestHost);
    m_Host->LoadProfiles(Folder());
    for (unsigned int i = 0; i < names.size(); ++i)
        EXPECT_EQ(m_Host->Profile(i)->GetName().ToUTF8(), names[i]);
}

// The same file name exists in an archive and in the save folder. Only the save folder may count,
// for reading and for writing, or players would get the archive's profiles in place of their own.
TEST_F(BrProfilesFileTest, AFileInTheArchiveNeverShadowsTheSaveFolder)
{
    // The archive is written and added under a relative name, which only leads to the temporary
    // folder while this object keeps it as the working folder.
    testfiles::ScopedWorkingFolder here(m_Dir.Path());
    fs::create_directories(m_Dir.Path() / "save");
    std::string const save = Folder() + "save/";
    std::unique_ptr<NoxXMLElement> archived(BrProfilesFile::CreateProfiles());
    archived->GetChild(0)->GetChild(0)->SetContent(NoxUnicode("Archived"));
    testfiles::WriteBytes("MyBigFile.vbf",
                          testfiles::MakeArchive({{"Profiles.xml", PlainText(archived.get())}}));

    // Nothing in the save folder: the defaults are written there, the archive's copy is never read.
    m_Host->m_Files.AddBigFile("MyBigFile.vbf");
    // The archive has to be added before the load; otherwise the load could not find its
    // Profiles.xml and the test would pass without proving a thing.
    m_Host->LoadProfiles(save);
    EXPECT_NE(m_Host->Profile(0)->GetName(), "Archived");
    EXPECT_TRUE(fs::exists(save + "Profiles.xml"));

    m_Host->m_Current->Activate(NoxUnicode("Saved"));
    m_Host.reset(new BrProfileTestHost);
    // The new host has a file manager of its own, so the archive is added again to bring back the
    // conflict for the second start.
    m_Host->m_Files.AddBigFile("MyBigFile.vbf");
    m_Host->LoadProfiles(save);
    EXPECT_EQ(m_Host->Profile(0)->GetName(), "Saved");
    // Later saves and loads use the same document.
    m_Host->Profile(0)->SetName(NoxUnicode("Again"));
    m_Host->Profile(0)->Save();
    // This name is set in memory only. The load that follows must bring back "Again", which shows
    // that it reads what the last save stored and not the archive's copy.
    m_Host->Profile(0)->SetName(NoxUnicode("Changed"));
    m_Host->Profile(0)->Load();
    EXPECT_EQ(m_Host->Profile(0)->GetName(), "Again");
}

// The content is made by a function and not stored, so each case builds its bytes when the loop
// comes to it.
struct CorruptCase
{
    char const* what;
    std::function<std::string()> bytes;
};

// Builds the default tree, lets the caller alter it in place and returns it as file content. The
// tree is freed on return, so the change must not keep pointers into it.
std::string DefaultsWith(std::function<void(NoxXMLElement*)> change, bool compressed = true)
{
    std::unique_ptr<NoxXMLElement> tree(BrProfilesFile::CreateProfiles());
    change(tree.get());
    return compressed ? CompressedText(tree.get()) : PlainText(tree.get());
}

std::vector<CorruptCase> CorruptCases()
{
    // The two header cases pass their lengths, 20 and 4, because the literals contain zero bytes:
    // built from a plain C string, both would end after "7z" and test something else.
    return {
        {"text that is no XML", [] { return std::string("this is not a profiles file"); }},
        {"a compressed stream cut in half",
         []
         {
             // Half of a real compressed document: it starts like a good file, so the failure
             // comes only once the stream ends too early.
             std::string const whole = DefaultsWith([](NoxXMLElement*) {});
             return whole.substr(0, whole.size() / 2);
         }},
        {"a compressed header with a lying size",
         [] { return std::string("7z\0\0\xF0\xFF\xFF\x7Fxxxxxxxxxxxx", 20); }},
        {"a compressed header and nothing else", [] { return std::string("7z\0\0", 4); }},
        {"plain XML cut inside a tag",
         []
         {
             // The half may end anywhere, between two elements for instance, so an unfinished tag
             // is appended to make sure that the text stops inside one.
             std::string const whole = DefaultsWith([](NoxXMLElement*) {}, false);
             return whole.substr(0, whole.size() / 2) + "<Nam";
         }},
        {"a root of another name", [] { return std::string("<Other>\n<Profile>\n</Profile>\n</Other>\n"); }},
        {"a root without slots", [] { return std::string("<Profiles>\n</Profiles>\n"); }},
        {"plain XML past the size a profiles file may have",
         []
         {
             // The document itself is complete; only its size is wrong. The added 614400 spaces
             // alone exceed the limit of 524288 bytes.
             std::string const whole = DefaultsWith([](NoxXMLElement*) {}, false);
             return whole + std::string(600 * 1024, ' ');
         }},
    };
}

// For each kind of damage the player's bytes are kept under another name, the reason goes to
// standard error, and the game starts with defaults that can be saved.
TEST_F(BrProfilesFileTest, UnreadableFilesAreSetAsideReportedAndReplacedByDefaults)
{
    for (CorruptCase const& test : CorruptCases())
    {
        SCOPED_TRACE(test.what);
        // Each case has its own folder and host, so the count of one file set aside refers to this
        // case alone.
        TestTempDir dir;
        std::string const folder = dir.Path().string() + "/";
        std::string const bytes = test.bytes();
        testfiles::WriteText(folder + "Profiles.xml", bytes);

        BrProfileTestHost host;
        testing::internal::CaptureStderr();
        host.LoadProfiles(folder);
        std::string const report = testing::internal::GetCapturedStderr();

        std::vector<std::string> const aside = SetAsideFiles(dir.Path());
        ASSERT_EQ(aside.size(), 1u);
        // The file kept aside must hold exactly the bytes that could not be read, so that nothing
        // of the player's data is lost by the replacement.
        EXPECT_EQ(testfiles::ReadText(folder + aside[0]), bytes);
        EXPECT_THAT(report, HasSubstr("Profiles.xml cannot be read"));
        EXPECT_THAT(report, HasSubstr(aside[0]));
        EXPECT_EQ(host.ProfileCount(), 5u);
        EXPECT_EQ(host.Profile(4)->GetFxVolume(), 9);
        EXPECT_EQ(ReadTree(folder + "Profiles.xml")->GetXMLRoot()->GetChildCount(), 5u);

        // The game goes on with the new file.
        host.m_Current->Activate(NoxUnicode("After"));
        // A second start over the new file must read it without trouble: the name is there, and
        // there is still only the one file set aside.
        BrProfileTestHost again;
        again.LoadProfiles(folder);
        EXPECT_EQ(again.Profile(0)->GetName(), "After");
        EXPECT_EQ(SetAsideFiles(dir.Path()).size(), 1u);
    }
}

// A file of another layout, an element missing (an older game) or one more (a newer one), keeps what every
// slot holds: a missing value takes its default, an unknown element is kept and written back, and the file is
// not set aside.
TEST_F(BrProfilesFileTest, ALayoutDifferenceKeepsWhatEverySlotHolds)
{
    // RemoveChild only detaches the element and leaves it to the caller, so it has to be deleted
    // here. Other cases rely on the same rule to put a detached element back.
    auto const remove = [](NoxXMLElement* parent, unsigned int index)
    {
        NoxXMLElement* child = parent->GetChild(index);
        parent->RemoveChild(child);
        delete child;
    };
    // One altered layout and what must come of it. A null check means that only the values common
    // to all cases are compared, and a null kept means that no unknown element has to survive.
    struct LayoutCase
    {
        char const* what;
        std::function<void(NoxXMLElement*)> change; // on slot 1 ("Kim"), or on the root
        bool onRoot;
        std::function<void(BrProfile const&)> check;
        char const* kept; // an element name the saved file still holds, with its text, or null
    };
    LayoutCase const cases[] = {
        {"no Fx", [&](NoxXMLElement* slot) { remove(slot, 3); }, false,
         [](BrProfile const& p) { EXPECT_EQ(p.GetFxVolume(), 9); }, nullptr},
        {"no resolution height", [&](NoxXMLElement* slot) { remove(slot->GetChild(5), 1); }, false,
         [](BrProfile const& p) { EXPECT_EQ(p.GetResolutionHeight(), 600u); }, nullptr},
        {"Main under another name", [](NoxXMLElement* slot) { slot->GetChild(1)->SetName("Volume"); }, false,
         [](BrProfile const& p) { EXPECT_EQ(p.GetMainVolume(), 5); }, "Volume"},
        {"no achievements", [&](NoxXMLElement* slot) { remove(slot, 6); }, false,
         [](BrProfile const& p) { EXPECT_FALSE(p.GetAchievement(ACHIEVEMENT_TOUGH_GUY)->IsAccomplished()); },
         nullptr},
        {"no record for Hard", [&](NoxXMLElement* slot) { remove(slot->GetChild(8), 2); }, false,
         [](BrProfile const& p) { EXPECT_EQ(p.GetLastLevelDifficulty(DIFFICULTY_HARD), 0); }, nullptr},
        {"a control map with seven actions",
         [&](NoxXMLElement* slot) { remove(slot->GetChild(7)->GetChild(1)->GetChild(1), 7); }, false, nullptr,
         nullptr},
        {"an achievement wrapper without its achievement",
         [&](NoxXMLElement* slot) { remove(slot->GetChild(6)->GetChild(0), 0); }, false, nullptr, nullptr},
        {"Trinity's heroes out of order",
         [](NoxXMLElement* slot)
         {
             // Exchanges the names of the first two heroes, so that every expected child is
             // present but two are out of place. This is to be put in order without a message.
             NoxXMLElement* trinity = slot->GetChild(6)->GetChild(5)->GetChild(0);
             trinity->GetChild(0)->SetName("Razad");
             trinity->GetChild(1)->SetName("Dozi");
         },
         false, nullptr, nullptr},
        {"an element of a newer game",
         [](NoxXMLElement* slot) { slot->AddChild(new NoxXMLElement("Medals", "7")); }, false, nullptr,
         "Medals"},
        {"one more element in the middle",
         [](NoxXMLElement* slot)
         {
             // Takes the last levels off, adds the unknown element and puts them back, so that
             // Brightness stands at index 8 and LastLevelDifficulty at 9. A reader going by
             // position alone would lose the levels.
             NoxXMLElement* last = slot->GetChild(8);
             slot->RemoveChild(last);
             slot->AddChild(new NoxXMLElement("Brightness", "4"));
             slot->AddChild(last);
         },
         false, nullptr, "Brightness"},
        {"a control map with nine actions",
         [](NoxXMLElement* slot)
         {
             // The ninth action is complete, with its three children, so only the number of
             // actions differs. It is not among the silent cases, so leaving it out has to be
             // reported.
             NoxXMLElement* actions = slot->GetChild(7)->GetChild(0)->GetChild(1);
             NoxXMLElement* extra = new NoxXMLElement("Action", "");
             for (char const* name : {"EventType", "CustumData", "ValidValue"})
                 extra->AddChild(new NoxXMLElement(name, "0"));
             actions->AddChild(extra);
         },
         false, nullptr, nullptr},
        {"a sixth child that is no slot",
         [](NoxXMLElement* root) { root->AddChild(new NoxXMLElement("Other", "")); }, true, nullptr, "Other"},
        {"an achievement of a newer game",
         [](NoxXMLElement* slot)
         {
             // The unknown achievement has the same kind of wrapper as the known ones and comes
             // after them, so it can only be recognised by the name inside the wrapper.
             NoxXMLElement* wrapper = new NoxXMLElement("Acheivement", "");
             wrapper->AddChild(new NoxXMLElement("Marathon", "12"));
             slot->GetChild(6)->AddChild(wrapper);
         },
         false, nullptr, "Marathon"},
        {"an element of a newer game among a control map's actions",
         [](NoxXMLElement* slot)
         { slot->GetChild(7)->GetChild(1)->GetChild(1)->AddChild(new NoxXMLElement("Macro", "3")); },
         false, nullptr, "Macro"},
        {"an element of a newer game among the control maps",
         [](NoxXMLElement* slot) { slot->GetChild(7)->AddChild(new NoxXMLElement("Vibration", "2")); }, false,
         nullptr, "Vibration"},
    };
    for (LayoutCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestTempDir dir;
        std::string const folder = dir.Path().string() + "/";
        // The altered tree stays alive until the end of the pass: slot points into it, and the
        // saved file is compared with it below.
        std::unique_ptr<NoxXMLElement> tree = KimsProfiles();
        NoxXMLElement* slot = tree->GetChild(1);
        c.change(c.onRoot ? tree.get() : slot);
        testfiles::WriteText(folder + "Profiles.xml", CompressedText(tree.get()));

        BrProfileTestHost host;
        testing::internal::CaptureStderr();
        host.LoadProfiles(folder);
        std::string const report = testing::internal::GetCapturedStderr();
        EXPECT_TRUE(SetAsideFiles(dir.Path()).empty());
        EXPECT_FALSE(BrProfilesFile::WasUnreadable());
        // What was filled in or left out is told; an element kept as it stands, or put in its place, needs no word.
        std::set<std::string> const silent = {"Trinity's heroes out of order",
                                              "an element of a newer game",
                                              "one more element in the middle",
                                              "a sixth child that is no slot",
                                              "an achievement of a newer game",
                                              "an element of a newer game among a control map's actions",
                                              "an element of a newer game among the control maps"};
        // Both directions are checked at once: a case in the set must print no layout message, and
        // a case outside it must print one.
        EXPECT_EQ(report.find("has another layout than this game writes") == std::string::npos,
                  silent.count(c.what) != 0)
            << report;
        ASSERT_EQ(host.ProfileCount(), 5u);
        BrProfile const& kim = *host.Profile(1);
        // These fields lie before and after the places the cases change. Music 3 and level 4 show
        // that reading went on past the difference and did not fall back to defaults for the whole
        // slot.
        EXPECT_EQ(kim.GetName(), "Kim");
        EXPECT_EQ(kim.GetMusicVolume(), 3);
        EXPECT_EQ(kim.GetLastLevelDifficulty(DIFFICULTY_NORMAL), 4);
        if (std::string(c.what) != "no achievements")
        {
            EXPECT_TRUE(kim.GetAchievement(ACHIEVEMENT_TOUGH_GUY)->IsAccomplished());
        }
        if (c.check)
            c.check(kim);

        // Saved and read again, the slot is whole and what this game does not know is still there.
        host.Profile(1)->Save();
        testing::internal::CaptureStderr();
        BrProfileTestHost again;
        again.LoadProfiles(folder);
        // After the save the file has the full layout again, so a further start has no reason to
        // report anything.
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        EXPECT_EQ(again.Profile(1)->GetName(), "Kim");
        EXPECT_EQ(again.Profile(1)->GetLastLevelDifficulty(DIFFICULTY_NORMAL), 4);
        if (c.kept != nullptr)
        {
            std::unique_ptr<NoxXMLFile> saved = ReadTree(folder + "Profiles.xml");
            NoxXMLElement const* holder = c.onRoot ? saved->GetXMLRoot() : saved->GetXMLRoot()->GetChild(1);
            NoxXMLElement const* written = FindBelow(holder, c.kept);
            // Looks the element up in the tree the test wrote, which gives the text and the parent
            // the saved element is compared with.
            NoxXMLElement const* read = FindBelow(c.onRoot ? tree.get() : slot, c.kept);
            ASSERT_NE(written, nullptr);
            if (read->GetContent().Length() > 0) // an empty text is written on a line of its own
            {
                EXPECT_EQ(written->GetContent(), read->GetContent());
            }
            // The element must also stay where it was: Vibration still below ControlMaps, for
            // instance, and not moved up to the slot.
            EXPECT_EQ(written->GetParent()->GetName(), read->GetParent()->GetName());
        }
    }
}

// Two unreadable files one right after the other must get different names, or the second would
// overwrite the first player's data.
TEST_F(BrProfilesFileTest, ASecondUnreadableFileIsKeptBesideTheFirst)
{
    testfiles::WriteText(FilePath(), "first");
    testing::internal::CaptureStderr();
    m_Host->LoadProfiles(Folder());
    // Replaces the defaults that the first load has just written, so the same host meets an
    // unreadable file for the second time.
    testfiles::WriteText(FilePath(), "second");
    m_Host->LoadProfiles(Folder());
    testing::internal::GetCapturedStderr();
    std::vector<std::string> const aside = SetAsideFiles(m_Dir.Path());
    ASSERT_EQ(aside.size(), 2u);
    std::vector<std::string> contents = {testfiles::ReadText(Folder() + aside[0]),
                                         testfiles::ReadText(Folder() + aside[1])};
    // Which of the two names comes first in the listing does not matter here, so the contents are
    // sorted before they are compared.
    std::sort(contents.begin(), contents.end());
    EXPECT_EQ(contents, (std::vector<std::string>{"first", "second"}));
}

// Covers the strict side of reading: how odd numbers are taken, what a slot index past the end
// does, and how a load or save of one slot reacts to a document whose names were changed after it
// was loaded.
TEST_F(BrProfilesFileTest, SlotsAreReadByPosition)
{
    // Three slots give three profiles.
    std::unique_ptr<NoxXMLElement> tree(BrProfilesFile::CreateProfiles());
    // Removes the last of the five slots twice, which leaves three; the number of profiles follows
    // the file and is not filled up to five.
    for (int i = 0; i < 2; ++i)
    {
        NoxXMLElement* last = tree->GetChild(tree->GetChildCount() - 1);
        tree->RemoveChild(last);
        delete last;
    }
    NoxXMLElement* profile = tree->GetChild(1);
    // Numbers are read from the start of the text: "12abc" gives 12, which becomes 10, and "abc"
    // gives 0. The last, "-3", is a proper number below the range and becomes 0.
    profile->GetChild(1)->SetContent(NoxUnicode("12abc"));
    profile->GetChild(2)->SetContent(NoxUnicode("abc"));
    profile->GetChild(3)->SetContent(NoxUnicode("-3"));
    testfiles::WriteText(FilePath(), CompressedText(tree.get()));

    m_Host->LoadProfiles(Folder());
    ASSERT_EQ(m_Host->ProfileCount(), 3u);
    EXPECT_EQ(m_Host->Profile(1)->GetMainVolume(), 10) << "12 fitted to the range";
    EXPECT_EQ(m_Host->Profile(1)->GetMusicVolume(), 0);
    EXPECT_EQ(m_Host->Profile(1)->GetFxVolume(), 0) << "-3 fitted to the range";

    // A slot beyond the last one.
    m_Host->Profile(2)->SetIndex(5);
    EXPECT_EQ(MessageOf<BrGameAssetFileException>([&] { m_Host->Profile(2)->Save(); }),
              "You tried to get a profile that doesn't exist");

    // The walk stops at the slot asked for: a misnamed later child only troubles the slots after it.
    NoxXMLFile* document = BrProfilesFile::GetDocument(&m_Host->m_Files);
    document->GetXMLRoot()->GetChild(2)->SetName("Other");
    EXPECT_NO_THROW(m_Host->Profile(1)->Save());
    EXPECT_NO_THROW(m_Host->Profile(1)->Load());
    // Index 2 is the slot's own place again, so the load gets as far as the misnamed child and
    // complains about its name rather than about a missing profile.
    m_Host->Profile(2)->SetIndex(2);
    EXPECT_EQ(MessageOf<BrGameAssetFileException>([&] { m_Host->Profile(2)->Load(); }),
              "Invalid node found in Profiles.xml, should be 'Profile'");

    // A misnamed element stops the load after the elements before it were read.
    document->GetXMLRoot()->GetChild(0)->GetChild(0)->SetContent(NoxUnicode("Read"));
    document->GetXMLRoot()->GetChild(0)->GetChild(1)->SetName("Volume");
    EXPECT_EQ(MessageOf<BrGameAssetFileException>([&] { m_Host->Profile(0)->Load(); }),
              "Invalid node found in Profiles.xml, should be 'Main'");
    EXPECT_EQ(m_Host->Profile(0)->GetName(), "Read");
}

// The file is written in one go after the whole slot has been put into the document, so an error
// on the way leaves the file on disk as it was.
TEST_F(BrProfilesFileTest, ASaveWritesTheFileOnceAndAFailedSaveWritesNothing)
{
    m_Host->LoadProfiles(Folder());
    BrProfile* profile = m_Host->Profile(0);
    unsigned long const before = BrProfilesFile::GetWriteCount();
    profile->SetName(NoxUnicode("Once"));
    profile->Save();
    EXPECT_EQ(BrProfilesFile::GetWriteCount(), before + 1);

    std::string const onDisk = testfiles::ReadText(FilePath());
    NoxXMLFile* document = BrProfilesFile::GetDocument(&m_Host->m_Files);
    // The renamed element lies in the ninth and last child of the slot. A save that wrote as it
    // went along would already have changed the file before it got there.
    document->GetXMLRoot()->GetChild(0)->GetChild(8)->GetChild(2)->SetName("Difficult");
    profile->SetName(NoxUnicode("Never written"));
    EXPECT_EQ(MessageOf<BrGameAssetFileException>([&] { profile->Save(); }),
              "Invalid node found in Profiles.xml, should be 'Hard'");
    EXPECT_EQ(testfiles::ReadText(FilePath()), onDisk);
    EXPECT_EQ(BrProfilesFile::GetWriteCount(), before + 1);
}

// A temporary name carries the process identifier and a number, as in tmp2147483647_3. Only those
// whose process is gone may be removed: one of a running process could still be in use.
TEST_F(BrProfilesFileTest, TemporaryFilesOfFinishedProcessesAreRemovedAtStartUp)
{
    // No process has the largest identifier there is (the system's limit is far below it).
    std::string const dead = Folder() + ".Profiles.xml.tmp2147483647_3";
    // Uses the identifier of the test itself, which is certainly running, so this file must be
    // kept.
    std::string const alive = Folder() + ".Profiles.xml.tmp" + std::to_string(getpid()) + "_1000";
    // The process is just as dead, but the file belongs to another document, so the clean-up must
    // go by the name before the identifier too.
    std::string const other = Folder() + ".Other.xml.tmp2147483647_3";
    for (std::string const& path : {dead, alive, other})
        testfiles::WriteText(path, "partial");

    m_Host->LoadProfiles(Folder());
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(alive));
    EXPECT_TRUE(fs::exists(other));
}

// A compressed profile of a megabyte that would expand a thousandfold is refused before it is expanded, with
// the limit for profiles: set aside and replaced at once, as any unreadable file.
TEST_F(BrProfilesFileTest, ACompressedFilePastTheProfilesLimitIsSetAsideAtOnce)
{
    std::unique_ptr<NoxXMLElement> tree(BrProfilesFile::CreateProfiles());
    // The name alone is as long as the limit, so the elements around it take the expanded text
    // past it, while a run of one letter compresses to very little.
    tree->GetChild(0)->GetChild(0)->SetContent(NoxUnicode(std::string(BrDataLimits::PROFILES_BYTES, 'x').c_str()));
    testfiles::WriteText(FilePath(), CompressedText(tree.get()));
    // The limits are set on the host's file manager and have to be in place before the load that
    // is to be refused.
    BrDataLimits::Apply(m_Host->m_Files);
    testing::internal::CaptureStderr();
    m_Host->LoadProfiles(Folder());
    std::string const report = testing::internal::GetCapturedStderr();
    EXPECT_THAT(report, HasSubstr("Profiles.xml cannot be read (Nox File Exception: The document holds "));
    EXPECT_THAT(report, HasSubstr("bytes once expanded, more than the 524288 bytes (512 KiB) a file of its kind may hold"));
    EXPECT_EQ(SetAsideFiles(m_Dir.Path()).size(), 1u);
    EXPECT_TRUE(BrProfilesFile::WasUnreadable());
    // The path that is reported for the kept file is complete, folder included, and names the one
    // file found there.
    EXPECT_EQ(BrProfilesFile::GetKeptAside(), Folder() + SetAsideFiles(m_Dir.Path())[0]);
    EXPECT_EQ(m_Host->Profile(0)->GetName(), "");
}

namespace
{
// The process's peak resident size in KiB since the last ResetPeakMemory; -1 when the system does not say.
long PeakMemory()
{
    // Reads the line that starts with "VmHWM:". The label is six characters long, so the number is
    // parsed from the seventh on: atol skips the blanks and stops at the unit. A line such as
    // "VmHWM:  5120 kB" gives 5120.
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.rfind("VmHWM:", 0) == 0)
            return std::atol(line.c_str() + 6);
    return -1;
}

// On Linux, writing 5 to this file sets the recorded peak back to the present use. Without it, an
// earlier test with a higher peak would hide what this load takes.
bool ResetPeakMemory()
{
    std::ofstream clear("/proc/self/clear_refs");
    clear << "5";
    // The text may still sit in the stream's buffer; closing sends it out, so a refusal by the
    // system shows in the stream's state. A file that could not be opened gives false as well.
    clear.close();
    return static_cast<bool>(clear);
}
} // namespace

// A plain profiles file far past the limit (a quarter of a GiB, its blocks unwritten) is measured before it
// is read: it is set aside as any unreadable file, without the game taking its size in memory.
TEST_F(BrProfilesFileTest, AFilePastTheProfilesLimitIsSetAsideWithoutBeingReadIntoMemory)
{
    // 256 shifted by 20 bits is 268435456 bytes, 512 times the limit of 524288.
    std::uintmax_t const size = std::uintmax_t(256) << 20;
    testfiles::WriteText(FilePath(), "<Profiles>");
    // Lengthening the file makes it report the full size without the test writing, or holding,
    // that much data.
    fs::resize_file(FilePath(), size);
    BrDataLimits::Apply(m_Host->m_Files);
    // Where the peak cannot be reset or read, the comparison would say nothing, so the test is
    // skipped rather than passed.
    if (!ResetPeakMemory() || PeakMemory() < 0)
        GTEST_SKIP() << "the system does not tell the peak memory of a process";
    // Taken after the reset and right before the load, so the difference below covers the load and
    // the little around it.
    long const before = PeakMemory();
    testing::internal::CaptureStderr();
    m_Host->LoadProfiles(Folder());
    std::string const report = testing::internal::GetCapturedStderr();
    // 64 shifted by 10 bits is 65536 KiB, or 64 MiB. That leaves ample room for ordinary
    // allocations but is a quarter of what reading the file whole would need.
    EXPECT_LT(PeakMemory() - before, 64L << 10) << "KiB more at the peak";
    EXPECT_THAT(report,
                HasSubstr("The document holds " + std::to_string(size) +
                          " bytes, more than the 524288 bytes (512 KiB) a file of its kind may hold"));
    ASSERT_EQ(SetAsideFiles(m_Dir.Path()).size(), 1u);
    // The same size under the new name shows that the file was kept in full and not cut to the
    // limit.
    EXPECT_EQ(fs::file_size(m_Dir.Path() / SetAsideFiles(m_Dir.Path())[0]), size);
    EXPECT_TRUE(BrProfilesFile::WasUnreadable());
    EXPECT_EQ(m_Host->Profile(0)->GetName(), "");
}

namespace
{
// Every few seconds until stopped, opens the pipe both ways, which lets whoever waits on it go on; says
// whether it had to.
class PipeRescue
{
public:
    // The thread starts in the initialiser list and uses the mutex, the condition and both flags
    // at once. They are ready only because m_Thread is declared last; moving it up would let the
    // thread touch members not yet constructed.
    explicit PipeRescue(std::string const& path)
        : m_Path(path),
          m_Thread(
              [this]
              {
                  std::unique_lock<std::mutex> lock(m_Mutex);
                  // The wait gives up the lock while it sleeps and returns the predicate: true
                  // ends the loop, false means that three seconds passed without a stop. A load
                  // that finishes within that time is therefore never marked as rescued.
                  while (!m_Done.wait_for(lock, std::chrono::seconds(3), [this] { return m_Stop; }))
                  {
                      m_Rescued = true;
                      // On Linux, opening a pipe for both reading and writing does not wait for
                      // another side, and it supplies whichever side the blocked caller lacks. If
                      // nothing can be opened at the path, the descriptor is negative and there is
                      // nothing to close.
                      int const fd = ::open(m_Path.c_str(), O_RDWR | O_NONBLOCK);
                      if (fd >= 0)
                          ::close(fd);
                  }
              })
    {
    }
    // Whether the pipe had to be opened for the game to go on.
    bool Stop()
    {
        {
            // The flag is changed under the mutex so that the thread cannot check it, miss the
            // change and then sleep through the notification.
            std::lock_guard<std::mutex> lock(m_Mutex);
            m_Stop = true;
        }
        m_Done.notify_one();
        // Once the thread has ended, nobody else writes m_Rescued, so it can be read without the
        // lock. A second call would throw here, since a joined thread cannot be joined again.
        m_Thread.join();
        return m_Rescued;
    }
    ~PipeRescue()
    {
        // An assertion may leave the test before Stop is called. Destroying a thread that is still
        // joinable ends the whole process, so it is stopped here; after an explicit Stop there is
        // nothing left to do.
        if (m_Thread.joinable())
            Stop();
    }

private:
    std::string m_Path;
    std::mutex m_Mutex;
    std::condition_variable m_Done;
    bool m_Stop = false;
    bool m_Rescued = false;
    std::thread m_Thread;
};
} // namespace

// A profiles file that is no plain file (a pipe, which blocks whoever opens it, a folder, a link to a pipe, a
// link to nothing) is unreadable: it is set aside at once, the reason says what stands there, and the game
// starts with new profiles; the window's mode is read as the defaults have it.
TEST_F(BrProfilesFileTest, AProfilesFileThatIsNoPlainFileIsSetAsideAtOnce)
{
    // What stands in the place of the file, how to make it in a given folder, and the reason that
    // the report must give.
    struct NotPlainCase
    {
        char const* what;
        std::function<void(std::string const& folder)> make;
        std::string reason;
    };
    std::string const noPlainFile = "The file is no plain file (a folder, a pipe or a device)";
    NotPlainCase const cases[] = {
        {"a named pipe",
         [](std::string const& folder) { ASSERT_EQ(::mkfifo((folder + "Profiles.xml").c_str(), 0600), 0); },
         noPlainFile},
        {"a folder", [](std::string const& folder) { fs::create_directory(folder + "Profiles.xml"); },
         noPlainFile},
        {"a link to a named pipe",
         [](std::string const& folder)
         {
             // A failed assertion leaves only this lambda, not the test. The pipe gets another
             // name in the same folder, and Profiles.xml is the link that leads to it.
             ASSERT_EQ(::mkfifo((folder + "pipe").c_str(), 0600), 0);
             fs::create_symlink(folder + "pipe", folder + "Profiles.xml");
         },
         noPlainFile},
        {"a link to nothing",
         [](std::string const& folder) { fs::create_symlink("gone.xml", folder + "Profiles.xml"); },
         "The file is a link to \"gone.xml\", which leads to no file"},
    };
    for (NotPlainCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestTempDir dir;
        std::string const folder = dir.Path().string() + "/";
        c.make(folder);
        BrProfileTestHost host;
        // Started before the first access, since the look for full screen could already block on
        // the pipe. Without the rescue, a regression would hang the run instead of failing the
        // test.
        PipeRescue rescue(folder + "Profiles.xml");
        EXPECT_FALSE(BrProfilesFile::ReadsFullScreen(&host.m_Files, NoxUnicode(folder.c_str())));
        testing::internal::CaptureStderr();
        host.LoadProfiles(folder);
        std::string const report = testing::internal::GetCapturedStderr();
        // Stopped right after the load, so that time spent in the checks below cannot count as
        // waiting.
        EXPECT_FALSE(rescue.Stop()) << "the game waited on the file";

        EXPECT_TRUE(BrProfilesFile::WasUnreadable());
        ASSERT_EQ(SetAsideFiles(dir.Path()).size(), 1u);
        EXPECT_THAT(report, HasSubstr("Profiles.xml cannot be read"));
        EXPECT_THAT(report, HasSubstr(c.reason));
        EXPECT_EQ(host.ProfileCount(), 5u);
        // The name must now belong to a new plain file. A write through the old link, or into the
        // pipe, would not give that result together with the entry set aside.
        EXPECT_TRUE(fs::is_regular_file(folder + "Profiles.xml"));
        EXPECT_EQ(ReadTree(folder + "Profiles.xml")->GetXMLRoot()->GetChildCount(), 5u);
    }
}

// A pipe that cannot be moved aside (here: its folder's path is so long that no longer name fits in it) is
// not copied either, which would wait on it: the game starts with new profiles that it does not save, and the
// pipe stays as it was.
TEST_F(BrProfilesFileTest, APipeThatCannotBeMovedAsideIsLeftAlone)
{
    std::string folder = Folder();
    std::size_t const wanted = PATH_MAX - 30; // room for "Profiles.xml", not for the name it is kept under
    while (folder.size() < wanted)
    {
        // One character is kept for the slash, so the last piece lands exactly on the wanted
        // length: with 250 to go, 200 letters and a slash leave 49, then 48 and a slash. If a
        // single character is left, one letter is still used, as an empty name would make no
        // folder, and the path ends one longer.
        std::size_t const part = std::min<std::size_t>(200, wanted - folder.size() - 1);
        folder += std::string(part == 0 ? 1 : part, 'd') + "/";
        // mkdir makes only the last part of a path, so each level is created as soon as it is
        // added.
        ASSERT_EQ(::mkdir(folder.c_str(), 0700), 0) << folder.size();
    }
    std::string const path = folder + "Profiles.xml";
    ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0);

    PipeRescue rescue(path);
    testing::internal::CaptureStderr();
    m_Host->LoadProfiles(folder);
    std::string const report = testing::internal::GetCapturedStderr();
    EXPECT_FALSE(rescue.Stop()) << "the game waited on the file";
    EXPECT_THAT(report, HasSubstr("cannot be read"));
    EXPECT_THAT(report, HasSubstr("nor moved aside"));
    EXPECT_EQ(m_Host->ProfileCount(), 5u);
    struct stat info;
    // lstat looks at the entry without opening it, so this check cannot block on the pipe, and it
    // would show a link as a link instead of following it.
    ASSERT_EQ(::lstat(path.c_str(), &info), 0);
    EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

namespace
{
// The Action element of a slot's control map.
NoxXMLElement* ActionOf(NoxXMLElement* slot, unsigned int player, BrAction action)
{
    // Child 7 holds the control maps, one for each player. In a map, child 0 is the device and
    // child 1 the list of actions, ordered as in the enumeration, while reports count players and
    // actions from 1.
    return slot->GetChild(7)->GetChild(player)->GetChild(1)->GetChild(static_cast<unsigned int>(action));
}

// Overwrites the three texts of an action as they would stand in a file, unchecked, so a test can
// put in values such as "nan" that the game's own setters may not take.
void Bind(NoxXMLElement* slot, unsigned int player, BrAction action, char const* type, char const* code,
          char const* valid = "1.000000")
{
    NoxXMLElement* element = ActionOf(slot, player, action);
    element->GetChild(0)->SetContent(NoxUnicode(type));
    element->GetChild(1)->SetContent(NoxUnicode(code));
    element->GetChild(2)->SetContent(NoxUnicode(valid));
}

// A player's binding as "type code valid".
std::string Binding(BrProfile& profile, unsigned int player, BrAction action)
{
    // Numbers go through a stream with its usual format, so a valid value of 1.0 appears as "1"
    // and -1.0 as "-1". A key binding reads, for example, "4 35 1".
    BrControlMapInfo const info = profile.GetControlMap(player)->GetControlMapInfo(action);
    std::ostringstream out;
    out << info.m_EventType << " " << info.m_CustomData << " " << info.m_ValidValue;
    return out.str();
}
} // namespace

// A value a player cannot have (a negative count, an unlocked level past the last, a key code that is no key,
// one input bound to two actions of one player) is fitted to its range, or takes its default, with a line on
// standard error, as a missing value is; the rest of the slot is read as it stands, and a save writes the
// fitted value.
TEST_F(BrProfilesFileTest, ValuesOutOfTheirRangeAreFittedAndTold)
{
    // One value out of range in Kim's slot, the state expected after the load, and the text that
    // must follow "profile 2: " in the report.
    struct ValueCase
    {
        char const* what;
        std::function<void(NoxXMLElement* slot)> change; // on slot 2
        std::function<void(BrProfile& profile)> check;
        char const* told; // a part of the line on standard error
    };
    auto const achievement = [](NoxXMLElement* slot, BrAchievementType type)
    { return slot->GetChild(6)->GetChild(static_cast<unsigned int>(type))->GetChild(0); };
    // The cast works for the high score as well as for the plain counters. For a type that is no
    // counter it would give null, which is then dereferenced, so only counting achievements may be
    // asked for.
    auto const count = [](BrProfile& profile, BrAchievementType type)
    { return dynamic_cast<BrAchievementInt*>(profile.GetAchievement(type))->GetCount(); };
    ValueCase const cases[] = {
        {"a negative high score",
         [&](NoxXMLElement* slot)
         { achievement(slot, ACHIEVEMENT_HIGH_SCORE)->SetContent(NoxUnicode("-50")); },
         [&](BrProfile& p) { EXPECT_EQ(count(p, ACHIEVEMENT_HIGH_SCORE), 0); },
         "Acheivements/Acheivement/HighScore held -50"},
        {"a negative count of knocked-out riot cops",
         [&](NoxXMLElement* slot) { achievement(slot, ACHIEVEMENT_RIOT_COP)->SetContent(NoxUnicode("-3")); },
         [&](BrProfile& p) { EXPECT_EQ(count(p, ACHIEVEMENT_RIOT_COP), 0); },
         "Acheivements/Acheivement/RiotCopCount held -3"},
        {"a last level of 99,999,999",
         [](NoxXMLElement* slot) { slot->GetChild(8)->GetChild(0)->SetContent(NoxUnicode("99999999")); },
         [](BrProfile& p) { EXPECT_EQ(p.GetLastLevelDifficulty(DIFFICULTY_EASY), 7); },
         "LastLevelDifficulty/Easy held 99999999"},
        {"a negative last level",
         [](NoxXMLElement* slot) { slot->GetChild(8)->GetChild(3)->SetContent(NoxUnicode("-2")); },
         [](BrProfile& p) { EXPECT_EQ(p.GetLastLevelDifficulty(DIFFICULTY_EXTREME), 0); },
         "LastLevelDifficulty/Extreme held -2"},
        {"a main volume of 99",
         [](NoxXMLElement* slot) { slot->GetChild(1)->SetContent(NoxUnicode("99")); },
         [](BrProfile& p) { EXPECT_EQ(p.GetMainVolume(), 10); },
         "Main held 99, out of its range 0 to 10, and takes 10"},
        {"a music volume of -3",
         [](NoxXMLElement* slot) { slot->GetChild(2)->SetContent(NoxUnicode("-3")); },
         [](BrProfile& p) { EXPECT_EQ(p.GetMusicVolume(), 0); },
         "Music held -3, out of its range 0 to 10, and takes 0"},
        {"a window 100000 wide",
         [](NoxXMLElement* slot) { slot->GetChild(5)->GetChild(0)->SetContent(NoxUnicode("100000")); },
         [](BrProfile& p)
         {
             // The width alone is wrong, yet the height is checked as well: a resolution is judged
             // as a pair and both parts take the default.
             EXPECT_EQ(p.GetResolutionWidth(), 800u);
             EXPECT_EQ(p.GetResolutionHeight(), 600u);
         },
         "Resolution held 100000 x "},
        {"a window taller than wide",
         [](NoxXMLElement* slot)
         {
             // Each number would be allowed by itself; it is the height above the width that makes
             // the pair unusable.
             slot->GetChild(5)->GetChild(0)->SetContent(NoxUnicode("600"));
             slot->GetChild(5)->GetChild(1)->SetContent(NoxUnicode("800"));
         },
         [](BrProfile& p) { EXPECT_EQ(p.GetResolutionWidth(), 800u); },
         "Resolution held 600 x 800, no window of 320 x 200 to 16384 x 16384 no taller than wide, and takes "
         "800 x 600"},
        {"a key code of nan, which reads as Escape",
         [](NoxXMLElement* slot) { Bind(slot, 0, ACTION_JUMP, "4", "nan"); },
         [](BrProfile& p) { EXPECT_EQ(Binding(p, 0, ACTION_JUMP), "4 35 1"); },
         "ControlMaps/ControlMap 1/Actions/Action 5"},
        {"a key code past the last key", [](NoxXMLElement* slot) { Bind(slot, 1, ACTION_UP, "4", "4000"); },
         [](BrProfile& p) { EXPECT_EQ(Binding(p, 1, ACTION_UP), "4 69 1"); },
         "ControlMaps/ControlMap 2/Actions/Action 1"},
        {"an event type no device gives",
         [](NoxXMLElement* slot) { Bind(slot, 0, ACTION_START, "12", "85"); },
         [](BrProfile& p) { EXPECT_EQ(Binding(p, 0, ACTION_START), "4 85 1"); },
         "ControlMaps/ControlMap 1/Actions/Action 8"},
        {"a stick side of nan",
         [](NoxXMLElement* slot)
         {
             // The device is changed first, so that a stick event suits the player's device and
             // the nan is the one thing to be fitted. Left then ends with -1, while its type 8 and
             // its axis 0 stay as written.
             slot->GetChild(7)->GetChild(0)->GetChild(0)->SetContent(NoxUnicode("0"));
             Bind(slot, 0, ACTION_LEFT, "8", "0", "nan");
         },
         [](BrProfile& p)
         {
             EXPECT_EQ(p.GetControlMap(0)->GetInputDevice(), DEVICE_JOYPAD1);
             EXPECT_EQ(Binding(p, 0, ACTION_LEFT), "8 0 -1");
         },
         "ControlMaps/ControlMap 1/Actions/Action 3"},
        {"a device this game does not have",
         [](NoxXMLElement* slot)
         { slot->GetChild(7)->GetChild(1)->GetChild(0)->SetContent(NoxUnicode("7")); },
         [](BrProfile& p) { EXPECT_EQ(p.GetControlMap(1)->GetInputDevice(), DEVICE_KEYBOARD); },
         "ControlMaps/ControlMap 2/Device held 7"},
        {"one key bound to two actions: the later takes its own key",
         [](NoxXMLElement* slot) { Bind(slot, 0, ACTION_HIT, "4", "35"); },
         [](BrProfile& p)
         {
             // The first action in order keeps the shared key: Jump stays on 35 and Hit, which
             // comes after it, goes to 36, its own key.
             EXPECT_EQ(Binding(p, 0, ACTION_JUMP), "4 35 1");
             EXPECT_EQ(Binding(p, 0, ACTION_HIT), "4 36 1");
         },
         "ControlMaps/ControlMap 1/Actions/Action 6"},
        {"one key bound to two actions whose own key is taken: the later takes a key no action holds",
         [](NoxXMLElement* slot)
         {
             // Hit shares 35 with Jump, and its own key 36 is already held by Use. Use comes later
             // in the order, but its binding is valid and is not taken away, so Hit gets 37.
             Bind(slot, 0, ACTION_HIT, "4", "35");
             Bind(slot, 0, ACTION_USE, "4", "36");
         },
         [](BrProfile& p)
         {
             EXPECT_EQ(Binding(p, 0, ACTION_JUMP), "4 35 1");
             EXPECT_EQ(Binding(p, 0, ACTION_HIT), "4 37 1");
             EXPECT_EQ(Binding(p, 0, ACTION_USE), "4 36 1");
         },
         "ControlMaps/ControlMap 1/Actions/Action 6"},
        {"one stick side bound to two actions of a pad",
         [](NoxXMLElement* slot)
         {
             slot->GetChild(7)->GetChild(1)->GetChild(0)->SetContent(NoxUnicode("1"));
             // Up and Use are both on the positive side of axis 1, with 1.0 and 0.5: the different
             // amounts do not make them different inputs. Down, on the negative side of the same
             // axis, is no conflict. Use comes later and is moved to type 6 with code 0, which no
             // row holds.
             char const* const pad[BR_ACTION_COUNT][3] = {
                 {"8", "1", "1.0"}, {"8", "1", "-1.0"}, {"8", "0", "-1.0"}, {"8", "0", "1.0"},
                 {"6", "1", "1.0"}, {"6", "2", "1.0"},  {"8", "1", "0.5"},  {"6", "10", "1.0"}};
             // All eight actions are bound to the pad, so that no keyboard binding is left to be
             // fitted and the report stays at one line.
             for (int a = 0; a < BR_ACTION_COUNT; ++a)
                 Bind(slot, 1, static_cast<BrAction>(a), pad[a][0], pad[a][1], pad[a][2]);
         },
         [](BrProfile& p)
         {
             EXPECT_EQ(Binding(p, 1, ACTION_UP), "8 1 1");
             EXPECT_EQ(Binding(p, 1, ACTION_USE), "6 0 1");
         },
         "ControlMaps/ControlMap 2/Actions/Action 7"},
    };
    for (ValueCase const& c : cases)
    {
        SCOPED_TRACE(c.what);
        TestTempDir dir;
        std::string const folder = dir.Path().string() + "/";
        std::unique_ptr<NoxXMLElement> tree = KimsProfiles();
        NoxXMLElement* slot = tree->GetChild(1);
        c.change(slot);
        testfiles::WriteText(folder + "Profiles.xml", CompressedText(tree.get()));

        BrProfileTestHost host;
        testing::internal::CaptureStderr();
        host.LoadProfiles(folder);
        std::string const report = testing::internal::GetCapturedStderr();
        EXPECT_FALSE(BrProfilesFile::WasUnreadable());
        // The report counts slots from 1, so the slot at index 1 appears as profile 2.
        EXPECT_THAT(report, HasSubstr(std::string("profile 2: ") + c.told)) << report;
        // Every fitted value has an indented line of its own, so counting the indented line starts
        // shows that no neighbouring value was changed along with it.
        EXPECT_EQ(testfiles::CountOf(report, "\n  "), 1) << "one line for the one value fitted: " << report;
        BrProfile& kim = *host.Profile(1);
        c.check(kim);
        // Kim's other values differ from the defaults, so finding them shows that one bad value
        // did not reset the slot.
        EXPECT_EQ(kim.GetName(), "Kim");
        EXPECT_EQ(kim.GetFxVolume(), 4);
        EXPECT_EQ(kim.GetLastLevelDifficulty(DIFFICULTY_NORMAL), 4);
        EXPECT_EQ(count(kim, ACHIEVEMENT_ZEV), 6);

        // Saved, the fitted value is what the file holds: the next start has nothing to say.
        kim.Save();
        testing::internal::CaptureStderr();
        BrProfileTestHost again;
        again.LoadProfiles(folder);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
        // The same check on the second host proves that the fitted value itself was saved; an
        // empty report alone would also fit a value lost on the way.
        c.check(*again.Profile(1));
    }
}
