/*
 * Checks a profile's achievements from three sides: the object in memory, the pop-ups the host
 * records and the Profiles.xml on disk. A change that counts goes from Add or SetAccomplished
 * through a save of the profile to a pop-up when the goal is first reached; a refused or repeated
 * change does neither. The fixture loads the first slot from a temporary directory and counts file
 * writes from there on. In the document that slot keeps its achievements in child 6, one wrapper
 * per type whose first child holds the value. The table of expected classes, texts and thresholds
 * is indexed by achievement type, so both follow the same order.
 */
#include "../Profile/BrProfileSnapshot.h"
#include "../Profile/BrProfileTestHost.h"
#include "TestFiles.h"
#include "TestTempDir.h"

#include "BrAchievementArcheology.h"
#include "BrAchievementBrawler.h"
#include "BrAchievementChrono.h"
#include "BrAchievementCreators.h"
#include "BrAchievementGroupEffort.h"
#include "BrAchievementHighScore.h"
#include "BrAchievementLvlFive.h"
#include "BrAchievementLvlSix.h"
#include "BrAchievementLvlTwo.h"
#include "BrAchievementTrinity.h"
#include "BrGameAssetFileException.h"
#include "NoxArrayException.h"
#include "NoxGameAsset.h"
#include "NoxTimer.h"
#include "NoxXMLElement.h"
#include "NoxXMLFile.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>

using testfiles::MessageOf;

namespace
{
// What one achievement type is expected to show and store. The title and text are keys, which the
// test host turns into "text of " plus the key.
struct Kind
{
    BrAchievementType type;
    char const* element;
    char const* title;
    char const* text;
    char const* icon;
    int reachedAt; // 0 for yes/no achievements
};

// The rows must stay in the order of the type values, because tests look a row up as kAll[type].
// With 31 rows the indexes run from 0 (Brawler) to 30 (LvlSix).
Kind const kAll[ACHIEVEMENT_COUNT] = {
    {ACHIEVEMENT_BRAWLER, "Brawler", "LOC11140", "LOC01173", "Achievement_Brawlers", 0},
    {ACHIEVEMENT_BRAWLER_CHIEF, "BrawlerChief", "LOC11141", "LOC01174", "Achievement_BrawlersEnChef", 0},
    {ACHIEVEMENT_BRAWLER_SUPREME, "BrawlerSupreme", "LOC11142", "LOC01175", "Achievement_BrawlersSupreme", 0},
    {ACHIEVEMENT_TOUGH_GUY, "ToughGuy", "LOC11143", "LOC01176", "Achievement_DurACuire", 0},
    {ACHIEVEMENT_GROUP_EFFORT, "GroupEffort", "LOC11144", "LOC01177", "Achievement_EffortGroupe", 0},
    {ACHIEVEMENT_TRINITY, "Trinity", "LOC11145", "LOC01178", "Achievement_SainteTrinite", 0},
    {ACHIEVEMENT_TO_BE, "ToBe", "LOC11146", "LOC01179", "Achievement_ToBe", 0},
    {ACHIEVEMENT_NOT_TO_BE, "NotToBe", "LOC11147", "LOC01180", "Achievement_NotToBe", 0},
    {ACHIEVEMENT_HIGH_SCORE, "HighScore", "LOC11148", "LOC01181", "Achievement_ChampionHighScore", 50000},
    {ACHIEVEMENT_FIRST_ARENA, "FirstArena", "LOC11149", "LOC01182", "Achievement_Challenger", 0},
    {ACHIEVEMENT_ALL_ARENA, "AllArena", "LOC11150", "LOC01183", "Achievement_Survivant", 6},
    {ACHIEVEMENT_FIRST_TIME_ATTACK, "FirstTimeAttack", "LOC11153", "LOC01186", "Achievement_HommePresse", 0},
    {ACHIEVEMENT_ALL_TIME_ATTACK, "AllTimeAttack", "LOC11154", "LOC01187", "Achievement_Rocketman", 6},
    {ACHIEVEMENT_CHRONO, "Chrono", "LOC11155", "LOC01188", "Achievement_Sprinter", 0},
    {ACHIEVEMENT_COOP_ATTACK, "CoopAttackCount", "LOC11156", "LOC01189", "Achievement_CopainsDabord", 20},
    {ACHIEVEMENT_SPECIAL_HIT, "SpecialHitCount", "LOC11157", "LOC01190", "Achievement_CeintureNoire", 50},
    {ACHIEVEMENT_ARCHEOLOGY, "Archeology", "LOC11158", "LOC01191", "Achievement_Archeologue", 0},
    {ACHIEVEMENT_WEAPON_ATTACK, "WeaponAttackCount", "LOC11159", "LOC01192", "Achievement_ArmeFatale", 50},
    {ACHIEVEMENT_PRETTY_FACE, "FratBoyCount", "LOC11160", "LOC01193", "Achievement_FratBoy", 50},
    {ACHIEVEMENT_IVY, "IvyCount", "LOC11161", "LOC01194", "Achievement_Pouffe", 50},
    {ACHIEVEMENT_SECU, "SecuCount", "LOC11162", "LOC01195", "Achievement_Agent", 30},
    {ACHIEVEMENT_FAT_CAT, "FatCatCount", "LOC11163", "LOC01196", "Achievement_FatCat", 30},
    {ACHIEVEMENT_YUPPIE, "YuppieCount", "LOC11164", "LOC01197", "Achievement_Yuppie", 20},
    {ACHIEVEMENT_RIOT_COP, "RiotCopCount", "LOC11165", "LOC01198", "Achievement_RiotCop", 20},
    {ACHIEVEMENT_ZEV, "ZEVCount", "LOC11166", "LOC01199", "Achievement_ZEV", 20},
    {ACHIEVEMENT_LVL_ONE, "LvlOne", "LOC11167", "LOC01200", "Achievement_L1", 0},
    {ACHIEVEMENT_LVL_TWO, "LvlTwo", "LOC11168", "LOC01201", "Achievement_L2", 0},
    {ACHIEVEMENT_LVL_THREE, "LvlThree", "LOC11169", "LOC01202", "Achievement_L3", 0},
    {ACHIEVEMENT_LVL_FOUR, "LvlFour", "LOC11170", "LOC01203", "Achievement_L4", 0},
    {ACHIEVEMENT_LVL_FIVE, "LvlFive", "LOC11171", "LOC01204", "Achievement_L5", 0},
    {ACHIEVEMENT_LVL_SIX, "LvlSix", "LOC11172", "LOC01205", "Achievement_L6", 0},
};

// Each test gets its own directory, host and loaded profile, so counts, pop-ups and file content
// start afresh.
class BrAchievementTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_Host.LoadProfiles(m_Dir.Path().string() + "/");
        m_Profile = m_Host.Profile(0);
        // The write counter is shared by the process and not reset, so its value is noted here.
        // Taking it after loading keeps writes made by the load itself out of Writes().
        m_Writes = BrProfilesFile::GetWriteCount();
    }

    template <typename T = BrAchievement> T* Get(BrAchievementType type) const
    {
        // Gives null both for a type without an achievement and for one of another class, which
        // lets tests check the class by comparing with null.
        return dynamic_cast<T*>(m_Profile->GetAchievement(type));
    }
    unsigned long Writes() const { return BrProfilesFile::GetWriteCount() - m_Writes; }
    // The achievement's element of the first slot, as the file on disk holds it.
    std::unique_ptr<NoxXMLFile> Disk() const
    {
        // The file is parsed anew instead of asking the loaded document, so a value that was
        // changed in memory but not saved does not show. Elements belong to the returned document:
        // a caller that keeps a pointer to one must keep the document too.
        std::unique_ptr<NoxXMLFile> document(new NoxXMLFile);
        std::vector<unsigned char> const bytes =
            testfiles::ReadBytes(m_Dir.Path().string() + "/Profiles.xml");
        document->LoadFromMemory(bytes.data(), static_cast<unsigned long>(bytes.size()));
        return document;
    }
    // Picks the wrapper by position, so this holds only while the file has its wrappers in type
    // order. The content is copied into a string before the temporary document is destroyed at the
    // end of the statement. It suits achievements with one value, not those that keep several
    // children.
    std::string OnDisk(BrAchievementType type) const
    {
        return Disk()
            ->GetXMLRoot()
            ->GetChild(0)
            ->GetChild(6)
            ->GetChild(type)
            ->GetChild(0)
            ->GetContent()
            .ToUTF8();
    }
    // The achievement container of the first slot in the loaded document.
    NoxXMLElement* Container() const
    {
        // This is the document the profile loads from and saves to, so a test can edit it and call
        // Load without touching the file.
        return BrProfilesFile::GetDocument(m_Host.GetFileManager())->GetXMLRoot()->GetChild(0)->GetChild(6);
    }
    void ExpectPopUp(Kind const& kind, size_t index = 0) const
    {
        // A failed ASSERT leaves this helper before the index is used, but the calling test goes
        // on.
        ASSERT_GT(m_Host.m_PopUps.size(), index);
        BrProfileTestHost::PopUp const& shown = m_Host.m_PopUps[index];
        EXPECT_EQ(shown.title, NoxUnicode("text of ") + kind.title);
        EXPECT_EQ(shown.text, NoxUnicode("text of ") + kind.text);
        EXPECT_EQ(shown.icon, kind.icon);
    }

    // Declared before the host so that it is destroyed after it: members go in reverse order, and
    // the directory outlives the object that uses its files.
    TestTempDir m_Dir;
    BrProfileTestHost m_Host;
    BrProfile* m_Profile = nullptr;
    unsigned long m_Writes = 0;
};

// Builds the same class as the registered Brawler creator but is another function. The registry
// tells creators apart by function, so this one counts as a conflict.
BrAchievement* CreateOther(BrApplication* application)
{
    return new BrAchievementBrawler(application);
}
} // namespace

// Ties each table row to the object the profile made: its texts, element name, class and
// threshold, and the wrapper it accepts in the default document.
TEST_F(BrAchievementTest, EveryTypeHasItsClassTextsAndElement)
{
    EXPECT_EQ(m_Profile->GetNbAchievements(), ACHIEVEMENT_COUNT);
    for (Kind const& kind : kAll)
    {
        SCOPED_TRACE(kind.element);
        BrAchievement* achievement = m_Profile->GetAchievement(kind.type);
        ASSERT_NE(achievement, nullptr);
        EXPECT_EQ(achievement->GetName(), kind.title);
        EXPECT_EQ(achievement->GetText(), kind.text);
        EXPECT_EQ(achievement->GetIcon(), kind.icon);
        EXPECT_STREQ(achievement->GetElementName(), kind.element);
        EXPECT_EQ(achievement->GetLoc(NoxUnicode(kind.title)), NoxUnicode("text of ") + kind.title);
        // A threshold above 0 means a counter class, 0 a yes/no class. Get returns null on the
        // wrong one; the counter branch uses the result directly.
        if (kind.reachedAt > 0)
            EXPECT_EQ(Get<BrAchievementInt>(kind.type)->GetReachedAt(), kind.reachedAt);
        else
            EXPECT_NE(Get<BrAchievementBool>(kind.type), nullptr);
        // The default file holds the wrapper of each type in type order.
        EXPECT_TRUE(achievement->IsCorrectNode(Container()->GetChild(kind.type)));
        // The wrapper of the next type must be refused. The remainder wraps the last one round:
        // (30 + 1) % 31 = 0, so LvlSix is tried on Brawler's wrapper.
        EXPECT_FALSE(achievement->IsCorrectNode(Container()->GetChild((kind.type + 1) % ACHIEVEMENT_COUNT)));
    }
    // These types have rules of their own, so a plain yes/no or counter object would not do.
    EXPECT_NE(Get<BrAchievementTrinity>(ACHIEVEMENT_TRINITY), nullptr);
    EXPECT_NE(Get<BrAchievementGroupEffort>(ACHIEVEMENT_GROUP_EFFORT), nullptr);
    EXPECT_NE(Get<BrAchievementChrono>(ACHIEVEMENT_CHRONO), nullptr);
    EXPECT_NE(Get<BrAchievementArcheology>(ACHIEVEMENT_ARCHEOLOGY), nullptr);
    EXPECT_NE(Get<BrAchievementHighScore>(ACHIEVEMENT_HIGH_SCORE), nullptr);
    EXPECT_STREQ(Get<BrAchievementLvlSix>(ACHIEVEMENT_LVL_SIX)->GetElementName(), "LvlSix");
    // 31 is one past the last type and -1 one before the first; both give null instead of reading
    // outside the entries.
    EXPECT_EQ(m_Profile->GetAchievement(static_cast<BrAchievementType>(31)), nullptr);
    EXPECT_EQ(m_Profile->GetAchievement(static_cast<BrAchievementType>(-1)), nullptr);
}

// Registering the same function again for a type succeeds without effect, another function for a
// taken type throws, and a type out of range is refused with false.
TEST_F(BrAchievementTest, RegistryKeepsOneCreatorPerType)
{
    EXPECT_TRUE(BrProfile::Register(ACHIEVEMENT_BRAWLER, CreateAchievement_Brawler));
    EXPECT_TRUE(BrProfile::Register(ACHIEVEMENT_BRAWLER, CreateAchievement_Brawler));
    EXPECT_EQ(MessageOf<NoxException>([] { BrProfile::Register(ACHIEVEMENT_BRAWLER, CreateOther); }),
              "Achievement already registered");
    EXPECT_FALSE(BrProfile::Register(static_cast<BrAchievementType>(31), CreateOther));

    // An existing object is handed back; nothing new is counted.
    BrAchievement* existing = m_Profile->GetAchievement(ACHIEVEMENT_ZEV);
    // Creation on a filled entry must return the object already there, since replacing it would
    // leave pointers such as this one dangling.
    EXPECT_EQ(m_Profile->CreateAchievement(ACHIEVEMENT_ZEV), existing);
    EXPECT_EQ(m_Profile->GetNbAchievements(), ACHIEVEMENT_COUNT);
    EXPECT_EQ(m_Profile->CreateAchievement(static_cast<BrAchievementType>(31)), nullptr);

    // A fresh profile before Init: every entry empty; creation fills one entry at a time.
    BrProfile fresh(nullptr);
    EXPECT_EQ(fresh.GetNbAchievements(), 0u);
    EXPECT_EQ(fresh.GetAchievement(ACHIEVEMENT_BRAWLER), nullptr);
    BrAchievement* made = fresh.CreateAchievement(ACHIEVEMENT_LVL_TWO);
    EXPECT_NE(dynamic_cast<BrAchievementLvlTwo*>(made), nullptr);
    EXPECT_EQ(fresh.GetNbAchievements(), 1u);
    // After this the pointer in made must not be used; the entry is empty again.
    fresh.DeleteAchievements();
    EXPECT_EQ(fresh.GetAchievement(ACHIEVEMENT_LVL_TWO), nullptr);
}

// A counter below its threshold saves on each Add, whatever the amount. The Add that reaches it
// also announces, and later ones neither count nor save.
TEST_F(BrAchievementTest, CountersSaveEachStepAndAnnounceTheThresholdOnce)
{
    // Nineteen knock-outs save nineteen times; the twentieth saves, then announces.
    BrAchievementInt* yuppie = Get<BrAchievementInt>(ACHIEVEMENT_YUPPIE);
    for (int i = 0; i < 19; ++i)
        yuppie->Add(1);
    EXPECT_EQ(Writes(), 19u);
    EXPECT_TRUE(m_Host.m_PopUps.empty());
    EXPECT_FALSE(yuppie->IsAccomplished());
    yuppie->Add(1);
    EXPECT_EQ(Writes(), 20u);
    ExpectPopUp(kAll[ACHIEVEMENT_YUPPIE]);
    EXPECT_EQ(OnDisk(ACHIEVEMENT_YUPPIE), "20");
    // The 21st knock-out is dropped: the count stays at 20 and neither the file nor the pop-ups
    // change.
    yuppie->Add(1);
    EXPECT_EQ(yuppie->GetCount(), 20);
    EXPECT_EQ(Writes(), 20u);
    EXPECT_EQ(m_Host.m_PopUps.size(), 1u);

    // The same rule for every counter, with its own threshold and texts.
    for (Kind const& kind : kAll)
    {
        // The high score is left out because it does not save below its threshold, and the Yuppie
        // counter because it has already reached 20 above.
        if (kind.reachedAt == 0 || kind.type == ACHIEVEMENT_HIGH_SCORE || kind.type == ACHIEVEMENT_YUPPIE)
            continue;
        SCOPED_TRACE(kind.element);
        BrAchievementInt* counter = Get<BrAchievementInt>(kind.type);
        m_Host.m_PopUps.clear();
        unsigned long const before = Writes();
        // One large step brings the counter just short. With a threshold of 50 this adds 49 in one
        // write, the next Add(1) makes the second write, and the last makes none, hence 2.
        counter->Add(kind.reachedAt - 1);
        EXPECT_FALSE(counter->IsAccomplished());
        EXPECT_TRUE(m_Host.m_PopUps.empty());
        counter->Add(1);
        EXPECT_TRUE(counter->IsAccomplished());
        ExpectPopUp(kind);
        counter->Add(1);
        EXPECT_EQ(counter->GetCount(), kind.reachedAt);
        EXPECT_EQ(Writes() - before, 2u);
        EXPECT_EQ(m_Host.m_PopUps.size(), 1u);
        EXPECT_EQ(OnDisk(kind.type), std::to_string(kind.reachedAt));
    }
}

TEST_F(BrAchievementTest, ACountThatJumpsPastTheThresholdStaysWhereItLanded)
{
    BrAchievementInt* zev = Get<BrAchievementInt>(ACHIEVEMENT_ZEV);
    zev->Add(18);
    zev->Add(5);
    // The count is not cut to the threshold: 18 + 5 = 23 is kept although 20 was enough. Once
    // reached, the following Add leaves it at 23.
    EXPECT_EQ(zev->GetCount(), 23);
    EXPECT_TRUE(zev->IsAccomplished());
    EXPECT_EQ(m_Host.m_PopUps.size(), 1u);
    zev->Add(1);
    EXPECT_EQ(zev->GetCount(), 23);

    // A count read from a file may be anything; additions stop at the ends of the range.
    BrAchievementInt* ivy = Get<BrAchievementInt>(ACHIEVEMENT_IVY);
    // Edits the loaded document, which Load then reads into the same objects, so the ivy pointer
    // taken before stays good.
    Container()->GetChild(ACHIEVEMENT_IVY)->GetChild(0)->SetContent(NoxUnicode("-2147483648"));
    m_Profile->Load();
    ivy->Add(-1);
    // The lowest int is written as a sum because 2147483648 alone does not fit an int. Subtracting
    // 1 from it must stay there; wrapping round would give a large positive count that passes the
    // threshold.
    EXPECT_EQ(ivy->GetCount(), -2147483647 - 1);
    EXPECT_FALSE(ivy->IsAccomplished());
}

// Below 50000 the score lives in memory only; reaching it saves and announces once. After that
// lower scores and additions are ignored until the slot is reset.
TEST_F(BrAchievementTest, HighScoreSavesOnlyWhenTheScoreReachesIt)
{
    BrAchievementHighScore* score = Get<BrAchievementHighScore>(ACHIEVEMENT_HIGH_SCORE);
    score->SetCount(30000);
    score->SetCount(49999);
    EXPECT_EQ(Writes(), 0u);
    EXPECT_TRUE(m_Host.m_PopUps.empty());
    // Other saves of the profile leave the file's 0 while the score is unreached.
    m_Profile->Save();
    EXPECT_EQ(OnDisk(ACHIEVEMENT_HIGH_SCORE), "0");
    EXPECT_EQ(score->GetCount(), 49999);

    score->SetCount(50000);
    // One write is the explicit Save above, the other comes from reaching 50000.
    EXPECT_EQ(Writes(), 2u);
    ExpectPopUp(kAll[ACHIEVEMENT_HIGH_SCORE]);
    EXPECT_EQ(OnDisk(ACHIEVEMENT_HIGH_SCORE), "50000");
    score->SetCount(10);
    score->Add(5);
    EXPECT_EQ(score->GetCount(), 50000);
    EXPECT_EQ(Writes(), 2u);
    EXPECT_EQ(m_Host.m_PopUps.size(), 1u);

    // A reset slot does not get the earlier owner's score back at the next load.
    m_Profile->Activate(NoxUnicode("Next owner"));
    EXPECT_EQ(OnDisk(ACHIEVEMENT_HIGH_SCORE), "0");
    // Loading must find the 0 written by Activate. If the old 50000 were still in the file, the
    // new owner would get it here.
    m_Profile->Load();
    EXPECT_EQ(score->GetCount(), 0);

    // Add follows the same rule as SetCount.
    score->Add(49999);
    EXPECT_EQ(OnDisk(ACHIEVEMENT_HIGH_SCORE), "0");
    score->Add(1);
    EXPECT_EQ(OnDisk(ACHIEVEMENT_HIGH_SCORE), "50000");
}

TEST_F(BrAchievementTest, YesNoAchievementsAnnounceOnlyTheChangeToReached)
{
    for (Kind const& kind : kAll)
    {
        // The four types left out do not take a plain true: they first check heroes, tablets, the
        // clock or the number of players. Their own tests cover them.
        bool const plain = kind.reachedAt == 0 && kind.type != ACHIEVEMENT_TRINITY &&
                           kind.type != ACHIEVEMENT_ARCHEOLOGY && kind.type != ACHIEVEMENT_CHRONO &&
                           kind.type != ACHIEVEMENT_GROUP_EFFORT;
        if (!plain)
            continue;
        SCOPED_TRACE(kind.element);
        BrAchievementBool* flag = Get<BrAchievementBool>(kind.type);
        m_Host.m_PopUps.clear();
        unsigned long const before = Writes();
        flag->SetAccomplished(true);
        EXPECT_TRUE(flag->IsAccomplished());
        ExpectPopUp(kind);
        EXPECT_EQ(Writes() - before, 1u);
        EXPECT_EQ(OnDisk(kind.type), "1");
        // Setting true again is no change, so there is no write. Going back to false is one: it
        // saves "0" but shows nothing, which leaves one pop-up and two writes.
        flag->SetAccomplished(true);
        EXPECT_EQ(Writes() - before, 1u);
        flag->SetAccomplished(false);
        EXPECT_FALSE(flag->IsAccomplished());
        EXPECT_EQ(Writes() - before, 2u);
        EXPECT_EQ(m_Host.m_PopUps.size(), 1u);
        EXPECT_EQ(OnDisk(kind.type), "0");
    }
}

// The flag is set from the negated continue setting, as a run's end would do. A run without a
// continue reaches it with one write and one pop-up; a later run with one takes it back with a
// second write and no pop-up.
TEST_F(BrAchievementTest, ToughGuyIsClearedByARunWithAContinue)
{
    BrAchievementBool* toughGuy = Get<BrAchievementBool>(ACHIEVEMENT_TOUGH_GUY);
    m_Profile->SetUseContinue(false);
    toughGuy->SetAccomplished(!m_Profile->GetUseContinue());
    m_Profile->SetUseContinue(true);
    toughGuy->SetAccomplished(!m_Profile->GetUseContinue());
    EXPECT_FALSE(toughGuy->IsAccomplished());
    EXPECT_EQ(m_Host.m_PopUps.size(), 1u);
    EXPECT_EQ(Writes(), 2u);
}

TEST_F(BrAchievementTest, StoryEndReachesTheBrawlerRanksOfItsDifficulty)
{
    // The pop-ups expected for one difficulty, in the order they must appear.
    struct Case
    {
        BrDifficulty difficulty;
        std::vector<BrAchievementType> shown;
    };
    std::vector<Case> const cases = {
        {DIFFICULTY_EASY, {ACHIEVEMENT_BRAWLER}},
        {DIFFICULTY_NORMAL, {ACHIEVEMENT_BRAWLER}},
        {DIFFICULTY_HARD, {ACHIEVEMENT_BRAWLER, ACHIEVEMENT_BRAWLER_CHIEF}},
        {DIFFICULTY_EXTREME, {ACHIEVEMENT_BRAWLER, ACHIEVEMENT_BRAWLER_SUPREME, ACHIEVEMENT_BRAWLER_CHIEF}},
    };
    for (Case const& test : cases)
    {
        SCOPED_TRACE(test.difficulty);
        // Resets the slot first. Otherwise Brawler, reached in the case before, would still be set
        // and would not be announced again.
        m_Profile->Activate(NoxUnicode("Ranks"));
        m_Host.m_PopUps.clear();
        m_Profile->SetDifficulty(test.difficulty);
        // The closing sequence's calls, in its order.
        Get<BrAchievementBool>(ACHIEVEMENT_BRAWLER)->SetAccomplished(true);
        if (m_Profile->GetDifficulty() == DIFFICULTY_EXTREME)
            Get<BrAchievementBool>(ACHIEVEMENT_BRAWLER_SUPREME)->SetAccomplished(true);
        // Relies on the order of the difficulty values: extreme is above hard, so it earns this
        // rank as well, after the supreme one.
        if (m_Profile->GetDifficulty() >= DIFFICULTY_HARD)
            Get<BrAchievementBool>(ACHIEVEMENT_BRAWLER_CHIEF)->SetAccomplished(true);
        // The sizes must match before the loop below pairs pop-ups with types by index.
        ASSERT_EQ(m_Host.m_PopUps.size(), test.shown.size());
        for (size_t i = 0; i < test.shown.size(); ++i)
            ExpectPopUp(kAll[test.shown[i]], i);
    }
}

// An achievement of three parts: each call can record at most one hero, and the third one
// completes it. The steps build on each other.
TEST_F(BrAchievementTest, TrinityCollectsTheFirstPlayersHeroOfRunsFromTheBeginning)
{
    BrAchievementTrinity* trinity = Get<BrAchievementTrinity>(ACHIEVEMENT_TRINITY);
    // One call to SetAccomplished(true) and the state after it. The writes and pop-ups are running
    // totals, not the change made by the step.
    struct Step
    {
        bool fromBeginning;
        std::vector<std::string> players;
        char const* heroes; // Dozi, Razad, Zerido after the step
        unsigned long writes;
        size_t popUps;
    };
    std::vector<Step> const steps = {
        {false, {"Dozi"}, "000", 0, 0},           // begun from a later level: nothing recorded
        {true, {"Dozi"}, "100", 1, 0},            // recorded and saved, not announced
        {true, {"Dozi"}, "100", 1, 0},            // the same hero again changes nothing
        {true, {"Doze"}, "100", 1, 0},            // not a hero of the players
        {true, {"Razad", "Zerido"}, "110", 2, 0}, // only the first player counts
        {true, {"Zerido"}, "111", 3, 1},          // the third hero reaches it
        {true, {"Dozi"}, "111", 3, 1},            // once reached, nothing more happens
    };
    for (Step const& step : steps)
    {
        SCOPED_TRACE(step.players[0]);
        trinity->SetStartFromBeginning(step.fromBeginning);
        m_Host.m_Players = step.players;
        trinity->SetAccomplished(true);
        // The flags print as 0 or 1, so Dozi and Razad without Zerido give "110".
        std::string const heroes = std::to_string(trinity->GetDozi()) + std::to_string(trinity->GetRazad()) +
                                   std::to_string(trinity->GetZerido());
        EXPECT_EQ(heroes, step.heroes);
        EXPECT_EQ(trinity->IsAccomplished(), std::string(step.heroes) == "111");
        EXPECT_EQ(Writes(), step.writes);
        EXPECT_EQ(m_Host.m_PopUps.size(), step.popUps);
    }
    ExpectPopUp(kAll[ACHIEVEMENT_TRINITY]);
    // The parsed document is kept in a variable because element points into it. Child 6 holds the
    // achievements, child 5 of it is Trinity, and the third value below that is Zerido's.
    std::unique_ptr<NoxXMLFile> const disk = Disk();
    NoxXMLElement const* element = disk->GetXMLRoot()->GetChild(0)->GetChild(6)->GetChild(5)->GetChild(0);
    EXPECT_EQ(element->GetChild(2)->GetContent(), "1");

    // False forgets every hero and saves, silently; the start flag stays.
    trinity->SetAccomplished(false);
    EXPECT_FALSE(trinity->IsAccomplished() || trinity->GetDozi() || trinity->GetRazad() ||
                 trinity->GetZerido());
    EXPECT_TRUE(trinity->GetStartFromBeginning());
    EXPECT_EQ(Writes(), 4u);
    // Clearing writes even when no hero is left to forget, so the total goes from 4 to 5.
    trinity->SetAccomplished(false);
    EXPECT_EQ(Writes(), 5u);
    EXPECT_EQ(m_Host.m_PopUps.size(), 1u);
}

// A load or save looks at all child names before it touches a value. A wrong name therefore throws
// with both the object and the document as they were, instead of half changed.
TEST_F(BrAchievementTest, TrinityAndArcheologyReadTheirChildrenAfterCheckingEveryName)
{
    BrAchievementTrinity* trinity = Get<BrAchievementTrinity>(ACHIEVEMENT_TRINITY);
    NoxXMLElement* wrapper = Container()->GetChild(ACHIEVEMENT_TRINITY);
    NoxXMLElement* heroes = wrapper->GetChild(0);
    struct Case
    {
        char const* values[3];
        bool reached;
    };
    // Values are read as numbers, not zero meaning true: "7" counts as recorded and "x" does not.
    // The last case leaves Dozi and Zerido set and Razad clear, which the checks below start from.
    for (Case const& test :
         {Case{{"1", "1", "1"}, true}, Case{{"1", "0", "1"}, false}, Case{{"7", "x", "1"}, false}})
    {
        for (unsigned int i = 0; i < 3; ++i)
            heroes->GetChild(i)->SetContent(NoxUnicode(test.values[i]));
        trinity->LoadFromAchievementRoot(wrapper);
        EXPECT_EQ(trinity->IsAccomplished(), test.reached);
        EXPECT_TRUE(trinity->GetDozi());
    }
    EXPECT_FALSE(trinity->GetRazad());
    // The first two names are swapped and the second value is set to 1. A load that took values by
    // position before checking names would set Razad.
    heroes->GetChild(0)->SetName("Razad");
    heroes->GetChild(1)->SetName("Dozi");
    heroes->GetChild(1)->SetContent(NoxUnicode("1"));
    EXPECT_EQ(MessageOf<BrGameAssetFileException>([&] { trinity->LoadFromAchievementRoot(wrapper); }),
              "Invalid node found in Profiles.xml, should be 'Dozi'");
    EXPECT_FALSE(trinity->GetRazad());
    EXPECT_EQ(MessageOf<BrGameAssetFileException>([&] { trinity->SaveToAchievementRoot(wrapper); }),
              "Invalid node found in Profiles.xml, should be 'Dozi'");
    // Razad is clear in memory, so a save that wrote before checking would have put 0 here.
    EXPECT_EQ(heroes->GetChild(1)->GetContent(), "1");
    NoxXMLElement* zerido = heroes->GetChild(2);
    // The names are put right again so that the missing third child is the sole reason for the
    // exception. RemoveChild only detaches the element, so the test deletes it.
    heroes->RemoveChild(zerido);
    heroes->GetChild(0)->SetName("Dozi");
    heroes->GetChild(1)->SetName("Razad");
    EXPECT_THROW(trinity->LoadFromAchievementRoot(wrapper), NoxArrayException);
    delete zerido;

    BrAchievementArcheology* archeology = Get<BrAchievementArcheology>(ACHIEVEMENT_ARCHEOLOGY);
    NoxXMLElement* tablets = Container()->GetChild(ACHIEVEMENT_ARCHEOLOGY)->GetChild(0);
    for (unsigned int i = 0; i < 6; ++i)
        tablets->GetChild(i)->SetContent(NoxUnicode("1"));
    archeology->LoadFromAchievementRoot(Container()->GetChild(ACHIEVEMENT_ARCHEOLOGY));
    EXPECT_TRUE(archeology->IsAccomplished());
    // The fifth value changes to 0 while the sixth name is wrong in the case of one letter. Tablet
    // 4 must still be set after the throw, as the names are checked before the values are read.
    tablets->GetChild(4)->SetContent(NoxUnicode("0"));
    tablets->GetChild(5)->SetName("KungFu");
    EXPECT_EQ(MessageOf<BrGameAssetFileException>(
                  [&]
                  { archeology->LoadFromAchievementRoot(Container()->GetChild(ACHIEVEMENT_ARCHEOLOGY)); }),
              "Invalid node found in Profiles.xml, should be 'Kungfu'");
    EXPECT_TRUE(archeology->GetTablet(4));
    tablets->GetChild(5)->SetName("Kungfu");
    // With the name right again the same load succeeds, and the 0 takes the achievement back: a
    // load can also make it unreached.
    archeology->LoadFromAchievementRoot(Container()->GetChild(ACHIEVEMENT_ARCHEOLOGY));
    EXPECT_FALSE(archeology->IsAccomplished());
    EXPECT_FALSE(archeology->GetTablet(4));
    EXPECT_TRUE(archeology->GetTablet(5));
}

// Each new tablet saves once and the sixth announces. Repeats, other asset types, null and a plain
// true change nothing.
TEST_F(BrAchievementTest, ArcheologyCollectsTheSixTabletsInAnyOrder)
{
    BrAchievementArcheology* archeology = Get<BrAchievementArcheology>(ACHIEVEMENT_ARCHEOLOGY);
    NoxGameAsset judo;
    judo.SetType(NoxUnicode("TabletteJudo"));
    archeology->SetAccomplished(&judo);
    archeology->SetAccomplished(&judo);
    EXPECT_EQ(Writes(), 1u);
    NoxGameAsset other;
    other.SetType(NoxUnicode("Hamburger"));
    archeology->SetAccomplished(&other);
    // The cast names the overload that takes an asset, beside the one for bool called next.
    archeology->SetAccomplished(static_cast<NoxGameAsset const*>(nullptr));
    archeology->SetAccomplished(true);
    EXPECT_EQ(Writes(), 1u);
    EXPECT_FALSE(archeology->IsAccomplished());

    // Four new tablets raise the writes from 1 to 5. Indexes 1 and 4 are left out: they are Judo,
    // already recorded, and Kendo, which completes the six below.
    for (unsigned int i : {5u, 0u, 3u, 2u})
        archeology->RecordTablet(NoxUnicode(BrAchievementArcheology::GetTabletType(i)));
    EXPECT_EQ(Writes(), 5u);
    EXPECT_TRUE(m_Host.m_PopUps.empty());
    archeology->RecordTablet(NoxUnicode("TabletteKendo"));
    EXPECT_EQ(Writes(), 6u);
    EXPECT_TRUE(archeology->IsAccomplished());
    ExpectPopUp(kAll[ACHIEVEMENT_ARCHEOLOGY]);
    EXPECT_STREQ(BrAchievementArcheology::GetTabletType(0), "TabletteAkido");
    // Keeps the parsed file alive for element; child 16 is Archeology in type order.
    std::unique_ptr<NoxXMLFile> const disk = Disk();
    NoxXMLElement const* element = disk->GetXMLRoot()->GetChild(0)->GetChild(6)->GetChild(16)->GetChild(0);
    for (unsigned int i = 0; i < 6; ++i)
        EXPECT_EQ(element->GetChild(i)->GetContent(), "1") << BrAchievementArcheology::GetTabletElement(i);
}

// The time passed on the profile's timer must be above 30 seconds: exactly 30.0 is refused without
// a write, 30.5 is enough.
TEST_F(BrAchievementTest, ChronoNeedsMoreThanThirtySecondsOnTheClock)
{
    BrAchievementChrono* chrono = Get<BrAchievementChrono>(ACHIEVEMENT_CHRONO);
    NoxTimer* timer = m_Profile->GetTimer();
    // A limit far above the 30.5 seconds used here keeps the timer from running out during the
    // test.
    timer->SetTimeLimit(1000.0f);
    timer->Start();
    m_Host.m_Timers.Update(30.0f);
    chrono->SetAccomplished(true);
    EXPECT_FALSE(chrono->IsAccomplished());
    EXPECT_EQ(Writes(), 0u);
    m_Host.m_Timers.Update(0.5f);
    chrono->SetAccomplished(true);
    EXPECT_TRUE(chrono->IsAccomplished());
    ExpectPopUp(kAll[ACHIEVEMENT_CHRONO]);
    // Reached through its base class, it keeps its own rule.
    static_cast<BrAchievementBool*>(chrono)->SetAccomplished(false);
    timer->Reset();
    // The reset clock stands at 0, so true is refused. A base-class call that skipped the clock
    // check would set the flag here.
    static_cast<BrAchievementBool*>(chrono)->SetAccomplished(true);
    EXPECT_FALSE(chrono->IsAccomplished());
}

// Asking for the achievement without two players is ignored and not saved. Reset also drops the
// two-player setting, so it must be set again afterwards.
TEST_F(BrAchievementTest, GroupEffortNeedsAGameSetUpForTwoPlayers)
{
    BrAchievementGroupEffort* group = Get<BrAchievementGroupEffort>(ACHIEVEMENT_GROUP_EFFORT);
    group->SetTwoPlayers(false);
    group->SetAccomplished(true);
    EXPECT_FALSE(group->IsAccomplished());
    EXPECT_EQ(Writes(), 0u);
    group->SetTwoPlayers(true);
    EXPECT_TRUE(group->GetTwoPlayers());
    group->SetAccomplished(true);
    EXPECT_TRUE(group->IsAccomplished());
    EXPECT_EQ(Writes(), 1u);
    ExpectPopUp(kAll[ACHIEVEMENT_GROUP_EFFORT]);
    group->Reset();
    EXPECT_FALSE(group->GetTwoPlayers());
}

TEST_F(BrAchievementTest, LevelAchievementsFollowTheLevelEntered)
{
    // The scene loader sets type 24 + k on entering the first scene of level k, for k from 1 to 6.
    for (int level = 1; level <= 6; ++level)
    {
        // Level 1 gives type 25 (LvlOne) and level 6 gives 30 (LvlSix).
        BrAchievementType const type = static_cast<BrAchievementType>(24 + level);
        Get<BrAchievementBool>(type)->SetAccomplished(true);
        // The pop-ups are not cleared between levels, so the one for level k stands at index k -
        // 1.
        ExpectPopUp(kAll[type], static_cast<size_t>(level - 1));
    }
    EXPECT_EQ(kAll[ACHIEVEMENT_LVL_ONE].icon, std::string("Achievement_L1"));
}

// Wrappers are matched by name and not by position, and the scan goes from the front. The sections
// below share one container and depend on the changes made before them, so their order matters.
TEST_F(BrAchievementTest, WrappersAreFoundByTheirFirstChildsName)
{
    NoxXMLElement* container = Container();
    // Reverse the wrappers: every achievement still finds its own.
    std::vector<NoxXMLElement*> wrappers;
    // Takes the first child until none is left. Detached wrappers stay alive and are held by the
    // vector until they are added again.
    while (container->GetChildCount() > 0)
    {
        wrappers.push_back(container->GetChild(0));
        container->RemoveChild(wrappers.back());
    }
    for (auto it = wrappers.rbegin(); it != wrappers.rend(); ++it)
        container->AddChild(*it);
    Get<BrAchievementInt>(ACHIEVEMENT_RIOT_COP)->Add(7);
    Get<BrAchievementBool>(ACHIEVEMENT_TO_BE)->SetAccomplished(true);
    // The state is noted before the load: if a save had written a value to the wrong wrapper,
    // reading it back would change the snapshot.
    std::string const before = Snapshot(*m_Profile);
    m_Profile->Load();
    EXPECT_EQ(Snapshot(*m_Profile), before);
    // Reversed, type t stands at 30 - t, so RiotCop (23) is at index 7.
    EXPECT_EQ(container->GetChild(ACHIEVEMENT_COUNT - 1 - ACHIEVEMENT_RIOT_COP)->GetChild(0)->GetContent(),
              "7");

    // A duplicate wrapper after the first is neither read nor written.
    NoxXMLElement* duplicate = new NoxXMLElement(NoxUnicode("Acheivement"), NoxUnicode());
    duplicate->AddChild(new NoxXMLElement(NoxUnicode("RiotCopCount"), NoxUnicode("15")));
    container->AddChild(duplicate);
    m_Profile->Load();
    EXPECT_EQ(Get<BrAchievementInt>(ACHIEVEMENT_RIOT_COP)->GetCount(), 7);
    // The count goes from 7 to 8 and is saved to the first wrapper; the later one keeps its 15.
    Get<BrAchievementInt>(ACHIEVEMENT_RIOT_COP)->Add(1);
    EXPECT_EQ(duplicate->GetChild(0)->GetContent(), "15");

    // A yes/no value of 2 reads as reached and is written back as 1; letters read as unreached.
    NoxXMLElement* toBe = container->GetChild(ACHIEVEMENT_COUNT - 1 - ACHIEVEMENT_TO_BE)->GetChild(0);
    NoxXMLElement* notToBe = container->GetChild(ACHIEVEMENT_COUNT - 1 - ACHIEVEMENT_NOT_TO_BE)->GetChild(0);
    toBe->SetContent(NoxUnicode("2"));
    notToBe->SetContent(NoxUnicode("yes"));
    m_Profile->Load();
    EXPECT_TRUE(Get<BrAchievementBool>(ACHIEVEMENT_TO_BE)->IsAccomplished());
    EXPECT_FALSE(Get<BrAchievementBool>(ACHIEVEMENT_NOT_TO_BE)->IsAccomplished());
    m_Profile->Save();
    EXPECT_EQ(toBe->GetContent(), "1");

    // A wrapper without children is never met when it stands after the wrappers of all 31 achievements,
    // and is an error when a scan meets it.
    NoxXMLElement* empty = new NoxXMLElement(NoxUnicode("Acheivement"), NoxUnicode());
    container->AddChild(empty);
    EXPECT_NO_THROW(m_Profile->Load());
    EXPECT_NO_THROW(m_Profile->Save());
    container->RemoveChild(empty);
    std::vector<NoxXMLElement*> rest;
    while (container->GetChildCount() > 0)
    {
        rest.push_back(container->GetChild(0));
        container->RemoveChild(rest.back());
    }
    // The childless wrapper now stands first, so a scan from the front reaches it before any match
    // and asks for a first child that is not there.
    container->AddChild(empty);
    for (NoxXMLElement* wrapper : rest)
        container->AddChild(wrapper);
    EXPECT_THROW(m_Profile->Load(), NoxArrayException);
    EXPECT_THROW(m_Profile->Save(), NoxArrayException);
    container->RemoveChild(empty);
    delete empty;

    // A missing wrapper: that achievement keeps what it holds in memory, the others load.
    NoxXMLElement* lvlSix = container->GetChild(0);
    ASSERT_EQ(lvlSix->GetChild(0)->GetName(), "LvlSix");
    container->RemoveChild(lvlSix);
    delete lvlSix;
    // This saves the profile although the wrapper is gone, and must come before the next line: a
    // save after it would overwrite the 1 with LvlFive's unreached 0.
    Get<BrAchievementBool>(ACHIEVEMENT_LVL_SIX)->SetAccomplished(true);
    // With LvlSix removed, the first wrapper is LvlFive's.
    container->GetChild(0)->GetChild(0)->SetContent(NoxUnicode("1"));
    m_Profile->Load();
    EXPECT_TRUE(Get<BrAchievementBool>(ACHIEVEMENT_LVL_SIX)->IsAccomplished());
    EXPECT_TRUE(Get<BrAchievementBool>(ACHIEVEMENT_LVL_FIVE)->IsAccomplished());
}

// These calls skip the profile's search for the right wrapper, so the achievement has to check the
// element itself. The message names the element it wanted, not the one it found.
TEST_F(BrAchievementTest, ADirectLoadOnAnotherAchievementsWrapperNamesTheExpectedElement)
{
    NoxXMLElement* brawlerWrapper = Container()->GetChild(ACHIEVEMENT_BRAWLER);
    EXPECT_EQ(
        MessageOf<BrGameAssetFileException>(
            [&] { Get<BrAchievementInt>(ACHIEVEMENT_PRETTY_FACE)->LoadFromAchievementRoot(brawlerWrapper); }),
        "Invalid node found in Profiles.xml, should be 'FratBoyCount'");
    EXPECT_EQ(MessageOf<BrGameAssetFileException>(
                  [&]
                  { Get<BrAchievementBool>(ACHIEVEMENT_TOUGH_GUY)->SaveToAchievementRoot(brawlerWrapper); }),
              "Invalid node found in Profiles.xml, should be 'ToughGuy'");
    EXPECT_EQ(
        MessageOf<BrGameAssetFileException>(
            [&]
            { Get<BrAchievementHighScore>(ACHIEVEMENT_HIGH_SCORE)->SaveToAchievementRoot(brawlerWrapper); }),
        "Invalid node found in Profiles.xml, should be 'HighScore'");
    EXPECT_EQ(brawlerWrapper->GetChild(0)->GetContent(), "0");
}

// Fills achievements partly or wholly, then hands the slot to a new owner: all of it must be gone
// from memory and file, without a pop-up.
TEST_F(BrAchievementTest, ActivateResetsEveryAchievementSilently)
{
    for (Kind const& kind : kAll)
    {
        if (kind.reachedAt > 0)
            Get<BrAchievementInt>(kind.type)->Add(3);
        else
            Get<BrAchievementBool>(kind.type)->SetAccomplished(true);
    }
    // Trinity, the two-player setting and the tablets get some state of their own here, so that
    // the reset has partly collected progress to clear.
    BrAchievementTrinity* trinity = Get<BrAchievementTrinity>(ACHIEVEMENT_TRINITY);
    trinity->SetStartFromBeginning(true);
    m_Host.m_Players = {"Razad"};
    trinity->SetAccomplished(true);
    Get<BrAchievementGroupEffort>(ACHIEVEMENT_GROUP_EFFORT)->SetTwoPlayers(true);
    Get<BrAchievementArcheology>(ACHIEVEMENT_ARCHEOLOGY)->RecordTablet(NoxUnicode("TabletteKarate"));
    // Reaching the yes/no achievements above has shown pop-ups, so the check compares with this
    // number instead of 0.
    size_t const shown = m_Host.m_PopUps.size();

    m_Profile->Activate(NoxUnicode("Fresh"));
    EXPECT_EQ(m_Host.m_PopUps.size(), shown);
    for (Kind const& kind : kAll)
    {
        EXPECT_FALSE(m_Profile->GetAchievement(kind.type)->IsAccomplished()) << kind.element;
        if (kind.reachedAt > 0)
        {
            EXPECT_EQ(Get<BrAchievementInt>(kind.type)->GetCount(), 0) << kind.element;
        }
    }
    EXPECT_FALSE(trinity->GetRazad());
    EXPECT_FALSE(trinity->GetStartFromBeginning());
    EXPECT_FALSE(Get<BrAchievementGroupEffort>(ACHIEVEMENT_GROUP_EFFORT)->GetTwoPlayers());
    EXPECT_FALSE(Get<BrAchievementArcheology>(ACHIEVEMENT_ARCHEOLOGY)->GetTablet(3));
    for (Kind const& kind : kAll)
    {
        // Trinity and Archeology keep one child per hero or tablet instead of a single value, so
        // OnDisk does not fit them.
        if (kind.type != ACHIEVEMENT_TRINITY && kind.type != ACHIEVEMENT_ARCHEOLOGY)
        {
            EXPECT_EQ(OnDisk(kind.type), "0") << kind.element;
        }
    }
}

// With no host installed and no application, an achievement still changes in memory, but shows no
// pop-up and writes no file. Texts fall back to their key.
TEST_F(BrAchievementTest, NothingIsShownOrSavedWithoutAGame)
{
    BrProfileHost::Install(nullptr);
    BrAchievementBrawler lone(nullptr);
    lone.SetAccomplished(true);
    EXPECT_TRUE(lone.IsAccomplished());
    EXPECT_EQ(lone.GetLoc(NoxUnicode("LOC11140")), "LOC11140");
    EXPECT_EQ(lone.GetLoc(64, "LOC11140"), "LOC11140");
    BrAchievementChrono chrono(nullptr);
    // Without an application there is no clock above 30 seconds to read, so the request is
    // refused.
    chrono.SetAccomplished(true);
    EXPECT_FALSE(chrono.IsAccomplished());
    EXPECT_EQ(Writes(), 0u);
    // The installed host is shared beyond this test's objects, so the fixture's own is put back
    // before teardown.
    BrProfileHost::Install(&m_Host);
}
